/*
 * Shows the planet wizard's controls twice: once in a column laid out as in use, and once as rows
 * of the same button, each copy meant for a different look. The constructor builds four sections,
 * and ShowDemoStates later gives the copies their looks by sending mouse events and by switching
 * or disabling them. The two halves are tied together only by position in pushLooks and eyeLooks,
 * so the order and number of the buttons added must agree with the indexes used there. Image sizes
 * come from the loaded skins, and much of the column's layout is derived from them.
 */
#include "PlanetWizardPage.h"

#include "VornUI/AssetManager.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/dcclient.h>
#include <wx/stattext.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace
{
const wxColour WizardBackground(58, 61, 66);
const wxColour WizardLabelColour(230, 232, 236);
const wxColour Accent(150, 200, 255);
constexpr int LabelX = 10;
constexpr int Top = 26;
// The wizard's planet column: entries 300 x 25 from x 15 of the slate.
constexpr int ColumnWidth = 330;
// The frame round the run buttons starts at 390 and is 20 higher than the apply image, so an image
// up to 30 high still fits in the column.
constexpr int ColumnHeight = 440;
constexpr int EntryX = 15;
constexpr int EntryWidth = 300;
constexpr int EntryHeight = 25;
constexpr int EntriesTop = 190;
constexpr int LooksX = 360;
constexpr int LookStep = 100;
constexpr int DialogTop = 470;

// Takes the events as a list because their order matters: a press is sent after the pointer has
// entered. Handlers for one event have finished before the next is sent.
void Send(wxWindow* window, std::initializer_list<wxEventType> types)
{
    for (const wxEventType type : types)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(3, 3));
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }
}

// The colour from the assets is used only when GetColour reports success, so a half-filled or
// invalid one never replaces the fallback.
wxColour Colour(AssetManager& assets, const char* name, const wxColour& fallback)
{
    wxColour colour;
    return assets.GetColour(name, colour) ? colour : fallback;
}

// Constructed during static initialisation; the page itself is made only when the stored function
// is called.
const GalleryPageRegistration PlanetWizardPageRegistration(90, "planetwizard", "Planet wizard and terrain dialogs",
                                           [](wxWindow* parent, AssetManager* assets) {
                                               return new PlanetWizardPage(parent, assets);
                                           });
} // namespace

PlanetWizardPage::PlanetWizardPage(wxWindow* parent, AssetManager* assets) : GalleryPage(parent)
{
    SetBackgroundColour(WizardBackground);
    // The Add methods take the manager by reference, so a missing one has to be dealt with here,
    // before it is dereferenced.
    if (assets == nullptr)
    {
        Label("(no assets)", LabelX, Top);
        return;
    }
    AddColumn(*assets);
    AddButtonLooks(*assets);
    AddEyeLooks(*assets);
    AddDialogButtons(*assets);
}

PlanetWizardPage::~PlanetWizardPage()
{
    // The controls draw from the asset manager's skins and report to the
    // page's group; let them go first.
    DestroyChildren();
}

// Returns the label so that a caller can recolour it, as the section headings do with Accent.
wxStaticText* PlanetWizardPage::Label(const wxString& text, int x, int y)
{
    auto* label = new wxStaticText(this, wxID_ANY, text, wxPoint(x, y));
    label->SetForegroundColour(WizardLabelColour);
    return label;
}

// The planet column as the wizard lays it out: the preview in its rounded
// frame, the readout with the zoom buttons right of it ending at the column
// centre, the four planet entries threaded on the connecting line, the
// group dice in its 40 x 40 frame and the run buttons in theirs.
void PlanetWizardPage::AddColumn(AssetManager& assets)
{
    Label("Planet wizard: the planet column", LabelX, 6)->SetForegroundColour(Accent);
    const VornwxBitmapCache* six = Skin(assets, "planetwiz_sixdice_states.sts");
    const VornwxBitmapCache* two = Skin(assets, "planetwiz_twodice_states.sts");
    const VornwxBitmapCache* plus = Skin(assets, "planetwiz_preview_plus.sts");
    const VornwxBitmapCache* minus = Skin(assets, "planetwiz_preview_minus.sts");
    const VornwxBitmapCache* eye = Skin(assets, "planetwiz_visible_eye.sts");
    const VornwxBitmapCache* apply = Skin(assets, "planetwiz_applybtn_states.sts");
    const VornwxBitmapCache* cancel = Skin(assets, "planetwiz_canbtn_states.sts");
    // The list box skin is loaded last in this chain, and the code below reads listSkin.imageCache
    // only after that load has succeeded.
    if (six == nullptr || two == nullptr || plus == nullptr || minus == nullptr || eye == nullptr ||
        apply == nullptr || cancel == nullptr || !assets.LoadListBoxCached("planetwiz_listbox.lbs", listSkin))
    {
        Label("(the planet wizard's skins could not be loaded)", LabelX, Top);
        return;
    }
    const wxColour slate = Colour(assets, "planetwizard_background", wxColour(52, 55, 60));
    const wxColour line = Colour(assets, "planetwizard_lightgrey", wxColour(200, 202, 206));
    wxFont nameFont = GetFont();
    assets.GetFont("mui_textedit_field_name", nameFont);
    wxFont listFont = GetFont();
    assets.GetFont("mui_listbox_text", listFont);
    wxFont readoutFont = GetFont();
    assets.GetFont("mui_preview_text", readoutFont);

    // The entry is laid out from its right end: the dice against the edge, the list 10 to its
    // left, then a strip 20 wide for the connecting line. These three positions count from the
    // entry's left edge, not the column's.
    const int listWidth = listSkin.imageCache->GetWidth();
    const int diceX = EntryWidth - two->GetWidth();
    const int listX = diceX - 10 - listWidth;
    const int connectorX = listX - 10 - 20;
    // The middle of the connector strip, in column coordinates, and the axis for the preview, dice
    // and run buttons. With dice 20 wide and a list 150 wide, diceX is 280, listX 120, connectorX
    // 90 and the centre 115. Wider images push it left, and below 70 the preview frame would leave
    // the column.
    const int centre = EntryX + connectorX + 10;
    // From here down the heights are fixed: the entries end at 290, the dice frame starts at 320
    // and the run frame at 390.
    const int entriesBottom = EntriesTop + 4 * EntryHeight;
    const int diceTop = entriesBottom + 30;
    const int runTop = diceTop + 70;
    const int runWidth = apply->GetWidth() + cancel->GetWidth() + 10;
    const int runHeight = apply->GetHeight() + 20;
    const char* const names[] = {"Sky", "Water", "Land Material", "Land Texture"};

    // The drawing function is called for painting after this method has returned, so it captures
    // by value. Captured image pointers are still borrowed, so the asset manager's skins have to
    // outlive the column.
    wxWindow* column = PaintedWindow(this, wxPoint(LabelX, Top), wxSize(ColumnWidth, ColumnHeight), [=](wxDC& dc) {
        dc.SetBackground(wxBrush(slate));
        dc.Clear();
        dc.SetPen(wxPen(line));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        // The preview: a lit planet in its rounded frame.
        dc.DrawRoundedRectangle(centre - 70, 6, 140, 140, 16);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.DrawRectangle(centre - 55, 21, 110, 110);
        const wxColour seas[] = {wxColour(20, 50, 110), wxColour(40, 84, 150), wxColour(70, 120, 190),
                                 wxColour(120, 170, 230)};
        // Four discs with radii 46, 36, 26 and 16, each moved 6 up and left of the last. That
        // shift is about 8.5, less than the 10 lost in radius, so each disc stays inside the one
        // before and the light seems to come from the upper left.
        for (int k = 0; k < 4; ++k)
        {
            dc.SetBrush(wxBrush(seas[k]));
            dc.DrawCircle(centre - 6 * k, 76 - 6 * k, 46 - 10 * k);
        }
        // The connecting line down the column centre, a bead at each entry.
        dc.SetPen(wxPen(line));
        // Drawn before the beads, whose slate filling then covers the line inside them.
        dc.DrawLine(centre, 146, centre, diceTop);
        for (int k = 0; k < 4; ++k)
        {
            const int middle = EntriesTop + k * EntryHeight + EntryHeight / 2;
            dc.SetBrush(wxBrush(slate));
            dc.DrawCircle(centre, middle, 3);
            // Back to no filling, or the frames drawn next would be painted solid.
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
        }
        dc.DrawLine(centre, diceTop + 40, centre, runTop);
        dc.DrawRoundedRectangle(centre - 20, diceTop, 40, 40, 8);
        dc.DrawRoundedRectangle(centre - runWidth / 2, runTop, runWidth, runHeight, 8);
        // The readout left of the zoom buttons.
        dc.SetPen(wxPen(line));
        // Its right edge stays 5 short of the plus button. With the centre at 115 and a button 16
        // wide, the box runs from 32 to 94 and the button starts at 99.
        dc.DrawRectangle(centre - plus->GetWidth() - 5 - 62, 155, 62, 18);
        dc.SetFont(readoutFont);
        dc.SetTextForeground(line);
        dc.DrawText("2,412 km", centre - plus->GetWidth() - 5 - 58, 157);
        // The entries' names, 10 past the eye.
        dc.SetFont(nameFont);
        for (int k = 0; k < 4; ++k)
        {
            const int y = EntriesTop + k * EntryHeight + (EntryHeight - dc.GetCharHeight()) / 2;
            dc.DrawText(names[k], EntryX + eye->GetWidth() + 10, y);
        }
    });
    column->SetBackgroundColour(slate);

    // The two zoom buttons meet at the centre line: plus ends there and minus begins there. Their
    // parent is the column, so positions count from its corner, as in the drawing.
    new VornPushButton(plus, centre - plus->GetWidth(), 155, column, wxID_ANY, nullptr, 0);
    new VornPushButton(minus, centre, 155, column, wxID_ANY, nullptr, 0);
    for (int k = 0; k < 4; ++k)
    {
        const int y = EntriesTop + k * EntryHeight;
        auto* shown = new VornButtonToggle(eye, EntryX, y + (EntryHeight - eye->GetHeight()) / 2, column, wxID_ANY,
                                           &group, 0);
        // Only "Land Material" has its eye shut, so both states of the toggle appear in the
        // column.
        shown->SetOn(k != 2);
        auto* list = new VornListBox(listSkin, EntryX + listX, y + (EntryHeight - listSkin.imageCache->GetHeight()) / 2,
                                     column, listFont, 700 + k, &group, 0);
        for (const char* item : {"None", "Current", "Earthlike Blue", "Rust Desert", "Ice Shelf"})
            list->Append(item, nullptr);
        // The last entry selects item 3, "Rust Desert"; the others select item 1, "Current".
        list->SetSelected(k == 3 ? 3 : 1, false);
        if (k == 1)
            hoveredList = list;
        new VornPushButton(two, EntryX + diceX, y + (EntryHeight - two->GetHeight()) / 2, column, wxID_ANY, nullptr, 0);
    }
    // Half the image size is taken off the frame's middle, which is 20 below diceTop, so the dice
    // stay centred in the 40 by 40 frame whatever their size.
    new VornPushButton(six, centre - six->GetWidth() / 2, diceTop + 20 - six->GetHeight() / 2, column, wxID_ANY,
                       nullptr, 0);
    new VornPushButton(apply, centre - apply->GetWidth(), runTop + 10, column, wxID_ANY, nullptr, 0);
    new VornPushButton(cancel, centre, runTop + 10, column, wxID_ANY, nullptr, 0);
}

// Each wizard button in its four push looks, one row per button.
void PlanetWizardPage::AddButtonLooks(AssetManager& assets)
{
    Label("Wizard buttons: at rest, under the pointer, held, disabled", LooksX, 6)->SetForegroundColour(Accent);
    const wxColour slate = Colour(assets, "planetwizard_background", wxColour(52, 55, 60));
    const char* const names[] = {"planetwiz_sixdice_states.sts",  "planetwiz_twodice_states.sts",
                                 "planetwiz_preview_plus.sts",    "planetwiz_preview_minus.sts",
                                 "planetwiz_applybtn_states.sts", "planetwiz_canbtn_states.sts"};
    wxWindow* strip = new wxWindow(this, wxID_ANY, wxPoint(LooksX, Top), wxSize(4 * LookStep + 10, 205));
    strip->SetBackgroundColour(slate);
    int y = 8;
    for (const char* name : names)
    {
        const VornwxBitmapCache* skin = Skin(assets, name);
        // Stops before any button of this row is added, so pushLooks still holds whole groups of
        // four.
        if (skin == nullptr)
        {
            Label(wxString("(") + name + " could not be loaded)", LooksX, Top + y);
            return;
        }
        // Exactly four per skin, in the order rest, hovered, held, disabled. ShowDemoStates finds
        // the look from the index modulo 4, so a row of another length would shift the looks of
        // the rows after it.
        for (int look = 0; look < 4; ++look)
            pushLooks.push_back(new VornPushButton(skin, 8 + look * LookStep, y, strip, wxID_ANY, nullptr, 0));
        // Rows follow the height of their own image, with 10 between them.
        y += skin->GetHeight() + 10;
    }
}

// The entry eye: shut, shut under the pointer, shut held, open, open under
// the pointer, open held, disabled shut and open.
void PlanetWizardPage::AddEyeLooks(AssetManager& assets)
{
    Label("Entry eye: shut, under the pointer, held; open, under the pointer, held; disabled both", LooksX, 270)
        ->SetForegroundColour(Accent);
    const VornwxBitmapCache* eye = Skin(assets, "planetwiz_visible_eye.sts");
    if (eye == nullptr)
    {
        Label("(planetwiz_visible_eye.sts could not be loaded)", LooksX, 290);
        return;
    }
    wxWindow* strip = new wxWindow(this, wxID_ANY, wxPoint(LooksX, 290), wxSize(8 * 40 + 10, eye->GetHeight() + 12));
    strip->SetBackgroundColour(Colour(assets, "planetwizard_background", wxColour(52, 55, 60)));
    // Eight copies 40 apart, from x 8 to x 288. Their indexes are the looks that ShowDemoStates
    // sets, and a missing skin leaves the vector without them.
    for (int look = 0; look < 8; ++look)
        eyeLooks.push_back(new VornButtonToggle(eye, 8 + look * 40, 6, strip, wxID_ANY, nullptr, 0));
}

// The terrain dialogs' OK buttons, Export and Import, with the skinned
// dialogs' OK button beside them, in their four push looks on the dialog's
// ground, and the dialogs' title icon.
void PlanetWizardPage::AddDialogButtons(AssetManager& assets)
{
    Label("Terrain dialogs: Export, Import, the dialogs' OK (four looks each); title icon", LooksX, DialogTop - 130)
        ->SetForegroundColour(Accent);
    const wxColour ground = Colour(assets, "mui_editor_bg", wxColour(46, 48, 52));
    const char* const names[] = {"mui_dialog_export_states.sts", "mui_dialog_import_states.sts",
                                 "mui_dialog_ok_states.sts"};
    const wxBitmap* icon = nullptr;
    // The result is not tested here because the drawing function checks the icon each time;
    // without one the strip is simply painted without it.
    assets.LoadImageCached("mui_icon_terrianexp.sts", icon);
    wxWindow* strip = PaintedWindow(this, wxPoint(LooksX, DialogTop - 110), wxSize(3 * 4 * 32 + 60, 40), [=](wxDC& dc) {
        dc.SetBackground(wxBrush(ground));
        dc.Clear();
        // Placed at x 410, past the last of the twelve buttons, which starts at 360.
        if (icon != nullptr && icon->IsOk())
            dc.DrawBitmap(*icon, 3 * 4 * 32 + 26, 8, false);
    });
    strip->SetBackgroundColour(ground);
    // Runs on across the three skins instead of starting again, so the groups start at 8, 136 and
    // 264 in a single row.
    int x = 8;
    for (const char* name : names)
    {
        const VornwxBitmapCache* skin = Skin(assets, name);
        if (skin == nullptr)
        {
            Label(wxString("(") + name + " could not be loaded)", LooksX, DialogTop - 100);
            return;
        }
        for (int look = 0; look < 4; ++look)
        {
            // Added to the same vector as the wizard's buttons, again in fours, so the modulo rule
            // holds for both sections.
            pushLooks.push_back(new VornPushButton(skin, x, 8, strip, wxID_ANY, nullptr, 0));
            x += 32;
        }
    }
}

void PlanetWizardPage::ShowDemoStates()
{
    // Index 6, for example, gives look 2, so that button is entered and then pressed with no
    // release, and stays held. Look 0 is left alone.
    for (std::size_t i = 0; i < pushLooks.size(); ++i)
    {
        const std::size_t look = i % 4;
        if (look == 1)
            Send(pushLooks[i], {wxEVT_ENTER_WINDOW});
        else if (look == 2)
            Send(pushLooks[i], {wxEVT_ENTER_WINDOW, wxEVT_LEFT_DOWN});
        else if (look == 3)
            pushLooks[i]->SetEnabled(false);
    }
    if (eyeLooks.size() == 8)
    {
        // The open state is set first, on 3 to 5 and on 7, so that the hover and press that follow
        // land on eyes that are already open. Disabling comes last, after the other changes.
        for (int k = 3; k < 6; ++k)
            eyeLooks[k]->SetOn(true);
        eyeLooks[7]->SetOn(true);
        for (const int k : {1, 4})
            Send(eyeLooks[k], {wxEVT_ENTER_WINDOW});
        for (const int k : {2, 5})
            Send(eyeLooks[k], {wxEVT_ENTER_WINDOW, wxEVT_LEFT_DOWN});
        eyeLooks[6]->SetEnabled(false);
        eyeLooks[7]->SetEnabled(false);
    }
    if (hoveredList != nullptr)
        Send(hoveredList, {wxEVT_ENTER_WINDOW});
    // Done after the last state change. Refresh only marks a window for painting, and false leaves
    // out erasing its background first.
    for (VornButton* button : pushLooks)
        button->Refresh(false);
    for (VornButton* button : eyeLooks)
        button->Refresh(false);
}
