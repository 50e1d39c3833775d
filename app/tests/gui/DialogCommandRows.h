#pragma once

// What the command tables of the skinned dialogs with control groups share.
#include <set>
#include <string>
#include <vector>

#include "CommandCrawl.h"
#include "CommandTable.h"
#include "DialogDriving.h"
#include "materialeditors/VornMUIBaseDialogEdit.h"

// Cancel and OK of a dialog shown without its modal loop, each pressed with
// the real pointer and answering its code.
inline std::vector<CommandRow> AnswerRows(VornMUIBaseDialogEdit* dialog)
{
    return {
        {commandcrawl::ButtonKey(VornMUIBaseDialogEdit::CancelId) + ": answers Cancel",
         [dialog] { PressAnswer(dialog, dialog->GetCancelButton(), 0); },
         [dialog] { return dialog->GetReturnCode() == 0; }},
        {commandcrawl::ButtonKey(VornMUIBaseDialogEdit::OkId) + ": answers OK",
         [dialog] { PressAnswer(dialog, dialog->GetOkButton(), 1); },
         [dialog] { return dialog->GetReturnCode() == 1; }},
    };
}

// The commands the dialog's control groups offer, but for its pop-up menu's,
// which a table of their own chooses.
inline std::set<std::string> DialogControlCommands(VornMUIBaseDialogEdit* dialog)
{
    std::set<std::string> offered = SkinnedCommands({dialog});
    for (const std::string& popUp : PopUpCommands(dialog))
        offered.erase(popUp);
    return offered;
}
