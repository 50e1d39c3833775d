#pragma once

#include "VornUI/GradientControlComp.h"
#include "VornUI/GradientRangeControl.h"
#include "VornUI/VornControlGroupValue.h"
#include "VornUtil/Color.h"

#include <memory>

class AssetManager;
class ColourControl;
class ColourSlug;
class GradientSummary;
class VornWindowKeyEvent;
class VornwxBitmapCache;

// The editor of one colour Gradient: the range bar, the summary strip, the
// colour slug and the key editor stacked top to bottom, all showing the
// bound gradient and keeping one another in step by hints in the control's
// own group. The parts change the gradient in place; nothing is reported
// outside the control. A host overrides PickColour to let the user choose
// a key's colour. Delete and Backspace in any part delete the selected key.
class GradientControl : public GradientControlComp
{
public:
    enum
    {
        RangeId = 101,
        SlugId = 102,
        SummaryId = 103,
        KeyEditorId = 104,
        ControlId = 105
    };
    struct RESOURCES
    {
        const VornwxBitmapCache* leftPage = nullptr;
        const VornwxBitmapCache* rightPage = nullptr;
        AssetManager* assets = nullptr;
    };

    GradientControl();
    ~GradientControl() override;

    using GradientControlComp::Create;
    virtual bool Create(const RESOURCES& res, int x, int y, int w, int h, wxWindow* parent, int id,
                        VornControlGroup* group, long style);
    // Asked when the user clicks the key editor's colour dot; (x, y) is the
    // click on the screen, colour holds the key's colour and receives the
    // choice (unchanged on a cancel). This one answers orange.
    virtual void PickColour(int x, int y, Color& colour);

    using GradientControlComp::Bind;
    void Bind(Gradient* newGradient) override;
    void SetDirty(bool dirty);
    void SetFgColour(const Color& colour);
    void SetBgColour(const Color& colour);
    void DeleteKeyPressed();
    // Deletes the slug, the summary and the key editor.
    void Clear();
    void OnDraw(wxDC* dc) override;

    int GetAllignmentPt() const { return 200; }
    int GetMaxWidth() const { return 10000; }
    int GetMinWidth() const { return 400; }
    int GetMinHeight() const { return 220; }
    int GetMaxHeight() const { return 220; }

    GradientRangeControl& GetRangeBar() { return range; }
    ColourSlug* GetSlug() const { return slug.get(); }
    GradientSummary* GetSummary() const { return summary.get(); }
    ColourControl* GetKeyEditor() const { return keys.get(); }
    VornControlGroupValue& GetInternalGroup() { return group; }

protected:
    // The control's own key presses mean nothing; its parts' come as
    // VornWindowKeyEvents.
    void OnVornKeyDown(wxKeyEvent&) override {}

private:
    void OnKeyPress(VornWindowKeyEvent& event);
    void OnKeyRelease(VornWindowKeyEvent& event);

    GradientRangeControl range;
    VornControlGroupValue group;
    std::unique_ptr<ColourSlug> slug;
    std::unique_ptr<GradientSummary> summary;
    std::unique_ptr<ColourControl> keys;
};
