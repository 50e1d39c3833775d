#pragma once

#include <string>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "VornUtil/Color.h"

class MessageReceiver;
class VornMUIBaseDialogEdit;
class VornMainMUITreeControl;
class wxStaticBitmap;
class wxWindow;

// The frame the terrain import dialog and the planet and terrain export
// dialogs share: the skinned window with its OK-button images, the
// decoration picture standing on y = 70, and the tree panel below it in the
// curve editor's colours. Rows are added by the dialog between Build and
// Finish.
class TerrainDialogFrame
{
public:
    // Creates the window (size W x H) and everything up to the empty tree
    // panel; answers the window creation's result, the other steps run in
    // any case. The tree panel and the picture are children of the dialog.
    bool Build(VornMUIBaseDialogEdit& dialog, wxWindow* parent, int id, const wxString& title,
               const wxString& iconImage, const wxPoint& position, const wxSize& size, const std::string& okImages);
    // Refreshes the tree, shows the panel and registers the receiver with
    // the tree's control group.
    void Finish(MessageReceiver* receiver);
    // Destroys the tree panel and the picture; the dialog's destructor calls
    // it once the rows it holds out of the tree are gone.
    void DestroyWindows();

    VornMainMUITreeControl* GetTreePanel() const { return treePanel; }
    const Color& GetBackgroundColour() const { return background; }
    const Color& GetLineColour() const { return line; }

private:
    VornMainMUITreeControl* treePanel = nullptr;
    wxStaticBitmap* picture = nullptr;
    Color background;
    Color line;
};
