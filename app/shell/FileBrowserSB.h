#pragma once

#include "VornUI/VornSimpleScrollBar.h"

class FileBrowser;

// The library file browser's scroll bar: end buttons on, on the right, and
// every move of its slider repaints the browser.
class FileBrowserSB : public VornSimpleScrollBar
{
public:
    FileBrowserSB(const wxColour& outline, const wxColour& background, const wxColour& highlight, int x, int y,
                  int height, wxWindow* parent, int id);

    void SetBrowser(FileBrowser* browser) { this->browser = browser; }

protected:
    void OnSliderChange() override;

private:
    FileBrowser* browser = nullptr;
};
