#pragma once

#include <array>

#include "VornUI/VornWindow.h"


// The right part of the browse panel strip: owns the browse panels and shows
// exactly one of them, the default panel while no tab is chosen.
class MenuPanel : public VornWindow
{
public:
    // The panel kinds in tab order; the default panel has no tab.
    enum Kind
    {
        Settings,
        Time,
        Log,
        Movie,
        Queue,
        Gauges,
        Default,
        KindCount
    };
    static constexpr int PanelWidth = 689;
    static constexpr int PanelHeight = 260;

    MenuPanel(wxWindow* parent, wxPoint position, wxSize size, long style);
    ~MenuPanel() override;

    // Every caller passes true.
    void ShowSettingsPanel(bool show);
    void ShowTimePanel(bool show);
    void ShowLogPanel(bool show);
    void ShowMoviePanel(bool show);
    void ShowQueuePanel(bool show);
    void ShowGaugesPanel(bool show);
    // Also releases the tabs of the browse manager's button frame.
    void ShowDefaultPanel(bool show);

    VornWindow* GetPanel(Kind kind) const { return panels[kind]; }
    VornWindow* GetCurrent() const { return current; }

private:
    // The panel behind one tab, hidden, at the panel origin.
    VornWindow* MakePanel(Kind kind, wxPoint origin);
    void ShowPanel(Kind kind, bool show);

    // Child windows, destroyed with the menu panel.
    std::array<VornWindow*, KindCount> panels{};
    VornWindow* current = nullptr;
};
