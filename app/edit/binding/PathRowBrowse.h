#pragma once

#include <memory>
#include <string>

class MUITreeTextEdits;
class UIFileDialogInfo;
class VornControlGroup;
class VornPushButton;

// What the file and directory rows share: their browse button and the run
// of the chooser that puts the chosen path into the row.
namespace pathrow
{
// Right of the row's edit box, vertically centred, in the group.
std::unique_ptr<VornPushButton> MakeBrowseButton(MUITreeTextEdits& row, const char* script,
                                                 VornControlGroup* group);
// The row's width with the button.
int WidthWithButton(int rowWidth, const VornPushButton* button);
// The row's text.
std::string RowText(MUITreeTextEdits& row);
// Shows the file (or folder) chooser inside the busy state; a confirmed
// path goes into the row and reaches the row's group as a commit.
void Choose(MUITreeTextEdits& row, UIFileDialogInfo& info, bool directory);
} // namespace pathrow
