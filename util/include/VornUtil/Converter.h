/*
 * Offers one overload for every pairing of nine value kinds: int, double, three vector sizes,
 * quaternion, two colour types and text. The static types of both arguments pick the overload at
 * compile time, so generic code can write convert(a, b) for any pair, the same kind included. The
 * result arrives in target and no call returns a status. Since reading text may leave fields as
 * they were, give target a known value before converting from text.
 */
#ifndef VORNUTIL_CONVERTER_H
#define VORNUTIL_CONVERTER_H

#include <string>

#include "VornUtil/Color.h"
#include "VornUtil/ColorA.h"
#include "VornUtil/Quaternion.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"

// Conversions between the parameter value kinds and to and from text. Text is
// written and read in the "C" locale whatever the process locale: doubles as
// printf's "%f" (six decimals), ints as "%i". Reading fills fields in order
// as far as numbers are found (scanf's "%lf"/"%i" rules, whitespace between
// them); the remaining fields keep their values.
class Converter
{
public:
    // The target is a non-const reference, so its type must be exactly one of the nine; a float or
    // short variable does not bind.
    static void convert(int source, int& target);
    static void convert(int source, double& target);
    static void convert(int source, Vec2d& target);
    static void convert(int source, Vec3d& target);
    static void convert(int source, Vec4d& target);
    static void convert(int source, Quaternion& target);
    static void convert(int source, Color& target);
    static void convert(int source, ColorA& target);
    // The "%i" form has no padding or decimals: -7 becomes "-7".
    static void convert(int source, std::string& target);

    // A float source is promoted to double and comes here. An unsigned or 64-bit integer fits int
    // and double equally well, so it needs a cast to compile.
    static void convert(double source, int& target);
    static void convert(double source, double& target);
    static void convert(double source, Vec2d& target);
    static void convert(double source, Vec3d& target);
    static void convert(double source, Vec4d& target);
    static void convert(double source, Quaternion& target);
    static void convert(double source, Color& target);
    static void convert(double source, ColorA& target);
    // Six decimals limit what survives: 0.1 becomes "0.100000", but 0.0000001 becomes "0.000000"
    // and reads back as 0.
    static void convert(double source, std::string& target);

    // The source is passed by value, so it is a separate copy and stays intact while target is
    // written.
    static void convert(Vec2d source, int& target);
    static void convert(Vec2d source, double& target);
    static void convert(Vec2d source, Vec2d& target);
    static void convert(Vec2d source, Vec3d& target);
    static void convert(Vec2d source, Vec4d& target);
    static void convert(Vec2d source, Quaternion& target);
    static void convert(Vec2d source, Color& target);
    static void convert(Vec2d source, ColorA& target);
    static void convert(Vec2d source, std::string& target);

    static void convert(Vec3d source, int& target);
    static void convert(Vec3d source, double& target);
    static void convert(Vec3d source, Vec2d& target);
    static void convert(Vec3d source, Vec3d& target);
    static void convert(Vec3d source, Vec4d& target);
    static void convert(Vec3d source, Quaternion& target);
    static void convert(Vec3d source, Color& target);
    static void convert(Vec3d source, ColorA& target);
    static void convert(Vec3d source, std::string& target);

    static void convert(Vec4d source, int& target);
    static void convert(Vec4d source, double& target);
    static void convert(Vec4d source, Vec2d& target);
    static void convert(Vec4d source, Vec3d& target);
    static void convert(Vec4d source, Vec4d& target);
    static void convert(Vec4d source, Quaternion& target);
    static void convert(Vec4d source, Color& target);
    static void convert(Vec4d source, ColorA& target);
    static void convert(Vec4d source, std::string& target);

    static void convert(Quaternion source, int& target);
    static void convert(Quaternion source, double& target);
    static void convert(Quaternion source, Vec2d& target);
    static void convert(Quaternion source, Vec3d& target);
    static void convert(Quaternion source, Vec4d& target);
    static void convert(Quaternion source, Quaternion& target);
    static void convert(Quaternion source, Color& target);
    static void convert(Quaternion source, ColorA& target);
    static void convert(Quaternion source, std::string& target);

    static void convert(Color source, int& target);
    static void convert(Color source, double& target);
    static void convert(Color source, Vec2d& target);
    static void convert(Color source, Vec3d& target);
    static void convert(Color source, Vec4d& target);
    static void convert(Color source, Quaternion& target);
    static void convert(Color source, Color& target);
    static void convert(Color source, ColorA& target);
    static void convert(Color source, std::string& target);

    // Unlike the kinds above, a ColorA source is a reference. If the same object is passed as
    // target, writes to target show in source as well.
    static void convert(const ColorA& source, int& target);
    static void convert(const ColorA& source, double& target);
    static void convert(const ColorA& source, Vec2d& target);
    static void convert(const ColorA& source, Vec3d& target);
    static void convert(const ColorA& source, Vec4d& target);
    static void convert(const ColorA& source, Quaternion& target);
    static void convert(const ColorA& source, Color& target);
    static void convert(const ColorA& source, ColorA& target);
    static void convert(const ColorA& source, std::string& target);

    // The "%i" rules read a prefix as the base: "0x10" gives 16 and "010" gives 8. Reading "3.7"
    // stops at the point and gives 3.
    static void convert(const std::string& source, int& target);
    static void convert(const std::string& source, double& target);
    // Only whitespace may part the numbers: "1 2" fills both fields, while "1,2" stops at the
    // comma and sets just the first.
    static void convert(const std::string& source, Vec2d& target);
    // "1 2" sets the first two fields and keeps the third, so a short text changes the target only
    // in part.
    static void convert(const std::string& source, Vec3d& target);
    static void convert(const std::string& source, Vec4d& target);
    static void convert(const std::string& source, Quaternion& target);
    // A default-constructed Color has unset fields, and text with fewer than three numbers leaves
    // the rest of them unset.
    static void convert(const std::string& source, Color& target);
    static void convert(const std::string& source, ColorA& target);
    // Both sides are references, so passing one string twice makes source and target the same
    // object.
    static void convert(const std::string& source, std::string& target);
};

#endif
