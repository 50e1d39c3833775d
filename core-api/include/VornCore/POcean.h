#pragma once

#include "VornCore/RenderObject.h"

// The ocean: a water surface at parameter 0, the sea level above the
// planet's radius. The planet body's mesh draws the water where the ground
// lies below it.
class POcean : public RenderObject
{
public:
    static constexpr unsigned ID = 0x20017;

    POcean();
    ~POcean() override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    void Update(int index, FunContext* ctx) override;

    double SeaLevel() const;
};
