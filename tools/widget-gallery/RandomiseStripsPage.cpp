/*
 * Shows two six-button strips, each as four rows of live buttons and one magnified still picture.
 * The constructor loads a strip's skins, turns their sizes into positions through StripPlaces and
 * uses those positions for the live rows and the still alike, so the two agree. The buttons are
 * gathered by state in rows, and ShowDemoStates later drives them a row at a time; until then the
 * four rows are built alike. A strip whose skins fail to load gets a message and adds no buttons,
 * and the other strip is still built.
 */
#include "RandomiseStripsPage.h"

#include "VornUI/AssetManager.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornwxBitmapCache.h"
#include "VornUI/VornwxImageCache.h"

#include <wx/image.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <initializer_list>

namespace
{
const wxColour StripsBackground(58, 61, 66);
const wxColour StripsAccent(150, 200, 255);
constexpr int StripsLabelX = 12;
// The left edge of each entry in Strips, looked up by the same index, so a further strip needs a
// further value here.
constexpr int Columns[] = {250, 520};
constexpr int RowTop = 50;
constexpr int RowStep = 34;
constexpr int MagnifiedTop = 236;
constexpr int MagnifiedStep = 100;
constexpr int Magnify = 3;
constexpr int BarHeight = 24;
constexpr int ButtonCount = 6;

// A script's index also picks its place from StripPlaces, so reordering the names moves the
// pictures.
struct StripKind
{
    const char* title;
    wxColour ground;
    // Alter, make new, redo, undo, commit, discard.
    const char* scripts[ButtonCount];
};

const StripKind Strips[] = {
    {"Gradient editor (dialog ground)",
     wxColour(46, 48, 52),
     {"gradedit_twodice.sts", "gradedit_sixdice.sts", "grad_edit_redu.sts", "grad_edit_undu.sts",
      "grad_edit_commit.sts", "grad_edit_discard.sts"}},
    {"Texture and material editors (tool bar)",
     wxColour(66, 69, 75),
     {"texedit_twodice.sts", "texedit_sixdice.sts", "tex_edit_redu.sts", "tex_edit_undu.sts", "tex_edit_commit.sts",
      "tex_edit_discard.sts"}},
};

const char* const StateNames[RandomiseStripsPage::StateCount] = {"at rest", "under the pointer", "held down",
                                                                  "disabled"};

// Where the editors put the six buttons, from the strip's left end, given
// their sizes: the dice 4 apart, redo over undo after the six dice, commit
// 10 after undo and discard 4 after commit.
std::array<wxPoint, ButtonCount> StripPlaces(const std::array<wxSize, ButtonCount>& sizes)
{
    // The first button's width serves for the second too. With all six 20 wide, the x values come
    // out as 4, 28, 66, 65, 95 and 119.
    const int w = sizes[0].x;
    std::array<wxPoint, ButtonCount> at;
    at[0] = wxPoint(4, 2);
    at[1] = wxPoint(4 + w + 4, 2);
    at[2] = wxPoint(4 + 2 * w + 22, 5);
    at[3] = wxPoint(4 + 2 * w + 21, 13);
    at[4] = wxPoint(at[3].x + sizes[3].x + 10, 5);
    at[5] = wxPoint(at[4].x + sizes[4].x + 4, 5);
    return at;
}

void SendToStrip(wxWindow* window, std::initializer_list<wxEventType> types)
{
    for (const wxEventType type : types)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(3, 3));
        event.SetEventObject(window);
        // ProcessEvent runs the handlers before it returns, so the events take effect in list
        // order.
        window->GetEventHandler()->ProcessEvent(event);
    }
}

const GalleryPageRegistration RandomiseStripsPageRegistration(60, "strips", "Randomise strips",
                                           [](wxWindow* parent, AssetManager* assets) {
                                               return new RandomiseStripsPage(parent, assets);
                                           });
} // namespace

RandomiseStripsPage::RandomiseStripsPage(wxWindow* parent, AssetManager* assets) : GalleryPage(parent)
{
    SetBackgroundColour(StripsBackground);
    for (int state = 0; state < StateCount; ++state)
        Label(StateNames[state], StripsLabelX, RowTop + state * RowStep + 4);
    for (std::size_t column = 0; column < std::size(Strips); ++column)
    {
        const StripKind& kind = Strips[column];
        const int left = Columns[column];
        const int magnifiedY = MagnifiedTop + static_cast<int>(column) * MagnifiedStep;
        Label(kind.title, left, RowTop - 24)->SetForegroundColour(StripsAccent);
        Label(wxString(kind.title) + wxString::Format(", at rest, %d times", Magnify), StripsLabelX, magnifiedY - 20);
        std::array<const VornwxBitmapCache*, ButtonCount> skins{};
        std::array<const VornwxImageCache*, ButtonCount> pictures{};
        std::array<wxSize, ButtonCount> sizes;
        // A null asset manager takes the same path as a failed load: the message appears and rows
        // stays empty.
        bool loaded = assets != nullptr;
        for (int i = 0; loaded && i < ButtonCount; ++i)
        {
            // Both forms are needed: the bitmaps for the live buttons, the images for pasting and
            // rescaling. The first failure ends the loop through its condition.
            loaded = assets->LoadImagesCached(kind.scripts[i], skins[i])
                     && assets->LoadImagesCached(kind.scripts[i], pictures[i]);
            if (loaded)
                sizes[i] = wxSize(skins[i]->GetWidth(), skins[i]->GetHeight());
        }
        if (!loaded)
        {
            Label("(the strip's skins could not be loaded)", left, RowTop + 4);
            continue;
        }
        const std::array<wxPoint, ButtonCount> at = StripPlaces(sizes);
        // Leaves 4 pixels after the last button to match the 4 before the first; with 20-wide
        // buttons that is 119 + 20 + 4 = 143.
        const int width = at[5].x + sizes[5].x + 4;
        for (int state = 0; state < StateCount; ++state)
        {
            auto* bar = new wxWindow(this, wxID_ANY, wxPoint(left, RowTop + state * RowStep),
                                     wxSize(width, BarHeight));
            bar->SetBackgroundColour(kind.ground);
            // The bar is the buttons' parent and destroys them, so rows keeps plain pointers.
            for (int i = 0; i < ButtonCount; ++i)
                rows[state].push_back(new VornPushButton(skins[i], at[i].x, at[i].y, bar, wxID_ANY, nullptr, 0));
        }
        // The strip at rest composed from the pictures, scaled without
        // smoothing so each pixel of the art shows as a block.
        wxImage atRest(width, BarHeight);
        // A new wxImage is black, so the ground goes in before the buttons are pasted.
        atRest.SetRGB(wxRect(0, 0, width, BarHeight), kind.ground.Red(), kind.ground.Green(), kind.ground.Blue());
        for (int i = 0; i < ButtonCount; ++i)
        {
            const wxImage* rest = nullptr;
            // A skin without a rest picture leaves bare ground at its place.
            if (pictures[i]->GetImage(VORNIMAGE_OFF, rest))
                atRest.Paste(*rest, at[i].x, at[i].y);
        }
        atRest.Rescale(width * Magnify, BarHeight * Magnify, wxIMAGE_QUALITY_NEAREST);
        new wxStaticBitmap(this, wxID_ANY, wxBitmap(atRest), wxPoint(StripsLabelX, magnifiedY));
    }
}

RandomiseStripsPage::~RandomiseStripsPage()
{
    // The buttons draw from the asset manager's skins; let them go first.
    DestroyChildren();
}

wxStaticText* RandomiseStripsPage::Label(const wxString& text, int x, int y)
{
    auto* label = new wxStaticText(this, wxID_ANY, text, wxPoint(x, y));
    label->SetForegroundColour(wxColour(230, 232, 236));
    return label;
}

void RandomiseStripsPage::ShowDemoStates()
{
    // Row 0 stays as built. The loops do nothing for a strip that failed to load, since it added
    // no buttons.
    for (VornPushButton* button : rows[1])
        SendToStrip(button, {wxEVT_ENTER_WINDOW});
    for (VornPushButton* button : rows[2])
        SendToStrip(button, {wxEVT_ENTER_WINDOW, wxEVT_LEFT_DOWN});
    // Disabling is no pointer action, so it is set directly.
    for (VornPushButton* button : rows[3])
        button->SetEnabled(false);
    for (const auto& row : rows)
        for (VornPushButton* button : row)
            button->Refresh(false);
}
