/*
 * Gives previews their do-nothing defaults and places pending objects in the scene. PlaceAt sets
 * orientation, size and position together, sizing the object by its distance from the camera,
 * while MoveTo and FinishAt change the position alone. All three return 0 and change nothing if
 * the object is not a Placed or the point is not finite.
 */
#include "VornCore/PreviewObject.h"

#include <cmath>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/FunContext.h"
#include "VornCore/Placed.h"

namespace
{
bool Finite(const Vec3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The context's own camera wins over the core's current one; the result may be null.
const Camera* EyeCamera(const FunContext* ctx)
{
    if (ctx != nullptr && ctx->camera != nullptr)
        return ctx->camera;
    return globalCore != nullptr ? globalCore->GetCurrentCamera() : nullptr;
}
} // namespace

PreviewObject::PreviewObject() = default;

PreviewObject::~PreviewObject() = default;

bool PreviewObject::IsCreatable() const { return false; }

void PreviewObject::SetUpPreview(Camera*, FunContext*) {}

bool PreviewObject::StepPreview(Camera*, FunContext*) { return true; }

void PreviewObject::ReleasePreview() {}

PendingObject::PendingObject() = default;

PendingObject::~PendingObject() = default;

Placed* PendingObject::Placement() { return dynamic_cast<Placed*>(this); }

double PendingObject::PlacementFraction() const { return 0.05; }

// With the default fraction, a distance of 200 gives a scale of 10. A distance of 0, which PlaceAt
// passes when there is no camera, gives 1, so the object never collapses to nothing.
double PendingObject::PlacementScale(double distance) const
{
    const double s = PlacementFraction() * distance;
    return std::isfinite(s) && s > 0.0 ? s : 1.0;
}

int PendingObject::PlaceAt(const Matrix& frame, const Vec3d& p, FunContext* ctx)
{
    Placed* placed = Placement();
    if (placed == nullptr || !Finite(p))
        return 0;
    const Camera* camera = EyeCamera(ctx);
    const double s = PlacementScale(camera != nullptr ? (p - camera->Position()).Length() : 0.0);
    Matrix m;
    m.SetIdentity();
    for (int r = 0; r < 3; ++r)
    {
        // The frame's rows serve only as directions: each is brought to unit length and then
        // scaled evenly.
        const Vec3d axis(frame.m[r][0], frame.m[r][1], frame.m[r][2]);
        const double length = axis.Length();
        // A degenerate frame keeps the world's axis for that row.
        const Vec3d unit = std::isfinite(length) && length > 0.0 ? axis / length : Vec3d(r == 0, r == 1, r == 2);
        for (int k = 0; k < 3; ++k)
            m.m[r][k] = unit[k] * s;
    }
    // Row 3 holds the translation.
    for (int k = 0; k < 3; ++k)
        m.m[3][k] = p[k];
    placed->SetPlacement(m);
    return 1;
}

int PendingObject::MoveTo(const Vec3d& p, FunContext*)
{
    Placed* placed = Placement();
    if (placed == nullptr || !Finite(p))
        return 0;
    placed->SetTranslation(p);
    return 1;
}

int PendingObject::FinishAt(const Vec3d& p, FunContext* ctx) { return MoveTo(p, ctx); }
