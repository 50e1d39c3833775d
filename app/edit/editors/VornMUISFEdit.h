#pragma once

#include "edit/editors/VornMUIObjectKindEdit.h"

// The editor of one of the world's Scatterfall objects.
class VornMUISFEdit : public VornMUIObjectKindEdit
{
public:
    // The terrain export and import commands; held back from the menu while
    // the program has no terrain dialogs.
    enum
    {
        ExportTerrainCommand = 103,
        ImportTerrainCommand = 104
    };

    VornMUISFEdit(wxWindow* parent, int id, ParamObj* object, const wxString& title, const wxString& iconImage,
                  bool toolBarOnTop, const wxPoint& position);

    static const EditedObjectKind& Kind();
    int GetEditorID() override { return 1006; }
};
