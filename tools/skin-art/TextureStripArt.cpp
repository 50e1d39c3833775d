// The texture and material editors' randomise strip stands in the editor
// frame's tool bar right of the tool-bar list, on the tool bar's ground; the
// buttons fit its 24-pixel height from y + 2 (dice) and y + 5 (the rest).
#include "TextureStripArt.h"

#include "EditScreenColours.h"
#include "RandomiseStripArt.h"

bool WriteTextureStripArt(const std::string& folder)
{
    const RandomiseStripSet set = {
        {"texedit_twodice.sts", "texedit_twodice",
         "Texture and material editors: alter the current texture or material a little (two dice)."},
        {"texedit_sixdice.sts", "texedit_sixdice",
         "Texture and material editors: roll a new texture or material (six dice)."},
        {"tex_edit_redu.sts", "texedit_redo",
         "Texture and material editors: step forward through the rolled states (an arrow to the right)."},
        {"tex_edit_undu.sts", "texedit_undo",
         "Texture and material editors: step back through the rolled states (an arrow to the left)."},
        {"tex_edit_commit.sts", "texedit_commit",
         "Texture and material editors: keep the rolled state (a green arrow into a tray)."},
        {"tex_edit_discard.sts", "texedit_discard",
         "Texture and material editors: go back to the state before rolling (a red arrow turning back)."},
        editcolours::ToolBar};
    return WriteRandomiseStrip(folder, set);
}
