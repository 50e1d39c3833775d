#pragma once

#include <string>

#include "VornUtil/Color.h"
#include "VornUtil/ColorA.h"
#include "VornUtil/PTYPE.h"
#include "VornUtil/Quaternion.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"

class VornInputStream;
class VornOutputStream;

// Values of parameter records in the stream encoding of their type. Readers
// answer false when the data ends early or a string is damaged, and then leave
// the target as it was; they never allocate more than the stream can hold.
bool ReadValue(VornInputStream& in, int& v);
bool ReadValue(VornInputStream& in, double& v);
bool ReadValue(VornInputStream& in, Vec2d& v);
bool ReadValue(VornInputStream& in, Vec3d& v);
bool ReadValue(VornInputStream& in, Vec4d& v);
bool ReadValue(VornInputStream& in, Quaternion& v);
bool ReadValue(VornInputStream& in, Color& v);
bool ReadValue(VornInputStream& in, ColorA& v);
bool ReadValue(VornInputStream& in, std::string& v);

void WriteValue(VornOutputStream& out, int v);
void WriteValue(VornOutputStream& out, double v);
void WriteValue(VornOutputStream& out, const Vec2d& v);
void WriteValue(VornOutputStream& out, const Vec3d& v);
void WriteValue(VornOutputStream& out, const Vec4d& v);
void WriteValue(VornOutputStream& out, const Quaternion& v);
void WriteValue(VornOutputStream& out, const Color& v);
void WriteValue(VornOutputStream& out, const ColorA& v);
void WriteValue(VornOutputStream& out, const std::string& v);

// Reads past one value of the type; false on short or damaged data.
bool SkipValue(VornInputStream& in, PTYPE type);

// A type code from a file names one of the nine types.
bool IsValueType(unsigned code);
