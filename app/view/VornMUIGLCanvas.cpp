/*
 * Turns left-button events in the edit view into walking, selecting, placing objects, turning far
 * objects and dragging transform handles, and draws the handles over the finished scene.
 * OnEditMouse passes press, drag and release to handlers that look first at the host's transform
 * tool, then at the creation and selection state shared through GlobalAppState. A redraw computes
 * the handles' frame and positions and the next press picks against them, so drawing must come
 * before picking. The press saves the object's placement, each drag step starts from it, and the
 * release records one undo step if it changed.
 */
#include "view/VornMUIGLCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include <GL/gl.h>

#include "VornCore/Camera.h"
#include "VornCore/CentralExchange.h"
#include "VornCore/Core.h"
#include "VornCore/DrawRecord.h"
#include "VornCore/Light.h"
#include "VornCore/POcean.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/PreviewObject.h"
#include "VornCore/RenderObject.h"
#include "VornCore/ScenePicker.h"
#include "services/App.h"
#include "view/PlacementUndoStep.h"
#include "view/ViewHost.h"

namespace
{

// The ground, the water and the far objects are never picked in the scene
// and carry no handles.
bool Pickable(const RenderObject& object)
{
    return object.ObjectID() != PlanetBody::ID && object.ObjectID() != POcean::ID && object.ObjectType() != OT_SATELLITE;
}

Camera* EditViewCamera() { return globalCore != nullptr ? globalCore->GetCurrentCamera() : nullptr; }

Matrix Identity()
{
    Matrix m;
    m.SetIdentity();
    return m;
}

// A zero vector comes back unchanged, where dividing by its length would give NaN.
Vec3d Unit(const Vec3d& v)
{
    const double l = v.Length();
    return l > 0.0 ? v / l : v;
}

// Both pointers must agree: drawing finds the handles' owner through selectedObject, while picking
// and dragging work on currentObject. They are set before the host is told, so it already finds
// the new selection.
void Select(Plugged* object, ViewHost& host)
{
    GlobalAppState.selectedObject = object;
    GlobalAppState.currentObject = object;
    host.SelectionChanged();
}

// Row i colours the line and the tip of axis i.
const unsigned char AxisColours[3][3] = {{200, 80, 80}, {80, 200, 80}, {80, 80, 200}};
} // namespace

VornMUIGLCanvas::VornMUIGLCanvas(wxWindow* parent, ViewHost& host, int id, const wxPoint& position,
                                 const wxSize& size, long style, const wxString& name)
    : VornGLCanvas(parent, host, id, position, size, style, name)
{
    // The base class then draws with the eye at the origin, which DrawHandles counts on when it
    // subtracts the eye.
    drawEyeRelative = true;
    placingObject = false;
    handleFrame = handleInverse = activeFrame = activeInverse = startTransform = startInverse = Identity();
    Camera* camera = EditViewCamera();
    // A window may be created with no size yet; the division is then left out, and SetupView sets
    // the aspect at a later redraw.
    if (camera != nullptr && size.GetWidth() > 0 && size.GetHeight() > 0)
    {
        camera->SetAspect(static_cast<double>(size.GetWidth()) / size.GetHeight(), globalCore->BaseFunContext());
        camera->imageWidth = size.GetWidth();
        camera->imageHeight = size.GetHeight();
    }
}

VornMUIGLCanvas::~VornMUIGLCanvas() = default;

// Tool 0 means no transform tool is active; with one active, the left drag belongs to the handles.
bool VornMUIGLCanvas::CropWindowAllowed() const { return host.TransformTool() == 0; }

void VornMUIGLCanvas::OnWalkTwoDrag(wxMouseEvent& event) { OnEditMouse(event); }

Vec2d VornMUIGLCanvas::Normalised(const wxMouseEvent& event) const
{
    // At least 1, so a view without size does not divide by zero. In a view of 800 by 600 the
    // pixel (400, 150) becomes (0.5, 0.75).
    const double w = std::max(1, ViewWidth());
    const double h = std::max(1, ViewHeight());
    return Vec2d(event.GetX() / w, 1.0 - event.GetY() / h);
}

void VornMUIGLCanvas::CancelCreate()
{
    host.CancelCreate();
}

// Press and release are tested before the held button, because their events would also pass as
// drag steps. With the button up, only a marker waiting to be placed reacts to the pointer.
void VornMUIGLCanvas::OnEditMouse(wxMouseEvent& event)
{
    const int tool = host.TransformTool();
    if (event.LeftDown())
        OnLeftPress(event, tool);
    else if (event.LeftUp())
        OnLeftRelease(event, tool);
    else if (leftButtonDown)
        OnDragMove(event, tool);
    else if (GlobalAppState.pendingCreation != 0 && GlobalAppState.pendingObject != nullptr &&
             GlobalAppState.pendingObject->ObjectType() == OT_MARKER)
        ShowGroundAltitude(event);
}

// A transform tool comes first, then a creation under way, then an object being moved. Only when
// none of these applies does the press try for a far object or a walk.
void VornMUIGLCanvas::OnLeftPress(wxMouseEvent& event, int tool)
{
    leftButtonDown = true;
    if (tool != 0)
        PickHandle(event);
    else if (GlobalAppState.pendingCreation != 0)
    {
        if (!PlacePendingObject(event))
            CancelCreate();
    }
    else if (GlobalAppState.movedObject != nullptr)
        DropMovedObject(event);
    else
        GrabFarObject(event);
}

void VornMUIGLCanvas::OnLeftRelease(wxMouseEvent& event, int tool)
{
    // A release without a press seen here, such as one begun in another window, must not select or
    // finish anything.
    if (!leftButtonDown)
        return;
    leftButtonDown = false;
    if (tool != 0)
        EndTransform(event);
    else if (placingObject && GlobalAppState.pendingCreation != 0)
    {
        // FinishPendingObject clears placingObject whatever its result, so this creation is either
        // finished or cancelled exactly once.
        if (FinishPendingObject(event))
            host.FinishCreate();
        else
            host.CancelCreate();
    }
    else
        SelectSceneObject(event);
    // Only a press that starts a walk takes the capture here, and wxWidgets complains about
    // releasing a mouse that is not held.
    if (HasCapture())
        ReleaseMouse();
    Refresh(false);
}

// Follows the same order of cases as the press. A grabbed far object turns; without one the drag
// walks, and during a creation it carries the new object along until a step fails.
void VornMUIGLCanvas::OnDragMove(wxMouseEvent& event, int tool)
{
    if (tool != 0)
        DragHandle(event);
    else if (GlobalAppState.pendingCreation == 0 && GlobalAppState.grabbedFarObject != nullptr)
        TurnGrabbedObject(event);
    else if (GlobalAppState.pendingCreation == 0)
        OnWalkDrag(event);
    else if (placingObject && !MovePendingObject(event))
        CancelCreate();
    Refresh(false);
}

void VornMUIGLCanvas::GrabFarObject(wxMouseEvent& event)
{
    const Camera* camera = EditViewCamera();
    if (camera == nullptr)
        return;
    const Vec2d s = Normalised(event);
    Vec3d hit;
    // No filter is passed, because Pickable would turn satellites away.
    RenderObject* far = ScenePicker::Nearest(globalCore->FarObjects(), *camera, s, {}, hit);
    if (far == nullptr)
    {
        // The base has the press point; the drag walks.
        GlobalAppState.grabbedFarObject = nullptr;
        // wxWidgets stacks captures, so a second one would outlast the single release.
        if (!HasCapture())
            CaptureMouse();
        return;
    }
    Vec3d origin;
    camera->ScreenRay(s, origin, grabDirection);
    // The up vector is perpendicular to the grabbed ray and stays fixed for the whole drag;
    // TurnGrabbedObject measures sideways movement against it.
    grabUp = Unit(camera->GetRight() ^ grabDirection);
    GlobalAppState.grabbedFarObject = far;
    Select(far, host);
}

// Runs on release. Lights and objects are picked separately and the nearer hit wins: a light at 40
// beats an object at 50, and a tie goes to the object. If nothing is hit, the old selection stays.
void VornMUIGLCanvas::SelectSceneObject(wxMouseEvent& event)
{
    const Camera* camera = EditViewCamera();
    if (camera == nullptr)
        return;
    const Vec2d s = Normalised(event);
    Vec3d hit, lightHit;
    RenderObject* picked = ScenePicker::Nearest(globalCore->SceneObjects(), *camera, s, Pickable, hit);
    Light* light = ScenePicker::NearestLight(globalCore->Lights(), *camera, s, lightHit);
    const Vec3d eye = camera->Position();
    if (light != nullptr && (picked == nullptr || (lightHit - eye).Length() < (hit - eye).Length()))
        Select(light, host);
    else if (picked != nullptr)
        Select(picked, host);
}

void VornMUIGLCanvas::TurnGrabbedObject(wxMouseEvent& event)
{
    Camera* camera = EditViewCamera();
    auto* far = dynamic_cast<RenderObject*>(GlobalAppState.grabbedFarObject);
    if (camera == nullptr || far == nullptr)
        return;
    Vec3d origin, d;
    camera->ScreenRay(Normalised(event), origin, d);
    // Takes away the part along grabUp, which leaves the pointer's ray in the plane of the turn.
    // Moving the mouse straight up or down therefore hardly turns the object. This needs grabUp at
    // unit length.
    const Vec3d across = d - grabUp * (d % grabUp);
    // Written as a negated test so that NaN is turned away as well as zero.
    if (!(across.Length() > 0.0))
        return;
    const Vec3d h = Unit(across);
    const double c = grabDirection % h;
    // Rounding can push the cosine just past 1 or -1, where acos gives NaN. A cosine of 0.866
    // gives about 0.524, or 30 degrees.
    const double angle = c >= 1.0 ? 0.0 : std::acos(std::max(-1.0, c));
    // From the grabbed direction towards the pointer's, on either side.
    far->RotateBy(camera->RotationMatrix(grabDirection ^ h, angle));
    // The next step measures from here. Without this each event would add the whole turn since the
    // press again.
    grabDirection = h;
}

void VornMUIGLCanvas::ShowGroundAltitude(wxMouseEvent& event)
{
    const Camera* camera = EditViewCamera();
    const PlanetBody* planet = globalCore != nullptr ? globalCore->PlanetObject() : nullptr;
    if (camera == nullptr)
        return;
    Vec3d hit;
    char text[64];
    // Heights are counted from the planet's radius, with its centre at the origin: a hit at 6010
    // on a radius of 6000 shows 10. Where the ray misses the ground, dashes are shown.
    if (planet != nullptr && planet->RayTest(*camera, Normalised(event), hit))
        std::snprintf(text, sizeof text, "Alt : %f", hit.Length() - globalCore->PlanetRadius());
    else
        std::snprintf(text, sizeof text, "Alt : ---");
    // The yield runs idle steps, whose pointer motion would come back here
    // before the first text is shown, without end.
    if (showingAltitude)
        return;
    showingAltitude = true;
    host.SetStatusText(text, true);
    showingAltitude = false;
}

void VornMUIGLCanvas::PickHandle(wxMouseEvent& event)
{
    auto* object = dynamic_cast<Object*>(GlobalAppState.currentObject);
    const Camera* camera = EditViewCamera();
    if (object == nullptr || camera == nullptr)
        return;
    const Vec2d s = Normalised(event);
    pressPoint = s;
    // The tolerance is 5 pixels along the longer side of the view, in screen units: 5 / 800 =
    // 0.00625. The same number serves the shorter side, where it covers fewer pixels.
    const double g = 5.0 / std::max(1, std::max(ViewWidth(), ViewHeight()));
    pickedHandle = NoHandle;
    // The tips come before the centre and the first match wins, so an axis pointing at the eye can
    // still be taken although its tip covers the centre.
    const Vec3d candidates[4] = {handleCentre + handleOffsets[0], handleCentre + handleOffsets[1],
                                 handleCentre + handleOffsets[2], handleCentre};
    for (int i = 0; i < 4 && pickedHandle == NoHandle; ++i)
    {
        Vec2d p;
        if (camera->ProjectToScreen(candidates[i], p) && std::fabs(p.x - s.x) <= g && std::fabs(p.y - s.y) <= g)
        {
            pickedHandle = i;
            pickedHandlePoint = candidates[i];
        }
    }
    // The drag and the release test pickedHandle too, so a press beside the handles changes
    // nothing.
    if (pickedHandle == NoHandle)
        return;
    transformedObject = object;
    // Transform and inverse are saved as a pair, for restarting each drag step and for the undo
    // step.
    startTransform = object->transform;
    startInverse = object->inverse;
    // Space 0 is the world, whose frame is the identity. Otherwise the frame of the last redraw is
    // copied, so redraws during the drag cannot change it.
    const bool world = host.TransformSpace() == 0;
    activeFrame = world ? Identity() : handleFrame;
    activeInverse = world ? Identity() : handleInverse;
    if (host.TransformTool() == 2 && pickedHandle != CentreHandle)
    {
        // The line runs through the centre along one row of the frame. The row keeps its length,
        // so the parameter counts in that axis's own units: if the row is 2 long, a parameter of 1
        // is 2 world units.
        axisStart = handleCentre;
        axisEnd = handleCentre + Vec3d(handleFrame.m[pickedHandle][0], handleFrame.m[pickedHandle][1],
                                       handleFrame.m[pickedHandle][2]);
        Vec3d origin, direction;
        camera->ScreenRay(s, origin, direction);
        // The parameter under the pointer at the press is taken off during the drag, so the object
        // does not jump to the pointer.
        lastAxisParameter = ClosestLineParameter(axisStart, axisEnd, origin, origin + direction);
    }
}

void VornMUIGLCanvas::DragHandle(wxMouseEvent& event)
{
    auto* object = dynamic_cast<Object*>(GlobalAppState.currentObject);
    const Camera* camera = EditViewCamera();
    if (object == nullptr || camera == nullptr || pickedHandle == NoHandle)
        return;
    const Vec2d s = Normalised(event);
    const int tool = host.TransformTool();
    // The centre handle has a meaning only for scaling, where it acts on all three axes.
    if ((tool == 1 || tool == 2) && pickedHandle == CentreHandle)
        return;
    // Every move starts again from the press state.
    auto restart = [&]() {
        // Both matrices go back together, or the inverse would no longer belong to the transform.
        object->transform = startTransform;
        object->inverse = startInverse;
    };
    if (tool == 1)
    {
        Vec3d axis(0.0, 0.0, 0.0);
        axis[pickedHandle] = 1.0;
        restart();
        // Only sideways movement counts. The full width of the view is about half a turn, so a
        // quarter of it gives 0.785, or 45 degrees.
        object->Rotate(axis, (s.x - pressPoint.x) * 3.141, activeFrame, activeInverse);
    }
    else if (tool == 2)
    {
        Vec3d origin, direction;
        camera->ScreenRay(s, origin, direction);
        Vec3d delta(0.0, 0.0, 0.0);
        // The distance along the picked axis since the press: from 0.2 to 1.5 moves the object by
        // 1.3 units of that axis.
        delta[pickedHandle] = ClosestLineParameter(axisStart, axisEnd, origin, origin + direction) - lastAxisParameter;
        restart();
        object->Translate(delta, activeFrame, activeInverse);
    }
    else if (tool == 3)
    {
        // A drag right by 0.2 of the width gives k = 0.5 and a factor of 1.5.
        const double k = (s.x - pressPoint.x) * 2.5;
        Vec3d factors(1.0, 1.0, 1.0);
        if (pickedHandle == CentreHandle)
            factors = Vec3d(1.0 + k, 1.0 + k, 1.0 + k);
        else
            factors[pickedHandle] = 1.0 + k;
        // Each axis on its own: a drag past zero would mirror the object.
        for (int k = 0; k < 3; ++k)
            factors[k] = std::max(factors[k], 1e-10);
        restart();
        object->Scale(factors, activeFrame, activeInverse);
    }
}

// Closes a handle drag. The object is told that the transform is over even if it ended where it
// began; only a real change to the object taken at the press is recorded.
void VornMUIGLCanvas::EndTransform(wxMouseEvent&)
{
    // A press that took no handle changed nothing: the world stays unmodified.
    if (pickedHandle == NoHandle)
        return;
    auto* object = dynamic_cast<Object*>(GlobalAppState.currentObject);
    if (object == nullptr)
        return;
    object->FinishTransform();
    object->TransformDone();
    // One undo step for the whole drag, from the placement at the press.
    if (object != transformedObject || object->transform == startTransform || globalCore == nullptr)
        return;
    const char* what = host.TransformTool() == 1 ? "Rotation" : host.TransformTool() == 3 ? "Scale" : "Position";
    // The step gets the placement from before the drag, while the object itself already stands in
    // the new one.
    globalCore->Exchange().Record(
        std::make_unique<PlacementUndoStep>(*object, PlacementUndoStep::Placement{startTransform, startInverse}, what));
}

// Finds where on the line through p0 and p1 the line through q0 and q1 comes closest, as a
// multiple of p1 - p0 from p0. With p0 at the origin, p1 at (1, 0, 0) and the other line through
// (3, 0, 5) and (3, 1, 5), the result is 3.
double VornMUIGLCanvas::ClosestLineParameter(const Vec3d& p0, const Vec3d& p1, const Vec3d& q0, const Vec3d& q1)
{
    const Vec3d u = p1 - p0;
    const Vec3d v = q1 - q0;
    const Vec3d w = p0 - q0;
    const double a = u % u;
    const double b = u % v;
    const double c = v % v;
    const double d = u % w;
    const double e = v % w;
    // This is zero when the lines are parallel or one of them has no length; the test below
    // catches both, and NaN as well.
    const double denominator = a * c - b * b;
    // Parallel lines: every point is as near as the start.
    if (!(std::fabs(denominator) > 0.0))
        return 0.0;
    return (b * e - c * d) / denominator;
}

// Builds the axes the handles show: the planet's at this point for space 1, the object's own for
// 2, the camera's for 3. Any other value means the world and leaves both matrices at the identity.
void VornMUIGLCanvas::ComputeHandleFrame(const Object& object, int space)
{
    const Vec3d point = object.WorldPosition();
    Camera* camera = EditViewCamera();
    switch (space)
    {
    case 1: handleFrame = globalCore->PlanetSpace(point); break;
    case 2: handleFrame = object.transform; break;
    case 3: handleFrame = camera != nullptr ? camera->GetOrientationMatrix() : Identity(); break;
    default:
        handleFrame = handleInverse = Identity();
        return;
    }
    // Moves the frame's origin to the object, so that turns and scaling happen about it. This has
    // to come before the inverse is taken.
    for (int k = 0; k < 3; ++k)
        handleFrame.m[3][k] = point[k];
    int singular = 0;
    handleInverse = handleFrame.Invert(singular, 1e-16);
}

// Decides whether the selection may carry handles: only on the edit screen, and only while the
// core's lists still hold the object. Far objects, ground and water get none.
Object* VornMUIGLCanvas::HandleOwner() const
{
    if (!host.OnEditScreen())
        return nullptr;
    // Lights with a place carry handles like the objects of the scene.
    if (auto* light = dynamic_cast<Light*>(GlobalAppState.selectedObject);
        light != nullptr && globalCore != nullptr && dynamic_cast<PendingObject*>(light) != nullptr)
        return globalCore->Lights().Contains(light) ? light : nullptr;
    auto* object = dynamic_cast<RenderObject*>(GlobalAppState.selectedObject);
    if (object == nullptr || globalCore == nullptr || !Pickable(*object))
        return nullptr;
    const TList<RenderObject*>& scene = globalCore->SceneObjects();
    // The type alone is not enough: a RenderObject may be selected without being part of the
    // scene.
    for (int i = 0; i < scene.Count(); ++i)
        if (scene.GetAt(i) == object)
            return object;
    return nullptr;
}

// The base class draws the whole frame first, so that aids and handles come out on top. The handle
// values computed here are the ones PickHandle tests at the next press.
void VornMUIGLCanvas::RedrawNodes()
{
    VornGLCanvas::RedrawNodes();
    const Camera* camera = EditViewCamera();
    if (camera != nullptr && globalCore != nullptr)
        DrawEditAids(*camera);
    Object* object = HandleOwner();
    if (object == nullptr || camera == nullptr)
        return;
    const Vec3d eye = camera->Position();
    const Vec3d point = object->WorldPosition();
    // A tenth of the distance to the eye keeps the handles about the same size on screen: 5 units
    // long at a distance of 50.
    const double size = 0.1 * (point - eye).Length();
    ComputeHandleFrame(*object, host.TransformSpace());
    handleCentre = point;
    // Unit drops the scale held in the frame's rows, so a stretched object still gets three arms
    // of equal length.
    for (int i = 0; i < 3; ++i)
        handleOffsets[static_cast<std::size_t>(i)] =
            Unit(Vec3d(handleFrame.m[i][0], handleFrame.m[i][1], handleFrame.m[i][2])) * size;
    DrawHandles(eye);
}

void VornMUIGLCanvas::DrawEditAids(const Camera& camera) const
{
    const ::DrawRecord record(GlobalAppState.WireframeViewFlag != 0, &camera, drawEyeRelative);
    // Saves the depth test's comparison as well as its switch, since both are changed below.
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT);
    // Outlines lie on the ground, where the terrain's own triangles would
    // hide them in places: they are drawn over it.
    glDisable(GL_DEPTH_TEST);
    TList<RenderObject*>& scene = globalCore->SceneObjects();
    for (int i = 0; i < scene.Count(); ++i)
        if (RenderObject* object = scene.GetAt(i); object->IsVisible() && object->ObjectType() == OT_HELPER)
            object->Draw(record);
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets a marker show at exactly the depth already drawn, while nearer objects
    // still hide it.
    glDepthFunc(GL_LEQUAL);
    TList<Light*>& lights = globalCore->Lights();
    for (int i = 0; i < lights.Count(); ++i)
        lights.GetAt(i)->DrawMarker(record);
    glPopAttrib();
}

void VornMUIGLCanvas::DrawHandles(const Vec3d& eye)
{
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // The view matrix holds no translation here, so the eye's position is subtracted by hand. The
    // vertices below are then offsets from the handle centre.
    const Vec3d at = handleCentre - eye;
    glTranslated(at.x, at.y, at.z);
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT | GL_POINT_BIT);
    // The handles must stay visible and pickable even when they lie inside the object or behind
    // the ground.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_FOG);
    glDisable(GL_BLEND);
    glLineWidth(2.0f);
    glBegin(GL_LINES);
    for (int i = 0; i < 3; ++i)
    {
        const Vec3d& tip = handleOffsets[static_cast<std::size_t>(i)];
        glColor3ubv(AxisColours[i]);
        glVertex3d(0.0, 0.0, 0.0);
        glVertex3d(tip.x, tip.y, tip.z);
    }
    glEnd();
    auto points = [this](float size, bool white) {
        glPointSize(size);
        glBegin(GL_POINTS);
        for (int i = 0; i < 3; ++i)
        {
            const Vec3d& tip = handleOffsets[static_cast<std::size_t>(i)];
            if (white)
                glColor3ub(255, 255, 255);
            else
                glColor3ubv(AxisColours[i]);
            glVertex3d(tip.x, tip.y, tip.z);
        }
        glEnd();
    };
    // With no depth test the later points cover the earlier ones: a coloured point of 8 on a white
    // one of 10 leaves a white rim one pixel wide.
    points(10.0f, true);
    points(8.0f, false);
    // The centre comes last so that it covers the inner ends of the three lines, again with a
    // white rim around a smaller point.
    glPointSize(10.0f);
    glBegin(GL_POINTS);
    glColor3ub(255, 255, 255);
    glVertex3d(0.0, 0.0, 0.0);
    glEnd();
    glPointSize(8.0f);
    glBegin(GL_POINTS);
    glColor3ub(0, 0, 0);
    glVertex3d(0.0, 0.0, 0.0);
    glEnd();
    glPopAttrib();
    glPopMatrix();
}
