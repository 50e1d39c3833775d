#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include "VornUtil/ParamObjUICallback.h"
#include "materialeditors/MaterialPreviewPass.h"
#include "materialeditors/PreviewLights.h"
#include "materialeditors/PreviewPicture.h"
#include "materialeditors/PreviewRelief.h"

class MUIMaterialPreviewCG;
class ParamObj;
class PreviewRenderJob;
class VornButtonToggle;
class VornControl;
class VornEdit;
class VornMUIBaseEditPanel;
class VornPushButton;
struct PreviewSample;

// The material and texture editors' preview, 150 x 210: a material shaded
// over a terrain sample, or a texture evaluated over it, as a flat picture
// or a 3-D relief, under a title bar and above zoom, new-sample, 2-D/3-D and
// range controls, with a pause toggle at the top right.
//
// Pictures are made on the preview's worker thread from a private snapshot
// of the object: a coarse picture of 5 x 5 blocks first, then exact strips
// top to bottom. The GUI thread only starts passes and shows what the
// worker has published (polled on idle and on a timer); it never waits.
// Pausing, or the owning editor frame being inactive, holds the refinement.
class MUIMaterialPreview : public wxPanel, public ParamObjUICallback
{
public:
    static constexpr int Width = 150;
    static constexpr int Height = 210;
    static constexpr int PictureTop = 20;
    static constexpr int Side = PreviewPicture::Side;

    MUIMaterialPreview(wxWindow* parent, const wxPoint& position, VornMUIBaseEditPanel* owner,
                       bool compact = false);
    ~MUIMaterialPreview() override;

    // Shows a material, a texture function, or (null) nothing. Showing the
    // object already shown does nothing; showing one forgets the other.
    void SetMaterial(ParamObj* m);
    void SetTexture(ParamObj* t);
    ParamObj* GetMaterial() const { return material; }
    ParamObj* GetTexture() const { return texture; }

    // Starts a new pass of the object shown; the old one is dropped.
    void Recalculate();
    void UpdateTitle();
    // The selected node of the owner's blend tree, named as its title; empty
    // without such an owner, selection or name.
    std::string SelectionTitle() const;
    void ShowRange(bool show);
    void UpdateRangeLabels();
    void ZoomIn();
    void ZoomOut();
    // The width shown, right-aligned in eight characters with its unit
    // ("     100 Km").
    std::string ScaleText() const;
    // Samples the current planet again at the width shown; zoom back to 1.
    void NewTerrainSample();
    void SetStyle3D(bool on);
    void SetPaused(bool on);
    // Presses and releases of the panel's controls.
    void OnButtonPressed(VornControl* control);
    void OnButtonReleased(VornControl* control);
    // Redraws the 3-D picture from the current 2-D picture and values.
    void Render3D();

    // Takes what the worker has published since the last look and shows it.
    void Poll();

    // ParamObjUICallback.
    void HaveChanged(int index) override;
    void Destroying() override;
    void GainFocus() override {}
    void LooseFocus() override {}
    void Close() override {}
    UI_VIEWER_TYPE Type() override;

    // Set directly by the owning editor.
    void SetTitle(const std::string& text);
    const std::string& GetTitle() const { return title; }
    void SetAutoTitle(bool on) { autoTitle = on; }

    double GetZoom() const { return zoom; }
    double GetSampleWidth() const;
    bool IsColour() const { return isColour; }
    bool IsStyle3D() const { return style3D; }
    bool IsPaused() const { return paused; }
    bool IsRangeShown() const { return rangeShown; }
    // Refinement not yet finished for the object shown.
    bool IsPending() const { return pending; }
    // What the panel shows now: the latest published stage.
    const PreviewPicture& GetPicture() const { return picture; }
    // The picture as an image, for a saved item's header; null until the
    // first pass has drawn it.
    std::unique_ptr<wxImage> PictureImage() const;
    const std::vector<unsigned char>& GetImage3D() const { return image3D; }
    const PreviewRelief::Direction& GetViewDirection() const { return view; }
    // Whether the worker has nothing left to publish.
    bool IsWorkerIdle() const;

    VornPushButton* GetZoomInButton() const { return zoomInButton; }
    VornPushButton* GetZoomOutButton() const { return zoomOutButton; }
    VornPushButton* GetTerrainButton() const { return terrainButton; }
    VornButtonToggle* GetStyleToggle() const { return styleToggle; }
    VornButtonToggle* GetPauseToggle() const { return pauseToggle; }
    VornEdit* GetScaleLabel() const { return scaleLabel; }
    VornEdit* GetMinLabel() const { return minLabel; }
    VornEdit* GetMaxLabel() const { return maxLabel; }

    // "Max: %dm" / "Min: %dm" with the value plus 0.5 truncated toward zero.
    static std::string RangeText(const char* prefix, double value);
    // The scale label's text for a width in metres.
    static std::string ScaleText(double width);

private:
    void MakeControls();
    VornPushButton* MakePushButton(const char* images, int x, int y, const char* tip);
    VornButtonToggle* MakeToggle(const char* images, int x, int y, const char* tip);
    VornEdit* MakeLabel(int x, int y, int w);
    void Forget();
    void Clear();
    bool RefinementAllowed() const;
    // Recalculates a changed object, holds or frees the refinement, shows
    // what was published and keeps the poll timer running while needed.
    void Tick();
    void ShowStrips(int from, int to);

    void OnPaint(wxPaintEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    ParamObj* material = nullptr;
    ParamObj* texture = nullptr;
    VornMUIBaseEditPanel* owner;
    std::string title = "None";
    bool autoTitle = false;
    std::shared_ptr<const PreviewSample> sample;
    double zoom = 1.0;
    bool isColour = false;
    PreviewKind kind = PreviewKind::Material;
    PreviewPicture picture;
    std::vector<unsigned char> image3D;
    unsigned generation = 0;
    bool pending = false;
    // The object reported a change not yet recalculated.
    bool stale = false;
    bool style3D = false;
    bool paused = false;
    bool rangeShown = false;
    PreviewRelief::Direction view;
    bool dragging = false;
    wxPoint lastMouse;
    PreviewLights lights;
    wxColour background;
    wxColour foreground;
    std::unique_ptr<MUIMaterialPreviewCG> group;
    VornPushButton* zoomInButton = nullptr;
    VornPushButton* zoomOutButton = nullptr;
    VornPushButton* terrainButton = nullptr;
    VornButtonToggle* styleToggle = nullptr;
    VornButtonToggle* pauseToggle = nullptr;
    VornEdit* scaleLabel = nullptr;
    VornEdit* minLabel = nullptr;
    VornEdit* maxLabel = nullptr;
    wxTimer poller;
    // Last, so the worker stops before the lights and sample it reads go.
    std::unique_ptr<PreviewRenderJob> job;

    wxDECLARE_EVENT_TABLE();
};
