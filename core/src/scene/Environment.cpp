/*
 * Gives the atmosphere, the star backdrop and the cloud layer their type identity and default
 * parameters. Each constructor makes room for three parameters, fills slots 0 to 2 through
 * AddParam and then takes its type name as the object's first name.
 */
#include "VornCore/Environment.h"

#include "VornCore/Param.h"

namespace
{
// The literal decides the parameter's type: 1.0 makes an SParam<double>, while 1 would make an
// SParam<int>.
template <class T>
void AddParam(ParamObj& owner, int index, const T& value, const char* name)
{
    auto* p = new SParam<T>(&owner, value);
    p->SetName(name);
    owner.SetParam(index, p);
}
} // namespace

Atmosphere::Atmosphere()
{
    SetNumParams(3);
    AddParam(*this, 0, Color(0.36, 0.55, 0.86), "Sky Colour");
    AddParam(*this, 1, 1.0, "Haze Density");
    AddParam(*this, 2, 8000.0, "Haze Height");
    // During construction the virtual call resolves to this class's own TypeName, even when a
    // derived object is being built.
    SetName(TypeName());
}

Atmosphere::~Atmosphere() = default;

unsigned Atmosphere::ObjectID() const { return ID; }

OTYPE Atmosphere::ObjectType() const { return OT_ATMOSPHERE; }

std::string Atmosphere::TypeName() const { return "Atmosphere"; }

Backdrop::Backdrop()
{
    SetNumParams(3);
    AddParam(*this, 0, 1.0, "Star Density");
    AddParam(*this, 1, 1.0, "Star Brightness");
    AddParam(*this, 2, Color(0.0, 0.0, 0.0), "Background Colour");
    SetName(TypeName());
}

Backdrop::~Backdrop() = default;

unsigned Backdrop::ObjectID() const { return ID; }

OTYPE Backdrop::ObjectType() const { return OT_BACKDROP; }

std::string Backdrop::TypeName() const { return "Stars"; }

CloudLayer::CloudLayer()
{
    SetNumParams(3);
    AddParam(*this, 0, 3000.0, "Altitude");
    AddParam(*this, 1, 0.5, "Cover");
    AddParam(*this, 2, Color(1.0, 1.0, 1.0), "Colour");
    SetName(TypeName());
}

CloudLayer::~CloudLayer() = default;

unsigned CloudLayer::ObjectID() const { return ID; }

OTYPE CloudLayer::ObjectType() const { return OT_CLOUD_LAYER; }

std::string CloudLayer::TypeName() const { return "Cloud Layer"; }
