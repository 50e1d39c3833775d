#pragma once

class VornMainMUITreeControl;
class wxWindow;

// A tree panel at the body's top left, width by height, whose first row is
// the blob row in the tool-bar colour: how the sky editors start their trees.
VornMainMUITreeControl* NewBlobTreePanel(wxWindow* body, int width, int height);
