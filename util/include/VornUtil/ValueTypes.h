#ifndef VORNUTIL_VALUETYPES_H
#define VORNUTIL_VALUETYPES_H

#include "VornUtil/BBox2d.h"
#include "VornUtil/BBox3d.h"
#include "VornUtil/Color.h"
#include "VornUtil/Color24bit.h"
#include "VornUtil/ColorA.h"
#include "VornUtil/Converter.h"
#include "VornUtil/ExtremeHelper.h"
#include "VornUtil/Matrix.h"
#include "VornUtil/PTYPE.h"
#include "VornUtil/Quaternion.h"
#include "VornUtil/TypeNames.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"
#include "VornUtil/fBBox2d.h"
#include "VornUtil/fColor.h"
#include "VornUtil/fVec2d.h"
#include "VornUtil/fVec3d.h"

#endif
