/*
 * Runs the vector types through their operators, products, comparisons and conversions. The typed
 * tests run the same body for five types, using VecTraits for the scalar type and component count
 * and Make to build values, and compare operator results with plain scalar arithmetic per
 * component. The untyped tests pin down worked numbers and what differs by type, such as cross
 * products, narrowing to float and the ordering of Vec3d. Size and return type rules are checked
 * at compile time.
 */
#include <functional>
#include <type_traits>
#include <vector>

#include "ValueTestSupport.h"

// Layout and return-type promises other code relies on (streams copy fields
// by memory order; compound assignments chain by reference).
static_assert(sizeof(Vec2d) == 2 * sizeof(double) && sizeof(fVec2d) == 2 * sizeof(float));
static_assert(sizeof(Vec3d) == 3 * sizeof(double) && sizeof(fVec3d) == 3 * sizeof(float));
static_assert(sizeof(Vec4d) == 4 * sizeof(double));
static_assert(std::is_trivially_copyable_v<Vec3d> && std::is_trivially_default_constructible_v<Vec3d>);
static_assert(std::is_same_v<decltype(std::declval<Vec3d&>() += Vec3d()), Vec3d&>);
static_assert(std::is_same_v<decltype(std::declval<fVec2d&>() /= 2.0f), fVec2d&>);
static_assert(std::is_same_v<decltype(std::declval<Vec4d&>() *= Vec4d()), Vec4d&>);

namespace
{
// Declared without a body, so a type that has no specialization below fails to compile instead of
// getting a wrong component count.
template <typename V>
struct VecTraits;
template <>
struct VecTraits<Vec2d> { using S = double; static constexpr int n = 2; };
template <>
struct VecTraits<fVec2d> { using S = float; static constexpr int n = 2; };
template <>
struct VecTraits<Vec3d> { using S = double; static constexpr int n = 3; };
template <>
struct VecTraits<fVec3d> { using S = float; static constexpr int n = 3; };
template <>
struct VecTraits<Vec4d> { using S = double; static constexpr int n = 4; };

// Takes four values and uses the first n, so one call serves all the types: for Vec2d, the
// arguments 1.5, -2, 3.25, 8 give (1.5, -2).
template <typename V>
V Make(double a, double b, double c, double d)
{
    const double values[4] = {a, b, c, d};
    V v;
    for (int i = 0; i < VecTraits<V>::n; ++i)
        v[i] = static_cast<typename VecTraits<V>::S>(values[i]);
    return v;
}

template <typename V>
class VectorArithmetic : public ::testing::Test
{
};

using VectorTypes = ::testing::Types<Vec2d, fVec2d, Vec3d, fVec3d, Vec4d>;
TYPED_TEST_SUITE(VectorArithmetic, VectorTypes);

// Every operator against the same operation done per component, so a
// component mixed up in one class shows up.
TYPED_TEST(VectorArithmetic, OperatorsWorkPerComponent)
{
    using V = TypeParam;
    using S = typename VecTraits<V>::S;
    constexpr int n = VecTraits<V>::n;
    // The values of a and b, and their sums, products and quotients, are exact in float as well as
    // double, such as 3.25 / -2 = -1.625, so the results can be compared with EXPECT_EQ.
    const V a = Make<V>(1.5, -2, 3.25, 8);
    const V b = Make<V>(0.5, 4, -2, 0.25);
    const S s = 4;

    struct Case
    {
        const char* name;
        std::function<V()> got;
        std::function<S(S, S)> perComponent; // of (a[i], b[i])
    };
    const std::vector<Case> cases = {
        {"a + b", [&] { return a + b; }, [](S x, S y) { return x + y; }},
        {"a - b", [&] { return a - b; }, [](S x, S y) { return x - y; }},
        {"a * b", [&] { return a * b; }, [](S x, S y) { return x * y; }},
        {"a / b", [&] { return a / b; }, [](S x, S y) { return x / y; }},
        {"a + s", [&] { return a + s; }, [&](S x, S) { return x + s; }},
        {"a - s", [&] { return a - s; }, [&](S x, S) { return x - s; }},
        {"a * s", [&] { return a * s; }, [&](S x, S) { return x * s; }},
        {"a / s", [&] { return a / s; }, [&](S x, S) { return x / s; }},
        {"-a", [&] { return -a; }, [](S x, S) { return -x; }},
        {"a += b", [&] { V c = a; c += b; return c; }, [](S x, S y) { return x + y; }},
        {"a -= b", [&] { V c = a; c -= b; return c; }, [](S x, S y) { return x - y; }},
        {"a *= b", [&] { V c = a; c *= b; return c; }, [](S x, S y) { return x * y; }},
        {"a /= b", [&] { V c = a; c /= b; return c; }, [](S x, S y) { return x / y; }},
        {"a += s", [&] { V c = a; c += s; return c; }, [&](S x, S) { return x + s; }},
        {"a -= s", [&] { V c = a; c -= s; return c; }, [&](S x, S) { return x - s; }},
        {"a *= s", [&] { V c = a; c *= s; return c; }, [&](S x, S) { return x * s; }},
        {"a /= s", [&] { V c = a; c /= s; return c; }, [&](S x, S) { return x / s; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const V got = c.got();
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(got[i], c.perComponent(a[i], b[i])) << "component " << i;
    }

    // Comparing addresses shows that += returns the object itself and not a copy, which equal
    // values could not tell apart.
    V chained = a;
    EXPECT_EQ(&(chained += b), &chained);
}

TYPED_TEST(VectorArithmetic, ScalarConstructorDotLengthAndComparison)
{
    using V = TypeParam;
    using S = typename VecTraits<V>::S;
    constexpr int n = VecTraits<V>::n;

    const V spread(S(2));
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(spread[i], S(2));

    // The sum of n squares of 2, so 12 for three components. The length is a square root that need
    // not be exact, hence the tolerance below.
    EXPECT_EQ(spread.Length2(), S(4 * n));
    EXPECT_NEAR(spread.Length(), 2 * std::sqrt(double(n)), 1e-6);
    V unit = spread;
    unit.Normalize();
    EXPECT_NEAR(unit.Length(), 1.0, 1e-6);

    const V a = Make<V>(1.5, -2, 3.25, 8);
    const V b = Make<V>(0.5, 4, -2, 0.25);
    S dot = 0;
    for (int i = 0; i < n; ++i)
        dot += a[i] * b[i];
    EXPECT_EQ(a % b, dot);
    EXPECT_EQ(DotProd(a, b), dot);

    EXPECT_TRUE(a == a);
    EXPECT_FALSE(a != a);
    // One component differs at a time, so a comparison that skips a component is caught at that
    // index.
    for (int i = 0; i < n; ++i)
    {
        V c = a;
        c[i] += S(1);
        EXPECT_TRUE(a != c) << "component " << i;
        EXPECT_FALSE(a == c) << "component " << i;
    }
}
} // namespace

TEST(Vectors, WorkedExamples)
{
    Vec2d v(3, 4);
    EXPECT_EQ(v.Length(), 5.0);
    EXPECT_EQ(v.Length2(), 25.0);
    v.Normalize();
    EXPECT_EQ(v, Vec2d(0.6, 0.8));

    Vec4d w(2, 4, 6, 8);
    w /= 2.0;
    EXPECT_EQ(w, Vec4d(1, 2, 3, 4));
    EXPECT_EQ(-Vec4d(1, 2, 3, 4), Vec4d(-1, -2, -3, -4));

    // In two dimensions the cross product is the scalar x1 * y2 - y1 * x2, so swapping the
    // operands changes its sign.
    EXPECT_EQ(Vec2d(1, 0) ^ Vec2d(0, 1), 1.0);
    EXPECT_EQ(CrossProd(Vec2d(1, 0), Vec2d(0, 1)), 1.0);
    EXPECT_EQ(fVec2d(0, 1) ^ fVec2d(1, 0), -1.0f);
    EXPECT_EQ(Vec3d(1, 0, 0) ^ Vec3d(0, 1, 0), Vec3d(0, 0, 1));
    EXPECT_EQ(CrossProd(Vec3d(0, 1, 0), Vec3d(0, 0, 1)), Vec3d(1, 0, 0));
    // By component: 3*7 - 4*6 = -3, 4*5 - 2*7 = 6 and 2*6 - 3*5 = -3.
    EXPECT_EQ(Vec3d(2, 3, 4) ^ Vec3d(5, 6, 7), Vec3d(-3, 6, -3));
    EXPECT_EQ(CrossProd(fVec3d(2, 3, 4), fVec3d(5, 6, 7)), fVec3d(-3, 6, -3));
    EXPECT_EQ(fVec3d(2, 3, 4) ^ fVec3d(5, 6, 7), fVec3d(-3, 6, -3));
}

TEST(Vectors, PrecisionConversions)
{
    // 1e40 lies above the largest float, about 3.4e38, so y becomes infinite when narrowed.
    const Vec3d wide(0.1, 1e40, -2.5);
    const fVec3d narrow(wide);
    EXPECT_EQ(narrow.x, 0.1f);
    EXPECT_TRUE(std::isinf(narrow.y));
    EXPECT_EQ(narrow.z, -2.5f);
    // Widening cannot bring back lost digits: the double made from 0.1f differs from 0.1.
    EXPECT_EQ(Vec3d(fVec3d(0.1f, 2, 3)), Vec3d(double(0.1f), 2, 3));
    EXPECT_EQ(fVec2d(Vec2d(0.1, 7)), fVec2d(0.1f, 7));
    EXPECT_EQ(Vec2d(fVec2d(0.1f, 7)), Vec2d(double(0.1f), 7));
}

TEST(Vectors, LexicographicOrder)
{
    struct Case
    {
        Vec3d a, b;
        bool less;
    };
    // The first component that differs decides: {1, 3, 0} is not less than {1, 2, 9}, because 3 >
    // 2 settles it whatever z holds. Equal vectors are not less, as sorted containers require.
    const Case cases[] = {
        {{1, 2, 3}, {1, 2, 4}, true},
        {{1, 3, 0}, {1, 2, 9}, false},
        {{1, 2, 3}, {1, 2, 3}, false},
        {{0, 9, 9}, {1, 0, 0}, true},
        {{2, 0, 0}, {1, 9, 9}, false},
        {{1, 1, 9}, {1, 2, 0}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.a) + " < " + ::testing::PrintToString(c.b));
        EXPECT_EQ(c.a < c.b, c.less);
    }
}
