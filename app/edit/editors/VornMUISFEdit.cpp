#include "edit/editors/VornMUISFEdit.h"

#include "VornCore/CoreTypes.h"
#include "VornCore/Plugged.h"

namespace
{
bool IsScatterfall(const Plugged* object)
{
    return object->ObjectType() == OT_HELPER;
}
} // namespace

VornMUISFEdit::VornMUISFEdit(wxWindow* parent, int id, ParamObj* object, const wxString& title,
                             const wxString& iconImage, bool toolBarOnTop, const wxPoint& position)
    : VornMUIObjectKindEdit(Kind(), parent, id, object, title, iconImage, toolBarOnTop, position)
{
}

const EditedObjectKind& VornMUISFEdit::Kind()
{
    static const EditedObjectKind kind{"mui_SF_menu.mnu",
                                       IsScatterfall,
                                       {{0x20013, "mui_edtstow_selcylinder.sts", "mui_icon_selcylinder.sts"},
                                        {0x2001a, "mui_edtstow_selsquare.sts", "mui_icon_selsquare.sts"},
                                        {0x72401, "mui_edtstow_selrivers.sts", "mui_icon_selrivers.sts"}},
                                       {ExportTerrainCommand, ImportTerrainCommand}};
    return kind;
}
