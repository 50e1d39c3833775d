/*
 * Builds the ready-made message boxes, each through MakeDialog with its own kind, captions and the
 * button indexes for Enter and Escape. ShowDialog answers with a button's index, so the order of
 * the captions fixes what an answer means.
 */
#include "VornOhNo/UIDialogInfo.h"

#include <utility>

namespace
{
UIDialogInfo MakeDialog(std::string message, std::string title, int placement, int kind,
                        std::vector<std::string> buttons, int defaultButton, int cancelButton)
{
    UIDialogInfo info;
    info.message = std::move(message);
    info.title = std::move(title);
    info.placement = placement;
    info.kind = kind;
    info.buttons = std::move(buttons);
    info.defaultButton = defaultButton;
    info.cancelButton = cancelButton;
    return info;
}
} // namespace

UIDialogInfo UIDialogInfo::OkDialog(std::string message, std::string title, int placement)
{
    // Enter and Escape both press the only button, index 0.
    return MakeDialog(std::move(message), std::move(title), placement, 1, {"Ok"}, 0, 0);
}

UIDialogInfo UIDialogInfo::OkCancelDialog(std::string message, std::string title, int placement)
{
    return MakeDialog(std::move(message), std::move(title), placement, 0, {"Ok", "Cancel"}, 0, 1);
}

UIDialogInfo UIDialogInfo::YesNoDialog(std::string message, std::string title, int placement)
{
    return MakeDialog(std::move(message), std::move(title), placement, 0, {"Yes", "No"}, 0, 1);
}

UIDialogInfo UIDialogInfo::YesNoCancelDialog(std::string message, std::string title, int placement)
{
    // Escape presses Cancel, index 2, so it is not mistaken for No, index 1.
    return MakeDialog(std::move(message), std::move(title), placement, 0, {"Yes", "No", "Cancel"},
                      0, 2);
}
