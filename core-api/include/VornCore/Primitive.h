#pragma once

#include "VornCore/RenderObject.h"

// A sphere primitive (object type 2): the unit sphere through its
// placement matrix.
class SpherePrimitive : public RenderObject
{
public:
    static constexpr unsigned ID = 0x20001;

    SpherePrimitive();
    ~SpherePrimitive() override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
};
