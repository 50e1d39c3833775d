/*
 * Keeps an object's placement matrix and its inverse in step: both start as identity, and each
 * setter recomputes the inverse after writing.
 */
#include "VornCore/Placed.h"

Placed::Placed()
{
    transform.SetIdentity();
    inverse.SetIdentity();
}

Placed::~Placed() = default;

void Placed::SetPlacement(const Matrix& m)
{
    transform = m;
    RecomputeInverse();
}

void Placed::SetTranslation(const Vec3d& position)
{
    transform.m[3][0] = position.x;
    transform.m[3][1] = position.y;
    transform.m[3][2] = position.z;
    RecomputeInverse();
}

void Placed::RecomputeInverse() { inverse = transform.Invert(); }
