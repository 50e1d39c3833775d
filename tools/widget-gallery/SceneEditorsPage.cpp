/*
 * Shows five exhibits: a preview with a player row, two text edits, a transport console in four
 * copies, a magnified object table and a small button bar in four copies. Each Add method fetches
 * its skins before creating controls and settles for a message when one is absent, while missing
 * colours and fonts fall back to fixed values. Live controls sit on grounds painted by lambdas
 * given to PaintedWindow; the table and the reset button are still pictures. ShowDemoStates later
 * switches the controls kept in playerPlay, consoles and bars, and depends on the order in which
 * they were added.
 */
#include "SceneEditorsPage.h"

#include "VornUI/AssetManager.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMultiEdit.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>

namespace
{
const wxColour Background(58, 61, 66);
const wxColour LabelColour(230, 232, 236);
const wxColour EditorsAccent(150, 200, 255);
constexpr int LabelX = 10;
constexpr int Top = 26;
constexpr int PreviewWidth = 180;
constexpr int PreviewHeight = 300;
constexpr int DetailsX = 206;
constexpr int DetailsWidth = 340;
constexpr int DetailsHeight = 226;
constexpr int ConsoleX = 566;
constexpr int ConsoleStep = 94;
constexpr int ResetTop = 150;
constexpr int RowsTop = 352;
constexpr int RowsMagnify = 2;
constexpr int BarsTop = 548;
constexpr int BarStep = 110;

// Both name lists are indexed by the same number as consoles and bars, so their order must match
// the states set in ShowDemoStates.
const char* const ConsoleNames[SceneEditorsPage::ConsoleCount] = {"at rest", "playing", "recording", "disabled"};
const char* const BarNames[SceneEditorsPage::BarCount] = {"at rest", "under the pointer", "held down", "disabled"};

void Send(wxWindow* window, std::initializer_list<wxEventType> types)
{
    for (const wxEventType type : types)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(3, 3));
        event.SetEventObject(window);
        // Each event is fully handled before the next is made, which lets a list describe a
        // sequence such as enter, then press.
        window->GetEventHandler()->ProcessEvent(event);
    }
}

wxColour Colour(AssetManager& assets, const char* name, const wxColour& fallback)
{
    wxColour colour;
    // The fallback is returned when the lookup fails, so callers get a colour to draw with and
    // need no check of their own.
    return assets.GetColour(name, colour) ? colour : fallback;
}

// The state's picture; not ok when the set has no such state.
wxBitmap Picture(const VornwxBitmapCache* cache, VORNIMAGETYPE state)
{
    WallpaperImageInfo<wxBitmap> info;
    // Covers a missing set, a missing state and a state without a bitmap in one test; callers
    // check IsOk before they draw.
    if (cache == nullptr || !cache->GetImageInfo(state, info) || info.bitmap == nullptr)
        return wxBitmap();
    // The info's rectangle says where in the bitmap this state lies, so that part alone is cut
    // out.
    return info.bitmap->GetSubBitmap(wxRect(info.x, info.y, info.width, info.height));
}

// The lambda captures nothing and runs when a page is wanted, not during static initialisation.
const GalleryPageRegistration SceneEditorsPageRegistration(80, "sceneeditors", "Log, movie and scene editors",
                                           [](wxWindow* parent, AssetManager* assets) {
                                               return new SceneEditorsPage(parent, assets);
                                           });
} // namespace

SceneEditorsPage::SceneEditorsPage(wxWindow* parent, AssetManager* assets) : GalleryPage(parent)
{
    SetBackgroundColour(Background);
    // With no asset manager none of the Add methods may run, since they take it by reference. The
    // control lists stay empty, and ShowDemoStates has checks for that.
    if (assets == nullptr)
    {
        Label("(no assets)", LabelX, Top);
        return;
    }
    AddLogPreview(*assets);
    AddDetails(*assets);
    AddConsoles(*assets);
    AddObjectRows(*assets);
    AddTableBars(*assets);
}

SceneEditorsPage::~SceneEditorsPage()
{
    // The controls draw from the asset manager's skins; let them go first.
    DestroyChildren();
}

wxStaticText* SceneEditorsPage::Label(const wxString& text, int x, int y)
{
    auto* label = new wxStaticText(this, wxID_ANY, text, wxPoint(x, y));
    label->SetForegroundColour(LabelColour);
    return label;
}

// A movie entry as the log editor's preview shows it: the outlined panel
// with a thumbnail, the player row at y 150 (each button 1.2 widths right
// of the one before, from x 66) and the six info fields from y 176 at x 100
// with the preview's own labels beside them.
void SceneEditorsPage::AddLogPreview(AssetManager& assets)
{
    Label("Log editor preview", LabelX, 6)->SetForegroundColour(EditorsAccent);
    const VornwxBitmapCache* toStart = Skin(assets, "mui_log_timedownarr_states.sts");
    const VornwxBitmapCache* play = Skin(assets, "mui_log_timeplayarr_states.sts");
    const VornwxBitmapCache* toEnd = Skin(assets, "mui_log_timeuparr_states.sts");
    const wxBitmap* infoField = nullptr;
    VornEditInfo infoSkin;
    // The edit skin is tried after the three button skins are known to be there, and nothing has
    // been created yet if the test fails.
    if (toStart == nullptr || play == nullptr || toEnd == nullptr ||
        !assets.LoadEditWidgetCached("mui_log_other_edit.sts", infoField, infoSkin))
    {
        Label("(the log editor's skins could not be loaded)", LabelX, Top);
        return;
    }
    // Colours and font are looked up once here and copied into the lambda, so repainting does not
    // go back to the asset manager.
    const wxColour fill = Colour(assets, "mui_editor_toolbar", wxColour(66, 69, 75));
    const wxColour outline = Colour(assets, "mui_log_preview_outline", wxColour(110, 114, 120));
    const wxColour labelColour = Colour(assets, "mui_log_preview_TextTitle", LabelColour);
    wxFont labelFont;
    if (!assets.GetFont("mui_log_preview_TextTitleFont", labelFont))
        labelFont = *wxSMALL_FONT;
    // Captures by value because the lambda paints long after this method has returned; references
    // to the locals would dangle.
    wxWindow* preview = PaintedWindow(this, wxPoint(LabelX, Top), wxSize(PreviewWidth, PreviewHeight), [=](wxDC& dc) {
        dc.SetBackground(wxBrush(fill));
        dc.Clear();
        // The hollow brush makes the rounded rectangle an outline over the fill laid down by
        // Clear.
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(outline));
        dc.DrawRoundedRectangle(5, 5, PreviewWidth - 10, PreviewHeight - 10, 4);
        // The thumbnail: a planet's limb over black.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.DrawRectangle(40, 20, 100, 100);
        // The gradient's centre is relative to its rectangle, so the bright spot is at (78, 62),
        // up and left of the disc's middle at (90, 76). This gives the planet its lit side.
        dc.GradientFillConcentric(wxRect(48, 34, 84, 84), wxColour(120, 170, 230), wxColour(20, 50, 110),
                                  wxPoint(30, 28));
        dc.SetFont(labelFont);
        dc.SetTextForeground(labelColour);
        // The three labels share their y with the first field of each pair in infos: 176, 212 and
        // 248.
        dc.DrawText("Time", 24, 176);
        dc.DrawText("Location", 24, 212);
        dc.DrawText("Duration", 24, 248);
    });
    // The two outer buttons are not stored, since no demo state changes them; the preview window
    // is their parent and destroys them.
    new VornPushButton(toStart, 66, 150, preview, wxID_ANY, nullptr, 0);
    // Each position is cut to a whole pixel before the next is reckoned from it. With buttons 18
    // wide, play is at 21.6 + 66, so 87, and the last at 21.6 + 87, so 108.
    const int playX = static_cast<int>(toStart->GetWidth() * 1.2 + 66);
    playerPlay = new VornButtonToggle(play, playX, 150, preview, wxID_ANY, nullptr, 0);
    new VornPushButton(toEnd, static_cast<int>(play->GetWidth() * 1.2 + playX), 150, preview, wxID_ANY, nullptr, 0);
    // The fields come in pairs 14 apart, and each pair belongs to one label painted on the ground.
    const struct
    {
        int y;
        const char* text;
    } infos[] = {{176, "Year 2.35"}, {190, "Day 0.62"}, {212, "12.4 N"}, {226, "103.8 W"}, {248, "0m 24s"},
                 {262, "0m 9s"}};
    for (const auto& info : infos)
    {
        auto* field = new VornEdit(infoField, infoSkin, 100, info.y, preview, wxID_ANY, false,
                                   VornEdit::EDITSTYLE_STRING, nullptr, 0);
        field->SetText(info.text, false);
    }
}

// The details panel with its headings, the title edit at (20, 30) and the
// description at (20, 80), filled with an entry's texts.
void SceneEditorsPage::AddDetails(AssetManager& assets)
{
    Label("Details: title and description edits", DetailsX, 6)->SetForegroundColour(EditorsAccent);
    const wxBitmap* titleField = nullptr;
    const wxBitmap* descriptionField = nullptr;
    VornEditInfo titleSkin;
    VornEditInfo descriptionSkin;
    // Both edits are needed for this exhibit; if either skin fails, neither is created.
    if (!assets.LoadEditWidgetCached("mui_log_title_edit.sts", titleField, titleSkin) ||
        !assets.LoadEditWidgetCached("mui_log_descript_edit.sts", descriptionField, descriptionSkin))
    {
        Label("(the details edits' skins could not be loaded)", DetailsX, Top);
        return;
    }
    const wxColour ground = Colour(assets, "mui_editor_bg", wxColour(46, 48, 52));
    const wxColour headingColour = Colour(assets, "TextEditTitleCol", LabelColour);
    wxFont headingFont;
    if (!assets.GetFont("Details_Widget_Edit_Heading_text", headingFont))
        headingFont = *wxNORMAL_FONT;
    wxWindow* details =
        PaintedWindow(this, wxPoint(DetailsX, Top), wxSize(DetailsWidth, DetailsHeight), [=](wxDC& dc) {
            dc.SetBackground(wxBrush(ground));
            dc.Clear();
            dc.SetFont(headingFont);
            dc.SetTextForeground(headingColour);
            // The height is measured after the font is set, so the heading ends at y 24, 6 above
            // the title edit, whatever the font. With a height of 16 it starts at 8. The second
            // heading keeps the same gap above the description.
            const int height = dc.GetCharHeight();
            dc.DrawText("Title", 20, 24 - height);
            dc.DrawText("Description", 20, 74 - height);
        });
    details->SetBackgroundColour(ground);
    // The details window is the parent of both edits, so the local pointers are needed just to
    // fill in the text.
    auto* title = new VornEdit(titleField, titleSkin, 20, 30, details, wxID_ANY, true, VornEdit::EDITSTYLE_STRING,
                               nullptr, 0);
    title->SetText("Coast fly-over at dawn", false);
    auto* description = new VornMultiEdit(descriptionField, descriptionSkin, 20, 80, details, wxID_ANY, true, nullptr, 0);
    description->SetText("Low along the eastern coast as the sun clears the ridge, then out over the delta "
                         "where the river fans into the sea. The clouds thin to the south; keep the moon "
                         "in the frame for the last ten seconds.",
                         false);
}

// The transport console four times: at rest, playing, recording and with
// every button disabled; the tool bar's reset button below in its states.
void SceneEditorsPage::AddConsoles(AssetManager& assets)
{
    Label("Movie editor transport", ConsoleX, 6)->SetForegroundColour(EditorsAccent);
    const wxBitmap* console = nullptr;
    // This order is relied on twice: indices 2 and 3, play and record, become toggles below, and
    // ShowDemoStates switches them by the same numbers.
    const char* const names[] = {"mui_movie_jumpback.sts", "mui_movie_stop.sts", "mui_movie_play.sts",
                                 "mui_movie_record.sts", "mui_movie_jumpforward.sts"};
    const VornwxBitmapCache* skins[5] = {};
    const VornwxBitmapCache* reset = Skin(assets, "mui_frame_resetbtn_states.sts");
    bool loaded = assets.LoadImageCached("mui_movie_button_bg.sts", console) && reset != nullptr;
    // The assignment stands before the && so that every skin is tried even after a failure, while
    // one null is enough to keep loaded false.
    for (int i = 0; i < 5; ++i)
        loaded = (skins[i] = Skin(assets, names[i])) != nullptr && loaded;
    if (!loaded)
    {
        Label("(the movie editor's skins could not be loaded)", ConsoleX, Top);
        return;
    }
    // A cross: the jumps sit left and right at y 39, with stop, play and record stacked 18 apart
    // between them.
    const wxPoint places[] = {{4, 39}, {29, 21}, {29, 39}, {29, 57}, {54, 39}};
    // A copy for the paint lambda to hold; it shares the pixel data with the original.
    const wxBitmap picture = *console;
    const wxColour ground = Colour(assets, "mui_editor_bg", wxColour(46, 48, 52));
    for (int k = 0; k < ConsoleCount; ++k)
    {
        const int x = ConsoleX + k * ConsoleStep;
        Label(ConsoleNames[k], x, Top - 2)->SetFont(GetFont().Smaller());
        wxWindow* window = PaintedWindow(this, wxPoint(x, Top + 16), picture.GetSize(), [=](wxDC& dc) {
            dc.SetBackground(wxBrush(ground));
            dc.Clear();
            dc.DrawBitmap(picture, 0, 0, false);
        });
        for (int i = 0; i < 5; ++i)
        {
            const bool toggle = i == 2 || i == 3;
            // The two branches create different classes, so one is cast to the common base to give
            // the conditional a single type.
            consoles[k].push_back(toggle ? static_cast<VornButton*>(new VornButtonToggle(
                                               skins[i], places[i].x, places[i].y, window, wxID_ANY, nullptr, 0))
                                         : new VornPushButton(skins[i], places[i].x, places[i].y, window, wxID_ANY,
                                                              nullptr, 0));
        }
    }
    // The reset button on a piece of the editor's tool bar.
    Label("Tool-bar reset: at rest, under the pointer, held down, disabled", ConsoleX, ResetTop - 18)
        ->SetFont(GetFont().Smaller());
    const wxColour toolBar = Colour(assets, "mui_editor_toolbar", wxColour(66, 69, 75));
    const int width = reset->GetWidth();
    const int height = reset->GetHeight();
    // Each button gets 4 pixels of bar on either side. With a width of 20 the strip is 112 wide
    // and the buttons start at 4, 32, 60 and 88.
    wxBitmap strip(4 * (width + 8), height);
    {
        wxMemoryDC dc(strip);
        dc.SetBackground(wxBrush(toolBar));
        dc.Clear();
        // These looks are picked straight from the skin, so they show their states from the start
        // and ShowDemoStates has no part in them.
        const VORNIMAGETYPE looks[] = {VORNIMAGE_OFF, VORNIMAGE_OFF_MOUSE_OVER, VORNIMAGE_OFF_DOWN,
                                       VORNIMAGE_DISABLED_OFF};
        for (int i = 0; i < 4; ++i)
        {
            const wxBitmap look = Picture(reset, looks[i]);
            // A look the skin lacks leaves a gap of plain tool bar, and the others keep their
            // places.
            if (look.IsOk())
                dc.DrawBitmap(look, 4 + i * (width + 8), 0, false);
        }
    }
    new wxStaticBitmap(this, wxID_ANY, strip, wxPoint(ConsoleX, ResetTop));
}

// Rows of the object list as the table lays them out at the default body
// (columns 24, 21, 130, 115, 63, 63), composed from the cell skins and
// magnified: the heading, a visible planet, a light (Receive disabled), the
// highlighted row and a hidden object without shadows.
void SceneEditorsPage::AddObjectRows(AssetManager& assets)
{
    Label(wxString::Format("Object list: heading, plain rows, a light, the highlighted row, a hidden moon; %d times",
                           RowsMagnify),
          LabelX, RowsTop - 18)
        ->SetForegroundColour(EditorsAccent);
    // Two pairs, eye and mark: the first of each is for plain rows, the second for the highlighted
    // row, and set picks between them.
    const char* const names[] = {"mui_visible_eye.sts", "mui_visible_eye_on.sts", "mui_xmark_off.sts",
                                 "mui_xmark_on.sts"};
    const VornwxBitmapCache* cells[4] = {};
    for (int i = 0; i < 4; ++i)
        if ((cells[i] = Skin(assets, names[i])) == nullptr)
        {
            Label(wxString("(") + names[i] + " could not be loaded)", LabelX, RowsTop);
            return;
        }
    const wxColour plain = Colour(assets, "mui_editor_bg", wxColour(46, 48, 52));
    const wxColour selected = Colour(assets, "blue", wxColour(50, 90, 200));
    const wxColour text = Colour(assets, "mui_editor_line", wxColour(110, 114, 120));
    const wxColour header = Colour(assets, "mui_monoster_header", wxColour(170, 176, 186));
    wxFont headingFont;
    if (!assets.GetFont("mui_monster_headingfont", headingFont))
        headingFont = *wxSMALL_FONT;
    constexpr int RowHeight = 15;
    const int columnW[] = {24, 21, 130, 115, 63, 63};
    int columnX[6] = {};
    // A running sum of the widths gives the starts 0, 24, 45, 175, 290 and 353, and a table width
    // of 416.
    for (int i = 1; i < 6; ++i)
        columnX[i] = columnX[i - 1] + columnW[i - 1];
    const int width = columnX[5] + columnW[5];
    struct Row
    {
        bool selected;
        bool visible;
        int cast;    // 0 off, 1 on, -1 disabled
        int receive;
        const char* name;
        const char* type;
    };
    const Row rows[] = {{false, true, 1, 1, "Earthlike", "Planet Body"},
                        {false, true, 1, -1, "Sun", "Light"},
                        {true, true, 0, 1, "Rock Arch", "Primitive"},
                        {false, false, -1, -1, "Old Moon", "Moon"}};
    // One row more than the data, for the heading: five rows of 15 make the table 75 high.
    wxBitmap table(width, RowHeight * static_cast<int>(std::size(rows) + 1));
    {
        // The block closes the DC before the table is converted, so the bitmap is no longer
        // selected when it is read.
        wxMemoryDC dc(table);
        dc.SetBackground(wxBrush(plain));
        dc.Clear();
        // Centres the picture in its cell and skips a state the set does not have. The row's y is
        // passed in because the heading uses this helper too.
        const auto place = [&](int column, int y, const VornwxBitmapCache* cache, VORNIMAGETYPE state) {
            const wxBitmap picture = Picture(cache, state);
            if (picture.IsOk())
                dc.DrawBitmap(picture, columnX[column] + (columnW[column] - picture.GetWidth()) / 2,
                              y + (RowHeight - picture.GetHeight()) / 2, false);
        };
        // The heading's eye comes from the plain set. The second column gets nothing here or in
        // the rows below.
        place(0, 0, cells[0], VORNIMAGE_ON);
        dc.SetFont(headingFont);
        dc.SetTextForeground(header);
        const char* const headings[] = {"Name", "Type", "Cast", "Receive"};
        for (int i = 0; i < 4; ++i)
        {
            // The four headings belong to columns 2 to 5. Name and Type start 4 in from the left,
            // in line with the text below them; Cast and Receive are centred like their marks, so
            // a word 23 wide in the column at 290 starts at 310.
            const int column = i + 2;
            const int textWidth = dc.GetTextExtent(headings[i]).x;
            dc.DrawText(headings[i], column < 4 ? columnX[column] + 4 : columnX[column] + (columnW[column] - textWidth) / 2,
                        1);
        }
        dc.SetFont(*wxSMALL_FONT);
        int y = RowHeight;
        for (const Row& row : rows)
        {
            const int set = row.selected ? 1 : 0;
            dc.SetBrush(wxBrush(row.selected ? selected : plain));
            dc.SetPen(*wxTRANSPARENT_PEN);
            // The row is filled before its cells and text, which would otherwise be painted over.
            dc.DrawRectangle(0, y, width, RowHeight);
            const auto toggle = [](int state) {
                // A disabled mark is drawn in its off form; the three values leave no way to ask
                // for disabled and on.
                return state < 0 ? VORNIMAGE_DISABLED_OFF : state > 0 ? VORNIMAGE_ON : VORNIMAGE_OFF;
            };
            place(0, y, cells[set], row.visible ? VORNIMAGE_ON : VORNIMAGE_OFF);
            dc.SetTextForeground(row.selected ? *wxWHITE : text);
            dc.DrawText(row.name, columnX[2] + 4, y + 1);
            dc.DrawText(row.type, columnX[3] + 4, y + 1);
            place(4, y, cells[2 + set], toggle(row.cast));
            place(5, y, cells[2 + set], toggle(row.receive));
            y += RowHeight;
        }
    }
    wxImage magnified = table.ConvertToImage();
    // Doubles the table to 832 by 150 without blending, so single pixels of the art stay visible.
    magnified.Rescale(magnified.GetWidth() * RowsMagnify, magnified.GetHeight() * RowsMagnify,
                      wxIMAGE_QUALITY_NEAREST);
    new wxStaticBitmap(this, wxID_ANY, wxBitmap(magnified), wxPoint(LabelX, RowsTop));
}

// The states editor's settings table bar: the bar's grooves with the add
// and delete buttons, live, once per push state.
void SceneEditorsPage::AddTableBars(AssetManager& assets)
{
    Label("States editor settings bar: add and delete", LabelX, BarsTop - 34)->SetForegroundColour(EditorsAccent);
    const VornwxBitmapCache* plus = Skin(assets, "mui_plus_button.sts");
    const VornwxBitmapCache* minus = Skin(assets, "mui_minus_button.sts");
    const wxBitmap* groove = nullptr;
    if (plus == nullptr || minus == nullptr || !assets.LoadImageCached("mui_monster_button_bar.sts", groove))
    {
        Label("(the table bar's skins could not be loaded)", LabelX, BarsTop);
        return;
    }
    const wxColour ground = Colour(assets, "mui_editor_bg", wxColour(46, 48, 52));
    // Held by value so that the paint lambda has its own handle on the bitmap.
    const wxBitmap grooveBitmap = *groove;
    const int buttonWidth = plus->GetWidth();
    // The bar runs groove, add, groove, delete, groove, with the add button's width used for both.
    // With a groove of 12 and a button of 16 it is 68 wide, the grooves start at 0, 28 and 56, and
    // the buttons at 12 and 40.
    const int barWidth = 3 * grooveBitmap.GetWidth() + 2 * buttonWidth;
    for (int k = 0; k < BarCount; ++k)
    {
        const int x = LabelX + k * BarStep;
        Label(BarNames[k], x, BarsTop - 16)->SetFont(GetFont().Smaller());
        wxWindow* bar = PaintedWindow(this, wxPoint(x, BarsTop), wxSize(barWidth, grooveBitmap.GetHeight()),
                                      [=](wxDC& dc) {
                                          dc.SetBackground(wxBrush(ground));
                                          dc.Clear();
                                          for (int i = 0; i < 3; ++i)
                                              dc.DrawBitmap(grooveBitmap, i * (grooveBitmap.GetWidth() + buttonWidth),
                                                            0, false);
                                      });
        // The buttons fill the gaps that the lambda leaves between the grooves, so both must use
        // the same widths.
        bars[k].push_back(new VornPushButton(plus, grooveBitmap.GetWidth(), 0, bar, wxID_ANY, nullptr, 0));
        bars[k].push_back(
            new VornPushButton(minus, 2 * grooveBitmap.GetWidth() + buttonWidth, 0, bar, wxID_ANY, nullptr, 0));
    }
}

void SceneEditorsPage::ShowDemoStates()
{
    // Null when the preview's skins failed to load, as the toggle is created after that check.
    if (playerPlay != nullptr)
        playerPlay->SetOn(true);
    // Playing: play on; recording: record on; disabled: every button off.
    if (consoles[1].size() == 5)
        consoles[1][2]->SetOn(true);
    // A console list holds five buttons or none, because the skins are checked before the first is
    // added. The size test keeps the fixed index in range.
    if (consoles[2].size() == 5)
        consoles[2][3]->SetOn(true);
    for (VornButton* button : consoles[3])
        button->SetEnabled(false);
    // The first bar stays at rest. Hover and press are played through events, while toggling and
    // disabling are set directly.
    for (VornButton* button : bars[1])
        Send(button, {wxEVT_ENTER_WINDOW});
    for (VornButton* button : bars[2])
        Send(button, {wxEVT_ENTER_WINDOW, wxEVT_LEFT_DOWN});
    for (VornButton* button : bars[3])
        button->SetEnabled(false);
    // Asks for a repaint of every kept button without erasing its background; the drawing itself
    // comes with the next paint event.
    for (const auto& console : consoles)
        for (VornButton* button : console)
            button->Refresh(false);
    for (const auto& bar : bars)
        for (VornButton* button : bar)
            button->Refresh(false);
    // The player's toggle is in neither list, so it needs its own refresh.
    if (playerPlay != nullptr)
        playerPlay->Refresh(false);
}
