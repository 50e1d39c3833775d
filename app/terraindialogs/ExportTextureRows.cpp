/*
 * Moves a fixed number of rows between the end of a tree and a private list, so that they can
 * vanish and return unchanged. Ownership moves with them.
 */
#include "terraindialogs/ExportTextureRows.h"

#include "VornUI/VornLeafNode.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTreeRootNode.h"

ExportTextureRows::ExportTextureRows(int count) : count(count) {}

// Defined here because deleting the held rows needs the complete VornLeafNode, which the header
// only declares.
ExportTextureRows::~ExportTextureRows() = default;

void ExportTextureRows::Clear() { held.clear(); }

void ExportTextureRows::Follow(VornMainMUITreeControl* panel, bool on)
{
    VornTreeRootNode* root = panel != nullptr ? panel->GetTreeRoot() : nullptr;
    // Nothing to do when the rows are already where they should be, or when the tree is too short
    // for the rows plus the marker.
    if (root == nullptr || on == held.empty() || root->GetSize() < count + 1)
        return;
    VornLeafNode* marker = nullptr;
    root->RemoveFromEnd(marker);
    if (on)
    {
        for (std::unique_ptr<VornLeafNode>& row : held)
            root->AddToEnd(row.release());
        held.clear();
    }
    else
    {
        held.resize(static_cast<std::size_t>(count));
        // Rows come off bottom first, so filling from the back keeps the top row at index 0: with
        // three rows the lowest lands at index 2.
        for (int i = count - 1; i >= 0; --i)
        {
            VornLeafNode* row = nullptr;
            root->RemoveFromEnd(row);
            held[static_cast<std::size_t>(i)].reset(row);
        }
    }
    root->AddToEnd(marker);
    panel->RefreshTree();
}
