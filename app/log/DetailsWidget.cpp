/*
 * Builds a panel with two edit boxes and paints their surroundings into a cached bitmap. Create
 * makes the edits, loads the heading font and colours, and lays the edits out; it must succeed
 * before the panel is drawn, because painting uses the font and the edits' sizes. A size event
 * resizes the edits first and then asks for a redraw, in which OnDraw repaints the bitmap only
 * when its size no longer matches the control's. Drawing at an unchanged size just copies the
 * bitmap.
 */
#include "log/DetailsWidget.h"

#include <algorithm>

#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/pen.h>

#include "VornUI/AssetManager.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMultiEdit.h"
#include "VornUI/VornTabbingMachine.h"
#include "shell/EditBoxSkin.h"

namespace
{
constexpr int EditLeft = 20;
constexpr int TitleTop = 30;
constexpr int DescriptionTop = 80;
// Twice EditLeft, for the same gap to the left and right of the edits.
constexpr int SideMargin = 40;
// DescriptionTop plus 5 pixels below, enough for the lower bracket, which reaches 3 pixels past
// the edit.
constexpr int DescriptionMargin = 85;
constexpr int SmallestSide = 5;
constexpr int CornerSide = 10;

wxFont AssetFont(AssetManager* assets, const char* name)
{
    wxFont font = *wxNORMAL_FONT;
    if (assets != nullptr)
        assets->GetFont(name, font);
    return font;
}

wxColour AssetColour(AssetManager* assets, const char* name)
{
    wxColour colour(255, 100, 100);
    if (assets != nullptr)
        assets->GetColour(name, colour);
    return colour;
}
} // namespace

DetailsWidget::DetailsWidget(Color foreground, Color background, VornControlGroup* group, AssetManager* assets)
    : foreground(foreground), background(background), editGroup(group), assets(assets)
{
}

DetailsWidget::~DetailsWidget()
{
    // The tab order names the edits: it lets go of them before they go.
    tabOrder.reset();
    if (titleEdit != nullptr)
        titleEdit->Destroy();
    if (descriptionEdit != nullptr)
        descriptionEdit->Destroy();
}

bool DetailsWidget::Create(int x, int y, int width, int height, wxWindow* parent, int id, VornControlGroup* group,
                           long style)
{
    const bool made = VornControl::Create(x, y, width, height, parent, id, group, style);
    if (!made)
        return false;
    const wxColour ground = CtoWxC(background);

    EditBoxSkin titleSkin(assets, "mui_log_title_edit.sts", 300, 20);
    titleEdit = new VornEdit(nullptr, titleSkin.Info(), EditLeft, TitleTop, this, -1, false, VornEdit::EDITSTYLE_STRING,
                             editGroup, 0);
    titleEdit->SetFont(AssetFont(assets, "mui_log_title_label"));
    // Both edits stand on the panel's ground inside their brackets.
    titleEdit->SetBackgroundCol(ground);

    EditBoxSkin descriptionSkin(assets, "mui_log_descript_edit.sts", 300, 100);
    descriptionSkin.Info().backgroundColour = ground;
    descriptionEdit = new VornMultiEdit(nullptr, descriptionSkin.Info(), EditLeft, DescriptionTop, this, -1, false,
                                        editGroup, 0);
    descriptionEdit->SetFont(AssetFont(assets, "mui_log_despr_text"));
    descriptionEdit->SetBackgroundColour(ground);
    descriptionEdit->SetScrollColours(CtoWxC(foreground), ground, wxColour(255, 255, 255));

    headingFont = std::make_unique<wxFont>(AssetFont(assets, "Details_Widget_Edit_Heading_text"));
    headingColour = AssetColour(assets, "TextEditTitleCol");
    outlineColour = AssetColour(assets, "TextEditOutlineCol");

    // OnSize is bound only below, so the first layout has to be done here.
    LayoutEdits();
    tabOrder = std::make_unique<VornTabbingMachine>();
    tabOrder->Register(titleEdit);
    tabOrder->Register(descriptionEdit);
    Bind(wxEVT_SIZE, &DetailsWidget::OnSize, this);
    return made;
}

void DetailsWidget::LayoutEdits()
{
    if (titleEdit == nullptr)
        return;
    // A 340 by 200 panel gives a 300 wide title and a 300 by 115 description; a panel too small
    // for its margins still gets sides of 5 pixels, not a zero or negative size.
    const int width = std::max(GetWidth() - SideMargin, SmallestSide);
    titleEdit->SetSize(width, titleEdit->GetHeight());
    if (descriptionEdit != nullptr)
        descriptionEdit->SetSize(width, std::max(GetHeight() - DescriptionMargin, SmallestSide));
}

void DetailsWidget::OnSize(wxSizeEvent& event)
{
    LayoutEdits();
    Refresh(false);
    event.Skip();
}

void DetailsWidget::OnDraw(wxDC* dc)
{
    const int w = GetWidth();
    const int h = GetHeight();
    if (w <= 0 || h <= 0)
        return;
    if (!picture.IsOk() || picture.GetWidth() != w || picture.GetHeight() != h)
        PaintPicture();
    dc->DrawBitmap(picture, 0, 0, false);
}

void DetailsWidget::PaintPicture()
{
    const int w = GetWidth();
    const int h = GetHeight();
    const wxColour fore = CtoWxC(foreground);
    const wxColour back = CtoWxC(background);
    // No method changes the two colours, so the corner is drawn once and reused at every size.
    if (!corner.IsOk())
    {
        wxImage image(CornerSide, CornerSide);
        {
            auto plain = CreateFilter(image);
            // The ground goes in first, so the smoothed arc lies on the panel's colour instead of
            // the black a new wxImage starts with.
            Clear(*plain, CtoCA(background));
            auto smooth = AntiAlias(CreateFilter(image));
            DrawArc(*smooth, 0, 0, CornerSide - 1, CornerSide - 1, CtoCA(foreground));
        }
        corner = wxBitmap(image);
    }
    picture = wxBitmap(w, h);
    wxMemoryDC memory(picture);
    memory.SetBackground(wxBrush(back));
    memory.Clear();

    memory.SetPen(wxPen(fore, 1));
    memory.DrawLine(0, 0, w - 1, 0);
    memory.DrawLine(w - 2, 0, w - 2, h - 1);
    // Drawn after the lines: it covers columns w - 11 to w - 2 and so replaces the square meeting
    // of the two lines with the arc.
    memory.DrawBitmap(corner, w - CornerSide - 1, 0, false);

    memory.SetFont(*headingFont);
    memory.SetTextForeground(headingColour);
    memory.SetBackgroundMode(wxTRANSPARENT);
    const int titleHeight = memory.GetTextExtent("Title").GetHeight();
    // Placed by its bottom: a heading 16 pixels high starts at 8 and ends at 24, just above the
    // bracket tip at 27.
    memory.DrawText("Title", EditLeft, 24 - titleHeight);
    const int descriptionHeight = memory.GetTextExtent("Description").GetHeight();
    memory.DrawText("Description", EditLeft, 74 - descriptionHeight);

    const int ew = titleEdit->GetWidth();
    const int th = titleEdit->GetHeight();
    const int dh = descriptionEdit != nullptr ? descriptionEdit->GetHeight() : 0;
    memory.SetPen(wxPen(outlineColour, 1));
    // Draws one open side of an outline: slanted from x 20 at edge to 23 at tip, straight along
    // tip, and slanted back. With ew 300 the straight part runs from 23 to 317 and the end is at
    // 320. A tip above edge makes a top bracket, one below it a bottom bracket.
    const auto bracket = [&memory, ew](int edge, int tip) {
        memory.DrawLine(20, edge, 23, tip);
        memory.DrawLine(23, tip, ew + 17, tip);
        memory.DrawLine(ew + 17, tip, ew + 20, edge);
    };
    bracket(30, 27);
    bracket(th + 30, th + 33);
    bracket(80, 77);
    bracket(dh + 80, dh + 83);
    // Releases the bitmap from the memory DC, so that OnDraw can draw it.
    memory.SelectObject(wxNullBitmap);
}
