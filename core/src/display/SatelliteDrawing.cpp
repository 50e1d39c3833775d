// How satellites draw themselves in the view's far pass.
#include <algorithm>

#include "VornCore/Param.h"
#include "VornCore/Satellite.h"
#include "display/SunDrawing.h"

void Sun::Draw(const DrawRecord& record)
{
    const Param* sizeParam = GetParam(4);
    // Without the parameter the size is 0.0093. The upper limit of 1 keeps the disc's edge within
    // 45 degrees of its direction.
    const double size = std::clamp(sizeParam != nullptr ? sizeParam->GetDouble(ReadContext()) : 0.0093, 0.0, 1.0);
    const Param* colourParam = GetParam(1);
    const Color c = colourParam != nullptr ? colourParam->GetColor(ReadContext()) : Color(1.0, 1.0, 1.0);
    // An eye-relative record has the eye at the origin, hence the zero vector.
    SunDrawing::Draw(record.eyeRelative ? Vec3d(0.0, 0.0, 0.0) : record.eye, Direction(), size, c, record.wireframe);
}
