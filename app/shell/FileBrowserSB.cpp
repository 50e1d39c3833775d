/*
 * Builds the bar in its constructor and passes each slider move on as a repaint request; until
 * SetBrowser supplies a browser, moves are ignored.
 */
#include "shell/FileBrowserSB.h"

#include "shell/FileBrowser.h"

FileBrowserSB::FileBrowserSB(const wxColour& outline, const wxColour& background, const wxColour& highlight, int x,
                             int y, int height, wxWindow* parent, int id)
{
    SetEndButtons(true);
    SetLeft(false);
    Create(outline, background, highlight, x, y, height, parent, id, nullptr, 0);
}

void FileBrowserSB::OnSliderChange()
{
    if (browser != nullptr)
        browser->Refresh(false);
}
