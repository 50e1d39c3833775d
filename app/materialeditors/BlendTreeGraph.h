#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>

#include <array>

class LBDisplayCallback;
class MUIKickStand;
class VornButtonToggle;
class VornControlGroup;
class VornEdit;
class VornListBox;
class VornPushButton;
class VornwxBitmapCache;
class wxDC;
class wxWindow;

// What the material and texture tree panels share: the tree drawn as a
// graph of image buttons (two output buttons, up to three blends, four leaf
// rows of a toggle, a button and a list), the rows that unfolded stands
// push down, the chain and balanced layouts and the lines between them.
// What a button does is each panel's own.
class BlendTreeGraph
{
public:
    enum ControlId : unsigned
    {
        ChainOutput = 200,
        BalancedOutput = 201,
        FirstBlend = 300,
        FirstToggle = 400,
        FirstLeafButton = 500,
        FirstLeafList = 600
    };
    enum LeafMenuCommand
    {
        CloneLeaf = 0,
        RemoveLeafCommand = 1,
        DeleteLeaf = 2
    };
    static constexpr int Width = 286;
    static constexpr int Height = 396;
    static constexpr int MaxBlends = 3;
    static constexpr int MaxLeaves = 4;

    int GetSelectedBlend() const { return selectedBlend; }
    int GetSelectedLeaf() const { return selectedLeaf; }
    bool IsBalancedLayout() const { return balanced; }
    int GetRow(int k) const { return rows[static_cast<size_t>(k)]; }
    VornEdit* GetNameEdit() const { return nameEdit; }
    VornPushButton* GetOutputButton(bool balancedOutput) const { return balancedOutput ? outputBalanced : outputChain; }
    VornPushButton* GetBlendButton(int k) const { return blendButtons[static_cast<size_t>(k)]; }
    VornButtonToggle* GetLeafToggle(int k) const { return toggles[static_cast<size_t>(k)]; }
    VornPushButton* GetLeafButton(int k) const { return leafButtons[static_cast<size_t>(k)]; }
    VornListBox* GetLeafList(int k) const { return leafLists[static_cast<size_t>(k)]; }
    const wxBitmap& GetPicture() const { return picture; }

    // The leaf button skins and the tool tips of one kind of tree.
    struct Look
    {
        const char* leafOn;
        const char* leafOff;
        const char* leafGreyed;
        const char* layoutTip;
        const char* toggleTip;
        const char* leafTip;
        const char* listTip;
        // Without their skin the lists are left out.
        bool listsNeedSkin;
    };

protected:
    static constexpr int NameX = 38;
    static constexpr int NameY = 12;
    // Where a stand stands from the button it unfolds under.
    static constexpr int StandDx = 22;
    static constexpr int StandDy = 25;

    BlendTreeGraph(wxWindow* window, const Look& look);
    virtual ~BlendTreeGraph() = default;
    BlendTreeGraph(const BlendTreeGraph&) = delete;
    BlendTreeGraph& operator=(const BlendTreeGraph&) = delete;

    // Everything but the name edit, hidden; the controls report to group.
    void BuildButtons(VornControlGroup* group, LBDisplayCallback* listCallback);
    int LeafRow(int k) const;
    // The first row a stand under leaf k pushes down.
    int FirstRowBelowLeaf(int k) const;
    void MoveRowsFrom(int first, int by);
    void PlaceControls();
    void MoveToBalancedLayout();
    void MoveToChainLayout();
    // A stand unfolds under button, pushing the rows from firstRow down by
    // its height; folding it pulls them back up.
    void UnfoldStand(MUIKickStand& stand, const VornPushButton& button, int firstRow);
    void FoldStand(MUIKickStand& stand, int firstRow);
    // The selected blend's stand changed its height.
    void ResizeBlendStand(int newHeight, int oldHeight);
    // Paints the window through the picture with Draw.
    void PaintGraph();
    // The lines from the name to the output and on to blends and leaves of
    // a tree with blends blends; overlap lengthens the chain's lines.
    void DrawLinks(wxDC& dc, int blends, int overlap) const;
    virtual void Draw(wxDC& dc) = 0;

    wxWindow* const window;
    const Look look;
    std::array<int, 5> rows{};
    int selectedBlend = -1;
    int selectedLeaf = -1;
    int menuLeaf = -1;
    bool balanced = false;
    wxBitmap picture;
    wxColour background;
    wxColour lines;
    wxFont listFont;

    // Children of the window.
    VornEdit* nameEdit = nullptr;
    VornPushButton* outputChain = nullptr;
    VornPushButton* outputBalanced = nullptr;
    std::array<VornPushButton*, MaxBlends> blendButtons{};
    std::array<VornButtonToggle*, MaxLeaves> toggles{};
    std::array<VornPushButton*, MaxLeaves> leafButtons{};
    std::array<VornListBox*, MaxLeaves> leafLists{};

    const VornwxBitmapCache* blendOn = nullptr;
    const VornwxBitmapCache* blendOff = nullptr;
    const VornwxBitmapCache* leafOn = nullptr;
    const VornwxBitmapCache* leafOff = nullptr;
    const VornwxBitmapCache* leafGreyed = nullptr;
    const wxBitmap* topCorner = nullptr;
    const wxBitmap* bottomCorner = nullptr;
};
