#pragma once

#include <array>

#include "VornUtil/Matrix.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "view/VornGLCanvas.h"

class Object;
class RenderObject;

// The 3-D view with the edit mode's tools, active in navigation mode 2: it
// picks objects, turns far objects across the sky, places objects being
// created, draws three axis handles on the selected object and turns drags
// on them into translate, rotate and scale steps, and shows the altitude of
// the ground under the cursor while a marker waits to be placed. The
// selection lives in GlobalAppState; the tool and its space come from the
// application. It draws in coordinates relative to the eye.
class VornMUIGLCanvas : public VornGLCanvas
{
public:
    enum Handle
    {
        NoHandle = -1,
        XHandle = 0,
        YHandle = 1,
        ZHandle = 2,
        CentreHandle = 3
    };

    VornMUIGLCanvas(wxWindow* parent, ViewHost& host, int id, const wxPoint& position, const wxSize& size,
                    long style, const wxString& name);
    ~VornMUIGLCanvas() override;

    // Only while no transform tool is active.
    bool CropWindowAllowed() const override;
    // Navigation mode 2 is the edit mode's selection mode.
    void OnWalkTwoDrag(wxMouseEvent& event) override;
    void RedrawNodes() override;

    void OnEditMouse(wxMouseEvent& event);
    // Which handle a press hits, 5 pixels either way, and the state every
    // later move of the drag starts from.
    void PickHandle(wxMouseEvent& event);
    void DragHandle(wxMouseEvent& event);
    void EndTransform(wxMouseEvent& event);
    // The frame the handles follow in a transform space (0 world, 1 planet
    // surface, 2 object, 3 camera), its translation the object's position.
    void ComputeHandleFrame(const Object& object, int space);
    // The parameter t of the point P0 + t (P1 - P0) nearest the line Q0 Q1.
    static double ClosestLineParameter(const Vec3d& p0, const Vec3d& p1, const Vec3d& q0, const Vec3d& q1);

    int PickedHandle() const { return pickedHandle; }
    // The handle geometry of the last drawn frame, in world coordinates.
    const Vec3d& HandleCentre() const { return handleCentre; }
    const Vec3d& HandleOffset(int axis) const { return handleOffsets[static_cast<std::size_t>(axis)]; }
    const Matrix& HandleFrame() const { return handleFrame; }
    const Matrix& HandleInverse() const { return handleInverse; }

private:
    // (x / view width, 1 - y / view height).
    Vec2d Normalised(const wxMouseEvent& event) const;
    void OnLeftPress(wxMouseEvent& event, int tool);
    void OnLeftRelease(wxMouseEvent& event, int tool);
    void OnDragMove(wxMouseEvent& event, int tool);
    // A press on the sky grabs the nearest far object it hits.
    void GrabFarObject(wxMouseEvent& event);
    // A release selects the nearest scene object hit, never the ground,
    // the water or a far object.
    void SelectSceneObject(wxMouseEvent& event);
    void TurnGrabbedObject(wxMouseEvent& event);
    void ShowGroundAltitude(wxMouseEvent& event);
    // The selected object whose handles are drawn; null when it has none or
    // the edit screen is not up.
    Object* HandleOwner() const;
    void DrawHandles(const Vec3d& eye);
    // Scatterfall outlines and placed lights, which the scene pass leaves out.
    void DrawEditAids(const Camera& camera) const;
    void CancelCreate();

    bool leftButtonDown = false;
    Vec2d pressPoint{0.0, 0.0};
    Vec3d pickedHandlePoint{0.0, 0.0, 0.0};
    int pickedHandle = NoHandle;
    double lastAxisParameter = 0.0;
    Vec3d axisStart{0.0, 0.0, 0.0};
    Vec3d axisEnd{0.0, 0.0, 0.0};
    Matrix handleFrame;
    Matrix handleInverse;
    Matrix activeFrame;
    Matrix activeInverse;
    // The object the press took a handle of, and its placement then.
    const Object* transformedObject = nullptr;
    Matrix startTransform;
    Matrix startInverse;
    Vec3d handleCentre{0.0, 0.0, 0.0};
    std::array<Vec3d, 3> handleOffsets{};
    bool showingAltitude = false;
    Vec3d grabDirection{0.0, 0.0, 1.0};
    Vec3d grabUp{0.0, 0.0, 1.0};
};
