/*
 * Keeps one colour as an RGB and HSV pair and lets it be changed through a field, a strip, two
 * step buttons and six number boxes. The parts and the picker share a private group: colours
 * travel through it as hints, and OnUpdate takes them into rgb and hsv and rewrites the boxes. A
 * typed number arrives as a change notice, is clamped in TakeEdit and comes back to OnUpdate as a
 * colour hint. Handling a hint can end in the picker's destruction, so OnUpdate and UpdateEdits
 * check a Watch token before going on.
 */
#include "VornUI/ColourPicker.h"

#include "VornUI/ClassicNumbers.h"
#include "VornUI/ColourHintCurrentHSV.h"
#include "VornUI/ColourHintCurrentRGB.h"
#include "VornUI/ColourHintPrev.h"
#include "VornUI/HueValueControl.h"
#include "VornUI/MUIControlChanged.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/SaturationPreview.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMomentBtn.h"
#include "VornUI/VornMomentHint.h"
#include "VornUtil/ExtremeHelper.h"

#include <algorithm>

namespace
{
struct EditPlace
{
    int x;
    int y;
};
// Indexed like edits: the upper row is 0 to 2 for RGB, the lower 3 to 5 for HSV, so index 4, the
// saturation, sits at (180, 150).
constexpr EditPlace EditPlaces[6] = {{115, 130}, {180, 130}, {245, 130}, {115, 150}, {180, 150}, {245, 150}};
constexpr int FirstRepeat = 250;
constexpr int RepeatInterval = 50;
} // namespace

ColourPicker::ColourPicker()
    : field(std::make_unique<HueValueControl>()), strip(std::make_unique<SaturationPreview>())
{
    rgb = Color(1.0, 0.0, 0.0);
    hsv = ToHSV(rgb);
    previous = Color(0.0, 1.0, 0.5);
    // Typed colours are clamped to these extremes until SetRange replaces them.
    ExtremeHelper::GetExtremes(lowest, highest);
    // Id-less, so the picker hears each broadcast after its parts.
    group.Register(static_cast<VornControl*>(this));
}

ColourPicker::~ColourPicker()
{
    // The parts report to the group while they go; they go before it.
    tabs.Clear();
    field.reset();
    strip.reset();
    up.reset();
    down.reset();
    for (auto& edit : edits)
        edit.reset();
    group.DeRegister(static_cast<VornControl*>(this));
}

bool ColourPicker::Create(RESOURCES& res, int x, int y, int w, int h, wxWindow* parent, int id,
                          VornControlGroup* hostGroup, long style)
{
    if (!field || !strip)
        return false;
    // The picker itself joins hostGroup; the parts below get the private group instead, so their
    // hints go to the picker and to one another.
    if (!VornControl::Create(x, y, w, h, parent, id, hostGroup, style))
        return false;
    if (!field->VornControl::Create(110, 5, 212, 125, this, FieldId, &group, 0))
        return false;
    if (!strip->VornControl::Create(5, 10, 110, 120, this, StripId, &group, 0))
        return false;
    for (int i = 0; i < 6; ++i)
    {
        auto edit = std::make_unique<VornEdit>();
        edit->Create(res.edits[i].backing, res.edits[i].info, EditPlaces[i].x, EditPlaces[i].y, this,
                     RedEditId + i, true, VornEdit::EDITSTYLE_REAL, &group, 0);
        // The caller's entry is nulled once the edit has the backing, so the same one cannot be
        // handed over twice from res.
        res.edits[i].backing = nullptr;
        edits[i] = std::move(edit);
    }
    // Registered by raw pointer, which is why the destructor clears tabs before it resets the
    // edits.
    for (auto& edit : edits)
        tabs.Register(edit.get());
    up = std::make_unique<VornMomentBtn>();
    up->Create(res.upImages, 85, 0, this, UpButtonId, &group, 0, FirstRepeat, RepeatInterval);
    down = std::make_unique<VornMomentBtn>();
    down->Create(res.downImages, 85, 130, this, DownButtonId, &group, 0, FirstRepeat, RepeatInterval);
    // Sent only now that the boxes exist: UpdateEdits passes over a null edit, so an earlier
    // broadcast would leave them unfilled.
    SetColourRGB(rgb);
    SetInitialRGB(previous);
    SetFgColour(WxCtoC(GetForegroundColour()));
    SetBgColour(WxCtoC(GetBackgroundColour()));
    return true;
}

void ColourPicker::SetFgColour(const Color& colour)
{
    ColourPickerComp::SetFgColour(colour);
    if (field)
        field->VornWindow::SetFgColour(colour);
    if (strip)
        strip->VornWindow::SetFgColour(colour);
}

void ColourPicker::SetBgColour(const Color& colour)
{
    ColourPickerComp::SetBgColour(colour);
    if (field)
        field->VornWindow::SetBgColour(colour);
    if (strip)
        strip->VornWindow::SetBgColour(colour);
}

void ColourPicker::Broadcast(VornControl* source, VornControlHint& hint)
{
    group.Update(0, source, &hint);
}

// The source is null rather than this because OnUpdate ignores hints that come from the picker,
// and the picker has to take this colour in as well.
void ColourPicker::SetColourRGB(const Color& rgbColour)
{
    ColourHintCurrentRGB hint(rgbColour);
    Broadcast(nullptr, hint);
}

void ColourPicker::SetColourHSV(const Color& hsvColour)
{
    ColourHintCurrentHSV hint(hsvColour);
    Broadcast(nullptr, hint);
}

void ColourPicker::SetInitialRGB(const Color& rgbColour)
{
    ColourHintPrev hint(rgbColour);
    Broadcast(nullptr, hint);
}

// The bounds take effect with the next typed number; the present colour is not cut to them here.
void ColourPicker::SetRange(const Color& minimum, const Color& maximum)
{
    lowest = minimum;
    highest = maximum;
}

void ColourPicker::OnDraw(wxDC* dc)
{
    VornWindow::OnDraw(dc);
}

void ColourPicker::UpdateEditRGB(const Color& rgbColour)
{
    UpdateEdits(0, rgbColour);
}

void ColourPicker::UpdateEditHSV(const Color& hsvColour)
{
    UpdateEdits(3, hsvColour);
}

// Writes three components into the boxes from first on: 0 starts the RGB row, 3 the HSV row.
void ColourPicker::UpdateEdits(int first, const Color& colour)
{
    for (int i = 0; i < 3; ++i)
    {
        VornEdit* edit = edits[first + i].get();
        if (edit == nullptr)
            continue;
        std::string shown;
        edit->GetText(shown);
        // A box that already reads as exactly this number keeps its text, so a typed 0.5 is not
        // turned into 0.500 while the user is still in it.
        if (classicnum::ReadReal(shown) == colour[i])
            continue;
        // Setting the text can set off further updates, and one of them may destroy the picker;
        // after that edits must not be touched.
        const auto alive = Watch();
        edit->SetText(classicnum::FormatReal("%0.3f", colour[i]), true);
        if (alive.expired())
            return;
    }
}

void ColourPicker::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    const auto alive = Watch();
    if (auto* current = dynamic_cast<ColourHintCurrentRGB*>(hint))
    {
        rgb = current->colour;
        hsv = ToHSV(rgb);
        UpdateEditRGB(rgb);
        if (!alive.expired())
            UpdateEditHSV(hsv);
    }
    else if (auto* currentHsv = dynamic_cast<ColourHintCurrentHSV*>(hint))
    {
        hsv = currentHsv->colour;
        rgb = ToRGB(hsv);
        UpdateEditRGB(rgb);
        if (!alive.expired())
            UpdateEditHSV(hsv);
    }
    else if (auto* prev = dynamic_cast<ColourHintPrev*>(hint))
        previous = prev->colour;
    else if (dynamic_cast<VornMomentHint*>(hint) != nullptr)
    {
        // The null test matters before Create has made the buttons: a hint without a source would
        // otherwise equal the empty pointer and step the strip.
        if (source != nullptr && source == up.get())
            strip->StepUp();
        else if (source != nullptr && source == down.get())
            strip->StepDown();
    }
    else if (auto* changed = dynamic_cast<MUIControlChanged*>(hint); changed != nullptr && !changed->setByProgram)
        TakeEdit(dynamic_cast<VornEdit*>(source));
    if (alive.expired())
        return;
    // Stepping down ends at saturation 0 and stepping up at 1. The buttons are set after every
    // kind of hint, since any colour change may reach or leave an end.
    if (down)
        down->SetEnabled(hsv.g != 0.0);
    if (up)
        up->SetEnabled(hsv.g != 1.0);
}

// Finds the box by its address, puts its number into a copy of the current colour and broadcasts
// the result. rgb and hsv are not written here; they change when the hint reaches OnUpdate, which
// accepts it because the source is the edit and not the picker. A null edit matches no slot, not
// even an empty one.
void ColourPicker::TakeEdit(VornEdit* edit)
{
    for (int i = 0; i < 6; ++i)
    {
        if (edit == nullptr || edits[i].get() != edit)
            continue;
        std::string text;
        edit->GetText(text);
        const double number = classicnum::ReadReal(text);
        Color changed = i < 3 ? rgb : hsv;
        // Box 4 gives 4 % 3 = 1, the saturation in hsv; box 1 gives the same index, the green in
        // rgb.
        changed[i % 3] = number;
        if (i >= 3)
        {
            // Hue and saturation are fractions; the value is the largest
            // component. A colour the range cuts goes on as red, green and
            // blue.
            const double brightest = std::max({highest.r, highest.g, highest.b});
            // With a lowest of (0, 0, 0) and a highest of (1, 2, 1), brightest is 2, so a typed
            // value of 3 becomes 2. At hue 0 and saturation 1 that is red (2, 0, 0), whose red is
            // then cut to 1, and the colour goes out as RGB.
            ExtremeHelper::ClampValue(Color(0.0, 0.0, 0.0), Color(1.0, 1.0, brightest), changed);
            Color asRgb = ToRGB(changed);
            // An uncut colour is sent as HSV, because RGB cannot carry the hue of a grey and a hue
            // typed at saturation 0 would be lost.
            if (!ExtremeHelper::ClampValue(lowest, highest, asRgb))
            {
                ColourHintCurrentHSV next(changed);
                Broadcast(edit, next);
                return;
            }
            changed = asRgb;
        }
        ExtremeHelper::ClampValue(lowest, highest, changed);
        ColourHintCurrentRGB next(changed);
        Broadcast(edit, next);
        return;
    }
}
