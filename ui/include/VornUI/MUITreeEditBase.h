#pragma once

#include "VornUI/VornEdit.h"

#include <string>

// What the edit boxes inside tree rows share: the rows' number format, and
// a commit that refuses text the box's number style cannot read whole in
// the "C" locale (the box then shows its text from before the edit).
class MUITreeEditBase : public VornEdit
{
public:
    MUITreeEditBase() { SetPlainWhenReadOnly(true); }
    MUITreeEditBase(const wxBitmap* backing, VornEditInfo& skin, int x, int y, wxWindow* parent, int id,
                    bool editable, int style, VornControlGroup* group, long windowStyle)
        : VornEdit(backing, skin, x, y, parent, id, editable, style, group, windowStyle)
    {
        SetPlainWhenReadOnly(true);
    }

protected:
    std::string GetFloatPrecision() override;
    bool AcceptCommit(const std::string& typed) override;
};
