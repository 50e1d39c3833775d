#pragma once

#include "edit/editors/VornMUIObjectKindEdit.h"

// The editor of one of the world's lights other than the distant and
// ambient light of the sky, which the generic editor shows.
class VornMUILightEdit : public VornMUIObjectKindEdit
{
public:
    VornMUILightEdit(wxWindow* parent, int id, ParamObj* light, const wxString& title, const wxString& iconImage,
                     bool toolBarOnTop, const wxPoint& position);

    static const EditedObjectKind& Kind();
    int GetEditorID() override { return 1004; }
};
