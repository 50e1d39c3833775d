/*
 * Backs the Scatterfall editor with one shared record of its menu, object test and three buttons,
 * and answers its two terrain commands with modal dialogs. A command arrives in OnKindCommand,
 * which hands the edited helper object to a dialog that is built, shown and disposed of between
 * BeginBusy and EndBusy.
 */
#include "edit/editors/VornMUISFEdit.h"

#include "VornCore/CoreTypes.h"
#include "VornCore/HelperObject.h"
#include "VornCore/Plugged.h"
#include "shell/VornApp.h"
#include "shell/WindowDisposal.h"
#include "terraindialogs/VornMUITerrainExport.h"
#include "terraindialogs/VornMUITerrainImport.h"

namespace
{
bool IsScatterfall(const Plugged* object)
{
    return object->ObjectType() == OT_HELPER;
}

// A terrain dialog on the area, modal inside the busy state.
template <class Dialog> void RunTerrainDialog(wxWindow* parent, HelperObject* area, const char* title)
{
    VornApp* app = GetVornApp();
    app->BeginBusy();
    auto* dialog = new Dialog(area);
    // If the contents can't be built the modal loop is skipped, but the disposal and EndBusy below
    // still run, so the busy state stays paired.
    if (dialog->BuildContents(parent, -1, title, "mui_icon_terrianexp.sts", wxPoint(100, 100)))
        dialog->ShowModalAtMouse();
    DisposeWindow(dialog);
    app->EndBusy();
}
} // namespace

VornMUISFEdit::VornMUISFEdit(wxWindow* parent, int id, ParamObj* object, const wxString& title,
                             const wxString& iconImage, bool toolBarOnTop, const wxPoint& position)
    : VornMUIObjectKindEdit(Kind(), parent, id, object, title, iconImage, toolBarOnTop, position)
{
}

const EditedObjectKind& VornMUISFEdit::Kind()
{
    // Built on the first call and kept until the program ends. The constructor needs it before the
    // base exists, which works because Kind is static.
    static const EditedObjectKind kind{"mui_SF_menu.mnu",
                                       IsScatterfall,
                                       {{0x20013, "mui_edtstow_selcylinder.sts", "mui_icon_selcylinder.sts"},
                                        {0x2001a, "mui_edtstow_selsquare.sts", "mui_icon_selsquare.sts"},
                                        {0x72401, "mui_edtstow_selrivers.sts", "mui_icon_selrivers.sts"}},
                                       {}};
    return kind;
}

void VornMUISFEdit::OnKindCommand(int id)
{
    // Null when nothing is edited or the object is not a HelperObject; the command then does
    // nothing.
    auto* area = dynamic_cast<HelperObject*>(GetEditObject());
    if (area == nullptr)
        return;
    switch (id)
    {
    case ExportTerrainCommand:
        ExportTerrain(area);
        break;
    case ImportTerrainCommand:
        ImportTerrain(area);
        break;
    default:
        break;
    }
}

void VornMUISFEdit::ExportTerrain(HelperObject* area)
{
    RunTerrainDialog<VornMUITerrainExport>(this, area, "Export Terrain");
}

void VornMUISFEdit::ImportTerrain(HelperObject* area)
{
    RunTerrainDialog<VornMUITerrainImport>(this, area, "Import Terrain");
}
