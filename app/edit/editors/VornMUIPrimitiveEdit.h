#pragma once

#include "edit/editors/VornMUIObjectKindEdit.h"

// The editor of one of the world's primitives; the planet body and the
// ocean have editors of their own. Its menu also saves the primitive to an
// object library file.
class VornMUIPrimitiveEdit : public VornMUIObjectKindEdit
{
public:
    enum
    {
        SaveCommand = 103
    };

    VornMUIPrimitiveEdit(wxWindow* parent, int id, ParamObj* object, const wxString& title,
                         const wxString& iconImage, bool toolBarOnTop, const wxPoint& position);

    static const EditedObjectKind& Kind();
    int GetEditorID() override { return 1001; }

protected:
    void OnKindCommand(int id) override;
};
