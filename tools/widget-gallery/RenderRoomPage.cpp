/*
 * Shows a render queue's interface in three bands: live button strips, job table rows and a
 * details panel, the last two flattened into still pictures. Each band loads its skins first and,
 * when one fails, puts up a message and returns, so the other bands are still built. DrawField and
 * Picture supply the fields and cells that are painted into bitmaps, while the strip buttons are
 * child windows kept per row in strips. ShowDemoStates works on those rows afterwards and relies
 * on the pause toggle being the last button in its row.
 */
#include "RenderRoomPage.h"

#include "VornUI/AssetManager.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornwxBitmapCache.h"
#include "VornUI/VornwxImageCache.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <initializer_list>
#include <iterator>
#include <string>

namespace
{
const wxColour RoomBackground(58, 61, 66);
const wxColour RoomLabelColour(230, 232, 236);
const wxColour RoomAccent(150, 200, 255);
constexpr int RoomLabelX = 10;
constexpr int StripWidth = 940;
constexpr int StripHeight = 24;
constexpr int StripTop = 36;
constexpr int StripStep = 38;
constexpr int TableTop = 236;
constexpr int TableMagnify = 2;
constexpr int PanelTop = 380;
constexpr double PanelScale = 0.8;

// The row order is shared with the tests on row in AddStrips and with the indices in
// ShowDemoStates; change all three together.
const char* const StripNames[RenderRoomPage::StripCount] = {"at rest", "under the pointer", "held down", "disabled",
                                                            "paused (the pause toggle on)"};

void SendToRoom(wxWindow* window, std::initializer_list<wxEventType> types)
{
    for (const wxEventType type : types)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(3, 3));
        event.SetEventObject(window);
        // Goes straight to the window's handlers and returns when they are done, so a press in the
        // list reaches a button that has already seen the pointer enter.
        window->GetEventHandler()->ProcessEvent(event);
    }
}

// An edit's field with its text, drawn as the edit shows it.
void DrawField(wxDC& dc, const wxBitmap& field, const VornEditInfo& info, int x, int y, const wxString& text)
{
    dc.DrawBitmap(field, x, y, false);
    // The font has to be set before GetCharHeight, which measures the current one. An edit skin
    // without a usable font gets the normal font.
    dc.SetFont(info.font.IsOk() ? info.font : *wxNORMAL_FONT);
    dc.SetTextForeground(info.textColour);
    const int textHeight = dc.GetCharHeight();
    // Long text is cut at the edit's text area instead of running over its frame. Vertically it is
    // centred: in an area 16 high, text 12 high starts 2 below the top.
    dc.SetClippingRegion(x + info.left, y + info.top, info.width, info.height);
    dc.DrawText(text, x + info.left, y + info.top + (info.height - textHeight) / 2);
    // wxDC intersects a new clipping region with the one in force, so leaving this one set would
    // cut away the next field drawn on the same dc.
    dc.DestroyClippingRegion();
}

// The state's picture; not ok when the set has no such state.
wxBitmap Picture(const VornwxBitmapCache* cache, VORNIMAGETYPE state)
{
    WallpaperImageInfo<wxBitmap> info;
    if (cache == nullptr || !cache->GetImageInfo(state, info) || info.bitmap == nullptr)
        return wxBitmap();
    // The state's picture is a rectangle within a bitmap that may hold more, so it is cut out at
    // that place.
    return info.bitmap->GetSubBitmap(wxRect(info.x, info.y, info.width, info.height));
}

// A window that shows a picture as its ground, under the live buttons.
wxWindow* PictureWindow(wxWindow* parent, const wxBitmap& picture, const wxPoint& at)
{
    auto* window = new wxWindow(parent, wxID_ANY, at, picture.GetSize());
    // The bitmap is captured by value because painting happens after the caller's own variable is
    // gone. wxBitmap shares its data, so the copy is cheap.
    window->Bind(wxEVT_PAINT, [window, picture](wxPaintEvent&) {
        wxPaintDC dc(window);
        dc.DrawBitmap(picture, 0, 0, false);
    });
    return window;
}

// Set up during static initialisation; the page itself is built when the lambda is called.
const GalleryPageRegistration RenderRoomPageRegistration(70, "renderroom", "Render room",
                                           [](wxWindow* parent, AssetManager* assets) {
                                               return new RenderRoomPage(parent, assets);
                                           });
} // namespace

RenderRoomPage::RenderRoomPage(wxWindow* parent, AssetManager* assets) : GalleryPage(parent)
{
    SetBackgroundColour(RoomBackground);
    // Without assets strips stays empty, and ShowDemoStates can still be called: its loops find
    // nothing and its pause step is guarded.
    if (assets == nullptr)
    {
        Label("(no assets)", RoomLabelX, StripTop);
        return;
    }
    AddStrips(*assets);
    AddTableRows(*assets);
    AddControlPanel(*assets);
}

RenderRoomPage::~RenderRoomPage()
{
    // The buttons draw from the asset manager's skins; let them go first.
    DestroyChildren();
}

wxStaticText* RenderRoomPage::Label(const wxString& text, int x, int y)
{
    auto* label = new wxStaticText(this, wxID_ANY, text, wxPoint(x, y));
    label->SetForegroundColour(RoomLabelColour);
    return label;
}

// As the room lays out its strip at the page's width: the buttons right to
// left from W - 100, each touching its neighbour, the message and
// percentage read-outs from x 20, the scale 40 left of the start button.
void RenderRoomPage::AddStrips(AssetManager& assets)
{
    Label("Render room strip, as the room lays it out", RoomLabelX, 6)->SetForegroundColour(RoomAccent);
    // In left-to-right order as placed below. The last skin goes to the toggle, the others to push
    // buttons.
    const char* const buttonScripts[] = {"mui_renroom_rend_states.sts", "mui_renroom_pause_states.sts",
                                         "mui_renroom_stop_states.sts", "mui_renroom_pausebtn.sts"};
    const VornwxBitmapCache* skins[4] = {};
    // All the skins must be there before the first strip is built, since the positions are chained
    // from their widths.
    for (int i = 0; i < 4; ++i)
        if (!assets.LoadImagesCached(buttonScripts[i], skins[i]))
        {
            Label(wxString("(") + buttonScripts[i] + " could not be loaded)", RoomLabelX, StripTop);
            return;
        }
    const wxBitmap* fields[3] = {};
    VornEditInfo infos[3];
    const char* const fieldScripts[] = {"mui_renrroom_mssg_edit.sts", "mui_renrroom_precen_edit.sts",
                                        "mui_renroom_scale.sts"};
    for (int i = 0; i < 3; ++i)
        if (!assets.LoadEditWidgetCached(fieldScripts[i], fields[i], infos[i]))
        {
            Label(wxString("(") + fieldScripts[i] + " could not be loaded)", RoomLabelX, StripTop);
            return;
        }
    // Worked from the right: with buttons 60 wide and a scale field of 120, pause is at 840, stop
    // at 780, skip at 720, start at 660 and the scale at 660 - 120 - 40 = 500.
    const int pauseX = StripWidth - 100;
    const int stopX = pauseX - skins[2]->GetWidth();
    const int skipX = stopX - skins[1]->GetWidth();
    const int startX = skipX - skins[0]->GetWidth();
    const int scaleX = startX - fields[2]->GetWidth() - 40;
    for (int row = 0; row < StripCount; ++row)
    {
        const int y = StripTop + row * StripStep;
        Label(StripNames[row], RoomLabelX, y - 15);
        // The read-outs are the strip's picture; the buttons are live.
        wxBitmap ground(StripWidth, StripHeight);
        {
            // The inner block ends the memory DC's life before the bitmap is used elsewhere; a
            // bitmap should not be drawn or copied while a DC has it selected.
            wxMemoryDC dc(ground);
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            // Row 3, the disabled one, shows an idle strip: \"Ready\" and no percentage or scale.
            // The paused row counts as running and keeps both.
            const bool running = row != 3;
            DrawField(dc, *fields[0], infos[0], 20, 0, row == 4 ? "Paused" : running ? "Rendering..." : "Ready");
            if (running)
            {
                DrawField(dc, *fields[1], infos[1], 20 + fields[0]->GetWidth(), 0, "42 %");
                DrawField(dc, *fields[2], infos[2], scaleX, 0, "Scale:  50%");
            }
        }
        // The strip is the buttons' parent, so their x values count from its left edge and not
        // from the page's.
        wxWindow* strip = PictureWindow(this, ground, wxPoint(RoomLabelX, y));
        strips[row].push_back(new VornPushButton(skins[0], startX, 0, strip, wxID_ANY, nullptr, 0));
        strips[row].push_back(new VornPushButton(skins[1], skipX, 0, strip, wxID_ANY, nullptr, 0));
        strips[row].push_back(new VornPushButton(skins[2], stopX, 0, strip, wxID_ANY, nullptr, 0));
        // Added last on purpose: ShowDemoStates finds the toggle with back().
        strips[row].push_back(new VornButtonToggle(skins[3], pauseX, 0, strip, wxID_ANY, nullptr, 0));
    }
}

// Four rows of a 348-wide table: a queued still, the selected movie, a
// rendered panorama and a still left out of the queue. The rendered tick's
// column is never enabled.
void RenderRoomPage::AddTableRows(AssetManager& assets)
{
    Label(wxString::Format("Job table rows: plain, selected (a movie), rendered, not queued; %d times",
                           TableMagnify),
          RoomLabelX, TableTop - 18)
        ->SetForegroundColour(RoomAccent);
    // Stored in pairs: the even index is for a plain row, the odd one for the selected row. Adding
    // set, 0 or 1, to the pair's start picks the picture set.
    const char* const names[] = {"mui_xmark_off.sts",       "mui_xmark_on.sts",       "mui_uplink_entry_cam_off.sts",
                                 "mui_uplink_entry_cam_on.sts", "mui_uplink_entry_mov_off.sts",
                                 "mui_uplink_entry_mov_on.sts", "mui_tickmark_off.sts", "mui_tickmark_on.sts",
                                 "mui_saveicon_off.sts",    "mui_saveicon_on.sts"};
    const VornwxBitmapCache* cells[10] = {};
    for (int i = 0; i < 10; ++i)
        if (!assets.LoadImagesCached(names[i], cells[i]))
        {
            Label(wxString("(") + names[i] + " could not be loaded)", RoomLabelX, TableTop);
            return;
        }
    wxColour plain;
    wxColour selected;
    wxColour text;
    assets.GetColour("mui_editor_bg", plain);
    assets.GetColour("blue", selected);
    assets.GetColour("mui_editor_line", text);
    constexpr int RowHeight = 15;
    constexpr int Width = 348;
    // The starts come to 0, 20, 60, 180, 240 and 270, and the name column is 120 wide. The last
    // column ends at 300, so the final 48 pixels show just the row's colour.
    const int columnX[] = {0, 20, 60, Width - 168, Width - 108, Width - 78};
    const int columnW[] = {20, 40, Width - 228, 60, 30, 30};
    struct Row
    {
        bool selected;
        bool movie;
        bool rendered;
        bool queued;
        bool cubic;
        const char* name;
    };
    const Row rows[] = {{false, false, false, true, false, "Ridge at dawn"},
                        {true, true, false, true, false, "Coast fly-over"},
                        {false, false, true, false, true, "Basin panorama"},
                        {false, false, false, false, false, "Delta from the south-west"}};
    wxBitmap table(Width, RowHeight * static_cast<int>(std::size(rows)));
    {
        wxMemoryDC dc(table);
        dc.SetBackground(wxBrush(plain));
        dc.Clear();
        dc.SetFont(*wxSMALL_FONT);
        int y = 0;
        for (const Row& row : rows)
        {
            const int set = row.selected ? 1 : 0;
            dc.SetBrush(wxBrush(row.selected ? selected : plain));
            // Without a pen the rectangle is all fill, with no outline between rows.
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.DrawRectangle(0, y, Width, RowHeight);
            // Centres a picture in its cell: one 13 wide in the 30-wide column at 240 lands at 240
            // + 17 / 2 = 248. A state the set lacks leaves the cell blank.
            const auto place = [&](int column, const VornwxBitmapCache* cache, VORNIMAGETYPE state) {
                const wxBitmap picture = Picture(cache, state);
                if (picture.IsOk())
                    dc.DrawBitmap(picture, columnX[column] + (columnW[column] - picture.GetWidth()) / 2,
                                  y + (RowHeight - picture.GetHeight()) / 2, false);
            };
            const auto toggle = [&](bool on, bool enabled) {
                if (!enabled)
                    return on ? VORNIMAGE_DISABLED_ON : VORNIMAGE_DISABLED_OFF;
                return on ? VORNIMAGE_ON : VORNIMAGE_OFF;
            };
            // A rendered job's queue mark is greyed, whether it is on or off.
            place(0, cells[set], toggle(row.queued, !row.rendered));
            // The selected movie gives 4 + 1 = 5, the movie picture for a selected row; a plain
            // still gives 2.
            place(1, cells[(row.movie ? 4 : 2) + set], VORNIMAGE_OFF);
            dc.SetTextForeground(row.selected ? *wxWHITE : text);
            dc.DrawText(row.name, columnX[2] + 4, y + 1);
            // Greyed for movies as well as rendered jobs, so the panorama shows the disabled mark
            // in its on form.
            place(3, cells[set], toggle(row.cubic, !row.rendered && !row.movie));
            place(4, cells[6 + set], toggle(row.rendered, false));
            place(5, cells[8 + set], row.rendered ? VORNIMAGE_DISABLED_OFF : VORNIMAGE_OFF);
            y += RowHeight;
        }
    }
    // Scaling is done on a wxImage, from 348 by 60 to 696 by 120, and nearest-neighbour sampling
    // keeps the pixel edges sharp.
    wxImage magnified = table.ConvertToImage();
    magnified.Rescale(magnified.GetWidth() * TableMagnify, magnified.GetHeight() * TableMagnify,
                      wxIMAGE_QUALITY_NEAREST);
    new wxStaticBitmap(this, wxID_ANY, wxBitmap(magnified), wxPoint(RoomLabelX, TableTop));
}

// The control panel with the details edits where the room puts them,
// filled with a job's details, scaled to the page.
void RenderRoomPage::AddControlPanel(AssetManager& assets)
{
    Label("Control panel with the details of the selected job (scaled to fit)", RoomLabelX, PanelTop - 18)
        ->SetForegroundColour(RoomAccent);
    const wxBitmap* panel = nullptr;
    const wxBitmap* field = nullptr;
    VornEditInfo info;
    if (!assets.LoadImageCached("mui_renderroom_bg.sts", panel) ||
        !assets.LoadEditWidgetCached("mui_renderroom_edit.sts", field, info))
    {
        Label("(the control panel's skins could not be loaded)", RoomLabelX, PanelTop);
        return;
    }
    wxBitmap composed(panel->GetWidth(), panel->GetHeight());
    {
        wxMemoryDC dc(composed);
        dc.DrawBitmap(*panel, 0, 0, false);
        // Listed from top to bottom; each text goes one field height below the one before. With a
        // field 20 high the seven start at 55, 75 and so on to 175.
        const char* const first[] = {"Coast fly-over", "Preview", "2", "0.750000", "true", "800", "600"};
        const char* const second[] = {"1:05.43", "12", "250"};
        int y = 55;
        for (const char* text : first)
        {
            DrawField(dc, *field, info, 555, y, text);
            y += field->GetHeight();
        }
        // The right-hand column starts one pixel lower than the left one.
        y = 56;
        for (const char* text : second)
        {
            DrawField(dc, *field, info, 813, y, text);
            y += field->GetHeight();
        }
    }
    wxImage scaled = composed.ConvertToImage();
    // A factor of 0.8 cannot map pixels evenly, hence the smooth scaling here. The casts round
    // down: 1001 wide becomes 800.
    scaled.Rescale(static_cast<int>(scaled.GetWidth() * PanelScale), static_cast<int>(scaled.GetHeight() * PanelScale),
                   wxIMAGE_QUALITY_HIGH);
    new wxStaticBitmap(this, wxID_ANY, wxBitmap(scaled), wxPoint(RoomLabelX, PanelTop));
}

void RenderRoomPage::ShowDemoStates()
{
    // Row 0 is left as built, and a failed load leaves every row empty, so these loops then do
    // nothing.
    for (VornButton* button : strips[1])
        SendToRoom(button, {wxEVT_ENTER_WINDOW});
    for (VornButton* button : strips[2])
        SendToRoom(button, {wxEVT_ENTER_WINDOW, wxEVT_LEFT_DOWN});
    for (VornButton* button : strips[3])
        button->SetEnabled(false);
    // Calling back() on an empty vector is undefined, so the row is tested first. The other
    // buttons in the paused row stay at rest.
    if (!strips[4].empty())
        strips[4].back()->SetOn(true);
    for (const auto& strip : strips)
        for (VornButton* button : strip)
            button->Refresh(false);
}
