/*
 * Takes no inputs; Natural normalises the direction held by the evaluation context.
 */
#include "ZarnRayDir.h"

#include "ContextVectors.h"
#include "VornCore/FunContext.h"

ZarnRayDir::ZarnRayDir() : PointNode(Identity, 0) {}

void ZarnRayDir::Natural(Vec3d& r, FunContext* c)
{
    r = UnitOrZero(c->direction);
}
