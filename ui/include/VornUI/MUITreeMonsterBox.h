#pragma once

#include "VornUI/MUITreeExpandingRow.h"

#include <memory>
#include <string>

class VornMonsterBox;

// The table row: a multi-column table the row creates, opened below the
// label; the tree lays itself out again when the table changes its size.
class MUITreeMonsterBox : public MUITreeExpandingRow
{
public:
    MUITreeMonsterBox(AssetManager* assets, std::string label, const wxBitmap* background, bool ownsBackground,
                      int width, int height, std::string& title, VornControlGroup* group);
    ~MUITreeMonsterBox() override;

    bool Create(wxWindow* parent, int id, VornControlGroup* group, long style) override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;
    VornMonsterBox* GetMonsterBox() const { return table; }

protected:
    MUITreeExpandToggle* MakeToggle(const VornwxBitmapCache* images, int x, int y) override;
    VornWindow* Attached() const override;
    bool OpensEmpty() const override { return true; }

private:
    VornMonsterBox* table = nullptr;
    const wxBitmap* background;
    // Kept until the row goes: the table borrows it.
    std::unique_ptr<const wxBitmap> ownedBackground;
    int tableWidth;
    int tableHeight;
    std::string title;
    VornControlGroup* outerGroup;
    VornControlGroup innerGroup;
};
