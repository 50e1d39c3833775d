/*
 * Asks the core for the planet's slope at the context's position, or gives 0 without a core.
 */
#include "ZarnUdisSlope.h"

#include "VornCore/Core.h"

ZarnUdisSlope::ZarnUdisSlope() : PointNode(Identity, 0) {}

void ZarnUdisSlope::Natural(double& r, FunContext* c)
{
    r = c->undisplaced || !globalCore ? 0.0 : globalCore->PlanetSlope(c->position, 1.0);
}
