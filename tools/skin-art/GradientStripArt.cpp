// The gradient editor's randomise strip stands in the dialog's tool bar
// left of OK and Cancel, on the dialog's ground.
#include "GradientStripArt.h"

#include "EditScreenColours.h"
#include "RandomiseStripArt.h"

bool WriteGradientStripArt(const std::string& folder)
{
    // The entries are matched by position, so their order counts: two dice, six dice, redo, undo,
    // commit, discard, then the ground. Each gives a script name, an image name without extension
    // and a comment. Script and image names differ in places ("redu" against "redo"), so neither
    // can be derived from the other.
    const RandomiseStripSet set = {
        {"gradedit_twodice.sts", "gradedit_twodice",
         "Gradient editor: alter the current gradient a little (two dice)."},
        {"gradedit_sixdice.sts", "gradedit_sixdice", "Gradient editor: roll a new gradient (six dice)."},
        {"grad_edit_redu.sts", "gradedit_redo",
         "Gradient editor: step forward through the rolled gradients (an arrow to the right)."},
        {"grad_edit_undu.sts", "gradedit_undo",
         "Gradient editor: step back through the rolled gradients (an arrow to the left)."},
        {"grad_edit_commit.sts", "gradedit_commit", "Gradient editor: keep the rolled gradient (a green arrow into a tray)."},
        {"grad_edit_discard.sts", "gradedit_discard",
         "Gradient editor: go back to the gradient before rolling (a red arrow turning back)."},
        editcolours::EditorGround};
    return WriteRandomiseStrip(folder, set);
}
