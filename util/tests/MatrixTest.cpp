/*
 * Pins down the matrix conventions: vectors are rows, translation sits in row 3, and the right
 * operand of a product acts first. Small builders make matrices with known effects, and the tests
 * send points, directions, normals and boxes through them, comparing with hand-worked results or
 * with the same sums written out by element. Near absorbs rounding where the two sides are
 * computed differently; exact comparison is kept for results that must match to the bit. Several
 * tests walk a local table and trace the case name, so a failure tells which row broke. The tests
 * share only the builders and constants, so their order does not matter.
 */
#include <cmath>
#include <type_traits>

#include "ValueTestSupport.h"

// The compound operators of Matrix return by value, so in (a *= b) += c the sum would go into a
// temporary and a would hold only the product. Vec3d returns a reference instead.
static_assert(std::is_same_v<decltype(std::declval<Matrix&>() *= Matrix()), Matrix>);
static_assert(std::is_same_v<decltype(std::declval<Matrix&>() += Matrix()), Matrix>);
static_assert(std::is_same_v<decltype(std::declval<Vec3d&>() *= Matrix()), Vec3d&>);
static_assert(sizeof(Matrix) == 16 * sizeof(double));

namespace
{
const double pi = 3.14159265358979323846;

Matrix Identity()
{
    Matrix m;
    m.SetIdentity();
    return m;
}

// Row 3 is added once to a point, as if its fourth component were 1: (1, 0, 0) through
// Translation(1, 0, 0) gives (2, 0, 0).
Matrix Translation(double x, double y, double z)
{
    Matrix m = Identity();
    m.m[3][0] = x;
    m.m[3][1] = y;
    m.m[3][2] = z;
    return m;
}

Matrix RotateZ(double a)
{
    Matrix m;
    m.SetRotateZ(a);
    return m;
}

Quaternion Unit(double x, double y, double z, double w)
{
    Quaternion q(x, y, z, w);
    q.Normalize();
    return q;
}

Matrix AxisAngle(double a, double x, double y, double z)
{
    Matrix m;
    m.SetAxisAngle(a, x, y, z);
    return m;
}

// An affine matrix with rotation, non-uniform scale and translation.
Matrix General()
{
    // The diagonal is the right operand, so the scale acts before the rotation. Row 3 is written
    // after the product, which keeps the translation at exactly (4, -1, 2.5), neither scaled nor
    // turned.
    Matrix m = AxisAngle(0.7, 1, -2, 0.5) * Diagonal(2, 3, 0.5, 1);
    m.m[3][0] = 4;
    m.m[3][1] = -1;
    m.m[3][2] = 2.5;
    return m;
}
} // namespace

TEST(Matrix, ProductOrderAppliesTheRightOperandFirst)
{
    const Matrix a = Translation(1, 0, 0);
    const Matrix b = RotateZ(pi / 2);
    const Vec3d p(1, 0, 0);

    EXPECT_TRUE(Near(p * b, Vec3d(0, -1, 0)));
    // Turning first takes (1, 0, 0) to (0, -1, 0), and the shift then gives (1, -1, 0). With the
    // operands exchanged the shift comes first, and (2, 0, 0) turns into (0, -2, 0).
    EXPECT_TRUE(Near(p * (a * b), Vec3d(1, -1, 0)));
    EXPECT_TRUE(Near(p * (b * a), Vec3d(0, -2, 0)));
    EXPECT_TRUE(Near(p * (a * b), (p * b) * a));

    Matrix c = a;
    const Matrix returned = (c *= b);
    EXPECT_EQ(c, a * b);
    EXPECT_EQ(returned, c);

    // Element form of the product: [i][j] = sum over k of B[i][k]·A[k][j].
    const Matrix g = General();
    const Matrix h = RotateZ(0.3) * Translation(1, 2, 3);
    const Matrix gh = g * h;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
        {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += h.m[i][k] * g.m[k][j];
            EXPECT_DOUBLE_EQ(gh.m[i][j], sum) << i << "," << j;
        }
}

TEST(Matrix, ElementwiseOperatorsAndAccessors)
{
    const Matrix g = General();
    const Matrix id = Identity();
    Matrix sum = g + id;
    // Adding 1 and taking it away again can lose low bits, hence Near. The += and -= checks below
    // repeat identical operations and can be exact.
    EXPECT_TRUE(Near(sum - id, g));
    EXPECT_EQ(sum.m[1][1], g.m[1][1] + 1.0);
    EXPECT_EQ(sum.m[1][2], g.m[1][2]);
    Matrix acc = g;
    EXPECT_EQ(acc += id, sum);
    EXPECT_EQ(acc, sum);
    EXPECT_EQ(acc -= id, sum - id);
    Matrix scaled = g;
    EXPECT_EQ(scaled *= 2.0, g + g);
    EXPECT_NE(scaled, g);
    EXPECT_EQ(g.Transpose().Transpose(), g);
    EXPECT_EQ(g.Transpose().m[1][3], g.m[3][1]);
    EXPECT_EQ(g.Right(), Vec3d(g.m[0][0], g.m[0][1], g.m[0][2]));
    EXPECT_EQ(g.Direction(), Vec3d(g.m[1][0], g.m[1][1], g.m[1][2]));
    EXPECT_EQ(g.Up(), Vec3d(g.m[2][0], g.m[2][1], g.m[2][2]));
}

// A determinant equal to epsilon still counts as singular; the result is then the identity and the
// flag is 1. The parameterless form has its own limit, which these cases place between 1e-18 and
// 1e-9.
TEST(Matrix, InvertHonoursItsThreshold)
{
    struct Case
    {
        const char* name;
        Matrix m;
        double epsilon; // negative: the parameterless form
        Matrix want;
        int singular;
    };
    Matrix equalRows = General();
    for (int c = 0; c < 4; ++c)
        equalRows.m[2][c] = equalRows.m[1][c];
    const Case cases[] = {
        {"determinant 1e-9 inverts", Diagonal(0.001, 0.001, 0.001, 1), -1, Diagonal(1000, 1000, 1000, 1), 0},
        {"determinant 1e-18 is singular", Diagonal(1e-6, 1e-6, 1e-6, 1), -1, Identity(), 1},
        {"determinant equal to epsilon is singular", Diagonal(2, 1, 1, 1), 2.0, Identity(), 1},
        {"determinant just above epsilon inverts", Diagonal(2, 1, 1, 1), 1.999, Diagonal(0.5, 1, 1, 1), 0},
        {"exact zero with epsilon 0", equalRows, 0.0, Identity(), 1},
        {"invertible with epsilon 0", Diagonal(4, 0.5, 2, 1), 0.0, Diagonal(0.25, 2, 0.5, 1), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.epsilon < 0)
        {
            EXPECT_TRUE(Near(c.m.Invert(), c.want));
            continue;
        }
        // Starts at 7, which is neither expected value, so a call that left the flag unwritten
        // would fail for singular and invertible input alike.
        int singular = 7;
        EXPECT_TRUE(Near(c.m.Invert(singular, c.epsilon), c.want));
        EXPECT_EQ(singular, c.singular);
    }

    const Matrix g = General();
    EXPECT_TRUE(Near(g * g.Invert(), Identity(), 1e-12));
    EXPECT_TRUE(Near(g.Invert() * g, Identity(), 1e-12));
}

TEST(Matrix, DeterminantAndCofactors)
{
    const Matrix id = Identity();
    EXPECT_EQ(id.Determinant(), 1.0);
    EXPECT_EQ(id.Cofactor(0, 1), 0.0);
    EXPECT_EQ(id.Cofactor(1, 1), 1.0);

    Matrix equalRows = General();
    for (int c = 0; c < 4; ++c)
        equalRows.m[3][c] = equalRows.m[0][c];
    EXPECT_NEAR(equalRows.Determinant(), 0.0, 1e-12);

    EXPECT_DOUBLE_EQ(Diagonal(2, 3, 4, 5).Determinant(), 120.0);
    // Rotation keeps volume; the scale of General() multiplies it by 3.
    EXPECT_NEAR(General().Determinant(), 3.0, 1e-12);

    // The sign of the cofactor follows (r + c): swapping rows 0 and 1 of the
    // identity gives a matrix whose cofactor (0, 1) is -1 and determinant -1.
    Matrix swapped = id;
    // Exchanges two whole rows through the array form of std::swap. Striking row 0 and column 1
    // then leaves a 3 x 3 identity with minor 1, which the odd index sum 0 + 1 turns into -1.
    std::swap(swapped.m[0], swapped.m[1]);
    EXPECT_EQ(swapped.Cofactor(0, 1), -1.0);
    EXPECT_EQ(swapped.Determinant(), -1.0);
}

// Quarter turns make the direction of each setter visible. SetAxisAngle is right-handed, taking x
// to y about z; SetRotateY agrees with it, while SetRotateX and SetRotateZ turn the other way.
TEST(Matrix, Rotations)
{
    struct Case
    {
        const char* name;
        Matrix m;
        Vec3d in, out;
    };
    Matrix rx, ry;
    rx.SetRotateX(pi / 2);
    ry.SetRotateY(pi / 2);
    Matrix axisVector;
    axisVector.SetAxisAngle(pi / 2, Vec3d(0, 0, 2));
    const Case cases[] = {
        {"axis angle normalises the axis", AxisAngle(pi / 2, 0, 0, 2), {1, 0, 0}, {0, 1, 0}},
        {"axis angle from a vector", axisVector, {1, 0, 0}, {0, 1, 0}},
        {"rotate z turns by -a", RotateZ(pi / 2), {1, 0, 0}, {0, -1, 0}},
        {"rotate x turns by -a", rx, {0, 1, 0}, {0, 0, -1}},
        {"rotate y turns by +a", ry, {0, 0, 1}, {1, 0, 0}},
        {"axis angle right-handed about x", AxisAngle(pi / 2, 1, 0, 0), {0, 1, 0}, {0, 0, 1}},
        {"axis angle keeps the axis", AxisAngle(1.1, 1, 1, 1), {2, 2, 2}, {2, 2, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Near(c.in * c.m, c.out));
    }

    for (const double a : {0.3, -1.2, 2.5})
    {
        Matrix x, y, z;
        x.SetRotateX(a);
        y.SetRotateY(a);
        z.SetRotateZ(a);
        EXPECT_TRUE(Near(x, AxisAngle(-a, 1, 0, 0))) << a;
        EXPECT_TRUE(Near(y, AxisAngle(a, 0, 1, 0))) << a;
        EXPECT_TRUE(Near(z, AxisAngle(-a, 0, 0, 1))) << a;
        EXPECT_EQ(y.m[0][2], -std::sin(a));
        EXPECT_EQ(y.m[2][0], std::sin(a));
    }
}

TEST(Matrix, QuaternionConversions)
{
    // ToMatrix does not normalise.
    const Matrix fromIdentity = Quaternion(0, 0, 0, 1).ToMatrix();
    EXPECT_EQ(fromIdentity, Identity());
    // With z = w = 1 the diagonal becomes 1 - 2 = -1 and the off-diagonal pair -2 and 2. A
    // normalised input would give 0 there, and -1 and 1.
    const Matrix fromNonUnit = Quaternion(0, 0, 1, 1).ToMatrix();
    Matrix want = Identity();
    want.m[0][0] = -1;
    want.m[1][1] = -1;
    want.m[0][1] = -2;
    want.m[1][0] = 2;
    EXPECT_EQ(fromNonUnit, want);

    // A unit quaternion (n sin(a/2), cos(a/2)) gives SetAxisAngle(-a, n).
    const double a = 0.9;
    const Vec3d n(2.0 / 3, -1.0 / 3, 2.0 / 3);
    const Quaternion q(n.x * std::sin(a / 2), n.y * std::sin(a / 2), n.z * std::sin(a / 2), std::cos(a / 2));
    EXPECT_TRUE(Near(q.ToMatrix(), AxisAngle(-a, n.x, n.y, n.z)));

    // ToQuaternion, one case per branch and pivot axis.
    struct Case
    {
        const char* name;
        Matrix m;
        Quaternion want;
    };
    const double h = std::sqrt(0.5);
    // q and -q give the same matrix, so the original sign cannot be recovered and these cases fix
    // the choice. With a positive trace w comes out positive; otherwise the pivot, the largest of
    // x, y and z in size, does. That is why (-0.9, 0.2, 0.1, 0.3) comes back with every sign
    // flipped.
    const Case cases[] = {
        {"identity, positive trace", Identity(), {0, 0, 0, 1}},
        {"negative w maps back to positive", Quaternion(0, 0, 0, -1).ToMatrix(), {0, 0, 0, 1}},
        {"pivot x", Diagonal(1, -1, -1, 1), {1, 0, 0, 0}},
        {"pivot y", Diagonal(-1, 1, -1, 1), {0, 1, 0, 0}},
        {"pivot z", Diagonal(-1, -1, 1, 1), {0, 0, 1, 0}},
        {"tie between x and y keeps x", Quaternion(h, h, 0, 0).ToMatrix(), {h, h, 0, 0}},
        {"pivot z with a small w", Unit(0.2, -0.3, 0.9, 0.2).ToMatrix(), {0.2, -0.3, 0.9, 0.2}},
        {"pivot y with negative w", Unit(0.1, 0.9, -0.3, -0.2).ToMatrix(), {0.1, 0.9, -0.3, -0.2}},
        {"pivot x and its sign", Unit(-0.9, 0.2, 0.1, 0.3).ToMatrix(), {0.9, -0.2, -0.1, -0.3}},
        {"positive trace round trip", q.ToMatrix(), q},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Quaternion want = c.want;
        want.Normalize();
        EXPECT_TRUE(Near(c.m.ToQuaternion(), want, 1e-12));
    }
}

TEST(Matrix, VectorTransforms)
{
    Matrix m = General();
    // Column 3 is never used by the point transform.
    Matrix odd = m;
    // These values would give p a fourth component of 5 - 14 + 27 + 0 = 18, so a point transform
    // that divided by it would miss the expected result clearly.
    odd.m[0][3] = 5;
    odd.m[1][3] = -7;
    odd.m[2][3] = 9;
    odd.m[3][3] = 0;
    const Vec3d p(1, 2, 3);
    // The comparisons below are exact, and floating-point sums depend on their order, so
    // reordering these terms could change the last bit.
    const Vec3d expected(p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0],
                         p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1],
                         p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2]);
    EXPECT_EQ(p * m, expected);
    EXPECT_EQ(p * odd, expected);
    EXPECT_EQ(m * p, expected);
    Vec3d inPlace = p;
    inPlace *= odd;
    EXPECT_EQ(inPlace, expected);
    EXPECT_TRUE(Near(p.DirectionApply(m), expected - Vec3d(m.m[3][0], m.m[3][1], m.m[3][2])));

    // The four-component product uses every element.
    const Vec4d v(1, 2, 3, 0.5);
    const Vec4d v4 = odd * v;
    EXPECT_NEAR(v4.x, expected.x - 0.5 * m.m[3][0], 1e-12);
    EXPECT_DOUBLE_EQ(v4.w, 1 * 5 + 2 * -7 + 3 * 9 + 0.5 * 0);
}

TEST(Matrix, NormalApply)
{
    struct Case
    {
        const char* name;
        Matrix m;
        Vec3d in, out;
    };
    Matrix singular = Diagonal(1, 1, 0, 1);
    // Normals follow the inverse transpose: a scale of 2 in x takes (1, 1, 0) to (0.5, 1, 0), and
    // the length is not brought back to 1. Without an inverse the vector comes back unchanged.
    const Case cases[] = {
        {"non-uniform scale", Diagonal(2, 1, 1, 1), {1, 1, 0}, {0.5, 1, 0}},
        {"translation does not move a normal", Translation(3, 4, 5), {0, 0, 1}, {0, 0, 1}},
        {"rotation turns like a direction", RotateZ(pi / 2), {1, 0, 0}, {0, -1, 0}},
        {"singular matrix leaves the vector", singular, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Near(c.in.NormalApply(c.m), c.out));
    }

    // A transformed normal stays perpendicular to transformed tangents.
    const Matrix g = General();
    const Vec3d normal(0, 0, 1);
    const Vec3d tangent(1, 2, 0);
    EXPECT_NEAR(normal.NormalApply(g) % tangent.DirectionApply(g), 0.0, 1e-12);
}

TEST(Matrix, BoxTransform)
{
    const BBox3d unit(Vec3d(0, 0, 0), Vec3d(1, 1, 1));
    const BBox3d turned = unit * RotateZ(pi / 4);
    const double r = std::sqrt(0.5);
    // The corners of the unit square land on (0, 0), (r, -r), (r, r) and (2r, 0), and the result
    // is the axis-aligned box around them. Transforming only min and max would give a box with no
    // extent in y.
    EXPECT_TRUE(Near(turned.min, Vec3d(0, -r, 0)));
    EXPECT_TRUE(Near(turned.max, Vec3d(2 * r, r, 1)));

    const BBox3d moved = unit * Translation(1, 2, 3);
    EXPECT_EQ(moved.min, Vec3d(1, 2, 3));
    EXPECT_EQ(moved.max, Vec3d(2, 3, 4));
}
