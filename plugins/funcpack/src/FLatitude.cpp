#include "FLatitude.h"

#include <algorithm>
#include <cmath>

#include "ValueOps.h"
#include "VornCore/FunContext.h"

namespace
{
constexpr double OneOverPi = 0.3183098861837907;
} // namespace

FLatitude::FLatitude() : PointNode(Identity, 0) {}

int FLatitude::Reserved() const { return 1; }

void FLatitude::Natural(double& r, FunContext* c)
{
    const Vec3d& p = c->position;
    const double length = ComponentLength(p);
    if (!(length > 0.0))
    {
        r = 0.0;
        return;
    }
    // Rounding may carry the sine a hair past 1 at the poles.
    r = std::asin(std::clamp(p.z / length, -1.0, 1.0)) * OneOverPi * 180.0;
}
