#pragma once

#include <memory>
#include <string>
#include <vector>

class AssetManager;
class MUITreeSubEditBox;
class VornControl;
class VornControlGroup;
class VornTabbingMachine;
class wxBitmap;
class wxWindow;

// The row of edit boxes of a text-edit row, one per component, each in a
// group of its own through which its commits reach the row.
class MUITreeEditBoxes
{
public:
    MUITreeEditBoxes(int count, VornControl* row);
    MUITreeEditBoxes(const MUITreeEditBoxes&) = delete;
    MUITreeEditBoxes& operator=(const MUITreeEditBoxes&) = delete;
    // Takes the row out of the boxes' groups and deletes the boxes.
    ~MUITreeEditBoxes();

    // Side by side from x, centred in a row rowHeight high.
    void Create(AssetManager* assets, const char* skinName, int x, int rowHeight, wxWindow* parent, bool editable,
                int style);
    bool IsCreated() const { return created; }
    int GetCount() const { return static_cast<int>(boxes.size()); }
    MUITreeSubEditBox* Get(int index) const;
    int Width() const;
    void Show(bool show);
    void SetEditable(bool editable);
    void Register(VornTabbingMachine* machine);
    std::string GetText(int index) const;
    void SetText(int index, const std::string& text);
    double GetReal(int index) const;
    // In the rows' number format.
    void SetReal(int index, double value);

private:
    struct Box
    {
        MUITreeSubEditBox* edit = nullptr;
        std::unique_ptr<VornControlGroup> group;
        const wxBitmap* skin = nullptr;
    };

    VornControl* row;
    std::vector<Box> boxes;
    bool created = false;
};
