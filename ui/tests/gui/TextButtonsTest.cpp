#include "ControlTestSupport.h"

#include "VornUI/VornControlGroup1ofN.h"
#include "VornUI/VornTextPushButton.h"
#include "VornUI/VornTextRadioButton.h"

#include <wx/image.h>

#include <memory>
#include <string>
#include <vector>

using namespace controltest;

namespace
{
const wxColour Ink(230, 20, 20);
const wxColour Glow(20, 20, 230);
const wxColour Paper(20, 200, 20);

wxFont CaptionFont()
{
    return wxFont(wxFontInfo(14).Bold().Family(wxFONTFAMILY_SWISS));
}

// Pixels close to the colour inside [x0, x1) x [0, height).
int CountNear(const wxImage& image, const wxColour& colour, int x0 = 0, int x1 = -1)
{
    if (x1 < 0)
        x1 = image.GetWidth();
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = x0; x < x1; ++x)
            if (std::abs(image.GetRed(x, y) - colour.Red()) < 40 &&
                std::abs(image.GetGreen(x, y) - colour.Green()) < 40 &&
                std::abs(image.GetBlue(x, y) - colour.Blue()) < 40)
                ++count;
    return count;
}

bool IsWhite(const wxImage& image, int x0, int x1)
{
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = x0; x < x1; ++x)
            if (image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 255 || image.GetBlue(x, y) != 255)
                return false;
    return true;
}

using TextButtonsTest = FrameTest;
} // namespace

TEST_F(TextButtonsTest, TextOnlyPushButtonShowsCaptionAndHighlightsOnHover)
{
    Recording<VornControlGroup> group;
    // The caption offset is the window position: made at (0, 0), moved later.
    auto* button = new VornTextPushButton("Output", 0, 0, CaptionFont(), Ink, Paper, Glow, 90, 24,
                                          frame, 7, &group, 0);
    button->SetPosition(10, 10);
    EXPECT_EQ(button->GetWidth(), 90);
    EXPECT_EQ(button->GetBgColour(), Paper);

    const wxImage rest = Painted(button, 90, 24);
    EXPECT_GT(CountNear(rest, Paper), 90 * 24 / 2);
    EXPECT_GT(CountNear(rest, Ink), 10);
    EXPECT_EQ(CountNear(rest, Glow), 0);

    Enter(button);
    const wxImage hovered = Painted(button, 90, 24);
    EXPECT_EQ(CountNear(hovered, Ink), 0);
    EXPECT_GT(CountNear(hovered, Glow), 10);

    // The right button reports a press but the look stays the hovered one.
    SendMouse(button, wxEVT_RIGHT_DOWN);
    EXPECT_EQ(Painted(button, 90, 24).GetData()[0], hovered.GetData()[0]);
    EXPECT_EQ(CountNear(Painted(button, 90, 24), Glow), CountNear(hovered, Glow));
    SendMouse(button, wxEVT_RIGHT_UP);
    EXPECT_EQ(group.Words(), (std::vector<std::string>{"selected", "unselected"}));
    EXPECT_EQ(group.reports[0].id, 7u);

    // A release after the pointer left reports nothing more.
    Press(button);
    Leave(button);
    Release(button);
    EXPECT_EQ(group.Words(), (std::vector<std::string>{"selected", "unselected", "selected"}));

    button->SetText("");
    EXPECT_EQ(CountNear(Painted(button, 90, 24), Ink), 0);
}

TEST_F(TextButtonsTest, SkinnedPushButtonShowsOffHoverAndPressedImagesOnly)
{
    auto skin = MakeFullSkin();
    auto* button = new VornTextPushButton(skin.get(), 2, 0, "Go", 5, 5, CaptionFont(), Ink, Paper,
                                          Glow, frame, wxID_ANY, nullptr, 0);
    // Gone before its local skin, so no later paint reads a freed cache.
    const std::unique_ptr<VornTextPushButton> ownsButton(button);
    EXPECT_EQ(button->GetWidth(), SkinWidth);
    EXPECT_EQ(button->GetHeight(), SkinHeight);
    EXPECT_EQ(DrawnState(button, SkinWidth - 1, SkinHeight - 1), 2);
    Enter(button);
    EXPECT_EQ(DrawnState(button, SkinWidth - 1, SkinHeight - 1), 5);
    Press(button);
    EXPECT_EQ(DrawnState(button, SkinWidth - 1, SkinHeight - 1), 9);
    // Right-button presses and the enabled flag never change the image.
    Release(button);
    SendMouse(button, wxEVT_RIGHT_DOWN);
    EXPECT_EQ(DrawnState(button, SkinWidth - 1, SkinHeight - 1), 5);
    SendMouse(button, wxEVT_RIGHT_UP);

    // A skin with the off image only: every state falls back to it.
    auto offOnly = MakeSkin({2});
    button->SetImageCache(offOnly.get());
    Press(button);
    EXPECT_EQ(DrawnState(button, SkinWidth - 1, SkinHeight - 1), 2);
    Release(button);
    button->SetImageCache(nullptr);
    EXPECT_EQ(button->GetWidth(), SkinWidth);
}

TEST_F(TextButtonsTest, TextPushButtonRefusesNegativeSizes)
{
    auto* button = new VornTextPushButton("x", 0, 0, CaptionFont(), Ink, Paper, Glow, -5, -1, frame,
                                          wxID_ANY, nullptr, 0);
    EXPECT_LE(button->GetWidth(), 1);
    EXPECT_LE(button->GetHeight(), 1);
    Painted(button, 4, 4); // paints without failing
}

TEST_F(TextButtonsTest, RadioButtonComposesImageAndCaptionsAndSelectsOneOfN)
{
    auto skin = MakeFullSkin();
    Recording<VornControlGroup1ofN> group;
    auto* first = new VornTextRadioButton("AB", 1, -2, CaptionFont(), Ink, Paper, Glow, skin.get(), 0,
                                          0, frame, 1, &group, 0);
    auto* second = new VornTextRadioButton("CD", 1, -2, CaptionFont(), Ink, Paper, Glow, skin.get(),
                                           0, 20, frame, 2, &group, 0);
    // Gone before its local skin, so no later paint reads a freed cache.
    const std::unique_ptr<VornTextRadioButton> ownsFirst(first);
    const std::unique_ptr<VornTextRadioButton> ownsSecond(second);
    ASSERT_NE(first->GetComposition(), nullptr);
    EXPECT_EQ(first->GetComposition()->GetWidth(), SkinWidth);

    const wxImage off = Painted(first, SkinWidth, SkinHeight);
    EXPECT_GT(CountNear(off, StateColour(2)), 20);
    EXPECT_GT(CountNear(off, Ink), 3);

    Click(first);
    EXPECT_TRUE(first->GetOn());
    EXPECT_EQ(group.GetSelected(), 1);
    Leave(first);
    const wxImage on = Painted(first, SkinWidth, SkinHeight);
    EXPECT_GT(CountNear(on, StateColour(3)), 20);
    EXPECT_EQ(CountNear(on, Ink), 0);
    EXPECT_GT(CountNear(on, Glow), 3);

    Click(second);
    EXPECT_TRUE(second->GetOn());
    EXPECT_FALSE(first->GetOn());
    EXPECT_EQ(group.Words(), (std::vector<std::string>{"selected", "selected"}));

    // Toggle mode lets the selected button go again.
    second->SetToggle(true);
    Click(second);
    EXPECT_FALSE(second->GetOn());
    EXPECT_EQ(group.Words().back(), "unselected");
}

TEST_F(TextButtonsTest, RadioButtonCaptionEditing)
{
    auto skin = MakeFullSkin();
    Recording<VornControlGroup1ofN> group;
    auto* button = new VornTextRadioButton("AB", 1, -2, CaptionFont(), Ink, Paper, skin.get(), 0, 0,
                                           frame, 1, &group, 0);
    // Gone before its local skin, so no later paint reads a freed cache.
    const std::unique_ptr<VornTextRadioButton> ownsButton(button);
    const int before = CountNear(Painted(button, SkinWidth, SkinHeight), Ink);

    // A second caption on a one-caption button is kept but not drawn.
    button->SetText2("ZZ");
    std::string text;
    button->GetText2(text);
    EXPECT_EQ(text, "ZZ");
    EXPECT_EQ(CountNear(Painted(button, SkinWidth, SkinHeight), Ink), before);

    button->SetText("");
    button->GetText(text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(CountNear(Painted(button, SkinWidth, SkinHeight), Ink), 0);

    // The colour change shows in the next picture.
    button->SetText("AB");
    button->SetFgCol(Glow);
    EXPECT_GT(CountNear(Painted(button, SkinWidth, SkinHeight), Glow), 3);

    // Two captions: the second is drawn in the right half.
    auto* two = new VornTextRadioButton("", 0, -2, "W", 12, -2, CaptionFont(), Ink, Paper, skin.get(),
                                        0, 30, frame, 2, &group, 0);
    const std::unique_ptr<VornTextRadioButton> ownsTwo(two);
    const wxImage both = Painted(two, SkinWidth, SkinHeight);
    EXPECT_EQ(CountNear(both, Ink, 0, 11), 0);
    EXPECT_GT(CountNear(both, Ink, 12, SkinWidth), 3);
}

TEST_F(TextButtonsTest, RadioButtonWithoutPictureOrWithLongTextPaintsSafely)
{
    Recording<VornControlGroup1ofN> group;
    // No cache, unsized: no picture and nothing painted.
    auto* bare = new VornTextRadioButton("AB", 0, 0, CaptionFont(), Ink, Paper, nullptr, 0, 0, frame,
                                         1, &group, 0);
    EXPECT_EQ(bare->GetComposition(), nullptr);
    EXPECT_TRUE(IsWhite(Painted(bare, 40, 20), 0, 40));

    // Zero and negative sizes give no picture either.
    auto skin = MakeFullSkin();
    for (const auto& size : std::vector<std::pair<int, int>>{{0, 10}, {10, 0}, {-4, 12}, {12, -4}})
    {
        auto* sized = new VornTextRadioButton("AB", 0, 0, CaptionFont(), Ink, Paper, skin.get(), 0, 0,
                                              size.first, size.second, frame, 2, &group, 0);
        EXPECT_EQ(sized->GetComposition(), nullptr) << size.first << " x " << size.second;
        EXPECT_TRUE(IsWhite(Painted(sized, 30, 20), 0, 30));
        sized->Destroy();
    }

    // A caption longer than the picture is clipped at its edge.
    auto* clipped = new VornTextRadioButton("WWWWWWWWWW", 0, -2, CaptionFont(), Ink, Paper, skin.get(),
                                            0, 0, 30, 12, frame, 3, &group, 0);
    // Gone before its local skin, so no later paint reads a freed cache.
    const std::unique_ptr<VornTextRadioButton> ownsClipped(clipped);
    ASSERT_NE(clipped->GetComposition(), nullptr);
    EXPECT_EQ(clipped->GetWidth(), 30);
    const wxImage image = Painted(clipped, 80, 12);
    EXPECT_GT(CountNear(image, Ink, 0, 30), 3);
    EXPECT_TRUE(IsWhite(image, 30, 80));
}
