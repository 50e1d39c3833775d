/*
 * Sets up the moon and the ring with their parameters, and keeps the ring's inner distance between
 * 0 and its outer distance. Edits are corrected on the spot in Update and SetDistance, while Load
 * refuses a record that breaks the rule. The readingRecord flag tells the two cases apart.
 */
#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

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

int Moon::SubPlugCreate(int) const { return 0; }

PRing::PRing()
{
    SetNumParams(2);
    auto* inner = new SParam<double>(this, 9.0e6, 0.0, 1e12);
    inner->SetName("Inner Distance");
    SetParam(InnerIndex, inner);
    auto* colour = new SParam<Color>(this, Color(0.8, 0.76, 0.68));
    colour->SetName("Colour");
    SetParam(1, colour);
    SetDistance(1.4e7);
    SetName(TypeName());
}

PRing::~PRing() = default;

unsigned PRing::ObjectID() const { return ID; }

std::string PRing::TypeName() const { return "Ring"; }

// Clamps again on reading, so callers get a usable value even if the parameter holds something out
// of range.
double PRing::InnerDistance() const
{
    const Param* p = GetParam(InnerIndex);
    const double inner = p != nullptr ? p->GetDouble(ReadContext()) : 0.0;
    return std::isfinite(inner) ? std::clamp(inner, 0.0, GetDistance()) : 0.0;
}

// A zero or non-finite up vector cannot be normalised, so the world's z axis stands in.
Vec3d PRing::PlaneNormal() const
{
    const Vec3d up = transform.Up();
    const double l = up.Length();
    return std::isfinite(l) && l > 0.0 ? up / l : Vec3d(0.0, 0.0, 1.0);
}

void PRing::Update(int index, FunContext* ctx)
{
    // An inner distance beyond the outer one (or below zero) is brought back
    // before anyone hears of the change.
    if (!readingRecord && (index == InnerIndex || index < 0))
        if (Param* p = GetParam(InnerIndex))
        {
            const double inner = p->GetDouble(ctx);
            // The negated test also catches NaN. With an outer distance of 1.4e7, an inner value
            // of 2e7 becomes 1.4e7, while -5, NaN or infinity becomes 0.
            if (!(inner <= GetDistance()) || inner < 0.0)
                p->Set(std::isfinite(inner) && inner >= 0.0 ? GetDistance() : 0.0, ctx);
        }
    Satellite::Update(index, ctx);
}

void PRing::SetDistance(double d)
{
    // The outer distance goes first, since the inner one is then measured against the new value.
    Satellite::SetDistance(d);
    Param* p = GetParam(InnerIndex);
    if (p != nullptr && p->GetDouble(ReadContext()) > GetDistance())
        p->Set(GetDistance(), ReadContext());
}

int PRing::Load(VornInputStream& in)
{
    // Holds back the correction in Update during the read, so a bad value reaches the check below
    // and is reported instead of being quietly changed.
    readingRecord = true;
    const int read = Satellite::Load(in);
    readingRecord = false;
    if (!read)
        return 0;
    const Param* p = GetParam(InnerIndex);
    const double inner = p != nullptr ? p->GetDouble(ReadContext()) : 0.0;
    if (!std::isfinite(inner) || inner < 0.0 || inner > GetDistance())
    {
        std::ostringstream why;
        // Keeps the number format in the message independent of the user's locale.
        why.imbue(std::locale::classic());
        why << "The ring's inner distance (" << inner << ") does not lie between 0 and its outer distance ("
            << GetDistance() << ")";
        loadError = why.str();
        return 0;
    }
    return 1;
}
