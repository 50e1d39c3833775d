/*
 * Provides 4 × 4 matrix arithmetic, plus the inline bodies of the Vec3d and Quaternion members
 * that need a complete Matrix. Products with a vector use the row-vector formulas whichever side
 * the matrix is written on, so M * p and p * M agree. Quaternion.h declares Matrix ahead and
 * includes this header at its end, while this one includes Quaternion.h at its top; with the
 * include guards either may come first, and Quaternion is complete before the class body starts.
 */
#ifndef VORNUTIL_MATRIX_H
#define VORNUTIL_MATRIX_H

#include "VornUtil/Quaternion.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"

// 4 × 4 transform, row-major, applied to row vectors (p·M). Rows 0 to 2 are
// the images of the x, y and z axes (Right, Direction, Up), row 3 the
// translation. The default constructor leaves the elements unset.
// Compound assignments return a copy of the updated matrix.
class Matrix
{
public:
    double m[4][4];

    Matrix() = default;

    // The three axis rows are returned as stored, so their lengths carry any scale in the matrix.
    Vec3d Right() const { return Vec3d(m[0][0], m[0][1], m[0][2]); }
    Vec3d Direction() const { return Vec3d(m[1][0], m[1][1], m[1][2]); }
    Vec3d Up() const { return Vec3d(m[2][0], m[2][1], m[2][2]); }

    void SetIdentity()
    {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                m[r][c] = r == c ? 1.0 : 0.0;
    }
    void SetRotateX(double a);
    void SetRotateY(double a);
    void SetRotateZ(double a);
    void SetAxisAngle(double a, const Vec3d& axis) { SetAxisAngle(a, axis.x, axis.y, axis.z); }
    void SetAxisAngle(double a, double x, double y, double z);

    Matrix operator+(const Matrix& b) const
    {
        Matrix r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                r.m[i][j] = m[i][j] + b.m[i][j];
        return r;
    }
    Matrix operator-(const Matrix& b) const
    {
        Matrix r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                r.m[i][j] = m[i][j] - b.m[i][j];
        return r;
    }
    Matrix operator+=(const Matrix& b) { return *this = *this + b; }
    Matrix operator-=(const Matrix& b) { return *this = *this - b; }

    // The ordinary product b·this: on a row vector b acts first, then this.
    Matrix operator*(const Matrix& b) const
    {
        Matrix r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                r.m[i][j] = b.m[i][0] * m[0][j] + b.m[i][1] * m[1][j] + b.m[i][2] * m[2][j] + b.m[i][3] * m[3][j];
        return r;
    }
    // The new factor acts before the transform already held: with a translation here and a
    // rotation in b, points are rotated about the origin first, then moved.
    Matrix operator*=(const Matrix& b) { return *this = *this * b; }
    // Scales all sixteen elements, m[3][3] and the translation included.
    Matrix operator*=(double s)
    {
        for (auto& row : m)
            for (double& e : row)
                e *= s;
        return *this;
    }

    Vec3d operator*(const Vec3d& p) const { return p * *this; }
    // v.w weights the translation row: 1 moves a point, 0 leaves a direction unmoved. The
    // resulting w is returned without dividing by it.
    Vec4d operator*(const Vec4d& v) const
    {
        return Vec4d(v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0] + v.w * m[3][0],
                     v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1] + v.w * m[3][1],
                     v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2] + v.w * m[3][2],
                     v.x * m[0][3] + v.y * m[1][3] + v.z * m[2][3] + v.w * m[3][3]);
    }

    // Exact comparison with no tolerance; a matrix holding a NaN is unequal even to itself.
    bool operator==(const Matrix& b) const
    {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if (m[i][j] != b.m[i][j])
                    return false;
        return true;
    }
    bool operator!=(const Matrix& b) const { return !(*this == b); }

    double Determinant() const;
    double Cofactor(int r, int c) const;
    // The inverse, or the identity when |determinant| <= 1e-16.
    Matrix Invert() const;
    // The inverse with singular = 0, or the identity with singular = 1 when
    // |determinant| <= epsilon.
    Matrix Invert(int& singular, double epsilon) const;
    Matrix Transpose() const
    {
        Matrix r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                r.m[i][j] = m[j][i];
        return r;
    }
    Quaternion ToQuaternion() const;
};

// Treats the point as having w = 1. The fourth column is ignored and there is no perspective
// divide.
inline Vec3d Vec3d::operator*(const Matrix& mat) const
{
    const auto& m = mat.m;
    return Vec3d(x * m[0][0] + y * m[1][0] + z * m[2][0] + m[3][0],
                 x * m[0][1] + y * m[1][1] + z * m[2][1] + m[3][1],
                 x * m[0][2] + y * m[1][2] + z * m[2][2] + m[3][2]);
}

inline Vec3d& Vec3d::operator*=(const Matrix& mat)
{
    *this = *this * mat;
    return *this;
}

// Leaves out row 3, so translation has no effect; scale still changes the length.
inline Vec3d Vec3d::DirectionApply(const Matrix& mat) const
{
    const auto& m = mat.m;
    return Vec3d(x * m[0][0] + y * m[1][0] + z * m[2][0],
                 x * m[0][1] + y * m[1][1] + z * m[2][1],
                 x * m[0][2] + y * m[1][2] + z * m[2][2]);
}

// For (0, 0, √½, √½), row 0 becomes (0, -1, 0), so p * M takes the x axis to -y. For unit
// quaternions (a * b).ToMatrix() matches b.ToMatrix() * a.ToMatrix(), up to rounding, because
// Matrix's operator* swaps its factors.
inline Matrix Quaternion::ToMatrix() const
{
    Matrix r;
    // Sets row 3 and column 3, which the assignments below never touch and the constructor leaves
    // unset.
    r.SetIdentity();
    r.m[0][0] = 1.0 - 2.0 * (y * y + z * z);
    r.m[0][1] = 2.0 * (x * y - z * w);
    r.m[0][2] = 2.0 * (x * z + y * w);
    r.m[1][0] = 2.0 * (x * y + z * w);
    r.m[1][1] = 1.0 - 2.0 * (x * x + z * z);
    r.m[1][2] = 2.0 * (y * z - x * w);
    r.m[2][0] = 2.0 * (x * z - y * w);
    r.m[2][1] = 2.0 * (y * z + x * w);
    r.m[2][2] = 1.0 - 2.0 * (x * x + y * y);
    return r;
}

#endif
