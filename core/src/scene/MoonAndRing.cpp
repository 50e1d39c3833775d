#include "VornCore/Param.h"
#include "VornCore/Satellite.h"

Moon::Moon()
{
    SetNumParams(2);
    auto* radius = new SParam<double>(this, 1.7e6, 1.0, 1e12);
    radius->SetName("Radius");
    SetParam(0, radius);
    auto* colour = new SParam<Color>(this, Color(0.62, 0.6, 0.58));
    colour->SetName("Colour");
    SetParam(1, colour);
    SetNumSubPlugs(2);
    SetSubPlugName(0, "Body");
    SetSubPlugName(1, "Light Source");
    SetDistance(3.8e8);
    SetName(TypeName());
}

Moon::~Moon() = default;

unsigned Moon::ObjectID() const { return ID; }

std::string Moon::TypeName() const { return "Moon"; }

PRing::PRing()
{
    SetNumParams(2);
    auto* inner = new SParam<double>(this, 9.0e6, 0.0, 1e12);
    inner->SetName("Inner Distance");
    SetParam(0, inner);
    auto* colour = new SParam<Color>(this, Color(0.8, 0.76, 0.68));
    colour->SetName("Colour");
    SetParam(1, colour);
    SetDistance(1.4e7);
    SetName(TypeName());
}

PRing::~PRing() = default;

unsigned PRing::ObjectID() const { return ID; }

std::string PRing::TypeName() const { return "Ring"; }
