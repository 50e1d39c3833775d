#pragma once

#include <vector>

#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"
#include "display/GLTextureName.h"

// Rings as translucent annuli in the plane through the planet's centre
// across their normal, banded as the renderer bands them. The band texture
// is the same for every ring (it runs from the inner to the outer edge), so
// it is made once per context.
class RingDrawing
{
public:
    struct Ring
    {
        Vec3d normal;
        double inner, outer;
        Color colour;
    };

    // centre: the planet's centre relative to the model-view's origin.
    // Blending and depth state are the caller's.
    void Draw(const Ring& ring, const Vec3d& centre, bool wireframe);

private:
    void MakeBands();

    GLTextureName bands;
    std::vector<float> positions;
    std::vector<float> coords;
};
