/*
 * Creates the default panel and the six tab panels on the same spot and switches between them. The
 * public show methods all go through ShowPanel, which keeps current pointing at the panel last
 * switched to. Going back to the default panel also clears the tabs, which belong to another
 * window and are reached through the application's main window.
 */
#include "browse/MenuPanel.h"

#include "VornUI/AssetManager.h"
#include "browse/ButtonFrame.h"
#include "browse/VornBUIHQ.h"
#include "browse/VornDefaultPanel.h"
#include "browse/panels/VornGaugesPanelWidget.h"
#include "browse/panels/VornLogPanelWidget.h"
#include "browse/panels/VornMoviePanelWidget.h"
#include "browse/panels/VornProcessPanelWidget.h"
#include "browse/panels/VornSettingsPanelWidget.h"
#include "browse/panels/VornTimePanelWidget.h"
#include "services/GlobalAssets.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
// The browse panels behind the tabs: id and accent colour key.
struct PanelLook
{
    int id;
    const char* accent;
};

// Indexed by MenuPanel::Kind, so the order must follow the enum: Queue is 4 and gets id 205 with
// "lightgreen". Default has no entry.
constexpr PanelLook Looks[] = {
    {201, "darkgreen"}, {202, "TIME_COLOR"}, {203, "loglightred"}, {204, "MOVIE_COLOR"}, {205, "lightgreen"},
    {206, "GAUGES_COLOR"},
};
} // namespace

MenuPanel::MenuPanel(wxWindow* parent, wxPoint position, wxSize size, long style)
    : VornWindow(position.x, position.y, size.x, size.y, parent, -1, style)
{
    // Aligns the panels with the right edge: a window 700 wide puts them at x = 11, one of exactly
    // PanelWidth at 0.
    const wxPoint origin(GetWidth() - PanelWidth, 0);
    wxColour lightgrey;
    GlobalAssetManager.GetColour("lightgrey", lightgrey);
    SetBgColour(lightgrey);
    panels[Default] = new VornDefaultPanel(this, 200, origin, PanelWidth, PanelHeight, 0);
    panels[Default]->SetBgColour(lightgrey);
    // Relies on Settings to Gauges being consecutive in the enum, with Default after them.
    for (int k = Settings; k <= Gauges; ++k)
    {
        panels[k] = MakePanel(static_cast<Kind>(k), origin);
        panels[k]->Hide();
    }
    panels[Default]->Show();
    current = panels[Default];
}

VornWindow* MenuPanel::MakePanel(Kind kind, wxPoint origin)
{
    // kind must lie between Settings and Gauges, because the table is read before the switch can
    // reject anything else.
    const PanelLook& look = Looks[kind];
    switch (kind)
    {
    case Settings:
        return new VornSettingsPanelWidget(this, look.id, look.accent, "darkgrey", "WHITE_COLOR", origin, PanelWidth,
                                           PanelHeight, 0);
    case Gauges:
        return new VornGaugesPanelWidget(this, look.id, look.accent, "darkgrey", "WHITE_COLOR", origin, PanelWidth,
                                         PanelHeight, 0);
    case Log:
        return new VornLogPanelWidget(this, look.id, look.accent, "darkgrey", "WHITE_COLOR", origin, PanelWidth,
                                      PanelHeight, 0);
    case Movie:
        return new VornMoviePanelWidget(this, look.id, look.accent, "darkgrey", "WHITE_COLOR", origin, PanelWidth,
                                        PanelHeight, 0);
    case Queue:
        return new VornProcessPanelWidget(this, look.id, look.accent, "darkgrey", "WHITE_COLOR", origin, PanelWidth,
                                          PanelHeight, 0);
    case Time:
        return new VornTimePanelWidget(this, look.id, look.accent, "darkgrey", "WHITE_COLOR", origin, PanelWidth,
                                       PanelHeight, 0);
    default:
        return nullptr;
    }
}

MenuPanel::~MenuPanel() = default;

void MenuPanel::ShowPanel(Kind kind, bool show)
{
    VornWindow* panel = panels[kind];
    // Choosing the panel already on show changes nothing and causes no repaint.
    if (panel == current && show)
        return;
    // The new panel is shown before the old one is hidden, so the area is not left empty in
    // between.
    panel->Show(show);
    if (current != nullptr && current != panel)
        current->Hide();
    current = panel;
}

void MenuPanel::ShowSettingsPanel(bool show) { ShowPanel(Settings, show); }

void MenuPanel::ShowTimePanel(bool show) { ShowPanel(Time, show); }

void MenuPanel::ShowLogPanel(bool show) { ShowPanel(Log, show); }

void MenuPanel::ShowMoviePanel(bool show) { ShowPanel(Movie, show); }

void MenuPanel::ShowQueuePanel(bool show) { ShowPanel(Queue, show); }

void MenuPanel::ShowGaugesPanel(bool show) { ShowPanel(Gauges, show); }

// Without the clearing below, the tab of the panel just left would stay lit.
// ButtonFrame::SetRenderLock calls this after clearing the tabs itself; the second pass then finds
// none lit and does nothing.
void MenuPanel::ShowDefaultPanel(bool show)
{
    ShowPanel(Default, show);
    MainWindow* main = GetVornApp()->GetMainWindow();
    // The main window, the browse manager or its button frame may not exist yet while the screen
    // is being built.
    VornBUIHQ* browse = main != nullptr ? main->GetBUIHQ() : nullptr;
    if (browse != nullptr && browse->GetButtonFrame() != nullptr)
        browse->GetButtonFrame()->ClearTabSelection();
}
