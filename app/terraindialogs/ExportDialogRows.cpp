/*
 * Builds and reads the resolution and option rows of the export dialogs. Settle is the round trip:
 * it reads a row, applies the caller's rule, writes the result back and stores what the row then
 * reads, against which the next edit can be compared. Nothing is kept here between calls.
 */
#include "terraindialogs/ExportDialogRows.h"

#include "VornUI/MUITreeEnumLB.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/VornEdit.h"
#include "services/GlobalAssets.h"

MUITreeTextEdits* ExportDialogRows::NewResolutionRow(const char* label)
{
    auto* row = new MUITreeTextEdits(&GlobalAssetManager, label, false, PT_VEC2D);
    row->ForceStyle(VornEdit::EDITSTYLE_INT);
    return row;
}

MUITreeEnumLB* ExportDialogRows::NewOptionsRow()
{
    return new MUITreeEnumLB(&GlobalAssetManager, "File-Format Options");
}

Vec2d ExportDialogRows::ValueOf(MUITreeTextEdits* row)
{
    Vec2d value(0.0);
    row->GetValue(value);
    return value;
}

void ExportDialogRows::Show(MUITreeTextEdits* row, const Vec2d& value)
{
    // The box typed into usually still has the keyboard, and such a box
    // keeps its own text unless told otherwise.
    std::vector<bool> allowed;
    for (int i = 0; i < row->GetBoxCount(); ++i)
    {
        MUITreeSubEditBox* box = row->GetBox(i);
        // Each box's own setting is saved before it is forced on, as the boxes may differ.
        allowed.push_back(box->GetAllowChangeInFocus());
        box->SetAllowChangeInFocus(true);
    }
    row->SetValue(value);
    for (int i = 0; i < row->GetBoxCount(); ++i)
        row->GetBox(i)->SetAllowChangeInFocus(allowed[static_cast<std::size_t>(i)]);
}

void ExportDialogRows::Settle(MUITreeTextEdits* row, Vec2d& last, const std::function<Vec2d(Vec2d)>& rule)
{
    Show(row, rule(ValueOf(row)));
    // Read back instead of taken from the rule, since the whole-number boxes may not hold exactly
    // what they were given and the difference would later pass for a user's edit.
    last = ValueOf(row);
}

int ExportDialogRows::Selection(MUITreeEnumLB* row, std::vector<std::string>* texts)
{
    std::string value;
    row->GetValue(value);
    EnumStringParser options;
    if (!options.Initialize(value))
        return -1;
    // Texts are appended, so earlier entries in the vector stay; a list that did not parse adds
    // none.
    if (texts != nullptr)
        for (int i = 0; i < options.GetSize(); ++i)
            texts->push_back(options.GetEnumItem(i));
    return options.GetSize() > 0 ? options.GetSelection() : -1;
}
