// The program's GUI tests draw the 3-D view from a mesh three times coarser
// than users see: its patches are chosen, built and drawn the same way, in a
// fraction of the time the software renderer and the sanitizers take for the
// fine one, and no test checks the mesh's fineness through the view.
#include "VornCore/PlanetBody.h"

namespace
{
const bool coarseViewMesh = [] {
    PlanetBody::SetViewStepPixels(3.0 * PlanetBody::ViewStepPixels());
    return true;
}();
} // namespace
