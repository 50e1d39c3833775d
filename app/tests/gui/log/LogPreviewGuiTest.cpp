// The log editor's preview panel and details panel as real windows under
// Xvfb: the outlined panel with its rounded corners and the labels of each
// mode, the details panel's headings, lines and brackets, its edits laid out
// to its size and tabbing in order, and both pictures kept while the size
// stays.
#include <gtest/gtest.h>
#include <wx/frame.h>

#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornUI/AssetManager.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMultiEdit.h"
#include "VornUI/VornTabbingMachine.h"
#include "log/DetailsWidget.h"
#include "log/VornLogEditPreview.h"
#include "services/GlobalAssets.h"
#include "shell/EmbeddedArvelle.h"

using imagepixels::Painted;
using imagepixels::PixelOf;

namespace
{
const wxColour Fill(30, 40, 50);
const wxColour Outline(200, 210, 220);
const wxColour Ink(230, 230, 230);
const wxColour Ground(20, 24, 28);

// Whether any pixel of the rectangle differs from the colour.
bool Marked(const wxImage& image, const wxRect& area, const wxColour& colour)
{
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            if (PixelOf(image, x, y) != colour)
                return true;
    return false;
}

class LogPreview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(EmbeddedArvelle::Start(), nullptr) << "needs an X display (run under xvfb-run)";
        frame = new wxFrame(nullptr, wxID_ANY, "log preview", wxPoint(80, 80), wxSize(520, 340),
                            wxBORDER_NONE | wxFRAME_NO_TASKBAR);
        // A frame sizes a lone child to its client area: the panels go on a
        // holder that takes that part.
        holder = new wxWindow(frame, wxID_ANY);
        frame->Show();
    }

    void TearDown() override
    {
        if (frame != nullptr)
            frame->Destroy();
        EmbeddedArvelle::Pump(30);
    }

    wxFrame* frame = nullptr;
    wxWindow* holder = nullptr;
};
} // namespace

// Mode -1 paints only the outlined panel, mode 0 adds "Time" and
// "Location" beside the editor's fields, mode 2 "Duration" too. The outline
// runs 5 pixels in, its corners rounded off.
TEST_F(LogPreview, ModesPaintTheirLabelsOverTheOutlinedPanel)
{
    auto* preview = new VornLogEditPreview(WxCtoC(Fill), WxCtoC(Outline));
    ASSERT_TRUE(preview->Create(0, 0, 180, 300, holder, -1));
    EXPECT_EQ(preview->GetMode(), VornLogEditPreview::NoEntry);

    const wxImage empty = Painted(preview);
    EXPECT_EQ(PixelOf(empty, 2, 2), Fill);
    EXPECT_EQ(PixelOf(empty, 90, 5), Outline) << "top edge";
    EXPECT_EQ(PixelOf(empty, 174, 150), Outline) << "right edge";
    EXPECT_EQ(PixelOf(empty, 90, 294), Outline) << "bottom edge";
    EXPECT_EQ(PixelOf(empty, 5, 150), Outline) << "left edge";
    for (const wxPoint corner : {wxPoint(5, 5), wxPoint(174, 5), wxPoint(174, 294), wxPoint(5, 294)})
        EXPECT_EQ(PixelOf(empty, corner), Fill) << "rounded off at " << corner.x << "," << corner.y;
    for (const wxPoint arc : {wxPoint(6, 6), wxPoint(173, 6), wxPoint(173, 293), wxPoint(6, 293)})
        EXPECT_NE(PixelOf(empty, arc), Fill) << "the arc passes " << arc.x << "," << arc.y;

    const wxRect time(24, 176, 60, 14);
    const wxRect location(24, 212, 60, 14);
    const wxRect duration(24, 248, 60, 14);
    struct Case
    {
        int mode;
        bool labels;
        bool movie;
    };
    for (const Case c : {Case{-1, false, false}, Case{0, true, false}, Case{2, true, true}, Case{-1, false, false}})
    {
        preview->SetMode(c.mode);
        const wxImage seen = Painted(preview);
        EXPECT_EQ(Marked(seen, time, Fill), c.labels) << "Time in mode " << c.mode;
        EXPECT_EQ(Marked(seen, location, Fill), c.labels) << "Location in mode " << c.mode;
        EXPECT_EQ(Marked(seen, duration, Fill), c.movie) << "Duration in mode " << c.mode;
    }
}

// The painted panel is kept while the size stays and painted anew at a new
// size.
TEST_F(LogPreview, PicturesAreKeptWhileTheSizeStays)
{
    auto* preview = new VornLogEditPreview(WxCtoC(Fill), WxCtoC(Outline));
    ASSERT_TRUE(preview->Create(0, 0, 180, 300, holder, -1));
    Painted(preview);
    const wxBitmap first = preview->GetPicture();
    preview->SetMode(VornLogEditPreview::MovieEntry);
    Painted(preview);
    EXPECT_TRUE(first.IsSameAs(preview->GetPicture())) << "a mode change keeps the panel's picture";
    preview->SetSize(160, 280);
    Painted(preview);
    EXPECT_FALSE(first.IsSameAs(preview->GetPicture()));
    EXPECT_EQ(preview->GetPicture().GetSize(), wxSize(160, 280));

    auto* details = new DetailsWidget(WxCtoC(Ink), WxCtoC(Ground), nullptr, &GlobalAssetManager);
    ASSERT_TRUE(details->Create(190, 0, 300, 200, holder, -1, nullptr, 0));
    Painted(details);
    const wxBitmap kept = details->GetPicture();
    Painted(details);
    EXPECT_TRUE(kept.IsSameAs(details->GetPicture()));
    details->SetSize(280, 190);
    EmbeddedArvelle::Pump(20);
    Painted(details);
    EXPECT_FALSE(kept.IsSameAs(details->GetPicture()));
    EXPECT_EQ(details->GetPicture().GetSize(), wxSize(280, 190));
}

// The edits sit at (20, 30) and (20, 80), read-only, 40 pixels narrower
// than the panel, the description 85 lower; at 30 x 60 both are 5 wide and
// the description 5 high. Tab goes from the title to the description.
TEST_F(LogPreview, DetailsLayOutTheirEditsAndTabInOrder)
{
    VornControlGroup group;
    auto* details = new DetailsWidget(WxCtoC(Ink), WxCtoC(Ground), &group, &GlobalAssetManager);
    ASSERT_TRUE(details->Create(0, 0, 400, 200, holder, -1, nullptr, 0));
    EmbeddedArvelle::Pump(20);
    VornEdit* title = details->GetTitleEdit();
    VornMultiEdit* description = details->GetDescriptionEdit();
    ASSERT_NE(title, nullptr);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(title->GetParent(), details);
    EXPECT_EQ(title->GetPosition(), wxPoint(20, 30));
    EXPECT_EQ(description->GetPosition(), wxPoint(20, 80));
    EXPECT_FALSE(title->IsEditable());
    EXPECT_FALSE(description->IsEditable());
    EXPECT_EQ(title->GetGroup(), &group);
    EXPECT_EQ(description->GetGroup(), &group);
    EXPECT_EQ(title->GetSize().x, 360);
    EXPECT_EQ(description->GetSize(), wxSize(360, 115));
    const int titleHeight = title->GetSize().y;

    details->SetSize(30, 60);
    EmbeddedArvelle::Pump(20);
    EXPECT_EQ(title->GetSize(), wxSize(5, titleHeight));
    EXPECT_EQ(description->GetSize(), wxSize(5, 5));

    details->SetSize(400, 200);
    EmbeddedArvelle::Pump(20);
    title->SetEditable(true);
    description->SetEditable(true);
    VornTabbingMachine* order = title->GetTabbingMachine();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(description->GetTabbingMachine(), order);
    frame->Raise();
    title->SetFocus();
    order->TabKeyPressed(title);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([description] { return wxWindow::FindFocus() == description; },
                                           EffectWaitMs));
}

// The panel's own picture: the top line and right edge in the foreground
// colour with a rounded corner, the headings above the edits and the
// bracket lines around them in the outline colour.
TEST_F(LogPreview, DetailsPaintHeadingsLinesAndBrackets)
{
    auto* details = new DetailsWidget(WxCtoC(Ink), WxCtoC(Ground), nullptr, &GlobalAssetManager);
    ASSERT_TRUE(details->Create(0, 0, 400, 200, holder, -1, nullptr, 0));
    EmbeddedArvelle::Pump(20);
    wxColour outline;
    GlobalAssetManager.GetColour("TextEditOutlineCol", outline);
    const int w = details->GetTitleEdit()->GetSize().x;
    const int th = details->GetTitleEdit()->GetSize().y;
    const int dh = details->GetDescriptionEdit()->GetSize().y;

    const wxImage seen = Painted(details);
    EXPECT_EQ(PixelOf(seen, 100, 0), Ink) << "top line";
    EXPECT_EQ(PixelOf(seen, 398, 100), Ink) << "right edge";
    EXPECT_EQ(PixelOf(seen, 399, 100), Ground);
    EXPECT_EQ(PixelOf(seen, 100, 100), Ground);
    for (const int y : {27, th + 33, 77, dh + 83})
        EXPECT_EQ(PixelOf(seen, 20 + w / 2, y), outline) << "bracket line at y " << y;
    EXPECT_EQ(PixelOf(seen, 20 + w / 2, 28), Ground);
    EXPECT_TRUE(Marked(seen, wxRect(20, 8, 40, 16), Ground)) << "the Title heading";
    EXPECT_TRUE(Marked(seen, wxRect(20, 58, 80, 16), Ground)) << "the Description heading";
}
