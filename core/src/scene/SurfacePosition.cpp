/*
 * Copies the position out of the evaluation context, for one point or for a block. The block
 * overloads walk nx * ny consecutive contexts and give each the value its single-point counterpart
 * would.
 */
#include "SurfacePosition.h"

#include "VornCore/FunContext.h"

SurfacePosition::SurfacePosition()
{
    SetName(TypeName());
    SetUsageFlags(3);
}

SurfacePosition::~SurfacePosition() = default;

unsigned SurfacePosition::ObjectID() const { return ID; }

std::string SurfacePosition::TypeName() const { return "Surface Position"; }

std::string SurfacePosition::Category() const { return "Leaf Nodes"; }

void SurfacePosition::Eval(Vec3d& result, FunContext* ctx) { result = ctx->position; }

void SurfacePosition::Eval(Vec4d& result, FunContext* ctx)
{
    // The fourth component is always 0: position (1, 2, 3) gives (1, 2, 3, 0).
    result = Vec4d(ctx->position.x, ctx->position.y, ctx->position.z, 0.0);
}

// A single number has room for x alone, so (1, 2, 3) gives 1.
void SurfacePosition::Eval(double& result, FunContext* ctx) { result = ctx->position.x; }

void SurfacePosition::SIMDEval(Vec3d* results, FunContext* block, int nx, int ny)
{
    for (int k = 0; k < nx * ny; ++k)
        results[k] = block[k].position;
}

void SurfacePosition::SIMDEval(Vec4d* results, FunContext* block, int nx, int ny)
{
    for (int k = 0; k < nx * ny; ++k)
        results[k] = Vec4d(block[k].position.x, block[k].position.y, block[k].position.z, 0.0);
}
