#pragma once

#include "edit/editors/VornMUIBaseEditPanel.h"

#include <memory>
#include <string>

class Bitmap;
class VornEdit;
class VornMUIRenderControlGroup;
class VornPushButton;
class VornButtonToggle;
class VornRenderEntry;
class ZoomRenderImageWindow;

// Edit mode's floating frame for a still render: shows it while it is made
// and afterwards, stops or pauses it, zooms and pans the finished picture
// and saves it. It edits no object. A close asked for during a render stops
// the render and completes once the render has returned.
class VornMUIRenderWindow : public VornMUIBaseEditPanel
{
public:
    // Tool-bar control ids.
    enum
    {
        SaveId = 1001,
        StopId = 1002,
        PanId = 1003,
        ZoomInId = 1004,
        ZoomOutId = 1005,
        PauseRenderId = 1006
    };
    static constexpr int EditorId = 1002;
    static constexpr int RenderToolBarHeight = 20;
    static constexpr const char* StillRenderingKey = "muirenedit_stillrenderingwarning";

    VornMUIRenderWindow(wxWindow* parent, wxWindowID id, const std::string& title, const wxPoint& position,
                        const wxSize& size);
    ~VornMUIRenderWindow() override;

    int GetEditorID() override { return EditorId; }
    bool IsParamEditor() override { return false; }
    const VornwxBitmapCache* GetStowImages() override;
    std::string GetTitle() override { return fileName; }
    void LayoutContents() override { LayoutToolbar(); }
    void OnCloseButton() override { Close(); }
    void OnMinButton() override { Minimize(); }
    void DrawToolBar(wxDC& dc) override;

    void SetRenderingState();
    void SetFinishedState();
    // The image window, or a new one for the image size of a render with
    // these settings.
    ZoomRenderImageWindow* PrepareImageWindow(const VornRenderEntry& settings, bool crop);
    ZoomRenderImageWindow* GetImageWindow() const { return imageWindow; }
    void RenderFinished();
    void ShowBitmap(Bitmap* bitmap, bool takeOwnership);
    // The frame has no status bar; the toolkit's form stays reachable.
    using wxFrame::SetStatusText;
    void SetStatusText(const char* text);
    void SetProgress(float percent);
    void UpdateScaleText();
    void CentreImage();
    // The render setting the shown image was made with; -1 for none.
    int GetRenderSettingId() const { return renderSettingId; }
    void SetRenderSettingId(int id) { renderSettingId = id; }
    // The file the image was last saved to, for the title and file name.
    void SetImagePath(const std::string& path);
    bool HasImage() const { return hasImage; }

    // Tool-bar commands.
    void SaveRenderToFile();
    void StopRender();
    void SetPaused(bool on);
    void ZoomIn();
    void ZoomOut();
    void SetPanMode(bool on);
    // The close button, and a viewer's close: asks while a render runs.
    void Close() override;
    void CloseNow();
    void Minimize();

    bool IsClosePending() const { return closePending; }
    const std::string& GetFileName() const { return fileName; }
    const std::string& GetStatusText() const { return statusText; }
    float GetProgress() const { return progress; }
    Bitmap* GetShownBitmap() const { return shownBitmap; }
    VornEdit* GetMessageEdit() const { return messageEdit; }
    VornEdit* GetScaleEdit() const { return scaleEdit; }
    VornPushButton* GetStopButton() const { return stopButton; }
    VornButtonToggle* GetPauseRenderButton() const { return pauseButton; }
    VornPushButton* GetZoomInButton() const { return zoomInButton; }
    VornPushButton* GetZoomOutButton() const { return zoomOutButton; }
    VornButtonToggle* GetPanButton() const { return panButton; }
    VornPushButton* GetSaveButton() const { return saveButton; }

private:
    void Init();
    void BuildControls();
    void LayoutToolbar();
    void ShowToolBarFor(bool rendering);
    // The zoom has changed: the scale text, then the view at that size, centred.
    void ShowZoomedView(const wxSize& view);
    // The body's height: below the title bar, above the tool bar.
    int BodyHeight() const;
    // A new image window for an image of that size, fitted and centred.
    ZoomRenderImageWindow* MakeImageWindow(int width, int height);
    void DestroyImageWindow();
    bool IsRenderActive() const;
    void ShowStatus();

    ZoomRenderImageWindow* imageWindow = nullptr;
    bool hasImage = false;
    bool closePending = false;
    bool laidOut = false;
    Bitmap* shownBitmap = nullptr;
    int renderSettingId = -1;
    std::string fileName;
    std::string statusText;
    float progress = -1.0f;
    std::unique_ptr<VornMUIRenderControlGroup> controlGroup;
    const VornwxBitmapCache* sizerImages = nullptr;
    VornEdit* messageEdit = nullptr;
    VornEdit* scaleEdit = nullptr;
    VornPushButton* stopButton = nullptr;
    VornButtonToggle* pauseButton = nullptr;
    VornPushButton* zoomInButton = nullptr;
    VornPushButton* zoomOutButton = nullptr;
    VornButtonToggle* panButton = nullptr;
    VornPushButton* saveButton = nullptr;
};
