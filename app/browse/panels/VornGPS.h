#pragma once

#include "VornUI/VornControl.h"
#include "VornUtil/Color.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <array>
#include <memory>
#include <vector>

class Filter;
class GlobeMap;
class ParamObj;
class VornControlGroupValue;
class VornEdit;
class VornGPSCallback;
class wxIdleEvent;

// A small wire globe of the planet with a marker for the camera. Dragging
// the globe spins it, dragging the marker picks a position (a tenth as fast
// with Alt or Shift), a right click moves the camera at once. In shading
// modes 1 to 3 a map of the planet fills the disc, computed in idle-time
// slices with the ground heights of whole bands on the core's threads.
//
// Longitude and latitude are fractions in [-1, 1]: times pi and pi / 2 they
// are the angles in radians; latitude 1 is the north pole, drawn on top.
class VornGPS : public VornControl
{
public:
    // Rows of the map (346 columns).
    static int MapHeight;

    VornGPS();
    ~VornGPS() override;
    VornGPS(const VornGPS&) = delete;
    VornGPS& operator=(const VornGPS&) = delete;

    using VornControl::Create;
    // picture is the background and gives the control its size; it is not
    // owned and must outlive the control. The globe's square has its top-left
    // corner at (offsetX, offsetY) in the picture.
    bool Create(wxImage* picture, int meridians, int parallels, int offsetX, int offsetY, int x, int y,
                wxWindow* parent, int id, VornControlGroupValue* group);

    double GetLongitude() const { return longitude; }
    double GetLatitude() const { return latitude; }
    // Stores the marker; with notify the group hears ControlDrag. No repaint.
    void SetPosition(float longitude, float latitude, bool notify);
    // Whether the marker stands on a place given in radians, to the marker's
    // single precision.
    bool ShowsPlace(double latitude, double longitude) const;
    // Puts the marker on a place given in radians without telling the group;
    // repaints only when it moved.
    void ShowPlace(double latitude, double longitude);

    void SetPaused(bool pause);
    bool IsPaused() const { return paused; }
    // 0 no map, 1 unshaded, 2 shaded, 3 full shading. A new mode discards
    // the map.
    void SetShadingMode(int mode);
    int GetShadingMode() const { return shadingMode; }
    // Drops the map so that it is computed again.
    void ResetMap();
    // The map is fully computed.
    bool IsMapComplete() const;
    // Percent of the map computed, both passes together.
    int Progress() const;
    // The edit the owning panel shows progress in; may stay null.
    void SetStatusBox(VornEdit* box) { statusBox = box; }

    float GetSpin() const { return spin; }
    bool IsSpinDragging() const { return spinDragging; }
    bool IsMarkerDragging() const { return markerDragging; }
    // The objects the watchers are registered with (planet, then ocean).
    std::vector<const ParamObj*> WatchedObjects() const;

    // Where the marker is drawn and on which side: +1 front, -1 back.
    void MarkerScreenPosition(float& x, float& y, float& side) const;
    // Moves the marker to the surface point drawn at (x, y).
    void SetPositionFromScreen(float x, float y);
    // Longitude and latitude the map shows at work-image pixel (x, y); false
    // outside the map's disc.
    bool PixelToLongLat(int x, int y, float& lon, float& lat) const;

    void OnDraw(wxDC* dc) override;

protected:
    void OnMouseMove(int x, int y) override;
    void OnMouseDownLeft() override;
    void OnMouseDownRight() override;
    void OnMouseLeaving() override;

private:
    friend class VornGPSCallback;

    void OnIdle(wxIdleEvent& event);
    // Watchers on the world's planet and ocean; rebuilt when either was
    // replaced, which also discards the map.
    void EnsureCallbacks();
    void ForgetCallback(const VornGPSCallback* callback);
    // The panel that owns the globe is on screen in browse mode.
    bool InUse() const;
    void UpdateStatus(int percent);
    void Redraw();
    void DrawMap();
    bool SnapToDisc(float& x, float& y) const;
    float ParallelFromScreen(float x, float y) const;
    // Quarter-ellipse strokes: a meridian from the top and bottom of the
    // globe to (x + dx, its middle), a parallel's half from yMid at its
    // middle to its ends at height y.
    static void DrawMeridian(Filter& target, int x, int top, int height, int dx, const Color& colour);
    static void DrawParallel(Filter& target, int x0, int y, int x1, int yMid, const Color& colour);
    // Where the strokes of the parallel at that polar angle lie.
    struct ParallelArcs
    {
        int x0, y, x1, yMid;
    };
    ParallelArcs ParallelAt(double polar, bool front) const;
    // The angle of the marker's meridian and the polar angle of its parallel.
    double MarkerMeridian() const;
    double MarkerParallel() const;
    // How far right of the centre the meridian at that angle bulges.
    int MeridianReach(double angle) const;
    // The meridian at that angle; the front or back half of the parallel at
    // that polar angle.
    void StrokeMeridian(Filter& target, double angle, const Color& colour) const;
    void StrokeParallel(Filter& target, double polar, bool front, const Color& colour) const;
    // The whole pixels the marker and its lines are drawn at: a move of the
    // marker that changes none of them leaves the picture as it is.
    std::array<int, 8> MarkerStrokes() const;
    // The map's colour at longitude and latitude fractions; black without one.
    void MapColourAt(float lon, float lat, unsigned char* rgb) const;
    // The next part of the map.
    void ComputeStep();

    wxImage* background = nullptr;
    std::unique_ptr<wxImage> workImage;
    std::unique_ptr<wxBitmap> finished;
    bool needsRedraw = true;
    int offsetX = 0;
    int offsetY = 0;
    int meridianCount = 10;
    int parallelCount = 0;
    int radius = 100;
    float spin = 0.5f;
    float drawnSpin = -1000.0f;
    std::array<int, 8> drawnMarker{};
    bool drawnHover = false;
    float longitude = 0.0f;
    float latitude = 0.0f;

    bool spinDragging = false;
    bool markerDragging = false;
    bool hover = false;
    int lastMouseX = 0;
    int lastMouseY = 0;
    bool fineDrag = false;
    VornControlGroupValue* group = nullptr;
    bool lastMetaKey = false;
    float fineX = -1000.0f;
    float fineY = -1000.0f;

    int shadingMode = 2;
    std::unique_ptr<GlobeMap> map;
    bool paused = false;
    std::vector<std::unique_ptr<VornGPSCallback>> callbacks;
    VornEdit* statusBox = nullptr;
    int statusState = 3;
    int lastPercent = -1;

    wxDECLARE_EVENT_TABLE();
};
