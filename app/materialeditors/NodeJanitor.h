#pragma once

#include "VornUI/VornWindow.h"

#include <wx/colour.h>
#include <wx/font.h>

#include <array>
#include <memory>
#include <string>

class NodeJanitorControlGroup;
class VornControl;
class VornPushButton;

// The node janitor's panel: six cleaners, each a label with a rubbish-bin
// button at its right; the first cleans everything unused, the others one
// kind of node each, under a separating line.
class NodeJanitor : public VornWindow
{
public:
    static constexpr int Width = 320;
    static constexpr int Height = 140;
    static constexpr int Rows = 6;

    struct Cleaner
    {
        const char* label;
        // Under this key the user may switch the warning off for good.
        const char* key;
        const char* warning;
        void (*clean)();
    };
    // Top to bottom.
    static const std::array<Cleaner, Rows>& Cleaners();
    static constexpr const char* DoneKey = "node_cleaning_done";

    NodeJanitor(int x, int y, wxWindow* parent);
    ~NodeJanitor() override;

    void OnDraw(wxDC* dc) override;

    // The row of the button, or -1 for any other control.
    int RowOf(const VornControl* control) const;
    VornPushButton* GetButton(int row) const;

private:
    std::unique_ptr<NodeJanitorControlGroup> group;
    // Child windows: the panel's window tree owns them.
    std::array<VornPushButton*, Rows> buttons{};
    wxColour background;
    wxColour detail;
    wxColour labelColour;
    wxFont labelFont;
};
