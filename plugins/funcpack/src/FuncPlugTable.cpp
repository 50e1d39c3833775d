/*
 * Turns an index into a new factory for one function node type. Each row of a constant table
 * points to an instance of one function template; NewFuncPlug calls through the row to build the
 * factory, whose Create then builds the nodes. No factory exists until it is asked for, and no
 * state is kept between calls.
 */
#include "FuncPlugTable.h"

#include <new>

#include "FAbs.h"
#include "FAdd.h"
#include "FAngle.h"
#include "FBitmap.h"
#include "FBitmapHeight.h"
#include "FConstant.h"
#include "FCosine.h"
#include "FCrater.h"
#include "FCurve.h"
#include "FDeMultiplex.h"
#include "FDivide.h"
#include "FHsl2Rgb.h"
#include "FLatitude.h"
#include "FMarkerLocation.h"
#include "FMax.h"
#include "FMin.h"
#include "FMod.h"
#include "FMultiplex.h"
#include "FMultiply.h"
#include "FOceanDepth.h"
#include "FPow.h"
#include "FRgb2Hsl.h"
#include "FSetVecLength.h"
#include "FSine.h"
#include "FSqr.h"
#include "FSqrt.h"
#include "FSubtract.h"
#include "FTan.h"
#include "ZarnDiffBlend.h"
#include "ZarnDotPro.h"
#include "ZarnObjDistance.h"
#include "ZarnRayDir.h"
#include "ZarnSrfNrm.h"
#include "ZarnSunDir.h"
#include "ZarnUdisSlope.h"
#include "ZarnUdisSurfPos.h"

namespace
{
// The derived pointer converts to Plugin* on return, which gives all the instances the one
// signature that the table stores.
template <class Plug>
Plugin* Make()
{
    // Running out of memory gives null here, so no bad_alloc reaches the extern "C" export that
    // calls NewFuncPlug.
    return new (std::nothrow) Plug;
}

using PlugMaker = Plugin* (*)();

// One row per node type, in the fixed index order of the Plugin export (not
// the order of the ids); the comment is the row's index.
const PlugMaker Rows[] = {
    Make<FAnglePlug>, // 0
    Make<FAbsPlug>, // 1
    Make<FAddPlug>, // 2
    Make<FSubtractPlug>, // 3
    Make<FMultiplyPlug>, // 4
    Make<FDividePlug>, // 5
    Make<FCraterPlug>, // 6
    Make<FModPlug>, // 7
    Make<FMinPlug>, // 8
    Make<FMaxPlug>, // 9
    Make<FCurvePlug>, // 10
    Make<FBitmapPlug>, // 11
    Make<FSetVecLengthPlug>, // 12
    Make<FTanPlug>, // 13
    Make<FSinePlug>, // 14
    Make<FCosinePlug>, // 15
    Make<FRgb2HslPlug>, // 16
    Make<FHsl2RgbPlug>, // 17
    Make<FPowPlug>, // 18
    Make<FSqrPlug>, // 19
    Make<FSqrtPlug>, // 20
    Make<FBitmapHeightPlug>, // 21
    Make<FOceanDepthPlug>, // 22
    Make<FMultiplexPlug>, // 23
    Make<FDeMultiplexPlug>, // 24
    Make<FMarkerLocationPlug>, // 25
    Make<FConstantPlug>, // 26
    Make<FLatitudePlug>, // 27
    Make<ZarnDiffBlendPlug>, // 28
    Make<ZarnDotProPlug>, // 29
    Make<ZarnObjDistancePlug>, // 30
    Make<ZarnRayDirPlug>, // 31
    Make<ZarnSrfNrmPlug>, // 32
    Make<ZarnSunDirPlug>, // 33
    Make<ZarnUdisSlopePlug>, // 34
    Make<ZarnUdisSurfPosPlug>, // 35
};

// Taken from the array itself, so the count and the bounds test below follow when a row is added.
constexpr int RowCount = static_cast<int>(sizeof(Rows) / sizeof(Rows[0]));
} // namespace

int NumFuncPlugs() { return RowCount; }

// The index is tested before the table is read: -1 and RowCount both give null.
Plugin* NewFuncPlug(int index) { return index >= 0 && index < RowCount ? Rows[index]() : nullptr; }
