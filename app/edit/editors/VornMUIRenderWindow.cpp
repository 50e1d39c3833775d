/*
 * Frames a running render or a finished picture, with a tool bar that follows the state.
 * PrepareImageWindow makes the image window for a render, and RenderFinished swaps the progress
 * controls for save, pan and zoom; ShowBitmap puts an existing bitmap into a fresh image window
 * instead. A close during a render only stops it and sets closePending, and RenderFinished then
 * does the actual close. The image window exists only once one of these paths has made it, so
 * methods test it for null.
 */
#include "edit/editors/VornMUIRenderWindow.h"

#include "edit/editors/FitImageToDisplay.h"
#include "edit/editors/VornMUIRenderControlGroup.h"
#include "renderroom/ImageHandlerChoice.h"
#include "renderroom/RenderGeometry.h"
#include "renderroom/VornRenderCallBack.h"
#include "renderroom/VornRenderEntry.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "services/GlobalAssets.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

#include "VornCore/Core.h"
#include "VornCore/ImageFileHandler.h"
#include "VornOhNo/ErrorReports.h"
#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornUI/AssetManager.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/StateImage.h"
#include "VornUtil/Bitmap.h"

#include <wx/dcmemory.h>
#include <wx/display.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
constexpr int MinBodyWidth = 450;
constexpr int MinBodyHeight = 110;
// Room the largest frame leaves to the display's edges.
constexpr int DisplayMarginX = 10;
constexpr int DisplayMarginY = 50;

// Shared by every render image window of a run.
int windowCounter = 1;

// Gives null without an application object, so callers test the result.
MainWindow* TheMainWindow()
{
    VornApp* app = GetVornApp();
    return app != nullptr ? app->GetMainWindow() : nullptr;
}

void FocusView()
{
    if (MainWindow* main = TheMainWindow())
        main->SetGLFocus();
}

VornEdit* MakeReadOnlyEdit(wxWindow* parent, const char* skin, int y)
{
    const wxBitmap* backing = nullptr;
    VornEditInfo info;
    GlobalAssetManager.LoadEditWidgetCached(skin, backing, info);
    auto* edit = new VornEdit(backing, info, 0, y, parent, -1, false, VornEdit::EDITSTYLE_STRING, nullptr, 0);
    // The tool bar's fields are narrow; the small skin font keeps "Scale:  100 %" whole.
    wxFont font;
    if (GlobalAssetManager.GetFont("mui_navconsole_label", font))
        edit->SetFont(font);
    return edit;
}

template <class Button>
Button* MakeButton(wxWindow* parent, const char* skin, int y, int id, VornControlGroup* group, const char* tooltip)
{
    auto* button = new Button(SkinImages(skin), 0, y, parent, id, group, 0);
    // The tooltip argument is a key for GetMessage, which supplies the text shown.
    button->SetToolTip(wxString::FromUTF8(GlobalAssetManager.GetMessage(tooltip).c_str()));
    return button;
}

void SetShownAndEnabled(VornControl* control, bool on)
{
    control->SetEnabled(on);
    control->Show(on);
}
} // namespace

VornMUIRenderWindow::VornMUIRenderWindow(wxWindow* parent, wxWindowID id, const std::string& title,
                                         const wxPoint& position, const wxSize& size)
    : VornMUIBaseEditPanel(parent, id, wxString::FromUTF8(title.c_str()), "mui_icon_primitive.sts", false, position)
{
    // Has to run before BuildControls: it clears laidOut, which BuildControls sets at its end, and
    // imageWindow, which the scale text and the layout read.
    Init();
    BuildControls();
    const wxSize display = wxGetDisplaySize();
    // A size below the minimum is raised to one above it: a width of 300 becomes 451, while 450
    // stays 450.
    const int width = size.x < MinBodyWidth ? MinBodyWidth + 1 : size.x;
    const int height = size.y < MinBodyHeight ? MinBodyHeight + 1 : size.y;
    SetMinBodySize(MinBodyWidth, MinBodyHeight);
    // The requested size wins over the display. On a display 1920 wide the maximum is 1910, but a
    // request for 2500 raises it to 2500, so the size set below stays within the limit.
    SetMaxBodySize(std::max(display.x - DisplayMarginX, width),
                   std::max(display.y - DisplayMarginY - GetToolBarHeight() - GetTitleBarHeight(), height));
    SetBodySize(width, height);
}

VornMUIRenderWindow::~VornMUIRenderWindow()
{
    DestroyImageWindow();
}

void VornMUIRenderWindow::Init()
{
    imageWindow = nullptr;
    hasImage = closePending = laidOut = false;
    shownBitmap = nullptr;
    renderSettingId = -1;
    // Exactly -1 means that no progress is known, and ShowStatus then leaves out the percentage.
    progress = -1.0f;
    statusText = "Initializing";
    char suffix[32];
    // The counter moves on with each window, so the first gets [1] and the second [2], in both the
    // title and the file name.
    std::snprintf(suffix, sizeof suffix, " [%i]", windowCounter++);
    fileName = std::string("Unsaved RenderImage") + suffix;
    SetTitleText(std::string("Render Image Window") + suffix);
}

void VornMUIRenderWindow::BuildControls()
{
    sizerImages = SkinImages("mui_frame_render_sizer.sts");
    controlGroup = std::make_unique<VornMUIRenderControlGroup>(this);
    SetToolBarHeight(RenderToolBarHeight);
    // Only a starting place: the controls are made at x 0 and LayoutToolbar moves them once they
    // all exist.
    const int y = GetClientSize().y - RenderToolBarHeight;
    VornControlGroup* group = controlGroup.get();
    messageEdit = MakeReadOnlyEdit(this, "mui_renwin_message_edit.sts", y);
    scaleEdit = MakeReadOnlyEdit(this, "mui_renwin_scale_edit.sts", y);
    stopButton = MakeButton<VornPushButton>(this, "mui_renderstop_states.sts", y, StopId, group, "Stop Current Render");
    pauseButton =
        MakeButton<VornButtonToggle>(this, "mui_renderpause_states.sts", y, PauseRenderId, group, "Pause Current Render");
    zoomInButton = MakeButton<VornPushButton>(this, "mui_render_zin_states.sts", y, ZoomInId, group, "Zoom-in");
    zoomOutButton = MakeButton<VornPushButton>(this, "mui_render_zout_states.sts", y, ZoomOutId, group, "Zoom-out");
    panButton =
        MakeButton<VornButtonToggle>(this, "mui_render_move_states.sts", y, PanId, group, "Enable/Disable Pan Mode");
    saveButton = MakeButton<VornPushButton>(this, "mui_render_save_states.sts", y, SaveId, group, "Save Render to File");
    UpdateScaleText();
    // The buttons stay hidden until SetRenderingState or SetFinishedState picks the ones to show.
    for (VornControl* button : {static_cast<VornControl*>(saveButton), static_cast<VornControl*>(pauseButton),
                                static_cast<VornControl*>(panButton), static_cast<VornControl*>(zoomInButton),
                                static_cast<VornControl*>(zoomOutButton), static_cast<VornControl*>(stopButton)})
        SetShownAndEnabled(button, false);
    messageEdit->Hide();
    scaleEdit->Hide();
    GetMinimiseButton()->SetEnabled(true);
    GetMaximiseButton()->SetEnabled(false);
    // Until this is set LayoutToolbar returns at once, so an earlier call cannot touch controls
    // that are not made yet.
    laidOut = true;
    LayoutToolbar();
}

const VornwxBitmapCache* VornMUIRenderWindow::GetStowImages()
{
    return SkinImages("mui_edtstow_render.sts");
}

void VornMUIRenderWindow::DrawToolBar(wxDC& dc)
{
    VornMUIBaseEditPanel::DrawToolBar(dc);
    // The render tool bar is lower than an editor's: its own grip goes over the common one.
    WallpaperImageInfo<wxBitmap> grip;
    // The state doubles as the image type to look up: 2 when maximised, else the current grip
    // state, where 0 draws nothing.
    const int state = IsMaximised() ? 2 : GetGripState();
    if (sizerImages == nullptr || state == 0 || !FindStateImage(sizerImages, static_cast<VORNIMAGETYPE>(state), grip) ||
        grip.bitmap == nullptr || !grip.bitmap->IsOk())
        return;
    const wxSize client = GetClientSize();
    wxMemoryDC source;
    source.SelectObjectAsSource(*grip.bitmap);
    // The grip's own x and y pick its part out of the bitmap; it lands in the bottom right corner
    // of the frame.
    dc.Blit(client.x - grip.width, client.y - grip.height, grip.width, grip.height, &source, grip.x, grip.y, wxCOPY,
            false);
}

void VornMUIRenderWindow::SetRenderingState()
{
    ShowToolBarFor(true);
}

void VornMUIRenderWindow::SetFinishedState()
{
    ShowToolBarFor(false);
}

// Stop, pause and the message field belong to a running render; save, pan, zoom and maximise to a
// finished one. The scale field shows in both.
void VornMUIRenderWindow::ShowToolBarFor(bool rendering)
{
    for (VornControl* button : {static_cast<VornControl*>(saveButton), static_cast<VornControl*>(panButton),
                                static_cast<VornControl*>(zoomInButton), static_cast<VornControl*>(zoomOutButton)})
        SetShownAndEnabled(button, !rendering);
    SetShownAndEnabled(stopButton, rendering);
    SetShownAndEnabled(pauseButton, rendering);
    GetMinimiseButton()->SetEnabled(true);
    GetMaximiseButton()->SetEnabled(!rendering);
    messageEdit->Show(rendering);
    scaleEdit->Show();
}

// The client height left between title bar and tool bar, in which the image is fitted and centred.
int VornMUIRenderWindow::BodyHeight() const
{
    return GetClientSize().y - GetToolBarHeight() - GetTitleBarHeight();
}

void VornMUIRenderWindow::LayoutToolbar()
{
    if (!laidOut)
        return;
    const wxSize client = GetClientSize();
    const int cw = client.x;
    const int stripTop = client.y - GetToolBarHeight();
    const auto place = [this, stripTop](wxWindow* control, int x) {
        // Centres the control vertically in the strip: for a strip 30 high starting at 400 and a
        // control 20 high, y is 15 - 10 + 400 = 405.
        const int y = static_cast<int>(GetToolBarHeight() * 0.5 - control->GetSize().y * 0.5 + stripTop);
        control->Move(x, y);
    };
    const int panWidth = panButton->GetSize().x;
    const int zoomInWidth = zoomInButton->GetSize().x;
    place(stopButton, 10);
    // The stop button begins at 10, so 18 leaves a gap of 8 between the two.
    place(pauseButton, stopButton->GetSize().x + 18);
    // Pan and zoom are centred in the width left of the 150 kept for the scale field, then moved
    // right by 50 - 40 = 10. With a client width of 750 and three buttons 20 wide, middle is
    // 300.5, group is 90 and panX is 300.5 - 45.5 + 10 = 265.
    const double middle = (cw - 150) * 0.5 + 0.5;
    const double group = zoomInWidth + zoomOutButton->GetSize().x + panWidth + 30;
    const int panX = static_cast<int>(middle - (group * 0.5 + 0.5) + 50 - 40);
    place(panButton, panX);
    place(zoomInButton, panX + panWidth + 30);
    place(zoomOutButton, panX + panWidth + 30 + zoomInWidth);
    // May take the same space as pan and zoom, because ShowToolBarFor never shows it together with
    // them.
    place(messageEdit, static_cast<int>(middle - (messageEdit->GetSize().x * 0.5 + 0.5) + 50));
    place(scaleEdit, cw - 150);
    place(saveButton, cw - saveButton->GetSize().x - 30);
    if (imageWindow == nullptr)
        return;
    int w = 0;
    int h = 0;
    // The zoom stays as it is when the frame changes size; only the room offered to the view is
    // new.
    imageWindow->GetZoomedSize(imageWindow->GetZoom(), cw, BodyHeight(), w, h);
    imageWindow->SetViewSize(w, h);
    CentreImage();
}

// Has to follow a change of the view size, since the position depends on it. The added 0.5 rounds:
// a view 500 wide in a client width of 801 goes to 400.5 - 250 + 0.5 = 151.
void VornMUIRenderWindow::CentreImage()
{
    if (imageWindow == nullptr)
        return;
    const wxSize image = imageWindow->GetClientSize();
    imageWindow->Move(static_cast<int>(GetClientSize().x * 0.5 - image.x * 0.5 + 0.5),
                      static_cast<int>(BodyHeight() * 0.5 - image.y * 0.5 + 0.5));
}

// Overwrites imageWindow without deleting the old one, so no image window may exist on entry:
// PrepareImageWindow returns an existing one and ShowBitmap destroys it first.
ZoomRenderImageWindow* VornMUIRenderWindow::MakeImageWindow(int width, int height)
{
    int fittedWidth = 0;
    int fittedHeight = 0;
    float zoom = 1.0f;
    // Only the zoom of the fit is used; the image window is created with the full width and
    // height.
    FitImageToDisplay(width, height, fittedWidth, fittedHeight, zoom, false);
    // Deleted by the unique pointer if Create fails; on success release hands it to imageWindow,
    // and DestroyImageWindow deletes it later.
    auto window = std::make_unique<ZoomRenderImageWindow>();
    if (!window->Create(width, height, zoom, 0, 0, GetBodyPanel()))
        return nullptr;
    imageWindow = window.release();
    CentreImage();
    UpdateScaleText();
    return imageWindow;
}

void VornMUIRenderWindow::DestroyImageWindow()
{
    if (imageWindow == nullptr)
        return;
    delete imageWindow;
    // Null makes a second call return at once and tells IsRenderActive that no render is running.
    imageWindow = nullptr;
}

ZoomRenderImageWindow* VornMUIRenderWindow::PrepareImageWindow(const VornRenderEntry& settings, bool crop)
{
    int width = -1;
    int height = -1;
    RenderGeometry geometry;
    MainWindow* main = TheMainWindow();
    if (main != nullptr && main->ComputeRenderGeometry(settings.GetWidth(), settings.GetHeight(), false, geometry, !crop))
    {
        // The image takes the size of the computed region, which may differ from the size in the
        // settings.
        width = geometry.regionWidth;
        height = geometry.regionHeight;
    }
    // An existing image window is reused as it is; the computed size counts only for a new one.
    if (imageWindow != nullptr)
        return imageWindow;
    return MakeImageWindow(width, height);
}

// A render counts as running for as long as the image window holds its callback, whether or not it
// has been told to stop.
bool VornMUIRenderWindow::IsRenderActive() const
{
    return imageWindow != nullptr && imageWindow->GetRenderCallBack() != nullptr;
}

void VornMUIRenderWindow::RenderFinished()
{
    SetFinishedState();
    hasImage = true;
    // Copied and cleared before CloseNow, so no member is written once the close has begun.
    const bool closing = closePending;
    closePending = false;
    if (closing)
        CloseNow();
}

void VornMUIRenderWindow::ShowBitmap(Bitmap* bitmap, bool takeOwnership)
{
    // A picture handed over is the window's even when it is not shown.
    std::unique_ptr<Bitmap> owned(takeOwnership ? bitmap : nullptr);
    // A running render writes into the image window until it returns.
    if (bitmap == nullptr || IsRenderActive())
        return;
    SetFinishedState();
    hasImage = true;
    DestroyImageWindow();
    if (MakeImageWindow(bitmap->GetWidth(), bitmap->GetHeight()) == nullptr)
        return;
    shownBitmap = bitmap;
    // Ownership passes on only here. On the early returns above, the unique pointer still holds a
    // bitmap that was handed over and deletes it.
    imageWindow->SetImage(takeOwnership ? owned.release() : bitmap, takeOwnership);
    imageWindow->Refresh(false);
    CentreImage();
    UpdateScaleText();
}

void VornMUIRenderWindow::SetStatusText(const char* text)
{
    // Null counts as empty text, since a std::string cannot be assigned from a null pointer.
    statusText = text != nullptr ? text : "";
    ShowStatus();
}

void VornMUIRenderWindow::SetProgress(float percent)
{
    progress = percent;
    ShowStatus();
}

void VornMUIRenderWindow::ShowStatus()
{
    std::string shown = "STATUS:  " + statusText;
    if (progress != -1.0f)
    {
        // Clamped before the cast: 99.9 shows as 99, 130 as 100 and -5 as 0. NaN is turned into 0
        // first, because converting it to int is undefined.
        const float clamped = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 100.0f);
        char percent[32];
        std::snprintf(percent, sizeof percent, "   %d %s", static_cast<int>(clamped), "%");
        shown += percent;
    }
    messageEdit->SetText(shown, false);
}

void VornMUIRenderWindow::UpdateScaleText()
{
    // The cast cuts off the fraction, so a zoom of 0.756 shows as 75. Without an image window the
    // text says 100.
    const int zoom = imageWindow != nullptr ? static_cast<int>(imageWindow->GetZoom() * 100.0f) : 100;
    char scale[32];
    std::snprintf(scale, sizeof scale, "%i %s", zoom, "%");
    scaleEdit->SetText(std::string("Scale:  ") + scale, false);
}

void VornMUIRenderWindow::SetImagePath(const std::string& path)
{
    SetTitleText("Image Window - [ " + path + " ]");
    fileName = path;
    Refresh(false);
}

void VornMUIRenderWindow::SaveRenderToFile()
{
    VornApp* app = GetVornApp();
    UIServices* services = GetGlobalUIServices();
    // Everything the save needs is checked before BeginBusy; after it no return skips the matching
    // EndBusy.
    if (imageWindow == nullptr || imageWindow->GetBuffer() == nullptr || app == nullptr || globalCore == nullptr ||
        services == nullptr)
        return;
    app->BeginBusy();
    UIFileDialogInfo info = app->GetImageSaveDialogInfo(false);
    std::string path;
    if (services->FileDialog(info, path, false))
    {
        std::string ext = path;
        // Cuts ext down to the extension and gives the position of the dot, negative if there is
        // none. For "out.png" that is 3, so the handler gets "out" as its output name.
        const int dot = StripToExtension(ext);
        if (const std::unique_ptr<ImageFileHandler> handler =
                ImageHandlerOrPng(ext, "Couldn't identify format \"" + ext + "\". Saving to PNG format instead"))
        {
            handler->SetOutputName(dot < 0 ? path : path.substr(0, static_cast<size_t>(dot)));
            // A result of 0 means failure; the title and fileName take the new path only after a
            // successful write.
            if (handler->WriteImage(imageWindow->GetBuffer()) == 0)
                WarningMessage("Error writing file", "Error writing file");
            else
                SetImagePath(path);
        }
    }
    app->EndBusy();
}

void VornMUIRenderWindow::StopRender()
{
    if (IsRenderActive())
        imageWindow->GetRenderCallBack()->Stop();
    // A stop keeps the window open: a waiting close is dropped, and with hasImage set a later
    // Close does not ask its question.
    closePending = false;
    hasImage = true;
}

void VornMUIRenderWindow::SetPaused(bool on)
{
    // The stop button follows the pause toggle even without a running render, while the paused
    // flag needs a live callback.
    stopButton->SetEnabled(!on);
    if (IsRenderActive())
        imageWindow->GetRenderCallBack()->paused = on;
}

void VornMUIRenderWindow::SetPanMode(bool on)
{
    if (imageWindow != nullptr)
        imageWindow->SetDragMode(on);
}

void VornMUIRenderWindow::ZoomIn()
{
    if (imageWindow == nullptr)
        return;
    imageWindow->ZoomIn(false);
    int w = 0;
    int h = 0;
    imageWindow->GetZoomedSize(imageWindow->GetZoom(), GetClientSize().x, BodyHeight(), w, h);
    const wxSize now = imageWindow->GetClientSize();
    // Zooming in never shrinks the view: from 400 x 300 with a zoomed size of 500 x 250 it becomes
    // 500 x 300.
    ShowZoomedView(wxSize(std::max(w, now.x), std::max(h, now.y)));
}

void VornMUIRenderWindow::ZoomOut()
{
    if (imageWindow == nullptr)
        return;
    imageWindow->ZoomOut(false);
    wxSize limit(GetClientSize().x, BodyHeight());
    const wxSize now = imageWindow->GetClientSize();
    // One short side is enough to replace the limit in both directions: a body of 800 x 600 and a
    // view of 500 x 700 give a limit of 500 x 700.
    if (now.x < limit.x || now.y < limit.y)
        limit = now;
    int w = 0;
    int h = 0;
    imageWindow->GetZoomedSize(imageWindow->GetZoom(), limit.x, limit.y, w, h);
    ShowZoomedView(wxSize(w, h));
}

// Needs an image window, which both callers check, and a zoom already changed, as the scale text
// is read from it.
void VornMUIRenderWindow::ShowZoomedView(const wxSize& view)
{
    UpdateScaleText();
    // Hidden while it changes size, so the old view is not drawn at the new place.
    imageWindow->Hide();
    imageWindow->SetViewSize(view.x, view.y);
    CentreImage();
    imageWindow->Show();
}

// With a finished picture and no running render this closes at once. Otherwise it may ask first,
// then stops the render and leaves closePending set for RenderFinished. A repeated request during
// that wait returns without asking again.
void VornMUIRenderWindow::Close()
{
    if (hasImage && !IsRenderActive())
    {
        if (closePending)
        {
            closePending = false;
            CloseNow();
            return;
        }
    }
    else if (closePending)
        return;
    UIServices* services = GetGlobalUIServices();
    // The question depends on hasImage, not on IsRenderActive, so a render already stopped by its
    // button is closed without asking even while it winds down.
    if (!hasImage && services != nullptr && !services->GetDontShowAgain(StillRenderingKey))
    {
        SetIgnoreActivation(true);
        const int answer = services->ShowDialog(
            UIDialogInfo::YesNoDialog("You are still rendering. Are you sure you want to close the window?", "Warning"),
            false, StillRenderingKey);
        if (answer == 1)
            return;
    }
    if (TheMainWindow() == nullptr)
        return;
    FocusView();
    // Read before Stop, so the decision below rests on the state at the time of the request even
    // if stopping changes it.
    const bool rendering = IsRenderActive();
    if (rendering)
        imageWindow->GetRenderCallBack()->Stop();
    closePending = true;
    // While the render still holds the image window the frame must outlive it:
    // it closes in RenderFinished.
    if (hasImage && !rendering)
    {
        closePending = false;
        CloseNow();
    }
}

void VornMUIRenderWindow::CloseNow()
{
    // Calls the base's handler directly, because going through Close again would repeat its checks
    // and its question.
    VornMUIBaseEditPanel::OnCloseButton();
    FocusView();
}

void VornMUIRenderWindow::Minimize()
{
    // Until there is a picture the main window is minimised in place of this frame.
    if (hasImage)
        VornMUIBaseEditPanel::OnMinButton();
    else if (MainWindow* main = TheMainWindow())
        main->MinimizeFrame();
}
