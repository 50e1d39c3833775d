// The shipped skins of the planet wizard and the terrain dialogs: each loads
// without a warning with the states its control uses, fits where the wizard
// or the dialog places it, stands on the ground it is placed on and shows
// drawn art that changes with its state.
#include "ShippedSkinsTest.h"
#include "VornUI/VornListBoxInfo.h"
#include "VornUI/VornwxBitmapCache.h"
#include "VornUI/VornwxImageCache.h"

#include <gmock/gmock.h>
#include <wx/dcmemory.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace
{
const std::vector<int> AllStates = {2, 3, 4, 5, 6, 7, 8, 9};
const std::vector<int> PushStates = {2, 5, 7, 9};
const std::vector<VORNIMAGETYPE> PushLooks = {VORNIMAGE_OFF, VORNIMAGE_OFF_MOUSE_OVER, VORNIMAGE_OFF_DOWN,
                                              VORNIMAGE_DISABLED_OFF};
const std::vector<VORNIMAGETYPE> ToggleLooks = {VORNIMAGE_OFF,          VORNIMAGE_OFF_MOUSE_OVER, VORNIMAGE_OFF_DOWN,
                                                VORNIMAGE_ON,           VORNIMAGE_ON_MOUSE_OVER,  VORNIMAGE_ON_DOWN,
                                                VORNIMAGE_DISABLED_OFF, VORNIMAGE_DISABLED_ON};

// An entry strip of the wizard and the gaps its layout leaves.
constexpr int EntryWidth = 300;
constexpr int EntryHeight = 25;
constexpr int EntryGap = 10;
constexpr int ConnectorWidth = 20;
// The wizard's frames: 40 x 40 behind each group dice; the readouts are
// 62 x 18 and the zoom buttons stand on the readouts' row.
constexpr int DiceFrame = 40;
constexpr int ReadoutHeight = 18;

class PlanetWizardSkinsTest : public ShippedSkinsTest
{
protected:
    static int Colours(const wxImage& image)
    {
        std::set<std::tuple<int, int, int>> seen;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                seen.emplace(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
        return static_cast<int>(seen.size());
    }

    bool Differ(const char* name, VORNIMAGETYPE one, VORNIMAGETYPE other)
    {
        return Bytes(Look(name, one)) != Bytes(Look(name, other));
    }

    // Every look shows the ground at its four corners, is drawn art rather
    // than a flat block, and the pointer, a press and disabling each change
    // the resting look.
    void ExpectButtonOn(const char* name, const std::vector<VORNIMAGETYPE>& looks, const wxColour& ground)
    {
        SCOPED_TRACE(name);
        for (const VORNIMAGETYPE look : looks)
        {
            const wxImage& picture = Look(name, look);
            ASSERT_TRUE(picture.IsOk());
            const int right = picture.GetWidth() - 1;
            const int bottom = picture.GetHeight() - 1;
            for (const wxPoint corner : {wxPoint(0, 0), wxPoint(right, 0), wxPoint(0, bottom), wxPoint(right, bottom)})
                EXPECT_EQ(At(picture, corner.x, corner.y), ground)
                    << "state " << look << " at " << corner.x << "," << corner.y;
            EXPECT_GE(Colours(picture), 12) << "state " << look;
        }
        EXPECT_TRUE(Differ(name, VORNIMAGE_OFF, VORNIMAGE_OFF_MOUSE_OVER));
        EXPECT_TRUE(Differ(name, VORNIMAGE_OFF, VORNIMAGE_OFF_DOWN));
        EXPECT_TRUE(Differ(name, VORNIMAGE_OFF, VORNIMAGE_DISABLED_OFF));
    }

    // The dark pips on the die's face: blobs of dark pixels, counted by
    // flood fill.
    int Pips(const char* name)
    {
        const wxImage& picture = Look(name, VORNIMAGE_OFF);
        const int w = picture.GetWidth();
        const int h = picture.GetHeight();
        // Near black and neutral: not the die's warm rim, not the slate's
        // cool shadow.
        const auto dark = [&](int x, int y) {
            const int warmth = picture.GetRed(x, y) - picture.GetBlue(x, y);
            return picture.GetRed(x, y) < 70 && warmth >= -1 && warmth < 12;
        };
        std::vector<bool> seen(static_cast<size_t>(w) * h, false);
        int blobs = 0;
        for (int y = h / 6; y < h - h / 6; ++y)
            for (int x = w / 6; x < w - w / 6; ++x)
            {
                if (seen[static_cast<size_t>(y) * w + x] || !dark(x, y))
                    continue;
                ++blobs;
                std::vector<wxPoint> stack = {wxPoint(x, y)};
                seen[static_cast<size_t>(y) * w + x] = true;
                while (!stack.empty())
                {
                    const wxPoint p = stack.back();
                    stack.pop_back();
                    for (const wxPoint step : {wxPoint(1, 0), wxPoint(-1, 0), wxPoint(0, 1), wxPoint(0, -1)})
                    {
                        const wxPoint q = p + step;
                        if (q.x < w / 6 || q.y < h / 6 || q.x >= w - w / 6 || q.y >= h - h / 6)
                            continue;
                        const size_t at = static_cast<size_t>(q.y) * w + q.x;
                        if (!seen[at] && dark(q.x, q.y))
                        {
                            seen[at] = true;
                            stack.push_back(q);
                        }
                    }
                }
            }
        return blobs;
    }
};

TEST_F(PlanetWizardSkinsTest, WizardButtonsStandOnTheSlateAtTheirSizes)
{
    const wxColour slate = Colour("planetwizard_background");
    const struct
    {
        const char* name;
        wxSize size;
    } buttons[] = {{"planetwiz_sixdice_states.sts", wxSize(30, 30)},   {"planetwiz_twodice_states.sts", wxSize(21, 21)},
                   {"planetwiz_preview_plus.sts", wxSize(18, 18)},     {"planetwiz_preview_minus.sts", wxSize(18, 18)},
                   {"planetwiz_applybtn_states.sts", wxSize(90, 28)}, {"planetwiz_canbtn_states.sts", wxSize(90, 28)}};
    for (const auto& button : buttons)
    {
        EXPECT_EQ(ButtonSize(button.name, PushStates), button.size) << button.name;
        ExpectButtonOn(button.name, PushLooks, slate);
    }
    // The group dice sit inside their 40 x 40 frame with room for its line;
    // the zoom buttons are no taller than the readouts beside them.
    const wxSize six = ButtonSize("planetwiz_sixdice_states.sts", PushStates);
    EXPECT_LE(six.x + 6, DiceFrame);
    EXPECT_LE(six.y + 6, DiceFrame);
    EXPECT_LE(ButtonSize("planetwiz_preview_plus.sts", PushStates).y, ReadoutHeight);
    // Plus and minus, apply and cancel are told apart at a glance.
    EXPECT_NE(Bytes(Look("planetwiz_preview_plus.sts", VORNIMAGE_OFF)),
              Bytes(Look("planetwiz_preview_minus.sts", VORNIMAGE_OFF)));
    EXPECT_NE(Bytes(Look("planetwiz_applybtn_states.sts", VORNIMAGE_OFF)),
              Bytes(Look("planetwiz_canbtn_states.sts", VORNIMAGE_OFF)));
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(PlanetWizardSkinsTest, DiceShowSixAndTwoPips)
{
    EXPECT_EQ(Pips("planetwiz_sixdice_states.sts"), 6);
    EXPECT_EQ(Pips("planetwiz_twodice_states.sts"), 2);
}

TEST_F(PlanetWizardSkinsTest, EntryPiecesFitTheStripAroundItsLongestName)
{
    const wxColour slate = Colour("planetwizard_background");
    const wxSize eye = ButtonSize("planetwiz_visible_eye.sts", AllStates);
    ExpectButtonOn("planetwiz_visible_eye.sts", ToggleLooks, slate);
    EXPECT_TRUE(Differ("planetwiz_visible_eye.sts", VORNIMAGE_ON, VORNIMAGE_OFF));
    EXPECT_TRUE(Differ("planetwiz_visible_eye.sts", VORNIMAGE_ON, VORNIMAGE_ON_MOUSE_OVER));
    EXPECT_TRUE(Differ("planetwiz_visible_eye.sts", VORNIMAGE_ON, VORNIMAGE_DISABLED_ON));
    const wxSize dice = ButtonSize("planetwiz_twodice_states.sts", PushStates);

    VornListBoxInfo list;
    ASSERT_TRUE(shipped.LoadListBoxCached("planetwiz_listbox.lbs", list));
    ASSERT_NE(list.imageCache, nullptr);
    EXPECT_THAT(States(*list.imageCache), ElementsAreArray({3, 4}));
    const wxSize face(list.imageCache->GetWidth(), list.imageCache->GetHeight());
    const auto listLook = [&](VORNIMAGETYPE look) {
        WallpaperImageInfo<wxBitmap> info;
        EXPECT_TRUE(list.imageCache->GetImageInfo(look, info));
        return info.bitmap->GetSubBitmap(wxRect(info.x, info.y, info.width, info.height)).ConvertToImage();
    };
    const wxImage rest = listLook(VORNIMAGE_ON);
    const wxImage hovered = listLook(VORNIMAGE_ON_MOUSE_OVER);
    for (const wxImage& picture : {rest, hovered})
    {
        EXPECT_EQ(At(picture, 0, 0), slate);
        EXPECT_GE(Colours(picture), 12);
    }
    EXPECT_NE(Bytes(rest), Bytes(hovered));
    EXPECT_GE(list.textX, 0);
    EXPECT_LE(list.textX + list.textWidth, face.x);
    EXPECT_LE(list.textY + list.textHeight, face.y);
    EXPECT_EQ(list.textColour, Colour("planetwizard_lightgrey"));
    EXPECT_EQ(list.dropBackgroundColour, slate);
    EXPECT_GT(list.maxDropHeight, 4 * face.y);
    EXPECT_NE(list.selDot, nullptr);

    for (const wxSize& piece : {eye, dice, face})
        EXPECT_LE(piece.y, EntryHeight);
    // Laid out as the entry lays itself out: the list 10 before the dice
    // at the right edge, the connector 10 before the list, the name 10
    // after the eye. The longest name must end before the connector.
    const int listX = EntryWidth - dice.x - EntryGap - face.x;
    const int connectorX = listX - EntryGap - ConnectorWidth;
    wxFont font;
    ASSERT_TRUE(shipped.GetFont("mui_textedit_field_name", font));
    wxBitmap scratch(8, 8);
    wxMemoryDC dc(scratch);
    dc.SetFont(font);
    for (const char* name : {"Sun", "Starfield", "Sky", "Water", "Land Material", "Land Texture", "Ring", "Moon 3"})
        EXPECT_LT(eye.x + EntryGap + dc.GetTextExtent(name).x, connectorX) << name;
    // "Current" and "None" show whole in the list's text area.
    wxFont listFont;
    ASSERT_TRUE(shipped.GetFont("mui_listbox_text", listFont));
    dc.SetFont(listFont);
    EXPECT_LE(dc.GetTextExtent("Current").x, list.textWidth - 4);
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(PlanetWizardSkinsTest, TerrainDialogButtonsTakeTheOkButtonsPlace)
{
    const wxSize ok = ButtonSize("mui_dialog_ok_states.sts", PushStates);
    const wxColour ground = Colour("mui_editor_bg");
    for (const char* name : {"mui_dialog_export_states.sts", "mui_dialog_import_states.sts"})
    {
        EXPECT_EQ(ButtonSize(name, PushStates), ok) << name;
        ExpectButtonOn(name, PushLooks, ground);
        EXPECT_NE(Bytes(Look(name, VORNIMAGE_OFF)), Bytes(Look("mui_dialog_ok_states.sts", VORNIMAGE_OFF))) << name;
    }
    EXPECT_NE(Bytes(Look("mui_dialog_export_states.sts", VORNIMAGE_OFF)),
              Bytes(Look("mui_dialog_import_states.sts", VORNIMAGE_OFF)));
    const wxImage* icon = nullptr;
    ASSERT_TRUE(shipped.LoadImageCached("mui_icon_terrianexp.sts", icon));
    EXPECT_EQ(icon->GetSize(), wxSize(24, 24));
    EXPECT_GE(Colours(*icon), 12);
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(PlanetWizardSkinsTest, WizardToolTipsAreTranslated)
{
    // The table's own text wins: a key it holds cannot be set again.
    for (const char* key : {"Zoom In", "Zoom Out", "Save Changes", "Cancel Changes"})
        EXPECT_FALSE(shipped.SetMessage(key, "(untranslated)")) << key;
}
} // namespace
