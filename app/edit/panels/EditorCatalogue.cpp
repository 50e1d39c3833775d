/*
 * Maps an object to the number of the editor that handles it, and holds the list of editor numbers
 * that can be opened. The object's type picks the editor, and for some types its plugin id refines
 * the choice.
 */
#include "edit/panels/EditorCatalogue.h"

#include <algorithm>
#include <iterator>

#include "VornCore/POcean.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Plugged.h"

namespace
{
enum : unsigned
{
    DistantLightId = 0x20004,
    AmbientLightId = 0x20005,
    SunId = 0x20015
};
} // namespace

int EditorCatalogue::EditorIdFor(const Plugged* object)
{
    if (object == nullptr)
        return GenericEditor;
    const unsigned plugin = object->ObjectID();
    // A light with id 0x20004 gets the generic editor, while a light with an id other than the two
    // named above gets 1004. Null and types without a case also end at the generic editor.
    switch (static_cast<int>(object->ObjectType()))
    {
    case 0: // texture tree
        return 1003;
    case 1: // material
        return 1005;
    case 2: // render object
        return plugin == PlanetBody::ID ? 111 : plugin == POcean::ID ? 112 : 1001;
    case 4: // light
        return plugin == DistantLightId || plugin == AmbientLightId ? GenericEditor : 1004;
    case 6: // Scatterfall object
        return 1006;
    case 7:
    case 8:
    case 24: // atmosphere, backdrop, cloud layer
        return 110;
    case 16: // basis function
        return 1010;
    case 17: // satellite
        return plugin == SunId ? 102 : 104;
    default:
        return GenericEditor;
    }
}

bool EditorCatalogue::IsBuilt(int editorId)
{
    // CanOpen relies on this list alone, so an id newly returned by EditorIdFor must be added here
    // too, or it will be refused.
    static constexpr int built[] = {101, 102, 103, 104, CameraEditor, 106, 107, 108, 109, 110, 111, 112, 113,
                                    NavigationEditor, 115, 1001, RenderWindowEditor, 1003, 1004, 1005, 1006,
                                    1008, 1010, GenericEditor};
    return std::find(std::begin(built), std::end(built), editorId) != std::end(built);
}

bool EditorCatalogue::CanOpen(int editorId)
{
    return IsBuilt(editorId);
}
