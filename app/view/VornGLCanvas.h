#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include <wx/glcanvas.h>

#include "VornUI/CGLImage.h"
#include "VornUI/glpFont.h"
#include "VornUtil/Vec3d.h"
#include "view/CropWindow.h"
#include "view/VornCameraNavigation.h"

class Bitmap;
class Camera;
class Core;
class EnvironmentDrawing;
class SkyObject;
class ViewHost;

// The OpenGL view in which the user sees the planet. It draws the sky, the
// far objects (stars, sun, moons, rings), the lights, the planet and the
// scene objects of the core with the core's current camera, the cloud layers
// and the moons and rings in front of the planet, then 2-D overlays: render-frame guides, the
// recording and paused pictures, the crop window and the frame rates.
class VornGLCanvas : public wxGLCanvas
{
public:
    using Clock = std::chrono::steady_clock;

    VornGLCanvas(wxWindow* parent, ViewHost& host, int id, const wxPoint& position, const wxSize& size, long style,
                 const wxString& name);
    ~VornGLCanvas() override;

    // The attribute list every 3-D view asks for: RGBA, double-buffered,
    // 24-bit depth.
    static wxGLAttributes Attributes();

    bool MakeCurrent();
    wxGLContext* Context() const { return context.get(); }

    virtual bool IsCropWindowShown() const { return cropShown; }
    virtual void ShowCropWindow(bool show);
    // Reads the view into out, scaled into its size; false when out has no
    // pixels, the world is not ready or OpenGL reports an error.
    virtual bool GrabView(Bitmap& out, bool keepPerspective);
    virtual bool CropWindowAllowed() const { return true; }
    virtual void RedrawNodes();
    virtual void OneTimeDisplayInit();
    virtual void Redraw();
    virtual void StepNavigation();
    virtual void Prepare2D();
    virtual void DrawGLWindows();
    virtual void DrawCrossHairs();
    virtual void ReleaseGLFont();
    // Releases every held navigation key and stops every axis.
    virtual void ResetNavigationKeys();
    // Stops every motion and puts the eye 10000 units above the ground, level.
    virtual void ResetView();

    // One frame: redraws, or shows the last frame again while paused or
    // while the world is not ready.
    void Paint();
    // The next paint while paused draws the world anew and keeps that frame.
    void ForgetKeptFrame() { lastFrame.clear(); }
    void ClearToBlack();
    void ResetFrameStatistics();

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    // The camera's image size and the render settings follow the view.
    void FollowViewSize();
    void OnMouseEvent(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    // Mouse drags by navigation mode: walk turns the camera, flight and UFO
    // drive the turning and forward axes by the offset from the press.
    virtual void OnWalkDrag(wxMouseEvent& event);
    virtual void OnWalkTwoDrag(wxMouseEvent& event);
    virtual void OnFlightDragGentle(wxMouseEvent& event);
    virtual void OnUFODragGentle(wxMouseEvent& event);
    virtual void OnDragIntermediate(wxMouseEvent& event);
    virtual void OnDragExtreme(wxMouseEvent& event);
    // Variants no navigation mode chooses.
    virtual void OnDragFromCentre(wxMouseEvent& event);
    virtual void OnDragForwardToCentre(wxMouseEvent& event);
    virtual void OnDragFullScale(wxMouseEvent& event);
    virtual void OnDragHalfScale(wxMouseEvent& event);
    virtual void OnDragQuarterScale(wxMouseEvent& event);
    void DragRollPitch(int dx, int dy, bool reset);
    void DragYawForward(int dx, int dy, bool reset);
    void DragSetRollPitch(int a, int b);
    void DragSetYawForward(int a, int b);

    void SetShowPaused(bool show) { showPaused = show; }
    bool GetShowPaused() const { return showPaused; }
    void SetShowRecording(bool show) { showRecording = show; }
    bool GetShowRecording() const { return showRecording; }
    void SetShowFrameRates(bool show) { showFrameRates = show; }
    void ShowRenderFrame(bool show);
    bool IsRenderFrameWanted() const { return showRenderFrame; }
    bool IsRenderFrameVisible() const { return renderFrameVisible; }
    void SetRenderFrameSize(int width, int height);
    void ComputeRenderFrame();
    bool IsLetterboxed() const { return letterboxed; }
    // Whether the current render setting is one of the built-in presets,
    // which show no guides; true until render settings tell the view.
    void SetRenderSettingIsPreset(bool preset);
    void GetGuides(float& x1, float& y1, float& x2, float& y2) const;

    void SetPaused(bool p);
    bool IsNavigationPaused() const;
    // 1 and 2 walk, 4 to 6 flight, 8 to 10 UFO; 3 and 7 the last flight and
    // UFO mode.
    void SetNavMode(int mode);
    // The flight modes read 3 and the UFO modes 7; 0 without a navigation.
    int GetNavMode() const;
    void SetAltitude(Core* core, double altitude, bool level);
    VornCameraNavigation* GetNavigation() const { return navigation.get(); }
    // Which navigation keys are held: W, S, A, D, Q, E, M, N.
    const std::array<int, 8>& KeyState() const { return keyState; }
    bool IsDragging() const { return dragging; }
    // Debug output of the navigation's view of the world (key G).
    void DumpStatus() const;

    // Drops the object taken from the library (the edit record's moved
    // object) under the mouse: onto the nearest scene object hit, or at the
    // default depth between the clip planes. Always true.
    bool DropMovedObject(wxMouseEvent& event);
    // The object waiting to be created (the edit record's pending object)
    // follows the mouse: placed at the press as a drop is, upright on the
    // planet, then moved at that depth until a release finishes it. Each
    // answers false when there is no pending object to place or no camera.
    bool PlacePendingObject(wxMouseEvent& event);
    bool MovePendingObject(wxMouseEvent& event);
    bool FinishPendingObject(wxMouseEvent& event);
    // Whether a pending object is being placed (from the press to the
    // release).
    bool IsPlacingObject() const { return placingObject; }
    // The depth of the last placement.
    double GetPendingDepth() const { return pendingDepth; }

    bool GetCropRect(int& x, int& y, int& width, int& height) const;
    void SetCropRect(int x, int y, int width, int height);
    const CropWindow& GetCropWindow() const { return cropWindow; }

    bool IsInitialised() const { return !notInitialised; }
    // Newest first; -1 for rates not yet measured.
    const std::array<float, 10>& FrameRates() const { return frameRates; }
    // Frames drawn since construction (Redraw calls that reached the scene).
    long FramesDrawn() const { return framesDrawn; }

protected:
    void SetupView(Camera* camera);
    // Lights for what lies in the air: a light at infinity as much as the
    // air lets through to the ground under the eye; else as it is in space.
    void SetupLights(bool throughAir);
    void DrawSky(Camera* camera);
    // The air seen from beyond it: rings about the limb, as thin as the air
    // is, which the screen-wide sky texture would blur into space.
    void DrawAirRing(const Camera& camera, const SkyObject& sky);
    void DrawFarObjects(const Camera* camera, bool eyeRelative);
    void DrawSceneObjects(bool eyeRelative);
    void ApplyFrustum(const Camera* camera, double farPlane);
    // The world's surroundings, made on first use (it holds textures of
    // this view's context).
    EnvironmentDrawing& Environment();
    int ViewWidth() const;
    int ViewHeight() const;

    ViewHost& host;
    bool paused = false;
    // A size change while paused, followed once the pause ends: a render
    // reads the camera meanwhile.
    bool sizePending = false;
    bool placingObject = false;
    // The edit view draws in coordinates relative to the eye, so positions
    // far from the origin keep their precision.
    bool drawEyeRelative = false;

private:
    void CreateSkyTexture();
    void CopyFrontToBack();
    void KeepLastFrame();
    void DrawRenderFrame();
    void DrawPicture(const CGLImage& picture, int left, int top, bool additive);
    void DrawPaused();
    void DrawRecord();
    void DrawFrameRates();
    void DrawCropWindow();
    void BeginCropDrag(wxMouseEvent& event);
    void DragCropWindow(wxMouseEvent& event);
    void TrackButtons(wxMouseEvent& event);
    void DispatchDrag(wxMouseEvent& event);
    // Flight and UFO drags by the offset from the press, scaled, with or
    // without the dead zone; the left button sets or adds roll and pitch.
    void OffsetDrag(wxMouseEvent& event, double scale, bool deadZone, bool setRollPitch);
    // Ends a drag without its release (capture lost): no button stays down.
    void EndDrag();
    // The world point under the mouse for placing an object; sets the
    // pending depth. False without a camera.
    bool PlacementPoint(const wxMouseEvent& event, Vec3d& point);
    // A key the view does not bind goes on to the view's event handler.
    void PassKeyOn(wxKeyEvent& event, bool down);
    double ElapsedMs() const;

    std::unique_ptr<wxGLContext> context;
    int lastPaintWidth = -1;
    int lastPaintHeight = -1;
    bool showRenderFrame = true;
    bool renderSettingIsPreset = true;
    bool renderFrameVisible = false;
    int renderWidth = 1;
    int renderHeight = 1;
    float guideX1 = -1.0f, guideY1 = -1.0f, guideX2 = -1.0f, guideY2 = -1.0f;
    bool letterboxed = false;
    // The field of view the render frame gave the camera; -1 when none.
    double framedFieldOfView = -1.0;
    int viewportX = 0;
    int viewportWidth = 0;
    std::unique_ptr<VornCameraNavigation> navigation;
    bool leftDown = false;
    bool rightDown = false;
    bool dragging = false;
    wxPoint leftPress, rightPress, pressScreen, mouse, lastMouse;
    double leftDragRoll = 0.0, leftDragPitch = 0.0, rightDragYaw = 0.0, rightDragForward = 0.0;
    double pendingDepth = 0.0;
    CropWindow cropWindow;
    CGLImage crossHairs, recordPicture, pausedPicture;
    bool showRecording = true;
    bool notInitialised = true;
    bool showPaused = false;
    bool showFrameRates = false;
    glpFont font;
    std::array<int, 8> keyState{};
    bool cropShown = false;
    int cropX, cropY, cropWidth, cropHeight;
    int cropStart[4] = {0, 0, 0, 0};
    bool cropDragActive = false;
    int cropDragKind = 0;
    unsigned skyTexture = 0;
    std::unique_ptr<EnvironmentDrawing> environment;
    std::vector<unsigned char> skyPixels;
    int frameCount = 0;
    double windowStart = 0.0;
    std::array<float, 10> frameRates;
    double nextStatistics = 0.0;
    Clock::time_point clockStart;
    bool firstCropShow = true;
    long framesDrawn = 0;
    // The last frame's pixels: after a swap the front buffer is undefined, so
    // a paused view shows this copy again.
    std::vector<unsigned char> lastFrame;
    int lastFrameWidth = 0;
    int lastFrameHeight = 0;
    bool keepNextFrame = false;

    wxDECLARE_EVENT_TABLE();
};
