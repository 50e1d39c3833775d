#include "ControlTestSupport.h"

#include "VornUI/ButtonImageState.h"
#include "VornUI/VornButton.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace controltest;

namespace
{
class VornButtonTest : public FrameTest
{
protected:
    // A fresh button brought into the image state through the mouse and the
    // on and enabled flags, as a user would.
    VornButton* ButtonIn(int state, const VornwxBitmapCache* skin)
    {
        auto* button = new VornButton(skin, 0, 0, frame, wxID_ANY, nullptr, 0);
        const bool on = state == 3 || state == 4 || state == 6 || state == 8;
        button->SetOn(on);
        if (state == 4 || state == 5 || state == 8 || state == 9)
            Enter(button);
        if (state == 8 || state == 9)
            Press(button);
        if (state == 6 || state == 7)
        {
            Enter(button);
            Press(button); // disabled wins over everything
            button->SetEnabled(false);
        }
        return button;
    }
};

// Which state's image a skin holding `present` shows for `state`, written
// out as the chains rather than through the code under test.
int Expected(int state, const std::set<int>& present)
{
    static const std::vector<std::vector<int>> chains = {
        {}, {}, {2}, {3}, {4, 3}, {5, 2}, {6, 3}, {7, 2}, {8, 4, 3}, {9, 5, 2}};
    for (const int candidate : chains[state])
        if (present.count(candidate) != 0)
            return candidate;
    return 0;
}
} // namespace

TEST_F(VornButtonTest, EveryStateShowsItsImageOrTheFallback)
{
    const std::vector<std::set<int>> skins = {
        {2, 3, 4, 5, 6, 7, 8, 9}, {2, 3}, {2, 3, 4, 5}, {3}, {2}, {}, {8, 9, 6, 7}};
    for (const std::set<int>& present : skins)
    {
        auto skin = MakeSkin(std::vector<int>(present.begin(), present.end()));
        for (int state = 2; state <= 9; ++state)
        {
            VornButton* button = ButtonIn(state, skin.get());
            EXPECT_EQ(DrawnState(button), Expected(state, present))
                << "state " << state << " with " << present.size() << " images";
            EXPECT_EQ(button->GetImageState(), state);
            button->Destroy();
        }
    }
}

TEST_F(VornButtonTest, RightButtonAlsoShowsTheDownImageAndSetsButtonDown)
{
    auto skin = MakeFullSkin();
    auto* button = new VornButton(skin.get(), 0, 0, frame, wxID_ANY, nullptr, 0);
    // Gone before its local skin, so no later paint reads a freed cache.
    const std::unique_ptr<VornButton> ownsButton(button);
    SendMouse(button, wxEVT_RIGHT_DOWN);
    EXPECT_TRUE(button->GetButtonDown());
    EXPECT_EQ(DrawnState(button), 9);
    SendMouse(button, wxEVT_RIGHT_UP);
    EXPECT_FALSE(button->GetButtonDown());
    EXPECT_EQ(DrawnState(button), 5);
    Leave(button);
    EXPECT_EQ(DrawnState(button), 2);
}

TEST_F(VornButtonTest, DisabledOffShowsItsImageWhateverTheMouseDoes)
{
    auto skin = MakeFullSkin();
    auto* button = new VornButton(skin.get(), 0, 0, frame, wxID_ANY, nullptr, 0);
    // Gone before its local skin, so no later paint reads a freed cache.
    const std::unique_ptr<VornButton> ownsButton(button);
    button->SetEnabled(false);
    Enter(button);
    Press(button);
    EXPECT_EQ(DrawnState(button), 7);
}

TEST_F(VornButtonTest, SizeComesFromTheSkinExceptInTheSizedConstructor)
{
    auto skin = MakeFullSkin();
    auto* fromSkin = new VornButton(skin.get(), 0, 0, frame, wxID_ANY, nullptr, 0);
    EXPECT_EQ(fromSkin->GetSize(), wxSize(SkinWidth, SkinHeight));
    auto* sized = new VornButton(skin.get(), 0, 0, 50, 40, frame, wxID_ANY, nullptr, 0);
    EXPECT_EQ(sized->GetSize(), wxSize(50, 40));
    auto* created = new VornButton;
    // Gone before its local skin, so no later paint reads a freed cache.
    const std::unique_ptr<VornButton> ownsFromSkin(fromSkin);
    const std::unique_ptr<VornButton> ownsSized(sized);
    const std::unique_ptr<VornButton> ownsCreated(created);
    EXPECT_TRUE(created->Create(skin.get(), 3, 4, 50, 40, frame, wxID_ANY, nullptr, 0));
    EXPECT_EQ(created->GetSize(), wxSize(SkinWidth, SkinHeight));
    EXPECT_EQ(created->GetPosition(), wxPoint(3, 4));
}

TEST_F(VornButtonTest, SetOnMarksDirtyOnlyOnAChange)
{
    auto skin = MakeFullSkin();
    auto* button = new VornButton(skin.get(), 0, 0, frame, wxID_ANY, nullptr, 0);
    // Gone before its local skin, so no later paint reads a freed cache.
    const std::unique_ptr<VornButton> ownsButton(button);
    EXPECT_EQ(DrawnState(button), 2);
    button->SetOn(true);
    EXPECT_TRUE(button->IsDirty());
    EXPECT_EQ(DrawnState(button), 3);
    EXPECT_FALSE(button->IsDirty());
    button->SetOn(true);
    EXPECT_FALSE(button->IsDirty());
}

TEST_F(VornButtonTest, WithoutASkinNothingIsPainted)
{
    auto skin = MakeFullSkin();
    auto* button = new VornButton(skin.get(), 0, 0, frame, wxID_ANY, nullptr, 0);
    // Gone before its local skin, so no later paint reads a freed cache.
    const std::unique_ptr<VornButton> ownsButton(button);
    EXPECT_EQ(DrawnState(button), 2);
    button->SetImageCache(nullptr);
    EXPECT_EQ(DrawnState(button), 0);
    button->SetImageCache(skin.get());
    EXPECT_EQ(DrawnState(button), 2);
}

TEST_F(VornButtonTest, SkinsPackedIntoAnAtlasDrawTheirPlace)
{
    // Two states side by side in one bitmap, given to the cache as places.
    wxBitmap atlas(2 * SkinWidth, SkinHeight, 24);
    {
        wxMemoryDC dc(atlas);
        dc.SetBrush(wxBrush(StateColour(2)));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(0, 0, SkinWidth, SkinHeight);
        dc.SetBrush(wxBrush(StateColour(3)));
        dc.DrawRectangle(SkinWidth, 0, SkinWidth, SkinHeight);
    }
    std::vector<WallpaperImageInfo<wxBitmap>> places(VORNIMAGE_STATE_COUNT);
    places[2] = {0, 0, SkinWidth, SkinHeight, &atlas};
    places[3] = {SkinWidth, 0, SkinWidth, SkinHeight, &atlas};
    VornwxBitmapCache skin;
    ASSERT_TRUE(skin.SetImageInfos(places));

    // Gone before its local skin, so no later paint reads a freed cache.
    const auto button = std::make_unique<VornButton>(&skin, 0, 0, frame, wxID_ANY, nullptr, 0);
    EXPECT_EQ(button->GetSize(), wxSize(SkinWidth, SkinHeight));
    EXPECT_EQ(DrawnState(button.get()), 2);
    button->SetOn(true);
    Enter(button.get());
    Press(button.get()); // on_down -> on_mouse_over -> on
    EXPECT_EQ(DrawnState(button.get()), 3);
}
