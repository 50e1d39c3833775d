#pragma once

#include <initializer_list>
#include <vector>

#include "VornCore/CoreTypes.h"
#include "VornUtil/Vec3d.h"

class Plugged;

// The position of a placed world object: the origin through its placement
// matrix. False (centre untouched) for null or an object without placement.
bool PlacedCentre(const Plugged* object, Vec3d& centre);

// Appends (kind, family 0) for each kind, in order.
void AppendPlacedKinds(std::vector<OTYPEFamilyPair>& accepted, std::initializer_list<OTYPE> kinds);
