#pragma once

#include "VornUI/ColourPickerComp.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornTabbingMachine.h"

#include <array>
#include <memory>
#include <string>

class HueValueControl;
class SaturationPreview;
class VornEdit;
class VornMomentBtn;
class VornwxBitmapCache;
class wxBitmap;

// The panel in which the user chooses one colour: the hue-value field, the
// saturation strip with its swatch, two auto-repeat buttons stepping the
// saturation and six number edits (red, green, blue, hue, saturation,
// value). The parts keep one another in step through hints in the picker's
// own group; nothing is reported outside it: the host sets the colours and
// reads the result with GetColourRGB.
class ColourPicker : public ColourPickerComp
{
public:
    enum
    {
        FieldId = 101,
        StripId = 102,
        RedEditId = 103,
        GreenEditId = 104,
        BlueEditId = 105,
        HueEditId = 106,
        SaturationEditId = 107,
        ValueEditId = 108,
        DownButtonId = 109,
        UpButtonId = 110
    };

    struct EditSkin
    {
        // Kept by the edit, never deleted by the picker.
        const wxBitmap* backing = nullptr;
        VornEditInfo info;
    };
    struct RESOURCES
    {
        // Red, green, blue, hue, saturation, value.
        std::array<EditSkin, 6> edits;
        const VornwxBitmapCache* upImages = nullptr;
        const VornwxBitmapCache* downImages = nullptr;
    };

    ColourPicker();
    ~ColourPicker() override;

    using ColourPickerComp::Create;
    // Builds the parts inside a window at (x, y) of w x h. The record's
    // backing pointers are handed to the edits and set to null.
    virtual bool Create(RESOURCES& res, int x, int y, int w, int h, wxWindow* parent, int id,
                        VornControlGroup* group, long style);
    virtual void SetFgColour(const Color& colour);
    virtual void SetBgColour(const Color& colour);

    void SetColourRGB(const Color& rgbColour);
    void SetColourHSV(const Color& hsvColour);
    void SetInitialRGB(const Color& rgbColour);
    Color GetColourRGB() const { return rgb; }
    // What the colour being edited may hold, per component; a colour's own
    // range (0 ... 1e50) until the host says otherwise. Typed values are
    // brought into it, and hue, saturation and value into theirs.
    void SetRange(const Color& minimum, const Color& maximum);

    void OnDraw(wxDC* dc) override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    HueValueControl* GetField() const { return field.get(); }
    SaturationPreview* GetStrip() const { return strip.get(); }
    // 0 red ... 5 value; null before Create.
    VornEdit* GetEdit(int index) const { return edits[index].get(); }
    VornMomentBtn* GetUpButton() const { return up.get(); }
    VornMomentBtn* GetDownButton() const { return down.get(); }
    VornControlGroup& GetInternalGroup() { return group; }

private:
    void Broadcast(VornControl* source, VornControlHint& hint);
    // Rewrite, with three decimals, the red, green and blue edits (the hue,
    // saturation and value edits) whose number differs from the colour's.
    void UpdateEditRGB(const Color& rgbColour);
    void UpdateEditHSV(const Color& hsvColour);
    void UpdateEdits(int first, const Color& colour);
    void TakeEdit(VornEdit* edit);

    std::unique_ptr<HueValueControl> field;
    std::unique_ptr<SaturationPreview> strip;
    VornControlGroup group;
    std::array<std::unique_ptr<VornEdit>, 6> edits;
    std::unique_ptr<VornMomentBtn> up;
    std::unique_ptr<VornMomentBtn> down;
    VornTabbingMachine tabs;
    Color lowest;
    Color highest;
};
