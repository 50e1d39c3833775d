#pragma once

#include "VornCore/ParamObj.h"
#include "VornCore/Placed.h"

// A placed world object: primitives, lights, markers and the like. Edit mode
// casts to it; render objects, lights and satellites derive from it.
//
// The transform-handle operations take the handle frame and its inverse
// (identity in world space); only the frame's axes count. Every operation
// pivots about the object's centre (LocalPosition through the matrix) and
// keeps the inverse matrix exact, however small a scale gets.
class Object : public ParamObj, public Placed
{
public:
    Object();
    ~Object() override;

    // The point in object space that the object's position means.
    virtual Vec3d LocalPosition() const;
    // The object's position in the world: LocalPosition through the matrix.
    Vec3d WorldPosition() const { return LocalPosition() * transform; }

    // Moves by delta given in the frame's axes (delta · frame, unnormalised).
    void Translate(const Vec3d& delta, const Matrix& frame, const Matrix& frameInverse);
    // Turns by angle (radians, right-handed) about the frame's axis.
    void Rotate(const Vec3d& axis, double angle, const Matrix& frame, const Matrix& frameInverse);
    // Scales by the factors along the frame's axes; a factor must not be 0.
    void Scale(const Vec3d& factors, const Matrix& frame, const Matrix& frameInverse);

    // The end of a manipulation, in this order: FinishTransform makes the
    // inverse follow the matrix once more; TransformDone tells the viewers
    // and marks the world modified.
    virtual void FinishTransform();
    virtual void TransformDone();

private:
    // transform := transform · step, inverse := stepInverse · inverse.
    void Apply(const Matrix& step, const Matrix& stepInverse);
};
