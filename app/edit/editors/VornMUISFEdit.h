#pragma once

#include "edit/editors/VornMUIObjectKindEdit.h"

class HelperObject;

// The editor of one of the world's Scatterfall objects.
class VornMUISFEdit : public VornMUIObjectKindEdit
{
public:
    // The terrain commands: each opens its dialog on the edited area.
    enum
    {
        ExportTerrainCommand = 103,
        ImportTerrainCommand = 104
    };

    VornMUISFEdit(wxWindow* parent, int id, ParamObj* object, const wxString& title, const wxString& iconImage,
                  bool toolBarOnTop, const wxPoint& position);

    static const EditedObjectKind& Kind();
    int GetEditorID() override { return 1006; }

protected:
    void OnKindCommand(int id) override;

private:
    void ExportTerrain(HelperObject* area);
    void ImportTerrain(HelperObject* area);
};
