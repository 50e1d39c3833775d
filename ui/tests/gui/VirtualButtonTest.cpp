/*
 * Checks a button that has no window of its own: the size it takes from its skin, the image it
 * picks for its flags, and what becomes of its skin and registrations when it goes. MakeSkin gets
 * the states that have an image, so each test decides which fallbacks are open. Images are
 * compared by pointer or drawn into a memory bitmap, so no paint event is needed.
 */
#include "ControlTestSupport.h"

#include "VornUI/VirtualButton.h"
#include "VornUI/VornControlGroup.h"

#include <memory>

using namespace controltest;

namespace
{
class CountingHost : public wxWindow
{
public:
    explicit CountingHost(wxWindow* parent) : wxWindow(parent, wxID_ANY) {}
    void Refresh(bool erase, const wxRect* rect) override
    {
        // Counted before the base call; a windowless button can only get repainted by invalidating
        // its host.
        ++refreshes;
        wxWindow::Refresh(erase, rect);
    }
    int refreshes = 0;
};

using VirtualButtonTest = FrameTest;
} // namespace

TEST_F(VirtualButtonTest, TakesTheSkinSizeAndDrawsTheFallback)
{
    auto* host = new CountingHost(frame);
    auto skin = MakeSkin({2, 3});
    VirtualButton button;
    // The size 99 x 99 passed here loses to the size of the skin.
    EXPECT_TRUE(button.Create(skin.get(), false, 4, 5, 99, 99, 0, host, 7, nullptr));
    EXPECT_EQ(button.GetWidth(), SkinWidth);
    EXPECT_EQ(button.GetHeight(), SkinHeight);
    EXPECT_EQ(button.GetPosX(), 4);

    const wxBitmap* off = nullptr;
    const wxBitmap* on = nullptr;
    skin->GetImage(VORNIMAGE_OFF, off);
    skin->GetImage(VORNIMAGE_ON, on);
    EXPECT_EQ(button.GetCurrentImage(), off);

    // On and pressed: on_down -> on_mouse_over -> on.
    button.SetOn(true);
    button.SetMouseOver(true);
    button.SetMouseDownLeft(true);
    EXPECT_TRUE(button.GetButtonDown());
    EXPECT_EQ(button.GetCurrentImage(), on);
    // The state stays on_down although the picture shown is the one for on.
    EXPECT_EQ(button.GetImageState(), VORNIMAGE_ON_DOWN);
    EXPECT_GT(host->refreshes, 0);

    button.SetEnabled(false); // keeps the press
    EXPECT_TRUE(button.GetMouseDownLeft());
    EXPECT_EQ(button.GetImageState(), VORNIMAGE_DISABLED_ON);
}

TEST_F(VirtualButtonTest, StateWithoutImageOrFallbackDrawsNothing)
{
    // Only state 3 has an image, so the button, which starts off, has nothing to fall back on.
    auto skin = MakeSkin({3});
    VirtualButton button;
    button.Create(skin.get(), false, 0, 0, 0, nullptr, 1, nullptr);
    EXPECT_EQ(button.GetCurrentImage(), nullptr);
    button.Refresh(); // without a host: nothing

    wxBitmap target(SkinWidth, SkinHeight, 24);
    wxMemoryDC dc(target);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    button.OnDraw(&dc);
    wxColour pixel;
    dc.GetPixel(2, 2, &pixel);
    EXPECT_EQ(pixel, *wxWHITE);
    button.SetOn(true);
    button.OnDraw(&dc);
    dc.GetPixel(2, 2, &pixel);
    EXPECT_EQ(pixel, StateColour(3));
}

TEST_F(VirtualButtonTest, OwnedSkinGoesWithTheButtonAndGroupsForgetIt)
{
    VornControlGroup group;
    {
        VirtualButton button;
        button.Create(MakeFullSkin().release(), true, 0, 0, 0, nullptr, 3, &group);
        EXPECT_EQ(button.GetGroup(), &group);
        // A second entry beside id 3; both must be gone once the inner block destroys the button.
        group.Register(9u, &button);
    }
    EXPECT_TRUE(group.IsEmpty());
}
