/*
 * Measures how far the position input lies from the centre of the object in slot 0, while Update
 * keeps the node's dependency list in step with that slot.
 */
#include "ZarnObjDistance.h"

#include <cmath>

#include "PlacedObjects.h"
#include "ValueOps.h"

ZarnObjDistance::ZarnObjDistance() : PointNode(Identity, 1)
{
    AddFixedInput(Position, "Position", Vec3d(0.0));
    SetNumSubPlugs(1);
    SetSubPlugName(0, "Object");
}

ZarnObjDistance::~ZarnObjDistance()
{
    if (cycleFound)
        DetachSubPlug(0);
}

void ZarnObjDistance::Update(int index, FunContext* ctx)
{
    auto* object = dynamic_cast<ParamObj*>(GetSubPlug(0));
    // Only the attached object is depended on; a replaced one is let go.
    const std::vector<ParamObj*> earlier = DependsOn();
    // The list was copied, so removing entries here cannot disturb the loop; with an empty slot
    // every entry goes.
    for (ParamObj* o : earlier)
        if (o != object)
            RemoveDependsOn(o);
    if (object && !AddDependsOn(object))
    {
        // A refused object stays in its slot but is not depended on, and the flag makes the
        // destructor detach it.
        RemoveDependsOn(object);
        cycleFound = 1;
    }
    PointNode::Update(index, ctx);
}

void ZarnObjDistance::SubPlugType(int, std::vector<OTYPEFamilyPair>& accepted) const
{
    AppendPlacedKinds(accepted, {OT_LIGHT, OT_RENDER_OBJECT, OT_HELPER, OT_HIDDEN, OT_MARKER});
}

int ZarnObjDistance::SubPlugCreate(int) const { return 0; }

void ZarnObjDistance::Natural(double& r, FunContext* c)
{
    const Vec3d p = ReadInput<Vec3d>(GetParam(Position), c);
    Vec3d centre;
    if (!PlacedCentre(GetSubPlug(0), centre))
    {
        r = 0.0;
        return;
    }
    const Vec3d d = p - centre;
    r = ComponentLength(d);
}
