/*
 * Takes no inputs; Natural normalises the normal held by the evaluation context.
 */
#include "ZarnSrfNrm.h"

#include "ContextVectors.h"
#include "VornCore/FunContext.h"

ZarnSrfNrm::ZarnSrfNrm() : PointNode(Identity, 0) {}

void ZarnSrfNrm::Natural(Vec3d& r, FunContext* c)
{
    r = UnitOrZero(c->normal);
}
