/*
 * Finds where an object stands and extends lists of accepted object kinds.
 */
#include "PlacedObjects.h"

#include "VornCore/Placed.h"
#include "VornCore/Plugged.h"

bool PlacedCentre(const Plugged* object, Vec3d& centre)
{
    // A null object also casts to null, so one test covers both refusals.
    const auto* placed = dynamic_cast<const Placed*>(object);
    if (!placed)
        return false;
    centre = Vec3d(0.0, 0.0, 0.0) * placed->PlacementMatrix();
    return true;
}

void AppendPlacedKinds(std::vector<OTYPEFamilyPair>& accepted, std::initializer_list<OTYPE> kinds)
{
    for (const OTYPE kind : kinds)
        accepted.emplace_back(kind, 0u);
}
