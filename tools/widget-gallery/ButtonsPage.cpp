/*
 * Lays out rows of buttons at fixed pixel positions, then drives them into chosen states with
 * synthetic mouse events. The constructor builds the rows first and the status line last; buttons
 * given a group report through it to Report, which writes the text into the labels. The page owns
 * the skins, while the buttons hold raw pointers into them. ShowDemoStates indexes the vectors
 * filled by the two Build methods, so the order and number of buttons made there must match the
 * indices it uses.
 */
#include "ButtonsPage.h"

#include "OverlayCanvas.h"
#include "StateSkin.h"

#include "VornUI/AssetManager.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornMomentBtn.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornRadioButton.h"

#include <wx/stattext.h>

namespace
{
const wxColour Background(58, 61, 66);
constexpr int ButtonsLabelX = 12;
constexpr int ButtonX = 250;
constexpr int FaceWidth = 80;
constexpr int FaceHeight = 34;
// Distance between the left edges of neighbouring buttons: an 80 pixel face plus a 6 pixel gap.
// Eight buttons from ButtonX put the last one at 250 + 7 * 86 = 852, ending at 932.
constexpr int Step = 86;

// Each skin state in column order, the way the state rows show them.
const VORNIMAGETYPE StateColumns[] = {VORNIMAGE_OFF,          VORNIMAGE_ON,
                                      VORNIMAGE_ON_MOUSE_OVER, VORNIMAGE_OFF_MOUSE_OVER,
                                      VORNIMAGE_DISABLED_ON,  VORNIMAGE_DISABLED_OFF,
                                      VORNIMAGE_ON_DOWN,      VORNIMAGE_OFF_DOWN};

// Handlers run before ProcessEvent returns, so a series of calls reaches the button in the order
// written. The point (4, 4) is relative to the window and lies inside the 80 x 34 face.
void SendMouse(wxWindow* window, wxEventType type)
{
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(4, 4));
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// Brings a button into the state as a user would: the on flag, the pointer
// over it, a press held, or disabled.
void Drive(VornButton* button, VORNIMAGETYPE state)
{
    // True for the four states drawn with the on flag. VORNIMAGE_OFF_DOWN, for example, gives
    // false here, then takes an enter and a press below, with no release, so the press stays held.
    const bool on = state == VORNIMAGE_ON || state == VORNIMAGE_ON_MOUSE_OVER
                    || state == VORNIMAGE_DISABLED_ON || state == VORNIMAGE_ON_DOWN;
    button->SetOn(on);
    if (state == VORNIMAGE_DISABLED_ON || state == VORNIMAGE_DISABLED_OFF)
    {
        // Disabling ends the work: these two states need neither pointer nor press. The repaint
        // skipped by the return is made up by the loop over the children at the end of
        // ShowDemoStates.
        button->SetEnabled(false);
        return;
    }
    // The pressed states get the enter event too, ahead of the press, since a real pointer has to
    // be over a button before it can press it.
    if (state == VORNIMAGE_ON_MOUSE_OVER || state == VORNIMAGE_OFF_MOUSE_OVER
        || state == VORNIMAGE_ON_DOWN || state == VORNIMAGE_OFF_DOWN)
        SendMouse(button, wxEVT_ENTER_WINDOW);
    if (state == VORNIMAGE_ON_DOWN || state == VORNIMAGE_OFF_DOWN)
        SendMouse(button, wxEVT_LEFT_DOWN);
    button->SetDirty();
    button->Refresh(false);
}

// Constructed during static initialization, which puts the page in the registry before any frame
// asks for the list. Rank 0 sorts it ahead of pages with a higher rank, such as the colour page
// with 40.
const GalleryPageRegistration ButtonsPageRegistration(0, "buttons", "Buttons",
                                                 [](wxWindow* parent, AssetManager* assets) {
                                                     return new ButtonsPage(parent, assets);
                                                 });
} // namespace

// Both groups capture this and may call Report while the rows are still being built. The label
// pointers start out null through their member initializers, which is what lets Report test them
// that early.
ButtonsPage::ButtonsPage(wxWindow* parent, AssetManager* assets)
    : GalleryPage(parent),
      group([this](const std::string& text) { Report(text); }),
      radioGroup([this](const std::string& text) { Report(text); })
{
    SetBackgroundColour(Background);

    // GTK measures the enlarged font short: give the title room of its own.
    auto* title = Label("VornUI controls: every button kind and image state", 6);
    title->SetFont(title->GetFont().Bold().Larger());
    title->SetSize(wxSize(700, title->GetBestSize().y + 4));
    BuildButtons();
    BuildStateRows(assets);

    Label("OpenGL overlay", 388);
    Label("(VornGLWindow, glpFont)", 408);
    // Not stored: as a child window it is destroyed along with the page. Its 150 pixels from 388
    // end at 538, above the status label.
    new OverlayCanvas(this, assets, wxPoint(ButtonX, 388), wxSize(420, 150));

    status = Label("Last report: none yet", 560);
}

ButtonsPage::~ButtonsPage()
{
    // Buttons report to the groups while they go; let them go first.
    DestroyChildren();
}

wxStaticText* ButtonsPage::Label(const wxString& text, int y)
{
    // The 9 pixel offset lowers the text to about the middle of a 34 pixel button whose top is at
    // y: a row at 44 has its text at 53.
    auto* label = new wxStaticText(this, wxID_ANY, text, wxPoint(ButtonsLabelX, y + 9));
    label->SetForegroundColour(wxColour(230, 232, 236));
    return label;
}

void ButtonsPage::Report(const std::string& text)
{
    // The status label is the last thing the constructor makes, so a report arriving earlier is
    // dropped here instead of reaching a null pointer.
    if (status != nullptr)
        status->SetLabel(wxString::FromUTF8("Last report: " + text));
    // Runs for a report from either group, so the text may be rewritten with an unchanged number.
    // BuildButtons holds the same wording with a zero count; change both together.
    if (momentCount != nullptr && moment != nullptr)
        momentCount->SetLabel(wxString::Format("reports: %d  (hold: repeats after 500 ms, then every 50 ms)",
                                               group.Count(moment->GetId())));
}

void ButtonsPage::BuildButtons()
{
    // Stores the new skin in the page and returns a raw pointer to it. The vector holds
    // unique_ptrs, so when it grows only the owners move and the pointers already given to buttons
    // stay valid.
    const auto skin = [this](const wxString& caption) {
        skins.push_back(MakeStateSkin(caption, Background, FaceWidth, FaceHeight));
        return skins.back().get();
    };

    Label("Push (VornPushButton)", 44);
    const VornwxBitmapCache* pushSkin = skin("Push");
    for (int i = 0; i < 4; ++i)
    {
        // The id given to the button is also the key for its name in the group. The two must
        // agree, or the status line falls back to "control 100" and the like.
        pushes.push_back(new VornPushButton(pushSkin, ButtonX + i * Step, 44, this, 100 + i, &group, 0));
        group.Name(100 + i, "push " + std::to_string(i + 1));
    }

    Label("Toggle (VornButtonToggle)", 88);
    const VornwxBitmapCache* toggleSkin = skin("Toggle");
    for (int i = 0; i < 4; ++i)
    {
        toggles.push_back(new VornButtonToggle(toggleSkin, ButtonX + i * Step, 88, this, 200 + i, &group, 0));
        group.Name(200 + i, "toggle " + std::to_string(i + 1));
    }

    Label("Radio, one of N (VornRadioButton)", 132);
    const char* const letters[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i)
    {
        // Each radio button gets a skin of its own because the caption is part of the skin, unlike
        // the rows above, which share one. They report to radioGroup, so their names and counts
        // are kept apart from those of the other rows.
        radios.push_back(new VornRadioButton(skin(letters[i]), ButtonX + i * Step, 132, this,
                                             301 + i, &radioGroup, 0));
        radioGroup.Name(301 + i, std::string("radio ") + letters[i]);
    }

    Label("Auto-repeat (VornMomentBtn)", 176);
    // The last two arguments are the delay and interval in milliseconds that the text beside the
    // button quotes; the text does not follow them by itself.
    moment = new VornMomentBtn(skin("Hold"), ButtonX, 176, this, 400, &group, 0, 500, 50);
    group.Name(400, "auto-repeat");
    momentCount = new wxStaticText(this, wxID_ANY, "reports: 0  (hold: repeats after 500 ms, then every 50 ms)",
                                   wxPoint(ButtonX + Step + 8, 185));
    momentCount->SetForegroundColour(wxColour(230, 232, 236));
}

void ButtonsPage::BuildStateRows(AssetManager* assets)
{
    Label("Every image state (VornButton)", 230);
    skins.push_back(MakeStateSkin("VornButton", Background, FaceWidth, FaceHeight));
    const VornwxBitmapCache* labelled = skins.back().get();
    // With a null group these buttons have nothing to report to, so driving them leaves the status
    // line alone. They are added in column order, eight to a row, which ShowDemoStates relies on
    // to pick a state by index.
    for (int i = 0; i < 8; ++i)
        stateButtons.push_back(new VornButton(labelled, ButtonX + i * Step, 230, this, wxID_ANY, nullptr, 0));

    Label("The same from gallery_button.sts", 274);
    const VornwxBitmapCache* scripted = nullptr;
    // Without the skin the row gets no buttons and a message in the button column instead.
    // stateButtons then holds 16 entries rather than 24, still whole rows of eight, so the states
    // of the next row do not shift.
    if (assets != nullptr && assets->LoadImagesCached("gallery_button.sts", scripted))
    {
        for (int i = 0; i < 8; ++i)
            stateButtons.push_back(new VornButton(scripted, ButtonX + i * Step, 274, this, wxID_ANY, nullptr, 0));
    }
    else
        Label("(the skin could not be loaded)", 274)->SetPosition(wxPoint(ButtonX, 283));

    Label("Fallbacks: skin with off and on only", 318);
    // Holds just the off and on images taken from the labelled skin, leaving the other six states
    // to whatever the button falls back on. An image that GetImage does not find is left out.
    auto sparse = std::make_unique<VornwxBitmapCache>();
    const VornwxBitmapCache* full = labelled;
    for (const VORNIMAGETYPE state : {VORNIMAGE_OFF, VORNIMAGE_ON})
    {
        const wxBitmap* image = nullptr;
        if (full->GetImage(state, image))
            sparse->AssignImage(state, image);
    }
    for (int i = 0; i < 8; ++i)
        stateButtons.push_back(new VornButton(sparse.get(), ButtonX + i * Step, 318, this, wxID_ANY, nullptr, 0));
    // Moving the owner does not move the cache itself, so the pointers the eight buttons received
    // above remain valid.
    skins.push_back(std::move(sparse));
}

void ButtonsPage::ShowDemoStates()
{
    // Push: idle, hovered, pressed, disabled.
    SendMouse(pushes[1], wxEVT_ENTER_WINDOW);
    // Enter and press without a release: the third button stays down.
    SendMouse(pushes[2], wxEVT_ENTER_WINDOW);
    SendMouse(pushes[2], wxEVT_LEFT_DOWN);
    pushes[3]->SetEnabled(false);

    // Toggle: off, clicked on, clicked on and still hovered, disabled on.
    for (int i = 1; i < 4; ++i)
    {
        // A full click on each of the last three toggles; the first stays untouched. The one at
        // index 2 gets no leave event and so remains hovered.
        SendMouse(toggles[i], wxEVT_ENTER_WINDOW);
        SendMouse(toggles[i], wxEVT_LEFT_DOWN);
        SendMouse(toggles[i], wxEVT_LEFT_UP);
        if (i != 2)
            SendMouse(toggles[i], wxEVT_LEAVE_WINDOW);
    }
    // Disabled only after its click, so that the click can still turn it on.
    toggles[3]->SetEnabled(false);

    // Radio: A, then B chosen; B stays the one that is on.
    for (VornRadioButton* radio : {radios[0], radios[1]})
    {
        // Each radio gets a whole click, leave included, before the next begins, so neither stays
        // hovered or pressed.
        SendMouse(radio, wxEVT_ENTER_WINDOW);
        SendMouse(radio, wxEVT_LEFT_DOWN);
        SendMouse(radio, wxEVT_LEFT_UP);
        SendMouse(radio, wxEVT_LEAVE_WINDOW);
    }

    // Auto-repeat: one short press over the button.
    SendMouse(moment, wxEVT_ENTER_WINDOW);
    SendMouse(moment, wxEVT_LEFT_DOWN);
    SendMouse(moment, wxEVT_LEFT_UP);
    SendMouse(moment, wxEVT_LEAVE_WINDOW);

    // The remainder is the column within a row of eight: index 10 is the third button of the
    // second row and gets StateColumns[2], VORNIMAGE_ON_MOUSE_OVER.
    for (std::size_t i = 0; i < stateButtons.size(); ++i)
        Drive(stateButtons[i], StateColumns[i % 8]);

    for (auto* window : GetChildren())
        window->Refresh(false);
}
