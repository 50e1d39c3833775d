/*
 * Shows sliders, wheels, dials, scroll bars and flight instruments with preset values, and writes
 * what the user does with them to a status line. Most controls are given one of two groups, which
 * turn callbacks into text and pass it to the page's Report. While building, the page collects the
 * controls that are to appear disabled, and ShowDemoStates switches them off afterwards. The
 * groups refer back to the page and the controls report to the groups, so the destructor removes
 * the controls first.
 */
#include "ValuesPage.h"

#include "VornUI/AssetManager.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/RealValChanged.h"
#include "VornUI/RealValChanging.h"
#include "VornUI/VornAHorizonControl.h"
#include "VornUI/VornAngleClippers.h"
#include "VornUI/VornAngleControlB.h"
#include "VornUI/VornBitmapACache.h"
#include "VornUI/VornCompassControl.h"
#include "VornUI/VornMUIMovieBar.h"
#include "VornUI/VornMovieBar.h"
#include "VornUI/VornRangeControl.h"
#include "VornUI/VornScrollBar.h"
#include "VornUI/VornSimpleScrollBar.h"
#include "VornUI/VornSliderA.h"
#include "VornUI/VornSliderB.h"
#include "VornUI/VornSliderC.h"
#include "VornUI/VornThumbWheelControl.h"
#include "VornUI/VornTimeControl.h"
#include "VornUI/VornVertRangeControl.h"

#include <wx/stattext.h>

#include <cstdio>

namespace
{
const wxColour ValuesBackground(58, 61, 66);
const wxColour Editor(46, 48, 52);
// The scene-state blender's column grey, the stacked sliders' ground.
const wxColour BlenderGrey(90, 92, 96);
const wxColour Well(28, 30, 34);
const wxColour LineColour(150, 154, 160);
const wxColour ValuesAccent(150, 190, 230);
const wxColour Span(62, 108, 170);
// The same grey as Editor, and DialOpen matches ValuesAccent, given here as fractions from 0 to 1.
// The divisor has to be 255.0: whole-number division would make every one of these parts 0.
const ColorA DialBack(46 / 255.0, 48 / 255.0, 52 / 255.0, 1.0);
const ColorA DialLine(220 / 255.0, 222 / 255.0, 226 / 255.0, 1.0);
const ColorA DialOpen(150 / 255.0, 190 / 255.0, 230 / 255.0, 1.0);
constexpr int ValuesLabelX = 12;
// Left edges of the three columns, 240 pixels apart. The widest controls placed on them take 220,
// which leaves a gap of 20.
constexpr int Columns[3] = {250, 490, 730};
constexpr int InstrumentTop = 350;

const GalleryPageRegistration ValuesPageRegistration(20, "values", "Value controls",
                                                 [](wxWindow* parent, AssetManager* assets) {
                                                     return new ValuesPage(parent, assets);
                                                 });

// T selects the kind of image to load. The result is null without an asset manager or when loading
// fails, and callers hand it to the controls as it is. The page does not delete these images.
template <class T>
const T* Image(AssetManager* assets, const char* name)
{
    const T* image = nullptr;
    if (assets == nullptr || !assets->LoadImageCached(name, image))
        return nullptr;
    return image;
}

// The format must take exactly one double. Text beyond 63 characters is cut off, and a float
// argument is widened first: "%.3f" with -1250.5 gives "-1250.500".
std::string Number(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
} // namespace

// Tells a value still being changed from one that has been set by the type of the hint: 0.3 is
// shown as "changing 0.3000" or "changed 0.3000".
void ValuesPage::ValueGroup::Update(unsigned id, VornControl* source, VornControlHint* hint)
{
    if (auto* changing = dynamic_cast<RealValChanging*>(hint))
        page.Report("changing " + Number("%.4f", changing->value));
    else if (auto* changed = dynamic_cast<RealValChanged*>(hint))
        page.Report("changed " + Number("%.4f", changed->value));
    // The base class gets every hint, whether or not it was reported.
    VornControlGroupValue::Update(id, source, hint);
}

// Reports roll and pitch together for the horizon, since one drag callback serves both. Controls
// other than the two kinds tested here give no report.
void ValuesPage::ValueGroup::ControlDrag(unsigned, VornControl* source)
{
    if (auto* horizon = dynamic_cast<VornAHorizonControl*>(source))
        page.Report("horizon roll " + Number("%.3f", horizon->GetValue()) + ", pitch " +
                    Number("%.3f", horizon->GetPitchValue()));
    else if (auto* bar = dynamic_cast<VornScrollBar*>(source))
        page.Report("scroll offset " + Number("%.1f", bar->GetValue()));
}

void ValuesPage::ValueGroup::ControlSelected(unsigned, VornControl* source)
{
    // The compass value is a fraction of a full turn, so 0.3 is reported as 108.0 degrees.
    if (auto* compass = dynamic_cast<VornCompassControl*>(source))
        page.Report("heading " + Number("%.1f", compass->GetValue() * 360.0) + " degrees");
}

// The cast in these three callbacks is unchecked, so movieGroup may be given to movie bars only.
// VornMUIMovieBar qualifies because it derives from VornMovieBar.
void ValuesPage::MovieGroup::TimeDrag(unsigned, VornControl* bar)
{
    page.Report("movie time " + Number("%.3f", static_cast<VornMovieBar*>(bar)->GetValue()));
}

void ValuesPage::MovieGroup::StartTimeDrag(unsigned, VornControl* bar)
{
    page.Report("movie start " + Number("%.3f", static_cast<VornMovieBar*>(bar)->GetStart()));
}

void ValuesPage::MovieGroup::EndTimeDrag(unsigned, VornControl* bar)
{
    page.Report("movie end " + Number("%.3f", static_cast<VornMovieBar*>(bar)->GetEnd()));
}

ValuesPage::ValuesPage(wxWindow* parent, AssetManager* assets)
    : GalleryPage(parent), group(*this), movieGroup(*this)
{
    SetBackgroundColour(ValuesBackground);
    const char* const headings[3] = {"one value", "another value", "disabled"};
    for (int column = 0; column < 3; ++column)
        Label(headings[column], Columns[column], 4)->SetForegroundColour(ValuesAccent);
    // The three builders also fill the list of disabled controls, which ShowDemoStates needs
    // complete.
    BuildLinearControls(assets);
    BuildScrollBars(assets);
    BuildInstruments(assets);
    Label("Drag, turn the wheel or press the arrow keys\nover a control; it reports here:", 640, InstrumentTop + 200)
        ->SetForegroundColour(ValuesAccent);
    // The last widget to be created; Report writes to it.
    status = Label("Last report: none yet", 640, InstrumentTop + 234);
}

// The base class would destroy the children only after the members of this class, including both
// groups, were gone. That is why it is done by hand here.
ValuesPage::~ValuesPage()
{
    // Controls report to the groups while they go; let them go first.
    DestroyChildren();
}

wxStaticText* ValuesPage::Label(const wxString& text, int x, int y)
{
    auto* label = new wxStaticText(this, wxID_ANY, text, wxPoint(x, y));
    label->SetForegroundColour(wxColour(230, 232, 236));
    return label;
}

void ValuesPage::Report(const std::string& text)
{
    // A report that arrives while there is no status label is dropped.
    if (status != nullptr)
        status->SetLabel(wxString::FromUTF8("Last report: " + text));
}

// Every kind of control appears three times, once per column, and the one with k == 2 goes into
// the disabled list. It still gets its value first, so the disabled look is shown on a control
// that is set to something.
void ValuesPage::BuildLinearControls(AssetManager* assets)
{
    const double values[3] = {0.3, 0.85, 0.55};

    Label("Slider (VornSliderB)", ValuesLabelX, 32);
    for (int k = 0; k < 3; ++k)
    {
        auto* slider = new VornSliderB(Editor, ValuesAccent, Columns[k], 30, 200, 20, this, wxID_ANY, &group, 0);
        slider->SetValue(values[k], false);
        if (k == 2)
            disabled.push_back(slider);
    }

    Label("Stacked slider (VornSliderA)", ValuesLabelX, 62);
    // Loaded once and shared by all three sliders.
    const auto* start = Image<wxBitmap>(assets, "blender_control_start.sts");
    const auto* end = Image<wxBitmap>(assets, "blender_control_end.sts");
    const auto* top = Image<wxBitmap>(assets, "blender_control_topcnr.sts");
    const auto* middle = Image<wxBitmap>(assets, "blender_control_middle.sts");
    const auto* bottom = Image<wxBitmap>(assets, "blender_control_botcnr.sts");
    const auto* bar = Image<wxBitmap>(assets, "blender_control_bar.sts");
    for (int k = 0; k < 3; ++k)
    {
        auto* slider = new VornSliderA(SLIDER_SINGLE, start, end, top, middle, bottom, bar, Columns[k], 62, 16, 140,
                                       BlenderGrey, this, wxID_ANY, &group, 0);
        slider->SetValue(values[k], false);
        if (k == 2)
            disabled.push_back(slider);
    }

    Label("Track slider (VornSliderC)", ValuesLabelX, 88);
    const auto* track = Image<wxBitmap>(assets, "mui_log_movieslider.sts");
    const auto* knob = Image<wxBitmap>(assets, "mui_log_movieknot.sts");
    for (int k = 0; k < 3; ++k)
    {
        auto* slider = new VornSliderC(knob, track, 4, 4, Columns[k], 90, this, wxID_ANY, &group, 0);
        slider->SetValue(values[k], false);
        if (k == 2)
            disabled.push_back(slider);
    }

    Label("Thumb wheel\n(VornThumbWheelControl)", ValuesLabelX, 110);
    const auto* frame = Image<BitmapA>(assets, "mui_thumbwheel_bg.sts");
    const auto* strip = Image<BitmapA>(assets, "mui_thumbwheel_words.sts");
    const auto* shade = Image<BitmapA>(assets, "mui_thumbwheel_over.sts");
    const float wheelValues[3] = {35.0f, -1250.5f, 0.0f};
    for (int k = 0; k < 3; ++k)
    {
        auto* wheel = new VornThumbWheelControl(frame, strip, shade, Columns[k], 116, false, 300, this, wxID_ANY,
                                                &group, 0);
        wheel->SetCurrentValue(wheelValues[k]);
        // Written from the array, not read back from the wheel.
        Label(Number("%.3f", wheelValues[k]), Columns[k] + 74, 117);
        if (k == 2)
            disabled.push_back(wheel);
    }

    Label("Callipers (VornAngleClippers)", ValuesLabelX, 152);
    for (int k = 0; k < 3; ++k)
    {
        auto* callipers =
            new VornAngleClippers(DialBack, DialLine, DialOpen, 100, Columns[k], 142, 60, 40, this, wxID_ANY, &group, 0);
        // Scales the common values to 0.24, 0.68 and 0.44. The label below reads the value back
        // from the control, so it shows what the control actually holds.
        callipers->SetValue(values[k] * 0.8, false);
        Label(Number("%.2f", callipers->GetValue()), Columns[k] + 70, 153);
        if (k == 2)
            disabled.push_back(callipers);
    }

    Label("Angle dial (VornAngleControlB)", ValuesLabelX, 198);
    // Fractions of a full turn, labelled in degrees: 45, 216 and 108.
    const float angles[3] = {0.125f, 0.6f, 0.3f};
    for (int k = 0; k < 3; ++k)
    {
        auto* dial = new VornAngleControlB(DialBack, DialLine, Columns[k], 188, 80, 40, this, wxID_ANY, &group, 0);
        dial->SetValue(angles[k], false);
        Label(Number("%.0f degrees", angles[k] * 360.0), Columns[k] + 90, 199);
        if (k == 2)
            disabled.push_back(dial);
    }

    Label("Zoom bar (VornRangeControl)", ValuesLabelX, 240);
    const double zooms[3] = {0.35, 0.7, 0.5};
    for (int k = 0; k < 3; ++k)
    {
        auto* zoom = new VornRangeControl(WxCtoC(ValuesAccent), WxCtoC(Well), 8, 6, 8, 8, 212, 20, nullptr);
        // The qualified name calls VornControl's own Create even if the range control has one too.
        // Null is passed where other controls get a group, so moving this bar writes nothing to
        // the status line.
        zoom->VornControl::Create(Columns[k], 236, 220, 24, this, wxID_ANY, nullptr, 0);
        zoom->SetZoomValue(zooms[k], false);
        zoom->SetSliderValue(values[k], false);
        if (k == 2)
            disabled.push_back(zoom);
    }

    Label("Movie bar (VornMovieBar;\nVornMUIMovieBar in the middle)", ValuesLabelX, 270);
    const auto* left = Image<wxBitmap>(assets, "movie_lefttab.sts");
    const auto* right = Image<wxBitmap>(assets, "movie_righttab.sts");
    const auto* head = Image<wxBitmap>(assets, "movie_middletab.sts");
    for (int k = 0; k < 3; ++k)
    {
        // The middle column uses the derived class; both arms end up as VornMovieBar pointers, so
        // the set-up below is shared.
        VornMovieBar* movie =
            k == 1 ? new VornMUIMovieBar(left, right, head, Columns[k], 270, 220, 30, this, wxID_ANY, &movieGroup, 0)
                   : new VornMovieBar(left, right, head, Columns[k], 270, 220, 30, this, wxID_ANY, &movieGroup, 0);
        movie->SetColours(Well, Span, ValuesBackground);
        movie->SetUp(18, 9);
        // The span narrows from column to column: 0.1 to 0.95, then 0.2 to 0.8, then 0.3 to 0.65.
        movie->SetStart(0.1 + 0.1 * k);
        movie->SetEnd(0.95 - 0.15 * k);
        movie->SetValue(values[k]);
        if (k == 2)
            disabled.push_back(movie);
    }
}

// Packs narrow upright controls side by side below the row labels: plain bars at x 12, 25 and 38,
// image bars at 56, 69 and 82, the zoom bar at 100 and the wheels at 126. The instruments begin at
// x 170, so there is little room for more.
void ValuesPage::BuildScrollBars(AssetManager* assets)
{
    Label("Scroll, zoom, wheel", ValuesLabelX, InstrumentTop - 2);
    const int top = InstrumentTop + 20;
    const double positions[3] = {0.0, 0.6, 0.35};
    const double fractions[3] = {0.3, 0.12, 0.25};
    for (int k = 0; k < 3; ++k)
    {
        auto* bar = new VornSimpleScrollBar();
        bar->Create(LineColour, Editor, ValuesAccent, ValuesLabelX + 13 * k, top, 150, this, wxID_ANY, &group, 0);
        bar->SetFractionVal(fractions[k]);
        bar->SetSliderVal(positions[k], false);
        if (k == 2)
            disabled.push_back(bar);
    }
    const auto* thumb = Image<wxBitmap>(assets, "blender_scroll_off.sts");
    const auto* atEnd = Image<wxBitmap>(assets, "blender_scroll_up.sts");
    const auto* atStart = Image<wxBitmap>(assets, "blender_scroll_down.sts");
    const double imageValues[3] = {1.0, 0.4, 0.0};
    for (int k = 0; k < 3; ++k)
    {
        auto* bar = new VornScrollBar(thumb, atEnd, atStart, LineColour, ValuesBackground, 30.0,
                                      ValuesLabelX + 44 + 13 * k, top, 150, this, wxID_ANY, &group, 0);
        bar->SetRange(100.0);
        bar->SetValue(imageValues[k]);
        if (k == 2)
            disabled.push_back(bar);
    }
    auto* zoom = new VornVertRangeControl(WxCtoC(ValuesAccent), WxCtoC(Well), 8, 6, 0, 7, 8, 143, nullptr, true);
    // Created like the zoom bars above, again without a group.
    zoom->VornControl::Create(ValuesLabelX + 88, top, 18, 150, this, wxID_ANY, nullptr, 0);
    zoom->SetZoomValue(0.4, false);
    zoom->SetSliderValue(0.3, false);
    const auto* frame = Image<BitmapA>(assets, "bui_nav_alt_bg.sts");
    const auto* strip = Image<BitmapA>(assets, "nav_alt_gear.sts");
    const auto* shade = Image<BitmapA>(assets, "bui_nav_alt_over.sts");
    // Only two wheels here, one above the other and 80 pixels apart, so the disabled one is k == 1
    // and not 2.
    for (int k = 0; k < 2; ++k)
    {
        auto* wheel = new VornThumbWheelControl(frame, strip, shade, ValuesLabelX + 114, top + 6 + 80 * k, true, 300,
                                                this, wxID_ANY, &group, 0);
        wheel->SetCurrentValue(1000.0f);
        wheel->SetMinValue(1.0f);
        if (k == 1)
            disabled.push_back(wheel);
    }
    Label("scroll bars, zoom,\naltitude wheel", ValuesLabelX, InstrumentTop + 176);
}

// Nothing built here is added to the disabled list; all these instruments stay enabled.
void ValuesPage::BuildInstruments(AssetManager* assets)
{
    Label("Horizon and compass (VornAHorizonControl, VornCompassControl)", 170, InstrumentTop - 2);
    const auto* face = Image<BitmapA>(assets, "mui_nav_edit_artbg.sts");
    const float rolls[3] = {0.0f, 0.06f, 0.9f};
    const float pitches[3] = {0.5f, 0.35f, 0.62f};
    const auto* compassFrame = Image<BitmapA>(assets, "bui_nav_comp_bg.sts");
    const auto* tape = Image<BitmapA>(assets, "bui_nav_comp_words.sts");
    const auto* glass = Image<BitmapA>(assets, "bui_nav_comp_over.sts");
    const float headings[3] = {0.0f, 0.3f, 0.62f};
    for (int k = 0; k < 3; ++k)
    {
        // Instruments start at x 170, 320 and 470. Each horizon is 139 wide, which leaves 11
        // pixels between them and ends the last at 609, before the time dials at 640.
        const int x = 170 + 150 * k;
        auto* horizon =
            new VornAHorizonControl(face, 69, 69, 58, x, InstrumentTop + 20, 139, 139, this, wxID_ANY, &group, 0);
        horizon->SetValue(rolls[k]);
        horizon->SetPitchValue(pitches[k]);
        // Centred under its horizon: 18 pixels in, 102 wide, and 19 left over on the right.
        auto* compass =
            new VornCompassControl(compassFrame, tape, glass, x + 18, InstrumentTop + 166, 102, 33, this, wxID_ANY, &group, 0);
        compass->SetValue(headings[k]);
        // Roll and heading are fractions of a turn shown in whole degrees, so a roll of 0.06 is
        // 21.6 and reads "22". Pitch is printed as the plain value.
        Label(Number("roll %.0f", rolls[k] * 360.0) + Number(", pitch %.2f", pitches[k]) +
                  Number("\nheading %.0f", headings[k] * 360.0),
              x + 8, InstrumentTop + 202);
    }

    Label("Time dials (VornTimeControl)", 640, InstrumentTop - 2);
    const char* const faces[2] = {"bui_time_circlearoundtime.sts", "bui_time_circlearoundsea.sts"};
    const char* const markers[2] = {"time_sunbutton_states.sts", "time_moonbutton_states.sts"};
    const float times[2] = {0.2f, 0.7f};
    for (int k = 0; k < 2; ++k)
    {
        // Stays null without an asset manager, and the dial is built all the same.
        const VornBitmapACache* marker = nullptr;
        if (assets != nullptr)
            assets->LoadImagesCached(markers[k], marker);
        auto* dial = new VornTimeControl(marker, Image<BitmapA>(assets, faces[k]), 75, 75, 50, 640 + 160 * k,
                                         InstrumentTop + 20, this, wxID_ANY, &group, 0);
        dial->SetValue(times[k], false);
        // The value is a fraction of a day: 0.2 reads "4.8 hours" and 0.7 reads "16.8 hours".
        Label(Number("%.1f hours", times[k] * 24.0), 640 + 160 * k + 50, InstrumentTop + 176);
    }
}

// The pointers in the list belong to children of the page and are valid until the destructor
// destroys them.
void ValuesPage::ShowDemoStates()
{
    for (VornControl* control : disabled)
        control->SetEnabled(false);
    // Marks every child for repainting, labels included, without erasing its background first.
    for (auto* window : GetChildren())
        window->Refresh(false);
}
