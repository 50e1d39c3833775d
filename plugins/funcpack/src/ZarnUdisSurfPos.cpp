/*
 * Normalises the undisplaced direction, then scales it by the planet's radius, which counts as 0
 * without a core.
 */
#include "ZarnUdisSurfPos.h"

#include "ValueOps.h"
#include "VornCore/Core.h"

ZarnUdisSurfPos::ZarnUdisSurfPos() : PointNode(Identity, 0) {}

void ZarnUdisSurfPos::Natural(Vec3d& r, FunContext* c)
{
    r = c->undisplacedDirection;
    NormaliseOrKeepZero(r);
    r *= globalCore ? globalCore->PlanetRadius() : 0.0;
}
