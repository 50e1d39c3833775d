#pragma once

#include "VornCore/RenderObject.h"
#include "VornUtil/Matrix.h"
#include "VornUtil/Vec3d.h"

class Camera;
class FunContext;

// A render object the user can make from the create panel, with the preview
// it keeps for the 3-D view. The core's previews are done in one step.
class PreviewObject : public RenderObject
{
public:
    PreviewObject();
    ~PreviewObject() override;

    // Whether the create panel offers the kind; false unless a kind says so.
    virtual bool IsCreatable() const;

    virtual void SetUpPreview(Camera* camera, FunContext* ctx);
    // True when the preview is done.
    virtual bool StepPreview(Camera* camera, FunContext* ctx);
    virtual void ReleasePreview();
};

// An object being placed by a click into the view: PlaceAt where the click
// lands, MoveTo while the pointer moves, FinishAt on release. Each answers
// non-zero when it took the point.
//
// The object stands upright in frame's axes (row 3 of frame is ignored), its
// translation row is the point exactly, and it is scaled to a size seen from
// the context's camera: PlacementFraction() of the eye's distance to the
// point (1 without a camera or for a point at the eye).
class PendingObject
{
public:
    PendingObject();
    virtual ~PendingObject();
    PendingObject(const PendingObject&) = default;
    PendingObject& operator=(const PendingObject&) = default;

    virtual int PlaceAt(const Matrix& frame, const Vec3d& p, FunContext* ctx);
    virtual int MoveTo(const Vec3d& p, FunContext* ctx);
    virtual int FinishAt(const Vec3d& p, FunContext* ctx);

    // The size a placed object gets, for a point at distance from the eye.
    double PlacementScale(double distance) const;

protected:
    // The share of the eye distance the object's unit size spans.
    virtual double PlacementFraction() const;

private:
    Placed* Placement();
};
