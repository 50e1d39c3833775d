/*
 * Builds a gallery page of live controls laid over painted frame pictures and registers it under
 * the key "scenestates". The constructor runs three builders, and each one loads its main skins
 * before creating its controls; if one of those fails to load, a label stands in for that section
 * and the other sections still go ahead. Two builders also push buttons into vectors, whose order
 * ShowDemoStates relies on when it puts each button into its look. The page must own its control
 * groups for as long as the controls live, so its destructor takes the children down first.
 */
#include "SceneStatesPage.h"

#include "VornUI/AssetManager.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMultiEdit.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornScrollBar.h"
#include "VornUI/VornSliderA.h"
#include "VornUI/VornTextRadioButton.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/dcclient.h>
#include <wx/stattext.h>

#include <initializer_list>
#include <string>

namespace
{
const wxColour StatesBackground(58, 61, 66);
const wxColour StatesLabelColour(230, 232, 236);
const wxColour Accent(150, 200, 255);
const wxColour DarkGrey(90, 92, 96);
constexpr int LeftX = 10;
constexpr int BlenderTop = 22;
// The blender runs from x 10 to 324, so 350 leaves a gap of 26 before the strips of looks.
constexpr int LooksX = 350;
// The blender ends at 22 + 244 = 266, and the panel's heading goes 18 above the panel at 274, so
// it fits between the two.
constexpr int PanelTop = 292;
// The part of both the blender and the panel the browse frame shows.
constexpr int Shown = 244;

// Delivers the events in list order, so a press must come after the enter that would precede it
// under a real pointer. ProcessEvent handles each one before returning, so the window has seen
// them all when this function ends.
void SendToLook(wxWindow* window, std::initializer_list<wxEventType> types)
{
    for (const wxEventType type : types)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(3, 3));
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }
}

// A window painted as the blender and the panels paint themselves: the
// ground, the header picture and the screen picture below it.
wxWindow* FrameWindow(wxWindow* parent, AssetManager& assets, const char* top, const char* screen,
                      const wxPoint& at, int width)
{
    // Both start null, and the paint handler tests each one before drawing, so a frame can do
    // without either picture.
    const wxBitmap* header = nullptr;
    const wxBitmap* body = nullptr;
    assets.LoadImageCached(top, header);
    assets.LoadImageCached(screen, body);
    auto* window = new wxWindow(parent, wxID_ANY, at, wxSize(width, Shown));
    // The pointers are captured by value because the locals are gone by the time a paint comes;
    // the bitmaps themselves must outlive the window.
    window->Bind(wxEVT_PAINT, [window, header, body](wxPaintEvent&) {
        wxPaintDC dc(window);
        dc.SetBackground(wxBrush(DarkGrey));
        dc.Clear();
        // Stays 0 when there is no header, so the screen picture then starts at the top edge.
        int y = 0;
        if (header != nullptr && header->IsOk())
        {
            dc.DrawBitmap(*header, 0, 0, false);
            y = header->GetHeight();
        }
        if (body != nullptr && body->IsOk())
            dc.DrawBitmap(*body, 0, y, false);
    });
    return window;
}

// Coordinates inside a column count from its own corner, so rows are placed at multiples of the
// row height whatever the column's position on the frame.
wxWindow* Column(wxWindow* parent, int x, int y, int w, int h)
{
    auto* column = new wxWindow(parent, wxID_ANY, wxPoint(x, y), wxSize(w, h));
    column->SetBackgroundColour(DarkGrey);
    return column;
}

// Folds the loader's result and its out parameter into one pointer, null on failure. A caller that
// reads the skin's height has to test it first.
const VornwxBitmapCache* Skins(AssetManager& assets, const char* name)
{
    const VornwxBitmapCache* cache = nullptr;
    return assets.LoadImagesCached(name, cache) ? cache : nullptr;
}

// This object is built during static initialisation, before there is a window to be the parent, so
// it is given a function that makes the page and not a page.
const GalleryPageRegistration SceneStatesPageRegistration(80, "scenestates", "Scene states",
                                           [](wxWindow* parent, AssetManager* assets) {
                                               return new SceneStatesPage(parent, assets);
                                           });
} // namespace

SceneStatesPage::SceneStatesPage(wxWindow* parent, AssetManager* assets) : GalleryPage(parent)
{
    SetBackgroundColour(StatesBackground);
    // The builders take a reference, so a null manager has to stop here. Both button vectors then
    // stay empty and ShowDemoStates finds nothing to change.
    if (assets == nullptr)
    {
        Label("(no assets)", LeftX, BlenderTop);
        return;
    }
    AddBlender(*assets);
    AddStateLooks(*assets);
    AddSettingsPanel(*assets);
}

// Left to the base class, the children would be destroyed only after the page's own members, the
// control groups among them, had gone.
SceneStatesPage::~SceneStatesPage()
{
    // The controls draw from the asset manager's skins and report to the
    // page's groups; let them go first.
    DestroyChildren();
}

// Returns the label so that a caller can recolour it, as the section headings do with Accent. The
// page owns it as a child window.
wxStaticText* SceneStatesPage::Label(const wxString& text, int x, int y)
{
    auto* label = new wxStaticText(this, wxID_ANY, text, wxPoint(x, y));
    label->SetForegroundColour(StatesLabelColour);
    return label;
}

// Laid out as the blender lays itself out, with three values.
void SceneStatesPage::AddBlender(AssetManager& assets)
{
    Label("Scene-state blender: three values, apply lit", LeftX, BlenderTop - 18)->SetForegroundColour(Accent);
    // The order matters below: entry 3 gives the row height, and the widths of entries 0, 1 and 5
    // add up to a slider's length.
    const char* const sliderNames[] = {"blender_control_start.sts",  "blender_control_end.sts",
                                       "blender_control_topcnr.sts", "blender_control_middle.sts",
                                       "blender_control_botcnr.sts", "blender_control_bar.sts"};
    const wxBitmap* slider[6] = {};
    for (int i = 0; i < 6; ++i)
        if (!assets.LoadImageCached(sliderNames[i], slider[i]))
        {
            Label(wxString("(") + sliderNames[i] + " could not be loaded)", LeftX, BlenderTop);
            return;
        }
    const wxBitmap* nameBox = nullptr;
    VornEditInfo nameInfo;
    const wxBitmap* thumbs[3] = {};
    const char* const thumbNames[] = {"blender_scroll_off.sts", "blender_scroll_up.sts", "blender_scroll_down.sts"};
    bool loaded = assets.LoadEditWidgetCached("bui_blender_edit.sts", nameBox, nameInfo);
    // The load stands to the left of &&, so every thumb is tried even after a failure, and one
    // failure keeps the result false.
    for (int i = 0; i < 3; ++i)
        loaded = assets.LoadImageCached(thumbNames[i], thumbs[i]) && loaded;
    if (!loaded)
    {
        Label("(the blender's name box or scroll bar could not be loaded)", LeftX, BlenderTop);
        return;
    }
    wxColour lightBlue(150, 190, 230);
    assets.GetColour("lightblue", lightBlue);

    wxWindow* blender =
        FrameWindow(this, assets, "bui_blender_frame_top.sts", "bui_blender_frame.sts", wxPoint(LeftX, BlenderTop), 314);
    // Names cover x 12 to 147 and sliders 165 to 305, with the scroll bar at 150 between them. All
    // three start at 64 and are 152 high, so a name and its slider at the same i * rowHeight stay
    // level.
    wxWindow* names = Column(blender, 12, 64, 135, 152);
    wxWindow* sliders = Column(blender, 165, 64, 140, 152);
    const int rowHeight = slider[3]->GetHeight();
    const int length = slider[0]->GetWidth() + slider[1]->GetWidth() + slider[5]->GetWidth();
    const char* const stateNames[] = {"Snow", "Autumn leaves", "Dry season"};
    const double settings[] = {0.2, 0.65, 1.0};
    const SliderType types[] = {SLIDER_TOP, SLIDER_MIDDLE, SLIDER_BOTTOM};
    for (int i = 0; i < 3; ++i)
    {
        auto* row = new VornSliderA(types[i], slider[0], slider[1], slider[2], slider[3], slider[4], slider[5], 0,
                                    i * rowHeight, rowHeight, length, DarkGrey, sliders, 102 + i, &values, 0);
        row->SetValue(settings[i], false);
        auto* name = new VornEdit(nameBox, nameInfo, 0, i * rowHeight, names, -1, false, 2, nullptr, 0);
        name->SetText(stateNames[i], false);
    }
    auto* scrollBar = new VornScrollBar(thumbs[0], thumbs[1], thumbs[2], lightBlue, DarkGrey, rowHeight * 6, 150, 64,
                                        152, blender, 101, &values, 0);
    scrollBar->SetRange(rowHeight * 3);

    const struct
    {
        const char* name;
        int x;
    } buttons[] = {{"blender_jumpbtn_states.sts", 130}, {"blender_twodice_states.sts", 210},
                   {"blender_sixdice_states.sts", 240}};
    for (const auto& button : buttons)
    {
        auto* made = new VornPushButton(Skins(assets, button.name), button.x, 35, blender, wxID_ANY, nullptr, 0);
        // The x position doubles as the key for the lit button, so moving the first button means
        // changing 130 in both places.
        if (button.x == 130)
            made->SetOn(true);
    }

    // Each button once more in its four push looks, side by side.
    Label("Blender buttons: at rest, under the pointer, held, disabled", LooksX, 150)->SetForegroundColour(Accent);
    wxWindow* strip = Column(this, LooksX, 170, 4 * 3 * 30 + 10, 32);
    int x = 4;
    // Buttons in the outer loop and looks in the inner one give four consecutive entries per
    // button, twelve in all, which ShowDemoStates takes apart again with i % 4.
    for (const auto& button : buttons)
        for (int look = 0; look < 4; ++look)
        {
            blenderLooks.push_back(new VornPushButton(Skins(assets, button.name), x, 4, strip, wxID_ANY, nullptr, 0));
            x += 30;
        }
}

void SceneStatesPage::AddStateLooks(AssetManager& assets)
{
    Label("State buttons: at rest, under the pointer, held, shown,\nshown under the pointer, disabled, disabled "
          "shown",
          LooksX, BlenderTop - 18)
        ->SetForegroundColour(Accent);
    const VornwxBitmapCache* tiles = Skins(assets, "stngs_scrolindicator_states.sts");
    if (tiles == nullptr)
    {
        Label("(stngs_scrolindicator_states.sts could not be loaded)", LooksX, BlenderTop + 20);
        return;
    }
    wxFont font = *wxSMALL_FONT;
    assets.GetFont("stngs_btn_label", font);
    wxColour green(110, 200, 120);
    assets.GetColour("darkgreen", green);
    // Seven tiles at a pitch of 40 need 280, and the extra 10 in each direction leaves a margin
    // around tiles that start at 5, 5.
    wxWindow* strip = Column(this, LooksX, BlenderTop + 18, 7 * 40 + 10, tiles->GetHeight() + 10);
    for (int k = 0; k < 7; ++k)
        stateLooks.push_back(new VornTextRadioButton("0" + std::to_string(k), 10, 6, font, DarkGrey, green, tiles,
                                                     5 + 40 * k, 5, strip, 300 + k, &looks, 0));
}

// Laid out as the panel lays itself out, with four states, the second shown.
void SceneStatesPage::AddSettingsPanel(AssetManager& assets)
{
    Label("Settings panel: four saved states, the second shown", LeftX, PanelTop - 18)->SetForegroundColour(Accent);
    const VornwxBitmapCache* tiles = Skins(assets, "stngs_scrolindicator_states.sts");
    const wxBitmap* thumbs[3] = {};
    const char* const thumbNames[] = {"stngs_scroll_off.sts", "stngs_scroll_up.sts", "stngs_scroll_down.sts"};
    // The tiles count towards the result because their height and width size the list further
    // down.
    bool loaded = tiles != nullptr;
    for (int i = 0; i < 3; ++i)
        loaded = assets.LoadImageCached(thumbNames[i], thumbs[i]) && loaded;
    const wxBitmap* fields[3] = {};
    VornEditInfo infos[3];
    // Entries 0, 1 and 2 become the number, title and description fields, each paired with the
    // info of the same index.
    const char* const fieldNames[] = {"stngs_Num_edit.sts", "stngs_title_edit.sts", "stngs_descript_edit.sts"};
    for (int i = 0; i < 3; ++i)
        loaded = assets.LoadEditWidgetCached(fieldNames[i], fields[i], infos[i]) && loaded;
    if (!loaded)
    {
        Label("(the settings panel's skins could not be loaded)", LeftX, PanelTop);
        return;
    }
    wxColour green(110, 200, 120);
    assets.GetColour("darkgreen", green);
    wxFont font = *wxSMALL_FONT;
    assets.GetFont("stngs_btn_label", font);

    wxWindow* panel = FrameWindow(this, assets, "stngs_frame_top.sts", "stngs_frame.sts", wxPoint(LeftX, PanelTop), 689);
    new VornPushButton(Skins(assets, "stngs_xbutton_states.sts"), 245, 3, panel, wxID_ANY, nullptr, 0);
    new VornPushButton(Skins(assets, "stngs_plusbutton_states.sts"), 125, 130, panel, wxID_ANY, nullptr, 0);
    new VornPushButton(Skins(assets, "stngs_minusbutton_states.sts"), 125, 155, panel, wxID_ANY, nullptr, 0);
    const int row = tiles->GetHeight();
    // Six and a half rows. Multiplying first keeps the half: a row of 21 gives 273 / 2 = 136,
    // where 13 / 2 on its own would be cut to 6.
    const int page = row * 13 / 2;
    wxWindow* list = Column(panel, 40, 45, tiles->GetWidth(), page);
    VornTextRadioButton* shown = nullptr;
    for (int k = 0; k < 4; ++k)
    {
        auto* button = new VornTextRadioButton("0" + std::to_string(k), 10, 6, font, DarkGrey, green, tiles, 0,
                                               k * row, list, 400 + k, &states, 0);
        if (k == 1)
            shown = button;
    }
    // Runs after all four buttons exist; the loop has always set shown by then, at k = 1. The
    // SetOn that follows leaves that button lit.
    states.SetOnAll(shown, false, nullptr);
    shown->SetOn(true);
    auto* scrollBar =
        new VornScrollBar(thumbs[0], thumbs[1], thumbs[2], green, DarkGrey, page, 15, 40, page, panel, 104, &values, 0);
    scrollBar->SetRange(row * 4);

    auto* number = new VornEdit(fields[0], infos[0], 150, 54, panel, 106, false, 0, nullptr, 0);
    // Matches the caption of the lit button, "0" followed by k = 1.
    number->SetText("01", false);
    auto* title = new VornEdit(fields[1], infos[1], 220, 60, panel, 105, true, 2, nullptr, 0);
    title->SetText("Winter", false);
    auto* description = new VornMultiEdit(fields[2], infos[2], 185, 90, panel, 107, true, nullptr, 0);
    description->SetText("Snow down to the foothills, the lakes frozen and the forests bare.", false);
}

void SceneStatesPage::ShowDemoStates()
{
    // The vector holds either seven buttons or none, when the tiles or the asset manager were
    // missing, so this test guards the fixed indices below. Index 0 is left alone as the look at
    // rest.
    if (stateLooks.size() == 7)
    {
        SendToLook(stateLooks[1], {wxEVT_ENTER_WINDOW});
        SendToLook(stateLooks[2], {wxEVT_ENTER_WINDOW, wxEVT_LEFT_DOWN});
        // Buttons 3, 4 and 6 are all to be lit although they share a one-of-N group, so each is
        // switched on directly and not through a group call.
        stateLooks[3]->SetOn(true);
        stateLooks[4]->SetOn(true);
        SendToLook(stateLooks[4], {wxEVT_ENTER_WINDOW});
        stateLooks[5]->SetEnabled(false);
        stateLooks[6]->SetOn(true);
        stateLooks[6]->SetEnabled(false);
    }
    for (std::size_t i = 0; i < blenderLooks.size(); ++i)
    {
        // Undoes the order in which AddBlender pushed the buttons: i = 6 gives look 2, the second
        // button held down. Look 0 needs no action.
        const std::size_t look = i % 4;
        if (look == 1)
            SendToLook(blenderLooks[i], {wxEVT_ENTER_WINDOW});
        else if (look == 2)
            SendToLook(blenderLooks[i], {wxEVT_ENTER_WINDOW, wxEVT_LEFT_DOWN});
        else if (look == 3)
            blenderLooks[i]->SetEnabled(false);
    }
    for (VornButton* button : stateLooks)
        button->Refresh(false);
    for (VornButton* button : blenderLooks)
        button->Refresh(false);
}
