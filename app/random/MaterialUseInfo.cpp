/*
 * Each use is described by a carrier or by a holder slot, never both, and the planet test reads
 * the carrier alone, so a holder use answers false.
 */
#include "random/MaterialUseInfo.h"

#include "VornCore/PlanetBody.h"
#include "VornCore/Plugged.h"

MaterialUseInfo::MaterialUseInfo(Plugged* carrier) : carrier(carrier) {}

MaterialUseInfo::MaterialUseInfo(ParamObj* holder, int holderIndex) : holder(holder), holderIndex(holderIndex) {}

MaterialUseInfo::~MaterialUseInfo() = default;

bool MaterialUseInfo::IsOnPlanetBody() const { return carrier != nullptr && carrier->ObjectID() == PlanetBody::ID; }
