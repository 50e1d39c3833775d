/*
 * Shows a colour picker on the left and, on the right, a gradient control that edits the page's
 * own gradient. When the control asks for a key's colour, its override opens a modal dialog with a
 * second picker and writes the result back through a reference. The gradient is filled before the
 * control is bound to it and must outlive that control. ShowDemoStates sets the picker directly
 * but selects a key by sending mouse events to the key editor.
 */
#include "ColourPage.h"

#include "VornUI/AssetManager.h"
#include "VornUI/ColourControl.h"
#include "VornUI/ColourPicker.h"
#include "VornUI/GradientControl.h"
#include "VornUI/GradientHintRange.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <array>

namespace
{
const wxColour ColourBackground(58, 61, 66);
// The same grey as ColourBackground, with components from 0 to 1: 58 / 255 is about 0.227. Change
// both together, or the controls stand out from the page behind them.
const Color PanelColour(58 / 255.0, 61 / 255.0, 66 / 255.0);
const Color LineColour(150 / 255.0, 154 / 255.0, 160 / 255.0);
constexpr int PickerX = 24;
constexpr int GradientX = 420;
constexpr int ColourTop = 44;

// Rank 40 places the tab after pages of lower rank; "colour" is the name the page is looked up by.
const GalleryPageRegistration ColourPageRegistration(40, "colour", "Colour",
                                                 [](wxWindow* parent, AssetManager* assets) {
                                                     return new ColourPage(parent, assets);
                                                 });

// The picker's skins from the asset manager; what is missing stays null
// and the parts draw without it.
ColourPicker::RESOURCES PickerSkins(AssetManager* assets)
{
    ColourPicker::RESOURCES res;
    if (assets == nullptr)
        return res;
    // The order matters: the position in this list is the index into res.edits, so the r, g, b, h,
    // s and v skins land in slots 0 to 5.
    const std::array<const char*, 6> edits = {"mui_colourpick_r_edit.sts", "mui_colourpick_g_edit.sts",
                                              "mui_colourpick_b_edit.sts", "mui_colourpick_h_edit.sts",
                                              "mui_colourpick_s_edit.sts", "mui_colourpick_v_edit.sts"};
    for (std::size_t i = 0; i < edits.size(); ++i)
        assets->LoadEditWidgetCached(edits[i], res.edits[i].backing, res.edits[i].info);
    assets->LoadImagesCached("mui_colour_scrolltop_states.sts", res.upImages);
    assets->LoadImagesCached("mui_colour_scrollbot_states.sts", res.downImages);
    return res;
}

ColourPicker* MakePicker(wxWindow* parent, AssetManager* assets, int x, int y)
{
    // Made in two steps: the object first, then its window through Create, which receives the
    // parent. The null argument means no group hears from this picker. The width of 330 fits both
    // uses: on the page it ends at 24 + 330 = 354, short of GradientX, and in the dialog at 340 of
    // 350.
    auto* picker = new ColourPicker();
    ColourPicker::RESOURCES res = PickerSkins(assets);
    picker->Create(res, x, y, 330, 170, parent, 101, nullptr, 0);
    picker->SetFgColour(LineColour);
    picker->SetBgColour(PanelColour);
    return picker;
}

// A small colour dialog holding a picker, as the program's gradient editor
// opens one from the key editor's colour dot.
class PickerDialog : public wxDialog
{
public:
    PickerDialog(wxWindow* parent, AssetManager* assets, const wxPoint& where, const Color& colour)
        : wxDialog(parent, wxID_ANY, "Key colour", where, wxSize(350, 240))
    {
        SetBackgroundColour(ColourBackground);
        picker = MakePicker(this, assets, 10, 10);
        // The starting colour goes in twice, as the current and as the initial one, so the swatch
        // shows no difference until the user changes something.
        picker->SetColourRGB(colour);
        picker->SetInitialRGB(colour);
        // The standard ids let wxDialog close itself and return them from ShowModal, so no
        // handlers are needed. At y 195 the buttons clear the picker, which ends at 10 + 170 =
        // 180.
        new wxButton(this, wxID_OK, "OK", wxPoint(170, 195));
        new wxButton(this, wxID_CANCEL, "Cancel", wxPoint(260, 195));
    }
    // May be called after ShowModal has returned, as the dialog and its picker exist until the
    // dialog object is destroyed.
    Color GetColour() const { return picker->GetColourRGB(); }

private:
    ColourPicker* picker = nullptr;
};
} // namespace

// The gradient control of the page: its colour dot opens the dialog.
class GalleryGradientControl : public GradientControl
{
public:
    explicit GalleryGradientControl(AssetManager* manager) : assets(manager) {}

    // The colour is both input and output: it seeds the dialog and is overwritten only on OK, so
    // cancelling or closing leaves the key as it was. The dialog lives on the stack and is gone on
    // return, so its colour has to be read here.
    void PickColour(int x, int y, Color& colour) override
    {
        PickerDialog dialog(this, assets, wxPoint(x, y), colour);
        if (dialog.ShowModal() == wxID_OK)
            colour = dialog.GetColour();
    }

private:
    // Kept only to give each dialog's picker its skins; not owned, and it may be null, which
    // PickerSkins accepts.
    AssetManager* assets;
};

ColourPage::ColourPage(wxWindow* parent, AssetManager* assets) : GalleryPage(parent), gradient("Sunset")
{
    SetBackgroundColour(ColourBackground);
    gradient.Clear();
    gradient.SetName("Sunset");
    // Keys in rising order from 0.0 to 1.0. ShowDemoStates finds the orange one by its position,
    // 0.62, so moving that key means changing the number there as well.
    const Gradient::CONTROL_POINT keys[] = {{0, 0.0, Color(0.05, 0.04, 0.18), true, true, true},
                                            {0, 0.22, Color(0.35, 0.12, 0.45), true, true, true},
                                            {0, 0.45, Color(0.92, 0.36, 0.22), true, true, true},
                                            {0, 0.62, Color(1.0, 0.72, 0.3), true, true, true},
                                            {0, 0.8, Color(0.55, 0.8, 0.95), true, false, true},
                                            {0, 1.0, Color(0.95, 0.97, 1.0), true, true, true}};
    for (const auto& key : keys)
        gradient.AddPoint(key);

    Label("Colour picker (ColourPicker): hue and value across the field,\n"
          "saturation in the strip, the swatch over the previous colour",
          PickerX, 6);
    picker = MakePicker(this, assets, PickerX, ColourTop);
    Label("Drag in the field or the strip, step the saturation with the\n"
          "buttons above and below the strip, or type exact numbers.",
          PickerX, ColourTop + 184);

    Label("Gradient control (GradientControl): range bar, summary,\n"
          "slug (click adds a key) and key editor (drag keys, Delete)",
          GradientX, 6);
    // Without an asset manager the two page button skins keep their default values and res.assets
    // is null; the control is still created.
    GradientControl::RESOURCES res;
    if (assets != nullptr)
    {
        assets->LoadImagesCached("mui_grad_scrol_tab_left.sts", res.leftPage);
        assets->LoadImagesCached("mui_grad_scrol_tab_right.sts", res.rightPage);
    }
    res.assets = assets;
    // Colours first, as the program's gradient editor does: the key
    // editor's tree then keeps the tree colours throughout.
    gradientControl = new GalleryGradientControl(assets);
    gradientControl->SetFgColour(LineColour);
    gradientControl->SetBgColour(PanelColour);
    gradientControl->Create(res, GradientX, ColourTop, 380, 440, this, 101, nullptr, 0);
    // Passes the address of the page's member, so the control's edits go to that gradient and not
    // to a separate one. This is why the destructor removes the child windows before the members
    // go.
    gradientControl->Bind(&gradient);
}

ColourPage::~ColourPage()
{
    // The controls point into the gradient; let them go first.
    DestroyChildren();
}

wxStaticText* ColourPage::Label(const wxString& text, int x, int y)
{
    auto* label = new wxStaticText(this, wxID_ANY, text, wxPoint(x, y));
    label->SetForegroundColour(wxColour(230, 232, 236));
    return label;
}

void ColourPage::ShowDemoStates()
{
    // Two different colours, blue as the previous one and orange as the current one, so that both
    // parts of the swatch can be told apart.
    picker->SetInitialRGB(Color(0.25, 0.55, 0.85));
    picker->SetColourRGB(Color(0.92, 0.36, 0.22));
    // Narrow the shown range a little, then select the orange key with a
    // press on its dot, as a user would.
    GradientHintRange range(0.05, 0.95);
    // The hint is a local object passed by address, so it is valid only while this call and the
    // function run.
    gradientControl->GetInternalGroup().Update(0, nullptr, &range);
    ColourControl* keys = gradientControl->GetKeyEditor();
    if (keys != nullptr)
    {
        // Taken after the range has been narrowed, so that an x worked out from the shown range
        // fits what the press will hit.
        const int x = keys->HitX(0.62);
        for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
        {
            // Press and release share one point, which makes a plain click and no drag of the key.
            wxMouseEvent event(type);
            event.SetPosition(wxPoint(x, 8));
            event.SetEventObject(keys);
            keys->GetEventHandler()->ProcessEvent(event);
        }
    }
    for (auto* window : GetChildren())
        window->Refresh(false);
}
