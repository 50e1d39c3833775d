#pragma once

#include <string>
#include <vector>

// A message box for UIServices::ShowDialog, which answers with an index into
// `buttons` (counted from the left).
class UIDialogInfo
{
public:
    std::string message = "Caption";
    std::string title = "Title";
    int kind = 1;           // 0 question, 1 important, other: plain
    int placement = 0;      // 0 screen centre, 1 on the mouse pointer, other: default
    std::vector<std::string> buttons;
    int defaultButton = -1; // pressed by Enter, -1 none
    int cancelButton = -1;  // pressed by Escape, -1 none

    static UIDialogInfo OkDialog(std::string message, std::string title, int placement = 0);
    static UIDialogInfo OkCancelDialog(std::string message, std::string title, int placement = 0);
    static UIDialogInfo YesNoDialog(std::string message, std::string title, int placement = 0);
    static UIDialogInfo YesNoCancelDialog(std::string message, std::string title, int placement = 0);
};
