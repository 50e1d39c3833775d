/*
 * Shows one material or texture and follows its changes without blocking the GUI. Recalculate
 * packs a snapshot, the terrain sample, the zoom and the lights into a request and starts the job,
 * which returns a generation number. Tick, reached from idle and timer events, holds or frees the
 * job and calls Poll, which fetches finished stages and repaints the part that changed. A change
 * report merely marks the object stale until the next Tick. Material and texture exclude each
 * other, since both setters go through Forget.
 */
#include "materialeditors/MUIMaterialPreview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include <wx/dcclient.h>
#include <wx/utils.h>

#include "VornCore/Core.h"
#include "VornCore/Devidarezid.h"
#include "VornCore/EvaluationSnapshot.h"
#include "VornCore/Function.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MaterialBlends.h"
#include "VornCore/Param.h"
#include "VornCore/TextureBlends.h"
#include "VornCore/TextureLeaf.h"
#include "VornUI/AssetManager.h"
#include "VornUI/TextFitting.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornwxBitmapCache.h"
#include "edit/editors/VornMUIBaseEditPanel.h"
#include "materialeditors/MUIMaterialPreviewCG.h"
#include "materialeditors/PreviewRenderJob.h"
#include "materialeditors/PreviewSample.h"
#include "materialeditors/PreviewSelectionSource.h"
#include "services/GlobalAssets.h"
#include "shell/VornApp.h"

namespace
{
// How often the GUI looks for finished stages while the worker paints.
constexpr int PollMilliseconds = 20;
constexpr int TitleHeight = 18;
constexpr int LabelHeight = 18;

// A leaf outside a stack is titled "Function Graph" whatever its own name is; null gives an empty
// title.
std::string LeafTitle(const MUITextureFunction* leaf)
{
    if (leaf == nullptr)
        return std::string();
    return leaf->IsStackLeaf() ? leaf->GetName() : std::string("Function Graph");
}

// A driver outside a stack gives "Blend [Function Graph]"; a blend without a driver gets an empty
// title.
std::string BlendTitle(const MUITextureLeaf* driver)
{
    return driver != nullptr ? "Blend [" + LeafTitle(driver) + "]" : std::string();
}
} // namespace

wxBEGIN_EVENT_TABLE(MUIMaterialPreview, wxPanel)
    EVT_PAINT(MUIMaterialPreview::OnPaint)
    EVT_IDLE(MUIMaterialPreview::OnIdle)
    EVT_LEFT_DOWN(MUIMaterialPreview::OnLeftDown)
    EVT_LEFT_UP(MUIMaterialPreview::OnLeftUp)
    EVT_MOTION(MUIMaterialPreview::OnMotion)
    EVT_MOUSE_CAPTURE_LOST(MUIMaterialPreview::OnCaptureLost)
wxEND_EVENT_TABLE()

MUIMaterialPreview::MUIMaterialPreview(wxWindow* parent, const wxPoint& position, VornMUIBaseEditPanel* editor, bool)
    : owner(editor), view(PreviewRelief::StartDirection()), lights(globalCore), poller(this),
      job(std::make_unique<PreviewRenderJob>())
{
    // The panel was default constructed and gets its window here, before MakeControls creates
    // children in it.
    Create(parent, wxID_ANY, position, wxSize(Width, Height), wxTAB_TRAVERSAL | wxBORDER_NONE);
    SetMemberID(-1);
    const VornApp* app = GetVornApp();
    sample = std::make_shared<const PreviewSample>(
        PreviewSample::From(app != nullptr ? app->GetMaterialPreview() : nullptr));
    background = SkinColour("mui_editor_toolbar");
    foreground = SkinColour("mui_editor_fg");
    SetBackgroundColour(background);
    // The controls are handed this group as they are made, so it has to exist before MakeControls
    // runs.
    group = std::make_unique<MUIMaterialPreviewCG>(this);
    MakeControls();
    Bind(wxEVT_TIMER, &MUIMaterialPreview::OnTimer, this, poller.GetId());
}

MUIMaterialPreview::~MUIMaterialPreview()
{
    poller.Stop();
    job.reset();
    if (HasCapture())
        ReleaseMouse();
    Forget();
    // The controls report to the group, so they go first.
    DestroyChildren();
}

// Without its skin images a button is not made and its member stays null, so code that uses such a
// member must test it first. MakeToggle works the same way.
VornPushButton* MUIMaterialPreview::MakePushButton(const char* images, int x, int y, const char* tip)
{
    const VornwxBitmapCache* cache = SkinImages(images);
    if (cache == nullptr)
        return nullptr;
    auto* button = new VornPushButton(cache, x, y, this, -1, group.get(), 0);
    button->SetToolTip(GlobalAssetManager.GetMessage(tip));
    return button;
}

VornButtonToggle* MUIMaterialPreview::MakeToggle(const char* images, int x, int y, const char* tip)
{
    const VornwxBitmapCache* cache = SkinImages(images);
    if (cache == nullptr)
        return nullptr;
    auto* toggle = new VornButtonToggle(cache, x, y, this, -1, group.get(), 0);
    toggle->SetToolTip(GlobalAssetManager.GetMessage(tip));
    return toggle;
}

VornEdit* MUIMaterialPreview::MakeLabel(int x, int y, int w)
{
    auto* label = new VornEdit(x, y, w, LabelHeight, this, foreground, background, -1, nullptr, 0);
    label->SetFont(SkinFont("mui_preview_text"));
    return label;
}

void MUIMaterialPreview::MakeControls()
{
    zoomInButton = MakePushButton("mui_preview_plus.sts", 50, 177, "Zoom In");
    // Zoom Out sits directly to the right of Zoom In: a width of 20 puts it at x = 70. Without a
    // Zoom In button it takes that button's place at 50.
    const int zoomInWidth = zoomInButton != nullptr ? zoomInButton->GetWidth() : 0;
    zoomOutButton = MakePushButton("mui_preview_minus.sts", 50 + zoomInWidth, 177, "Zoom Out");
    terrainButton = MakePushButton("mui_preview_terrain.sts", 0, 174, "Get new terrain sample from current planet");
    styleToggle = MakeToggle("mui_preview_2D3D.sts", 25, 175, "Toggle between 2D and 3D preview style");
    scaleLabel = MakeLabel(92, 177, 60);
    scaleLabel->SetText(ScaleText(), false);
    minLabel = MakeLabel(3, 195, 72);
    maxLabel = MakeLabel(78, 195, 72);
    minLabel->Hide();
    maxLabel->Hide();
    const VornwxBitmapCache* pauseImages = SkinImages("mui_renderpause_states.sts");
    // The toggle ends at the panel's right edge; images 16 wide put it at x = 134.
    const int pauseWidth = pauseImages != nullptr ? pauseImages->GetWidth() : 0;
    pauseToggle = MakeToggle("mui_renderpause_states.sts", Width - pauseWidth, 3, "Pause Idle Updating");
}

// Ends the tie to the object shown. Clearing stale as well keeps a change reported by the old
// object from starting a pass for the next one.
void MUIMaterialPreview::Forget()
{
    if (material != nullptr)
        material->DeRegisterCallback(this);
    if (texture != nullptr)
        texture->DeRegisterCallback(this);
    material = nullptr;
    texture = nullptr;
    stale = false;
    // The destructor has already reset the job when it calls this.
    if (job)
        job->Stop();
}

void MUIMaterialPreview::Clear()
{
    picture = PreviewPicture();
    // With nothing pending, a stage still published by the old pass is not fetched by Poll.
    pending = false;
    poller.Stop();
    Refresh(false);
}

void MUIMaterialPreview::SetMaterial(ParamObj* m)
{
    // Null is let through even when nothing is shown, so that the title and the picture are
    // cleared in any case.
    if (m != nullptr && m == material)
        return;
    Forget();
    material = m;
    if (m == nullptr)
    {
        UpdateTitle();
        Clear();
        return;
    }
    m->RegisterCallback(this);
    Recalculate();
    UpdateTitle();
}

void MUIMaterialPreview::SetTexture(ParamObj* t)
{
    if (t != nullptr && t == texture)
        return;
    Forget();
    texture = t;
    if (t == nullptr)
    {
        UpdateTitle();
        Clear();
        return;
    }
    t->RegisterCallback(this);
    UpdateTitle();
    if (const auto* function = dynamic_cast<Function*>(t); function != nullptr && !function->Users().empty())
    {
        // The type of the first parameter that uses the function decides between a colour and a
        // value picture. This has to come before Recalculate, which reads isColour; a function
        // without users leaves the flag as it was.
        const PTYPE type = function->Users().front()->Type();
        isColour = type == PT_COLOR || type == PT_COLORA;
    }
    Recalculate();
}

void MUIMaterialPreview::Recalculate()
{
    // Cleared before the call of Tick below, because Tick calls back into this method while the
    // flag is set.
    stale = false;
    ParamObj* subject = material != nullptr ? material : texture;
    if (subject != nullptr && globalCore != nullptr)
    {
        kind = material != nullptr ? PreviewKind::Material
                                   : isColour ? PreviewKind::ColourTexture : PreviewKind::ValueTexture;
        PreviewRequest request;
        request.snapshot = EvaluationSnapshot::Take(subject);
        request.kind = kind;
        request.sample = sample;
        request.zoom = zoom;
        request.context = *globalCore->BaseFunContext();
        request.lights = lights.List();
        // The number returned identifies this pass. Tick and Poll compare it with the picture's
        // own number to tell whether the panel still shows an earlier pass.
        generation = job->Start(std::move(request));
        pending = true;
        Tick();
    }
    // The text depends on the zoom, so it is renewed even when no object is shown.
    if (scaleLabel != nullptr)
        scaleLabel->SetText(ScaleText(), false);
}

// Whatever window has the keyboard: an editor behind a colour picker's OK, a
// drop-down's choice or the main window still sharpens its pictures. A busy
// program (a drag, a modal step) holds the refinement until it is idle.
bool MUIMaterialPreview::RefinementAllowed() const
{
    const VornApp* app = GetVornApp();
    const bool busy = app != nullptr && app->GetBusyCount() > 0;
    return !paused && !busy && (owner == nullptr || owner->IsShownOnScreen()) &&
           (material != nullptr || texture != nullptr);
}

void MUIMaterialPreview::Tick()
{
    if (stale)
        Recalculate();
    const bool allowed = RefinementAllowed();
    job->SetHeld(!allowed);
    Poll();
    const bool coarseShown = picture.coarse && picture.generation == generation;
    // A held pass is still polled until its coarse picture is shown, so a paused panel gets a
    // first picture of a new object. After that the timer rests until refinement is allowed again,
    // and it stops for good once nothing is pending.
    const bool waiting = pending && (allowed || !coarseShown);
    if (waiting && !poller.IsRunning())
        poller.Start(PollMilliseconds);
    else if (!waiting && poller.IsRunning())
        poller.Stop();
}

void MUIMaterialPreview::Poll()
{
    // Both values describe the picture before Take overwrites it: the number of strips already on
    // screen is needed to repaint just the new ones.
    const bool sameGeneration = picture.generation == generation && picture.coarse;
    const int before = sameGeneration ? picture.strips : 0;
    if (!pending || !job->Take(generation, picture))
        return;
    if (kind == PreviewKind::ValueTexture && rangeShown)
        UpdateRangeLabels();
    // A new pass replaces the whole picture, and in the relief a new strip is not confined to its
    // own rows, so both repaint everything.
    if (!sameGeneration || style3D)
        Refresh(false);
    else
        ShowStrips(before, picture.strips);
    if (picture.IsFinished())
        pending = false;
}

void MUIMaterialPreview::ShowStrips(int from, int to)
{
    // With blocks of 5 rows, strips 4 up to but not including 6 are picture rows 20 to 29, which
    // lie at y = 40 to 49 in the panel.
    const int rows = PreviewPicture::BlockSide;
    RefreshRect(wxRect(0, PictureTop + rows * from, Side, rows * (to - from)), false);
}

bool MUIMaterialPreview::IsWorkerIdle() const
{
    return job->IsIdle();
}

void MUIMaterialPreview::UpdateTitle()
{
    // Without automatic titles the text given to SetTitle stays, whatever object is shown.
    if (!autoTitle)
        return;
    if (texture != nullptr)
        title = SelectionTitle();
    else if (material != nullptr)
        title = material->Name();
    else
        title = "None";
    Refresh(false);
}

void MUIMaterialPreview::SetTitle(const std::string& text)
{
    title = text;
    Refresh(false);
}

std::string MUIMaterialPreview::SelectionTitle() const
{
    // An owner that is null or offers no selection gives a null source and ends in the empty
    // string. A blend is named by its tree, not by itself.
    const auto* source = dynamic_cast<const PreviewSelectionSource*>(owner);
    ParamObj* selected = source != nullptr ? source->PreviewSelection() : nullptr;
    if (const auto* leaf = dynamic_cast<MUITextureFunction*>(selected))
        return LeafTitle(leaf);
    if (const auto* blend = dynamic_cast<ProceduralMatBlend*>(selected))
        return BlendTitle(blend->GetTree());
    if (const auto* blend = dynamic_cast<ProceduralTexBlend*>(selected))
        return BlendTitle(blend->GetTree());
    return std::string();
}

void MUIMaterialPreview::ShowRange(bool show)
{
    rangeShown = show;
    minLabel->Show(show);
    maxLabel->Show(show);
}

std::string MUIMaterialPreview::RangeText(const char* prefix, double value)
{
    // Truncation toward zero after adding a half; beyond an int the end of
    // its range is shown, and a value that is no number as 0.
    const double shifted = std::isnan(value) ? 0.0 : std::trunc(value + 0.5);
    // The limit comes before the cast because converting a double outside the range of int is
    // undefined. As an example of the rounding, 2.6 becomes 3.1 and shows 3, while -2.6 becomes
    // -2.1 and shows -2.
    const double limited = std::clamp(shifted, static_cast<double>(std::numeric_limits<int>::min()),
                                      static_cast<double>(std::numeric_limits<int>::max()));
    return std::string(prefix) + std::to_string(static_cast<int>(limited)) + "m";
}

void MUIMaterialPreview::UpdateRangeLabels()
{
    maxLabel->SetText(RangeText("Max: ", picture.shownMaximum), false);
    minLabel->SetText(RangeText("Min: ", picture.shownMinimum), false);
}

void MUIMaterialPreview::ZoomIn()
{
    // The zoom is a factor on the sample's width: a sample of 2000 m at zoom 1 shows 1000 m after
    // this step.
    zoom *= 0.5;
    Recalculate();
}

void MUIMaterialPreview::ZoomOut()
{
    zoom *= 2.0;
    Recalculate();
}

std::string MUIMaterialPreview::ScaleText(double width)
{
    // A value that is no number is replaced first, since clamp would let it through. The upper
    // limit of 9e18 still fits a long long, which keeps the cast defined.
    const double limited = std::clamp(std::isnan(width) ? 0.0 : width, 0.0, 9e18);
    const auto w = static_cast<long long>(limited);
    long long shown = w;
    const char* unit = "m";
    // The division drops the remainder. 10000 stays in metres and 10001 shows 10 Km; 10000000
    // shows 10000 Km and 10000001 shows 10 Mm.
    if (w >= 10000001)
    {
        shown = w / 1000000;
        unit = "Mm";
    }
    else if (w >= 10001)
    {
        shown = w / 1000;
        unit = "Km";
    }
    char text[48];
    std::snprintf(text, sizeof text, "%8lld %s", shown, unit);
    return text;
}

std::string MUIMaterialPreview::ScaleText() const
{
    return ScaleText(sample->width * zoom);
}

double MUIMaterialPreview::GetSampleWidth() const
{
    return sample->width;
}

void MUIMaterialPreview::NewTerrainSample()
{
    VornApp* app = GetVornApp();
    if (app == nullptr)
        return;
    app->BeginBusy();
    {
        wxBusyCursor hourglass;
        // The width asked for is the one on screen: a sample of 1000 m at zoom 4 asks for 4000 m.
        // It is computed from the old sample, so this must come before the replacement.
        app->ResampleMaterialPreview(zoom * sample->width);
        sample = std::make_shared<const PreviewSample>(PreviewSample::From(app->GetMaterialPreview()));
        // The new sample already covers the zoomed width; keeping the old factor would apply it
        // twice. Recalculate copies the zoom into its request, so the reset comes first.
        zoom = 1.0;
        Recalculate();
    }
    app->EndBusy();
}

void MUIMaterialPreview::SetStyle3D(bool on)
{
    style3D = on;
    Refresh(true);
}

void MUIMaterialPreview::SetPaused(bool on)
{
    paused = on;
    // Holds or frees the job at once instead of at the next idle event.
    Tick();
}

void MUIMaterialPreview::OnButtonPressed(VornControl* control)
{
    // The member of a control that was not made is null, and a null argument would match it.
    if (control == nullptr)
        return;
    if (control == zoomInButton)
        ZoomIn();
    else if (control == zoomOutButton)
        ZoomOut();
    else if (control == terrainButton)
        NewTerrainSample();
    else if (control == styleToggle)
        SetStyle3D(true);
    else if (control == pauseToggle)
        SetPaused(true);
}

void MUIMaterialPreview::OnButtonReleased(VornControl* control)
{
    if (control == nullptr)
        return;
    if (control == styleToggle)
        SetStyle3D(false);
    else if (control == pauseToggle)
        SetPaused(false);
}

void MUIMaterialPreview::Render3D()
{
    PreviewRelief::Render(kind, picture, *sample, zoom, view, image3D);
}

void MUIMaterialPreview::HaveChanged(int)
{
    // The object may be half-way through a change: the snapshot is taken
    // once the GUI thread is idle again.
    stale = true;
    // Makes an idle event come even when no other event does, so that Tick sees the flag. Several
    // reports before then lead to a single pass.
    wxWakeUpIdle();
}

void MUIMaterialPreview::Destroying()
{
    // Either call clears both pointers through Forget, so at most one of the two runs.
    if (texture != nullptr)
        SetTexture(nullptr);
    if (material != nullptr)
        SetMaterial(nullptr);
}

UI_VIEWER_TYPE MUIMaterialPreview::Type()
{
    return UIV_DEFAULT;
}

void MUIMaterialPreview::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const std::vector<unsigned char>* shown = &picture.image;
    if (style3D)
    {
        // The relief is rendered anew at each paint, so a drag or a new stage has to do no more
        // than ask for a repaint.
        Render3D();
        shown = &image3D;
    }
    // The image's memory starts uninitialised and holds three bytes per pixel, so the buffer
    // copied into it must not exceed Side * Side * 3 bytes.
    wxImage image(Side, Side, false);
    std::copy(shown->begin(), shown->end(), image.GetData());
    dc.DrawBitmap(wxBitmap(image), 0, PictureTop);

    dc.SetBrush(wxBrush(background));
    dc.SetPen(wxPen(background));
    dc.DrawRectangle(2, 2, Width, TitleHeight);
    const wxFont font = SkinFont("mui_log_preview_TextTitleFont");
    dc.SetFont(font);
    dc.SetTextForeground(SkinColour("mui_editor_line"));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const int pauseWidth = pauseToggle != nullptr ? pauseToggle->GetWidth() : 0;
    // The title is cut short of the pause toggle: a toggle 16 wide leaves 132 pixels for it.
    dc.DrawText(wxString::FromUTF8(UIClipText(title, font, 148 - pauseWidth)), 2, 2);
}

void MUIMaterialPreview::OnIdle(wxIdleEvent& event)
{
    Tick();
    event.Skip();
}

void MUIMaterialPreview::OnTimer(wxTimerEvent&)
{
    Tick();
}

void MUIMaterialPreview::OnLeftDown(wxMouseEvent& event)
{
    if (!style3D)
        return;
    lastMouse = event.GetPosition();
    dragging = true;
    // Capturing the mouse keeps the drag going when the pointer leaves the panel.
    if (!HasCapture())
        CaptureMouse();
}

void MUIMaterialPreview::OnLeftUp(wxMouseEvent&)
{
    dragging = false;
    if (HasCapture())
        ReleaseMouse();
}

void MUIMaterialPreview::OnMotion(wxMouseEvent& event)
{
    if (!dragging || !style3D)
        return;
    const wxPoint at = event.GetPosition();
    // The relief gets the step since the last event, old position minus new: moving from x = 40 to
    // 43 passes -3.
    PreviewRelief::Drag(view, lastMouse.x - at.x, lastMouse.y - at.y);
    lastMouse = at;
    Refresh(false);
}

void MUIMaterialPreview::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone here, so there is nothing to release, only the drag to end.
    dragging = false;
}

std::unique_ptr<wxImage> MUIMaterialPreview::PictureImage() const
{
    if (!picture.coarse)
        return nullptr;
    auto image = std::make_unique<wxImage>(PreviewPicture::Side, PreviewPicture::Side, false);
    // The caller gets its own copy, which later stages of the picture do not change.
    std::copy(picture.image.begin(), picture.image.end(), image->GetData());
    return image;
}
