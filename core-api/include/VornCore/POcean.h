#pragma once

#include "VornCore/RenderObject.h"
#include "VornUtil/Color.h"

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
    // The colour the 3-D view draws the water in.
    static Color WaterColour() { return Color(0.05, 0.17, 0.34); }
};
