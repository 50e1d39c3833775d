/*
 * Sizes and paints the header row of a branch, together with the lines that lead to its child
 * tree. Create builds the window, gives the branch its rectangle and places the toggle button.
 * While the branch is collapsed, painting is left to the base class. Once expanded, the row's size
 * comes from the child tree, and OnDraw copies a bitmap that RenderExpanded redraws when the
 * measurements it was made for no longer fit.
 */
#include "VornUI/VornMUIBranchControl.h"

#include "VornUI/AssetManager.h"
#include "VornUI/Filter.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/VornBranchNode.h"
#include "VornUI/VornBranchToggleButton.h"
#include "VornUI/VornTreeNode.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <utility>

namespace
{
ColorA Opaque(const Color& colour)
{
    return ColorA(colour.r, colour.g, colour.b, 1.0);
}

AssetManager* AssetsOf(VornBranchNode* branch)
{
    VornTreeRootNode* root = branch->GetRoot();
    return root == nullptr ? nullptr : root->GetAssetManager();
}

constexpr int ToggleFallbackSize = 13;
} // namespace

VornMUIBranchControl::VornMUIBranchControl(VornBranchNode* owner, std::string title)
    : MUITreeControlBase(AssetsOf(owner), std::move(title), false), branch(owner)
{
}

VornMUIBranchControl::~VornMUIBranchControl()
{
    // The toggle is a child window of this control, so it is deleted here, before the base
    // destructor gets to the remaining children.
    delete toggle;
    toggle = nullptr;
}

bool VornMUIBranchControl::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    if (VornTreeRootNode* root = branch->GetRoot())
    {
        // The root's colours are taken over before the base class creates the window.
        SetBackgroundCol(root->GetVornMUIControl()->GetBackgroundCol());
        SetLineCol(root->GetVornMUIControl()->GetLineCol());
    }
    const bool made = MUITreeControlBase::Create(parent, id, group, style);
    branch->SetDisplay(0, 0, GetMaxWidth(), GetMaxHeight());
    VornWindow::Show(branch->IsVisible());

    const VornwxBitmapCache* images = nullptr;
    if (GetAssetManager() != nullptr)
        GetAssetManager()->LoadImagesCached("Muitree_branchtog.sts", images);
    // A missing image and one without a usable size both fall back to 13 pixels, so the toggle can
    // still be clicked.
    const int w = images != nullptr && images->GetWidth() > 0 ? images->GetWidth() : ToggleFallbackSize;
    const int h = images != nullptr && images->GetHeight() > 0 ? images->GetHeight() : ToggleFallbackSize;
    const int gap = branch->IsExpanded() ? expandGap : 0;
    // The toggle is centred one pixel right of the alignment line and 19 pixels down, lower by
    // expandGap when expanded. A 13 by 13 toggle in a collapsed row gets x = alignment + 1 - 6 and
    // y = 19 - 6 = 13.
    toggle = new VornBranchToggleButton(this, images, GetAllignmentPt() + 1 - w / 2, 19 + gap - h / 2, this,
                                        -1, nullptr, 0);
    toggle->SetSize(w, h);
    toggle->SetOn(branch->IsExpanded());
    return made;
}

int VornMUIBranchControl::GetMaxWidth()
{
    const int width = GetAllignmentPt() + treeIndent + extraCollapseWidth;
    VornTreeNode* tree = branch->GetTree();
    if (!branch->IsExpanded() || tree == nullptr)
        return width;
    // The row never gets narrower on expanding. With alignment 100, indent 20 and extra width 250
    // it is 370 wide; a 300 pixel tree makes that 420, while a 200 pixel tree leaves it at 370.
    return std::max(width, GetAllignmentPt() + treeIndent + tree->GetWidth());
}

int VornMUIBranchControl::GetMaxHeight()
{
    VornTreeNode* tree = branch->GetTree();
    if (!branch->IsExpanded() || tree == nullptr)
        return 36;
    return tree->GetHeight() + GetTreeOffsetY();
}

// Paints the whole expanded row into image: the vertical line, the branch line at expandGap + 18,
// the elbow that bends down into the child tree, and the label.
void VornMUIBranchControl::RenderExpanded(int w, int h, int treeAlign)
{
    const int a = GetAllignmentPt();
    const int y = expandGap + 18;
    // The child tree starts at a + treeIndent and its own alignment column lies treeAlign further
    // right. The elbow begins elbowWidth before that column, and its extra pixel of width makes it
    // end exactly on it.
    const int elbowX = a + treeAlign + treeIndent - elbowWidth;
    // An image needs at least one pixel each way, even when the row measures zero.
    wxImage picture(std::max(w, 1), std::max(h, 1));
    const ColorA line = Opaque(GetLineCol());
    if (auto surface = CreateFilter(picture))
    {
        Clear(*surface, Opaque(GetBackgroundCol()));
        DrawLine(*surface, a, 0, a, h, line);
        DrawLine(*surface, a, y, elbowX, y, line);
        wxImage elbow(elbowWidth + 1, elbowHeight);
        Color rootBack = GetBackgroundCol();
        if (VornTreeRootNode* root = branch->GetRoot())
            rootBack = root->GetVornMUIControl()->GetBackgroundCol();
        if (auto elbowSurface = CreateFilter(elbow))
        {
            Clear(*elbowSurface, Opaque(rootBack));
            DrawLine(*elbowSurface, 0, 0, 10, 0, line);
            // AntiAlias takes over elbowSurface, so the straight piece is drawn first and the arc
            // goes through the wrapper.
            auto smooth = AntiAlias(std::move(elbowSurface));
            DrawArc(*smooth, 10, 0, 30, 20, line);
        }
        // The earlier filter has been moved away, so a new one is opened to read the finished
        // elbow pixels.
        if (auto elbowSource = CreateFilter(elbow))
            Blit(*surface, *elbowSource, elbowX, y);
    }
    image = std::make_unique<wxBitmap>(picture);
    wxMemoryDC dc(*image);
    if (GetNameFont().IsOk())
        dc.SetFont(GetNameFont());
    wxColour text(*wxWHITE);
    if (GetAssetManager() != nullptr)
        GetAssetManager()->GetColour("muiedit_tree_ContNameCol", text);
    dc.SetTextForeground(text);
    std::string shown;
    int x = 0;
    if (GetCoolMushName(GetRowLabel(), shown, x, &dc))
    {
        const int textHeight = dc.GetCharHeight();
        // Centres the label on the branch line: a text height of 16 puts its top at expandGap +
        // 10.
        dc.DrawText(wxString::FromUTF8(shown), x, static_cast<int>(expandGap + 18 - textHeight / 2.0));
    }
    // A bitmap can be selected into only one memory DC at a time, and OnDraw selects this one
    // next.
    dc.SelectObject(wxNullBitmap);
}

void VornMUIBranchControl::OnDraw(wxDC* dc)
{
    VornTreeNode* tree = branch->GetTree();
    if (!branch->IsExpanded() || tree == nullptr)
    {
        MUITreeControlBase::OnDraw(dc);
        return;
    }
    const int h = GetMaxHeight();
    const int w = GetMaxWidth();
    const int treeAlign = tree->GetAllignmentPoint();
    const int position = GetParent() == nullptr ? 0 : GetPosX();
    // A larger bitmap still serves, since only its top left w by h pixels are copied: one made at
    // 500 by 300 does for a row of 500 by 200. The gap, tree alignment and position must match
    // exactly.
    const bool reuse = image && expandGap == cachedGap && treeAlign == cachedTreeAlign && position == cachedX &&
                       h <= cachedHeight && w <= cachedWidth;
    if (!reuse)
    {
        RenderExpanded(w, h, treeAlign);
        cachedHeight = h;
        cachedWidth = w;
        cachedTreeAlign = treeAlign;
        cachedGap = expandGap;
        cachedX = position;
    }
    wxMemoryDC source(*image);
    dc->Blit(0, 0, w, h, &source, 0, 0, wxCOPY, false);
    source.SelectObject(wxNullBitmap);
}
