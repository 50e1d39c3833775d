#pragma once

#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>

#include "VornCore/CoreTypes.h"
#include "VornUI/VornWindow.h"

class BlenderDragControlGroup;
class TwoDiceControlGroup;
class VornEdit;
class VornPushButton;
class VornScrollBar;
class VornSliderA;

// The browse blender: one slider (0..1) per named scene state of the world,
// its name beside it. Slider moves, randomising and perturbing stay on the
// blender until the apply button hands them to the world; a saved setting
// recalled from the settings panel is only shown, never applied.
class BlendOMatic : public VornWindow
{
public:
    enum ControlId
    {
        ScrollBarId = 101,
        FirstSliderId = 102,
        RandomiseId = 103,
        PerturbId = 104,
        ApplyId = 105
    };
    static constexpr int VisibleRows = 6;
    // The perturb button moves each slider by up to this much either way.
    static constexpr double PerturbAmount = 0.1;

    BlendOMatic(wxWindow* parent, wxPoint position, wxSize size, long style);
    ~BlendOMatic() override;

    // Sliders anew from the world's named scene states, scrolled to the top.
    void RefreshFromCore();
    // The sliders whose names the saved records carry take their values;
    // the apply button lights when any differs from the world.
    void ShowSceneState(const std::vector<SceneState>& saved);
    void ApplySliders();
    void Randomise();
    void Perturb(double amount);
    void OnSliderChanged();
    void OnScroll();
    // Shows or hides the blender with its controls.
    bool Enable(bool on = true) override;

    void OnDraw(wxDC* dc) override;

    // For the browse mode and the tests.
    int GetCount() const { return count; }
    bool IsPending() const { return pending; }
    int GetRowHeight() const { return rowHeight; }
    const std::vector<VornSliderA*>& GetSliders() const { return sliders; }
    const std::vector<VornEdit*>& GetNameBoxes() const { return nameBoxes; }
    VornScrollBar* GetScrollBar() const { return scrollBar; }
    VornPushButton* GetButton(ControlId id) const;
    VornWindow* GetSliderColumn() const { return sliderColumn; }

private:
    void LoadSliderImages();
    void CreateButtons();
    void CreateColumns();
    void ClearRows();
    void AddRow(int index, const SceneState& state);
    void SetButtonsEnabled(bool on);
    void LightApplyButton(bool on);
    // A slider change the user made: the settings panel lets go of its
    // selection, since the blender no longer shows it.
    void MarkPending();

    std::unique_ptr<BlenderDragControlGroup> dragGroup;
    std::unique_ptr<TwoDiceControlGroup> diceGroup;

    wxBitmap offscreen;
    const wxBitmap* framePicture = nullptr;
    const wxBitmap* frameTopPicture = nullptr;
    wxColour darkGrey;
    wxColour lightBlue;
    wxColour white;
    wxFont labelFont;
    // start, end, top corner, middle, bottom corner, bar.
    const wxBitmap* sliderImages[6] = {};
    int rowHeight = 16;
    int sliderLength = 140;
    int scrollPosition = 0;
    int count = 0;
    bool pending = false;

    // Child windows, destroyed with the blender; the rows are destroyed by
    // the blender when it rebuilds them.
    VornScrollBar* scrollBar = nullptr;
    VornPushButton* randomiseButton = nullptr;
    VornPushButton* perturbButton = nullptr;
    VornPushButton* applyButton = nullptr;
    VornWindow* nameColumn = nullptr;
    VornWindow* sliderColumn = nullptr;
    std::vector<VornEdit*> nameBoxes;
    std::vector<VornSliderA*> sliders;
};
