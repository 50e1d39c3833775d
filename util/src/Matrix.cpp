/*
 * Builds rotations in place and derives determinants, inverses and quaternions from the 4x4 array
 * m. The determinant and the inverse both rest on signed 3x3 minors. A matrix that counts as
 * singular inverts to the identity, and transforming a normal inherits that fallback.
 */
#include "VornUtil/Matrix.h"

#include <cmath>

namespace
{
// Indices of the three rows or columns other than skip.
void OtherThree(int skip, int out[3])
{
    int n = 0;
    for (int i = 0; i < 4; ++i)
        if (i != skip)
            out[n++] = i;
}

Matrix Identity()
{
    Matrix r;
    r.SetIdentity();
    return r;
}
} // namespace

void Matrix::SetRotateX(double a)
{
    const double c = std::cos(a);
    const double s = std::sin(a);
    SetIdentity();
    m[1][1] = c;
    m[1][2] = -s;
    m[2][1] = s;
    m[2][2] = c;
}

void Matrix::SetRotateY(double a)
{
    const double c = std::cos(a);
    const double s = std::sin(a);
    SetIdentity();
    m[0][0] = c;
    m[0][2] = -s;
    m[2][0] = s;
    m[2][2] = c;
}

void Matrix::SetRotateZ(double a)
{
    const double c = std::cos(a);
    const double s = std::sin(a);
    SetIdentity();
    m[0][0] = c;
    m[0][1] = -s;
    m[1][0] = s;
    m[1][1] = c;
}

// Forms I + sin(a)·S + (1 - cos(a))·S² from the axis scaled to unit length. The axis may have any
// length but zero, which would turn entries into NaN.
void Matrix::SetAxisAngle(double a, double x, double y, double z)
{
    const double k = 1.0 / std::sqrt(x * x + y * y + z * z);
    const double nx = x * k;
    const double ny = y * k;
    const double nz = z * k;

    // p·S = n × p for a row vector p.
    double s[3][3] = {{0.0, nz, -ny}, {-nz, 0.0, nx}, {ny, -nx, 0.0}};
    const double sa = std::sin(a);
    const double ca1 = 1.0 - std::cos(a);

    // The loop adds onto m, so the identity term has to be in place first.
    SetIdentity();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
            const double s2 = s[i][0] * s[0][j] + s[i][1] * s[1][j] + s[i][2] * s[2][j];
            m[i][j] += sa * s[i][j] + ca1 * s2;
        }
}

// Cofactor(0, 1) takes rows 1, 2, 3 and columns 0, 2, 3, and is negated because 0 + 1 is odd.
double Matrix::Cofactor(int r, int c) const
{
    int rows[3];
    int cols[3];
    OtherThree(r, rows);
    OtherThree(c, cols);
    const auto e = [&](int i, int j) { return m[rows[i]][cols[j]]; };
    const double minor = e(0, 0) * (e(1, 1) * e(2, 2) - e(1, 2) * e(2, 1)) -
                         e(0, 1) * (e(1, 0) * e(2, 2) - e(1, 2) * e(2, 0)) +
                         e(0, 2) * (e(1, 0) * e(2, 1) - e(1, 1) * e(2, 0));
    return ((r + c) & 1) ? -minor : minor;
}

double Matrix::Determinant() const
{
    double d = 0.0;
    for (int c = 0; c < 4; ++c)
        d += m[0][c] * Cofactor(0, c);
    return d;
}

Matrix Matrix::Invert() const
{
    int singular = 0;
    return Invert(singular, 1e-16);
}

Matrix Matrix::Invert(int& singular, double epsilon) const
{
    const double d = Determinant();
    if (std::fabs(d) <= epsilon)
    {
        singular = 1;
        return Identity();
    }
    singular = 0;
    const double k = 1.0 / d;
    Matrix r;
    // The indices are swapped because the inverse is the transposed cofactor matrix over the
    // determinant.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = Cofactor(j, i) * k;
    return r;
}

Quaternion Matrix::ToQuaternion() const
{
    const double t = m[0][0] + m[1][1] + m[2][2];
    Quaternion q;
    // The trace plus one is 4w², so r is 2w.
    if (t > 0.0)
    {
        const double r = std::sqrt(t + 1.0);
        const double f = 0.5 / r;
        q.w = 0.5 * r;
        q.x = (m[2][1] - m[1][2]) * f;
        q.y = (m[0][2] - m[2][0]) * f;
        q.z = (m[1][0] - m[0][1]) * f;
        return q;
    }
    // Here w may be near zero, so the component with the largest diagonal entry is solved first
    // and serves as divisor. A half turn about z has the diagonal -1, -1, 1: i becomes 2, r is 2
    // and q[2] is 1.
    int i = m[0][0] < m[1][1] ? 1 : 0;
    if (m[i][i] < m[2][2])
        i = 2;
    const int j = (i + 1) % 3;
    const int k = (j + 1) % 3;
    const double r = std::sqrt(m[i][i] - m[j][j] - m[k][k] + 1.0);
    const double f = 0.5 / r;
    q[i] = 0.5 * r;
    q.w = (m[k][j] - m[j][k]) * f;
    q[j] = (m[j][i] + m[i][j]) * f;
    q[k] = (m[k][i] + m[i][k]) * f;
    return q;
}

// The inverse transpose keeps a normal perpendicular to its surface under uneven scaling, where m
// itself would tilt it.
Vec3d Vec3d::NormalApply(const Matrix& m) const
{
    return *this * m.Transpose().Invert();
}
