/*
 * Offers one slot for a placed object and answers every point with that object's centre.
 */
#include "FMarkerLocation.h"

#include "PlacedObjects.h"

FMarkerLocation::FMarkerLocation() : PointNode(Identity, 0)
{
    SetNumSubPlugs(1);
    SetSubPlugName(0, "Marker Object");
}

void FMarkerLocation::SubPlugType(int, std::vector<OTYPEFamilyPair>& accepted) const
{
    AppendPlacedKinds(accepted, {OT_HELPER, OT_RENDER_OBJECT, OT_MARKER, OT_LIGHT, OT_HIDDEN});
}

int FMarkerLocation::SubPlugCreate(int) const { return 0; }

void FMarkerLocation::Natural(Vec3d& r, FunContext*)
{
    // The result of PlacedCentre is not checked, so r must hold the fallback before the call.
    r = Vec3d(0.0, 0.0, 0.0);
    PlacedCentre(GetSubPlug(0), r);
}
