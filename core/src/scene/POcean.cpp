/*
 * Holds the sea level as one parameter, which PlanetBody reads through SeaLevel when it refreshes
 * its look.
 */
#include "VornCore/POcean.h"

#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"

POcean::POcean()
{
    SetNumParams(1);
    auto* level = new SParam<double>(this, 0.0);
    level->SetName("Sea Level");
    SetParam(0, level);
    SetName(TypeName());
}

POcean::~POcean() = default;

unsigned POcean::ObjectID() const { return ID; }

std::string POcean::TypeName() const { return "Ocean"; }

void POcean::Update(int index, FunContext* ctx)
{
    RenderObject::Update(index, ctx);
    // An ocean that is not the core's current one must not disturb the planet's mesh.
    if (globalCore != nullptr && globalCore->OceanObject() == this && globalCore->PlanetObject() != nullptr)
        globalCore->PlanetObject()->InvalidateMesh();
}

double POcean::SeaLevel() const
{
    const Param* p = GetParam(0);
    return p != nullptr ? p->GetDouble(ReadContext()) : 0.0;
}
