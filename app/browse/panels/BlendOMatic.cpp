/*
 * Shows one row with a name and a slider for each scene state and sends the mixed weights to the
 * core on request. RefreshFromCore rebuilds the rows, which live in two child columns scrolled
 * together. Slider changes, the dice buttons and ShowSceneState only move sliders and set pending,
 * which the lit apply button mirrors; the world changes when ApplySliders runs. nameBoxes and
 * sliders are parallel: index i in both is the same row.
 */
#include "browse/panels/BlendOMatic.h"

#include <algorithm>

#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/utils.h>

#include "VornCore/Core.h"
#include "VornCore/CoreRandom.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornScrollBar.h"
#include "VornUI/VornSliderA.h"
#include "browse/panels/BlenderDragControlGroup.h"
#include "browse/panels/TwoDiceControlGroup.h"
#include "services/GlobalAssets.h"
#include "shell/EditBoxSkin.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
constexpr const char* SliderImageNames[6] = {"blender_control_start.sts",  "blender_control_end.sts",
                                             "blender_control_topcnr.sts", "blender_control_middle.sts",
                                             "blender_control_botcnr.sts", "blender_control_bar.sts"};
enum SliderImage
{
    Start,
    End,
    TopCorner,
    Middle,
    BottomCorner,
    Bar
};

constexpr int ColumnTop = 64;
constexpr int ColumnHeight = 152;
constexpr int NameColumnX = 12;
constexpr int NameColumnWidth = 135;
constexpr int SliderColumnX = 165;
constexpr int SliderColumnWidth = 140;
constexpr int ScrollBarX = 150;

// A missing or unusable picture counts as 0 wide, which lets LoadSliderImages fall back to its
// default sizes.
int WidthOf(const wxBitmap* picture) { return picture != nullptr && picture->IsOk() ? picture->GetWidth() : 0; }

int HeightOf(const wxBitmap* picture) { return picture != nullptr && picture->IsOk() ? picture->GetHeight() : 0; }

void RefreshMainSceneStatePanel()
{
    if (MainWindow* main = GetVornApp()->GetMainWindow())
        main->RefreshSceneStatePanel();
}
} // namespace

BlendOMatic::BlendOMatic(wxWindow* parent, wxPoint position, wxSize size, long style)
    : VornWindow(position.x, position.y, size.x, size.y, parent, -1, style | wxNO_BORDER),
      offscreen(std::max(1, size.x), std::max(1, size.y))
{
    // The groups are made before any control, because the buttons, sliders and scroll bar are
    // given raw pointers to them. The slider images come before the scroll bar for a similar
    // reason: its size depends on rowHeight.
    dragGroup = std::make_unique<BlenderDragControlGroup>(this);
    diceGroup = std::make_unique<TwoDiceControlGroup>(this);
    LoadSliderImages();
    darkGrey = SkinColour("darkgrey");
    lightBlue = SkinColour("lightblue");
    white = SkinColour("white");
    SetBgColour(darkGrey);
    framePicture = SkinPicture("bui_blender_frame.sts");
    frameTopPicture = SkinPicture("bui_blender_frame_top.sts");
    CreateButtons();
    CreateColumns();
    labelFont = SkinFont("bui_blender_label");
    scrollBar = new VornScrollBar(SkinPicture("blender_scroll_off.sts"), SkinPicture("blender_scroll_up.sts"),
                                  SkinPicture("blender_scroll_down.sts"), lightBlue, darkGrey,
                                  rowHeight * VisibleRows, ScrollBarX, ColumnTop, ColumnHeight, this, ScrollBarId,
                                  dragGroup.get(), 0);
    scrollBar->Show();
    SetButtonsEnabled(false);
}

BlendOMatic::~BlendOMatic()
{
    ClearRows();
    // The controls go while the groups they report to still exist.
    DestroyChildren();
}

void BlendOMatic::LoadSliderImages()
{
    for (int i = 0; i < 6; ++i)
        sliderImages[i] = SkinPicture(SliderImageNames[i]);
    // Without the skin a row keeps a usable height and the slider its column.
    if (HeightOf(sliderImages[Middle]) > 0)
        rowHeight = HeightOf(sliderImages[Middle]);
    const int length = WidthOf(sliderImages[Start]) + WidthOf(sliderImages[End]) + WidthOf(sliderImages[Bar]);
    if (length > 0)
        sliderLength = length;
}

void BlendOMatic::CreateButtons()
{
    struct Layout
    {
        // Address of the member that receives the new button, so the loop below can fill all
        // three.
        VornPushButton** button;
        const char* skin;
        int x;
        int id;
        const char* tooltip;
    };
    const Layout layouts[] = {
        {&perturbButton, "blender_twodice_states.sts", 210, PerturbId, "Perturb slider settings"},
        {&randomiseButton, "blender_sixdice_states.sts", 240, RandomiseId, "Randomize slider settings"},
        {&applyButton, "blender_jumpbtn_states.sts", 130, ApplyId, "Jump to slider settings"},
    };
    for (const Layout& layout : layouts)
    {
        *layout.button = new VornPushButton(SkinImages(layout.skin), layout.x, 35, this, layout.id, diceGroup.get(), 0);
        (*layout.button)->SetToolTip(GlobalAssetManager.GetMessage(layout.tooltip));
        (*layout.button)->Show();
    }
}

void BlendOMatic::CreateColumns()
{
    nameColumn = new VornWindow(NameColumnX, ColumnTop, NameColumnWidth, ColumnHeight, this, -1, 0);
    nameColumn->SetBgColour(darkGrey);
    nameColumn->Show();
    sliderColumn = new VornWindow(SliderColumnX, ColumnTop, SliderColumnWidth, ColumnHeight, this, -1, 0);
    sliderColumn->SetBgColour(darkGrey);
    sliderColumn->Show();
}

VornPushButton* BlendOMatic::GetButton(ControlId id) const
{
    switch (id)
    {
    case RandomiseId:
        return randomiseButton;
    case PerturbId:
        return perturbButton;
    case ApplyId:
        return applyButton;
    default:
        return nullptr;
    }
}

// Destroys the widgets and empties both lists together, so that neither keeps a dangling pointer
// or falls out of step with the other.
void BlendOMatic::ClearRows()
{
    for (VornEdit* box : nameBoxes)
        box->Destroy();
    for (VornSliderA* slider : sliders)
        slider->Destroy();
    nameBoxes.clear();
    sliders.clear();
}

// Rows must be added in order from 0, because index is also the slider's place in the list and the
// cap changes below reach back to the row before. The scroll offset is subtracted so that a row
// lands correctly in a scrolled column.
void BlendOMatic::AddRow(int index, const SceneState& state)
{
    const int y = index * rowHeight - scrollPosition;
    // A slider is built with the bottom cap and changed by what follows. With three rows, row 0
    // becomes single, row 1 turns it into the top, row 2 turns row 1 into a middle, and row 2
    // stays the bottom.
    auto* slider = new VornSliderA(SLIDER_BOTTOM, sliderImages[Start], sliderImages[End], sliderImages[TopCorner],
                                   sliderImages[Middle], sliderImages[BottomCorner], sliderImages[Bar], 0, y,
                                   rowHeight, sliderLength, darkGrey, sliderColumn, FirstSliderId + index,
                                   dragGroup.get(), 0);
    sliders.push_back(slider);
    EditBoxSkin skin(&GlobalAssetManager, "bui_blender_edit.sts", NameColumnWidth, rowHeight, white, darkGrey);
    auto* box = new VornEdit(skin.Backing(), skin.Info(), 0, y, nameColumn, -1, false, VornEdit::EDITSTYLE_STRING, nullptr, 0);
    nameBoxes.push_back(box);
    box->SetText(state.name, true);
    box->SetFont(labelFont);
    slider->SetValue(state.weight, false);
    // The caps make the column read as one stack: a lone slider, or a top,
    // middles and the bottom.
    if (index == 0)
        slider->SetSliderType(SLIDER_SINGLE);
    else if (index == 1)
        sliders[0]->SetSliderType(SLIDER_TOP);
    else
        sliders[static_cast<size_t>(index) - 1]->SetSliderType(SLIDER_MIDDLE);
    slider->Show();
    box->Show();
    // The scroll range grows by one row at a time from the 0 set in RefreshFromCore.
    scrollBar->AddToRange(rowHeight, true);
}

void BlendOMatic::RefreshFromCore()
{
    // Scrolling back to the top comes first, so that scrollPosition is 0 when AddRow places the
    // new rows and the columns are not left shifted.
    scrollBar->SetValue(0.0);
    OnScroll();
    ClearRows();
    count = globalCore != nullptr ? globalCore->SceneStateCount() : 0;
    scrollBar->SetRange(0);
    SceneStateEntry entry = globalCore != nullptr ? globalCore->SceneStateEntries() : SceneStateEntry();
    int made = 0;
    for (; made < count && entry; ++made, entry = entry.Next())
        AddRow(made, entry.State());
    // A list shorter than its count shows what it has.
    count = made;
    // The sliders now show the core's own weights, so nothing is waiting to be applied.
    pending = false;
    LightApplyButton(false);
    Refresh(false);
    SetButtonsEnabled(count > 0);
}

void BlendOMatic::SetButtonsEnabled(bool on)
{
    for (VornPushButton* button : {randomiseButton, perturbButton, applyButton})
        button->SetEnabled(on);
}

void BlendOMatic::LightApplyButton(bool on)
{
    applyButton->SetOn(on);
    applyButton->Refresh(false);
}

void BlendOMatic::MarkPending()
{
    pending = true;
    RefreshMainSceneStatePanel();
}

void BlendOMatic::OnScroll()
{
    const int value = static_cast<int>(scrollBar->GetValue());
    // ScrollWindow takes the distance the content moves: going from 0 to 30 gives -30, which moves
    // the rows up. Both columns get the same distance, so names stay beside their sliders.
    nameColumn->ScrollWindow(0, scrollPosition - value);
    sliderColumn->ScrollWindow(0, scrollPosition - value);
    scrollPosition = value;
}

void BlendOMatic::OnSliderChanged()
{
    MarkPending();
    LightApplyButton(true);
}

void BlendOMatic::Randomise()
{
    if (sliders.empty())
        return;
    MarkPending();
    for (VornSliderA* slider : sliders)
        slider->SetValue(vorndrand48(), false);
    Refresh(true);
    LightApplyButton(true);
}

void BlendOMatic::Perturb(double amount)
{
    if (sliders.empty())
        return;
    MarkPending();
    for (VornSliderA* slider : sliders)
    {
        const double r = vorndrand48();
        // Maps r from 0..1 to an offset between -amount and +amount: with amount 0.1 and r 0.75
        // the offset is 0.15 - 0.1 = 0.05. A slider at 0.98 would reach 1.03 and is held at 1.
        const double value = slider->GetValue() + (r * amount * 2 - amount);
        slider->SetValue(std::clamp(value, 0.0, 1.0), false);
    }
    Refresh(true);
    LightApplyButton(true);
}

// Does nothing unless a change is waiting, so pressing the button again does not send the same
// weights twice.
void BlendOMatic::ApplySliders()
{
    if (!pending)
        return;
    const wxBusyCursor busyCursor;
    LightApplyButton(false);
    pending = false;
    std::vector<SceneState> values;
    values.reserve(sliders.size());
    for (size_t i = 0; i < sliders.size(); ++i)
    {
        SceneState state;
        // The name is read from the row's box, so the weight goes to the core under the text shown
        // there.
        nameBoxes[i]->GetText(state.name);
        state.weight = sliders[i]->GetValue();
        values.push_back(state);
    }
    if (globalCore == nullptr)
        return;
    VornApp* app = GetVornApp();
    app->BeginBusy();
    globalCore->SetSceneStateValues(values);
    app->EndBusy();
}

// Moves the sliders to saved weights without touching the world. States are matched by name: if
// the world has a state at 0.5 and the saved one is 0.7, its slider goes to 0.7 and pending is
// set. A name found on one side only does not count as a difference.
void BlendOMatic::ShowSceneState(const std::vector<SceneState>& saved)
{
    pending = false;
    std::vector<SceneState> current;
    if (globalCore != nullptr)
        globalCore->GetSceneStateValues(current);
    for (const SceneState& world : current)
        for (const SceneState& kept : saved)
            if (world.name == kept.name && world.weight != kept.weight)
                pending = true;
    LightApplyButton(pending);
    // Rows whose name is not among the saved states keep their slider; if a name was saved twice,
    // the later weight wins.
    for (size_t i = 0; i < sliders.size(); ++i)
    {
        std::string name;
        nameBoxes[i]->GetText(name);
        for (const SceneState& kept : saved)
            if (kept.name == name)
                sliders[i]->SetValue(kept.weight, false);
    }
    Refresh(true);
}

// Shows or hides the panel along with enabling it, and returns what the base class reports.
bool BlendOMatic::Enable(bool on)
{
    Show(on);
    const bool changed = VornWindow::Enable(on);
    dragGroup->SetEnableAll(nullptr, on, nullptr);
    diceGroup->SetEnableAll(nullptr, on, nullptr);
    // The buttons have nothing to act on without a scene state.
    if (on && count == 0)
        SetButtonsEnabled(false);
    return changed;
}

void BlendOMatic::OnDraw(wxDC* dc)
{
    {
        // A bitmap may be selected into only one memory DC at a time, so this one goes out of
        // scope before the second DC takes the same bitmap for copying.
        wxMemoryDC memory(offscreen);
        memory.SetBackground(wxBrush(darkGrey, wxBRUSHSTYLE_SOLID));
        memory.Clear();
        if (frameTopPicture != nullptr && frameTopPicture->IsOk())
            memory.DrawBitmap(*frameTopPicture, 0, 0);
        // The frame starts right below the top picture, or at 0 when that picture is missing.
        if (framePicture != nullptr && framePicture->IsOk())
            memory.DrawBitmap(*framePicture, 0, HeightOf(frameTopPicture));
    }
    const wxSize client = GetClientSize();
    wxMemoryDC memory(offscreen);
    dc->Blit(0, 0, client.x, client.y, &memory, 0, 0, wxCOPY);
}
