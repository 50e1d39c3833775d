#pragma once

// Hides an editor's tree panel while a roll swaps the tree under it. It
// reads the editor's member itself, so a tear-down during the roll that
// clears the member is not shown again.
template <class Panel>
class TreePanelHiddenWhileRolling
{
public:
    explicit TreePanelHiddenWhileRolling(Panel* const& panel) : panel(panel)
    {
        if (panel != nullptr)
            panel->Show(false);
    }
    ~TreePanelHiddenWhileRolling()
    {
        if (panel != nullptr)
            panel->Show(true);
    }
    TreePanelHiddenWhileRolling(const TreePanelHiddenWhileRolling&) = delete;
    TreePanelHiddenWhileRolling& operator=(const TreePanelHiddenWhileRolling&) = delete;

private:
    Panel* const& panel;
};
