/*
 * Answers two questions about one parameter, from its type and from its owner in the core, and a
 * null parameter gives false to both.
 */
#include "random/ParameterTextureInfo.h"

#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornCore/PlanetBody.h"

ParameterTextureInfo::ParameterTextureInfo(Param* p) : param(p) {}

ParameterTextureInfo::~ParameterTextureInfo() = default;

bool ParameterTextureInfo::IsColour() const
{
    if (param == nullptr)
        return false;
    const PTYPE type = param->Type();
    return type == PT_COLOR || type == PT_COLORA;
}

bool ParameterTextureInfo::IsPlanetHeight() const
{
    if (param == nullptr || globalCore == nullptr)
        return false;
    ParamObj* const owner = param->GetOwner();
    // The index test keeps out the planet object's other parameters, which share the same owner.
    return owner != nullptr && owner == globalCore->PlanetObject() && owner->FindParamFromPtr(param) == 1;
}
