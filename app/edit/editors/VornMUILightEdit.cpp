/*
 * Describes which lights this editor accepts and which menu and images they use; the shared
 * object-kind editor does the rest. Distant and ambient lights are refused by the predicate.
 */
#include "edit/editors/VornMUILightEdit.h"

#include "VornCore/CoreTypes.h"
#include "VornCore/Light.h"
#include "VornCore/Plugged.h"

namespace
{
bool IsEditableLight(const Plugged* object)
{
    return object->ObjectType() == OT_LIGHT && object->ObjectID() != DistantLightID &&
           object->ObjectID() != AmbientLightID;
}
} // namespace

VornMUILightEdit::VornMUILightEdit(wxWindow* parent, int id, ParamObj* light, const wxString& title,
                                   const wxString& iconImage, bool toolBarOnTop, const wxPoint& position)
    : VornMUIObjectKindEdit(Kind(), parent, id, light, title, iconImage, toolBarOnTop, position)
{
}

// The constructor passes this to its base before the light editor itself exists, so it must not
// depend on an instance. The static is built on the first call and shared by all light editors.
const EditedObjectKind& VornMUILightEdit::Kind()
{
    static const EditedObjectKind kind{
        "mui_light_menu.mnu",
        IsEditableLight,
        {{PointLightID, "mui_edtstow_lightsun.sts", "mui_icon_lightsun.sts"},
         {SpotLightID, "mui_edtstow_lightpoint.sts", "mui_icon_lightpoint.sts"}},
        {}};
    return kind;
}
