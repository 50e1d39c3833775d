/*
 * Builds the colour dialog from either the window constructor or Create; both end in BuildPicker,
 * which loads the skins, makes the child panel and seeds it with the stored colour. That stored
 * colour is what callers read: SetColour pushes it into the panel and redraws the swatch, and OnOk
 * pulls the panel's choice back. A build that fails leaves the picker null, and the methods that
 * use it test for that.
 */
#include "materialeditors/VornMUIColourPicker.h"

#include "services/GlobalAssets.h"

#include "VornUI/AssetManager.h"
#include "VornUI/ColourPicker.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/RasterConvert.h"

#include <wx/image.h>

#include <array>

namespace
{
constexpr char Title[] = "Color Picker";
constexpr char IconName[] = "mui_icon_gradient.sts";
constexpr std::array<const char*, 6> EditSkins = {
    "mui_colourpick_r_edit.sts", "mui_colourpick_g_edit.sts", "mui_colourpick_b_edit.sts",
    "mui_colourpick_h_edit.sts", "mui_colourpick_s_edit.sts", "mui_colourpick_v_edit.sts"};
constexpr char ScrollTop[] = "mui_colour_scrolltop_states.sts";
constexpr char ScrollBottom[] = "mui_colour_scrollbot_states.sts";
const Color PickerForeground(125, 125, 125);
const Color PickerBackground(64, 64, 64);
constexpr int SwatchSize = 24;
constexpr int SwatchCentre = 12;
// The disc is drawn over the ring and is one pixel smaller, so a one-pixel outline stays visible.
// The ring reaches 12 + 9 = 21, inside the 24-pixel image.
constexpr int RingRadius = 9;
constexpr int DiscRadius = 8;

// Stops at the first asset that cannot be had.
bool LoadPickerSkins(ColourPicker::RESOURCES& res)
{
    for (size_t i = 0; i < EditSkins.size(); ++i)
        if (!GlobalAssetManager.LoadEditWidgetCached(EditSkins[i], res.edits[i].backing, res.edits[i].info))
            return false;
    res.upImages = SkinImages(ScrollTop);
    // The bottom images are not asked for once the top ones have failed, so testing downImages
    // alone covers both.
    res.downImages = res.upImages != nullptr ? SkinImages(ScrollBottom) : nullptr;
    return res.downImages != nullptr;
}
} // namespace

VornMUIColourPicker::VornMUIColourPicker() = default;

VornMUIColourPicker::VornMUIColourPicker(wxWindow* parent, int id, const wxPoint& position)
    : VornMUIBaseDialogEdit(parent, id, Title, IconName, position, wxSize(Width, Height))
{
    BuildPicker();
}

VornMUIColourPicker::~VornMUIColourPicker() = default;

bool VornMUIColourPicker::Create(wxWindow* parent, int id, const wxPoint& position)
{
    const bool base = VornMUIBaseDialogEdit::Create(parent, id, Title, IconName, position, wxSize(Width, Height));
    return base && BuildPicker();
}

bool VornMUIColourPicker::BuildPicker()
{
    ColourPicker::RESOURCES res;
    if (!LoadPickerSkins(res))
        return false;
    auto made = std::make_unique<ColourPicker>();
    if (!made->Create(res, 10, 65, 330, 170, this, PickerId, nullptr, 0))
        return false;
    // Released only after Create has succeeded; until then a failed panel is deleted by the
    // unique_ptr, and from here on the window tree owns it.
    picker = made.release();
    picker->SetFgColour(PickerForeground);
    picker->SetBgColour(PickerBackground);
    picker->SetColourRGB(colour);
    picker->SetInitialRGB(colour);
    return true;
}

void VornMUIColourPicker::SetColour(const Color& newColour)
{
    colour = newColour;
    if (picker != nullptr)
    {
        picker->SetColourRGB(colour);
        picker->SetInitialRGB(colour);
    }
    DrawSwatch();
}

void VornMUIColourPicker::DrawSwatch()
{
    wxImage image(SwatchSize, SwatchSize);
    // The order matters: the background fills the square, the ring goes over it and the disc
    // covers the ring's middle.
    Clear(*CreateFilter(image), WxCtoCA(GetBackgroundColour()));
    DrawCircle(*AntiAlias(CreateFilter(image)), SwatchCentre, SwatchCentre, RingRadius,
               WxCtoCA(GetForegroundColour()), true);
    DrawCircle(*AntiAlias(CreateFilter(image)), SwatchCentre, SwatchCentre, DiscRadius, CtoCA(colour), true);
    // The icon is pointed at the new swatch before the old one goes.
    auto made = std::make_unique<wxBitmap>(image);
    SetIconImage(made.get());
    swatch = std::move(made);
    Refresh(false);
}

void VornMUIColourPicker::OnOk()
{
    if (picker != nullptr)
        colour = picker->GetColourRGB();
}
