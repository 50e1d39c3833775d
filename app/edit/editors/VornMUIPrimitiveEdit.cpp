/*
 * Describes primitives to the shared object editor and adds one command to it. Kind supplies the
 * menu file, the acceptance test and the image rows, and the base class works from these. Clone
 * and delete stay with the base, which passes other command ids on to OnKindCommand.
 */
#include "edit/editors/VornMUIPrimitiveEdit.h"

#include "edit/editors/EditorLibrarySave.h"

#include "VornCore/CoreTypes.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/POcean.h"
#include "VornCore/Plugged.h"

namespace
{
constexpr int PrimitiveLibraryType = 9;

// A render object whose id has no image row is still accepted and gets the default images.
bool IsPrimitive(const Plugged* object)
{
    return object->ObjectType() == OT_RENDER_OBJECT && object->ObjectID() != POcean::ID &&
           object->ObjectID() != PlanetBody::ID;
}
} // namespace

VornMUIPrimitiveEdit::VornMUIPrimitiveEdit(wxWindow* parent, int id, ParamObj* object, const wxString& title,
                                           const wxString& iconImage, bool toolBarOnTop, const wxPoint& position)
    : VornMUIObjectKindEdit(Kind(), parent, id, object, title, iconImage, toolBarOnTop, position)
{
}

const EditedObjectKind& VornMUIPrimitiveEdit::Kind()
{
    // The local static is built on first use and lasts until the program ends, which the base
    // needs because it keeps only a reference. The empty last list withholds no menu commands.
    static const EditedObjectKind kind{"mui_prim_menu.mnu",
                                       IsPrimitive,
                                       {{0x20001, "mui_edtstow_sphere.sts", "mui_icon_sphere.sts"},
                                        {0x20008, "mui_edtstow_cylinder.sts", "mui_icon_cylinder.sts"},
                                        {0x20009, "mui_edtstow_square.sts", "mui_icon_square.sts"},
                                        {0x20010, "mui_edtstow_cone.sts", "mui_icon_cone.sts"},
                                        {0x20011, "mui_edtstow_torus.sts", "mui_icon_torus.sts"},
                                        {0x20012, "mui_edtstow_mesh.sts", "mui_icon_mesh.sts"},
                                        {0x2001b, "mui_edtstow_plane.sts", "mui_icon_plane.sts"},
                                        {0x2001c, "mui_edtstow_triangulate.sts", "mui_icon_triangulate.sts"},
                                        {0x2001d, "mui_edtstow_eplise.sts", "mui_icon_eplise.sts"},
                                        {0x2001f, "mui_edtstow_heightmap.sts", "mui_icon_heightmap.sts"}},
                                       {}};
    return kind;
}

void VornMUIPrimitiveEdit::OnKindCommand(int id)
{
    // The base returns early without an edited object, so GetEditObject is not null here.
    if (id == SaveCommand)
        EditorLibrarySave::Run(this, PrimitiveLibraryType, {GetEditObject()});
}
