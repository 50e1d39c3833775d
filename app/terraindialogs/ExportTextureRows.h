#pragma once

#include <memory>
#include <vector>

class VornLeafNode;
class VornMainMUITreeControl;

// The texture rows of an export dialog, which leave the tree while "Write
// Texture File?" is off: the last rows before the end marker. The dialog
// owns them while they are out.
class ExportTextureRows
{
public:
    explicit ExportTextureRows(int count);
    ~ExportTextureRows();
    ExportTextureRows(const ExportTextureRows&) = delete;
    ExportTextureRows& operator=(const ExportTextureRows&) = delete;

    // Takes the rows out when off and shown, puts them back above the end
    // marker in their order when on and out; the tree is refreshed when it
    // changed.
    void Follow(VornMainMUITreeControl* panel, bool on);
    bool AreHidden() const { return !held.empty(); }
    // Deletes the rows held out; before the tree panel goes, whose windows
    // their controls are.
    void Clear();

private:
    const int count;
    // Top row first.
    std::vector<std::unique_ptr<VornLeafNode>> held;
};
