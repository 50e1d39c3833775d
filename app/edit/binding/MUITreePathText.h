#pragma once

#include "edit/binding/MUITreePathTextCG.h"

#include "VornUI/MUITreeTextEdits.h"

#include <memory>
#include <string>

class UIFileDialogInfo;
class VornPushButton;
class wxBitmap;

// A row holding one path in a wide edit box, with a browse button right of
// the box that lets the user pick the path in a chooser. Where the row is
// placed too close to its tree's right edge, the box narrows so the button
// stays inside the tree.
class MUITreePathText : public MUITreeTextEdits
{
public:
    // editStyle: the box's path style; buttonScript: the button's images.
    MUITreePathText(AssetManager* assets, std::string label, int editStyle, const char* buttonScript);
    ~MUITreePathText() override;

    using MUITreeTextEdits::Create;
    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    int GetMaxWidth() override;

    virtual void OnBrowse() = 0;
    VornPushButton* GetBrowseButton() const { return browseButton.get(); }

protected:
    std::string GetRowText();
    // Shows the file (or folder) chooser inside the busy state; a confirmed
    // path goes into the box and reaches the row's group as a commit.
    void Choose(UIFileDialogInfo& info, bool directory);
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;

private:
    // The box as wide as the skin where the tree has room, narrower where
    // the button would pass the tree's right edge; the button beside it.
    void FitIntoParent();

    MUITreePathTextCG rowGroup;
    int pathStyle;
    const char* buttonImages;
    std::unique_ptr<VornPushButton> browseButton;
    // The box's own skin (the asset manager's) and, while the box is
    // narrowed, the narrowed copy the box draws.
    const wxBitmap* fullSkin = nullptr;
    std::unique_ptr<wxBitmap> narrowSkin;
};
