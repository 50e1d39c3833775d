/*
 * Checks single parameters: their defaults and ranges, the conversion between value types,
 * copying, and the records they are saved as. Typed parameters are built directly or through
 * NewDefaultParameter, then read and set through getters and setters of other types. The record
 * tests write bytes with Save or by hand, feed them to Load, and expect a refused record to leave
 * the old value in place. The last test ties the type codes to the order of the types in
 * ParamValue, on which code that visits a value by its code depends.
 */
#include <cmath>
#include <optional>
#include <sstream>
#include <type_traits>
#include <variant>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/FunContext.h"
#include "VornCore/Param.h"
#include "VornCore/ParamValue.h"

namespace
{
FunContext ctx;

// Gives the full bytes Save writes, tag and type code included, so a test can compare them or load
// them again.
std::string RecordOf(const Param& p)
{
    return BytesOf([&](VornOutputStream& out) { p.Save(out); });
}

// Builds the first eight bytes of a record, the tag 14 and the type code, for tests that write the
// value part by hand.
std::string Header(unsigned type)
{
    std::string s;
    PutU32(s, 14);
    PutU32(s, type);
    return s;
}
} // namespace

TEST(Param, NewTypedParameterStartsWithDefaultsAndTypeRange)
{
    SParam<double> d(nullptr, 3.5);
    EXPECT_EQ(d.Type(), PT_DOUBLE);
    EXPECT_EQ(d.GetDouble(&ctx), 3.5);
    EXPECT_EQ(d.Default(), 3.5);
    EXPECT_EQ(d.GetWidget(), 11);
    EXPECT_EQ(d.IsBasic(), 1);
    EXPECT_EQ(d.IsScatterfall(), 0);
    EXPECT_EQ(d.IsVisible(), 1);
    EXPECT_EQ(d.GetChanged(), 0);
    EXPECT_FALSE(d.HasFunction());
    EXPECT_EQ(d.minimum, -1e50);
    EXPECT_EQ(d.maximum, 1e50);

    SParam<int> i(nullptr, 3);
    // The default int range is narrower than int itself: maximum minus minimum is 1431655764,
    // which still fits in an int.
    EXPECT_EQ(i.minimum, -715827882);
    EXPECT_EQ(i.maximum, 715827882);
    i.minimum = 1;
    i.maximum = 4;
    int mn = 0, mx = 0;
    i.GetRange(mn, mx);
    EXPECT_EQ(mn, 1);
    EXPECT_EQ(mx, 4);

    SParam<Color> c(nullptr, Color(0.1, 0.2, 0.3), Color(0.0, 0.0, 0.0), Color(1.0, 1.0, 1.0));
    Color cmin, cmax;
    c.GetRange(cmin, cmax);
    EXPECT_EQ(cmax.g, 1.0);
}

TEST(Param, GettersAndSettersConvertThroughTheConverter)
{
    SParam<Vec2d> v2(nullptr, Vec2d(0.0, 0.0));
    v2.Set(Vec4d(3.0, 3.0, 3.0, 3.0), &ctx);
    EXPECT_EQ(v2.Value(), Vec2d(3.0, 3.0));
    EXPECT_EQ(v2.GetChanged(), 1);

    SParam<double> d(nullptr, 0.25);
    // A single number goes into the colour channels, but alpha becomes 1.0, not 0.25.
    const ColorA ca = d.GetColorA(&ctx);
    EXPECT_EQ(ca.r, 0.25);
    EXPECT_EQ(ca.a, 1.0);
    // As a quaternion the number lands in the last component and the others are zero.
    EXPECT_EQ(d.GetQuaternion(&ctx), Quaternion(0.0, 0.0, 0.0, 0.25));
    EXPECT_EQ(d.GetString(&ctx), "0.250000");
    d.Set(-2.9, &ctx);
    // The fraction is cut off toward zero, so -2.9 gives -2; rounding down would give -3.
    EXPECT_EQ(d.GetInt(&ctx), -2);

    // Ints are read as colours on a scale of 255, so 255 gives 1.0, whereas a double is taken as
    // it is.
    SParam<int> i(nullptr, 255);
    const Color c = i.GetColor(&ctx);
    EXPECT_DOUBLE_EQ(c.r, 1.0);

    SParam<Quaternion> q(nullptr, Quaternion(0.9, 0.0, 0.0, 1.0));
    // Half of asin(1.0) is about 0.785, which the int getter below cuts to 0.
    EXPECT_DOUBLE_EQ(q.GetDouble(&ctx), 0.5 * std::asin(1.0));
    EXPECT_EQ(q.GetInt(&ctx), 0);

    SParam<Vec3d> v3(nullptr, Vec3d(7.0, 8.0, 9.0));
    // The text holds just two numbers, so the third component keeps its earlier 9.0.
    v3.Set(std::string("1 2"), &ctx);
    EXPECT_EQ(v3.Value(), Vec3d(1.0, 2.0, 9.0));

    SParam<std::string> s(nullptr, std::string("x"));
    s.Set(Vec3d(1.0, 2.0, 3.0), &ctx);
    EXPECT_EQ(s.Value(), "1.000000 2.000000 3.000000");
}

TEST(Param, BlockGettersFillEveryElementWithTheConvertedValue)
{
    SParam<Vec3d> p(nullptr, Vec3d(1.0, 2.0, 3.0));
    FunContext block[6];
    Vec4d out[6];
    // A block of 3 by 2 fills six elements. No function is set, so they all get the same value,
    // with 0.0 for the component a Vec3d lacks; read as a double, the vector gives its first
    // component.
    p.SIMDGetVec4d(out, block, 3, 2);
    for (const Vec4d& v : out)
        EXPECT_EQ(v, Vec4d(1.0, 2.0, 3.0, 0.0));
    double d[6];
    p.SIMDGetDouble(d, block, 3, 2);
    EXPECT_EQ(d[5], 1.0);
    std::string texts[2];
    p.SIMDGetString(texts, block, 2, 1);
    EXPECT_EQ(texts[1], "1.000000 2.000000 3.000000");
}

TEST(Param, SetRangeSpreadsEachBoundOverAllComponents)
{
    SParam<Quaternion> q(nullptr, Quaternion(0.0, 0.0, 0.0, 1.0));
    q.SetRange(-2.0, 3.0);
    EXPECT_EQ(q.minimum, Quaternion(-2.0, -2.0, -2.0, -2.0));
    EXPECT_EQ(q.maximum, Quaternion(3.0, 3.0, 3.0, 3.0));

    SParam<int> i(nullptr, 0);
    // 1e50 doesn't fit in an int, and casting it directly would be undefined in C++, so the bound
    // stops at the largest int, 2147483647.
    i.SetRange(0.0, 1e50);
    EXPECT_EQ(i.minimum, 0);
    EXPECT_EQ(i.maximum, 2147483647);

    SParam<std::string> s(nullptr, std::string());
    s.SetRange(1.0, 2.0);
    // Both start at 5.0 to show that GetRange writes them: a string has no numeric range and
    // reports 0.0 for each bound.
    double mn = 5.0, mx = 5.0;
    s.GetRange(mn, mx);
    EXPECT_EQ(mn, 0.0);
    EXPECT_EQ(mx, 0.0);
}

TEST(Param, ProWidgetFollowsTheType)
{
    const struct
    {
        PTYPE type;
        int widget;
    } cases[] = {{PT_INT, 1},    {PT_DOUBLE, 1},      {PT_VEC2D, 10}, {PT_VEC3D, 10}, {PT_VEC4D, 10},
                 {PT_QUATERNION, 10}, {PT_COLOR, 2}, {PT_COLORA, 2}, {PT_STRING, 6}};
    for (const auto& c : cases)
    {
        std::unique_ptr<Param> p(NewDefaultParameter(nullptr, c.type, 1, "p"));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->ProWidget(), c.widget) << c.type;
        // With the widget still at its default, 11, the effective one is the type's own. Setting 3
        // overrides it for every type in the table.
        EXPECT_EQ(p->EffectiveWidget(), c.widget);
        p->SetWidget(3);
        EXPECT_EQ(p->EffectiveWidget(), 3);
    }
}

TEST(Param, NewDefaultParameterHoldsTheCoreDefaults)
{
    AllTypesNode owner;
    for (int t = 0; t <= 8; ++t)
    {
        std::unique_ptr<Param> p(NewDefaultParameter(&owner, static_cast<PTYPE>(t), 1, "Name"));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Type(), t);
        EXPECT_EQ(p->GetName(), "Name");
        EXPECT_EQ(p->GetOwner(), &owner);
        EXPECT_EQ(p->GetWidget(), 11);
        // The quaternion is left out because its default is the identity, with 1.0 in the last
        // component; it is checked separately below.
        if (t != PT_QUATERNION)
        {
            EXPECT_EQ(p->GetDouble(&ctx), 0.0) << t;
        }
    }
    std::unique_ptr<Param> q(NewDefaultParameter(nullptr, PT_QUATERNION, 1, "q"));
    EXPECT_EQ(q->GetQuaternion(&ctx), Quaternion(0.0, 0.0, 0.0, 1.0));
    std::unique_ptr<Param> ca(NewDefaultParameter(nullptr, PT_COLORA, 1, "c"));
    EXPECT_EQ(ca->GetColorA(&ctx).a, 1.0);
    // Codes run from 0 to 8, so 9 is the first unknown one and gives null, not a parameter of some
    // fallback type.
    EXPECT_EQ(NewDefaultParameter(nullptr, static_cast<PTYPE>(9), 1, "x"), nullptr);
}

TEST(Param, CopyKeepsValueRangeAndFlagsButNotTheFunction)
{
    AllTypesNode a;
    ValueNode driver(1.0);
    // The cast is unchecked, so parameter 1 of AllTypesNode has to remain a double.
    auto* p = static_cast<SParam<double>*>(a.GetParam(1));
    p->SetName("Roughness");
    p->SetRange(0.0, 1.0);
    p->SetBasic(0);
    p->SetWidget(0);
    p->Set(0.75, &ctx);
    ASSERT_EQ(p->SetFunction(&driver), 1);
    std::unique_ptr<Param> copy(p->Copy(nullptr));
    auto* c = static_cast<SParam<double>*>(copy.get());
    EXPECT_EQ(c->Value(), 0.75);
    // The default is copied apart from the value: 0.1 stays the default although the value was set
    // to 0.75.
    EXPECT_EQ(c->Default(), 0.1);
    EXPECT_EQ(c->maximum, 1.0);
    EXPECT_EQ(c->GetName(), "Roughness");
    EXPECT_EQ(c->IsBasic(), 0);
    EXPECT_EQ(c->GetWidget(), 0);
    EXPECT_FALSE(c->HasFunction());
}

TEST(Param, SetFromParamConvertsTheOtherValue)
{
    SParam<Vec3d> from(nullptr, Vec3d(1.0, 2.0, 3.0));
    SParam<ColorA> to(nullptr, ColorA(0.0, 0.0, 0.0, 0.0));
    to.SetFromParam(from, &ctx);
    EXPECT_EQ(to.Value().b, 3.0);
    // The source has no alpha, so the target gets 1.0 in place of its earlier 0.0.
    EXPECT_EQ(to.Value().a, 1.0);
}

// Records: u32 14, u32 PTYPE, the value in the stream encoding.
TEST(Param, RecordsMatchTheStreamEncoding)
{
    // Integers are stored low byte first, while a double takes ten bytes, high byte first. That is
    // why the ColorA record below has 40 bytes after the header and the Color record 30.
    EXPECT_EQ(Hex(RecordOf(SParam<double>(nullptr, 1.0))),
              "0E 00 00 00 01 00 00 00 3F FF 80 00 00 00 00 00 00 00");
    EXPECT_EQ(Hex(RecordOf(SParam<int>(nullptr, -7))), "0E 00 00 00 00 00 00 00 F9 FF FF FF");
    // A string has its own tag, 9321, then its length, 3, then the characters with no closing
    // zero.
    EXPECT_EQ(Hex(RecordOf(SParam<std::string>(nullptr, std::string("abc")))),
              "0E 00 00 00 08 00 00 00 69 24 00 00 03 00 00 00 61 62 63");
    EXPECT_EQ(Hex(RecordOf(SParam<Vec2d>(nullptr, Vec2d(2.0, 0.5)))),
              "0E 00 00 00 02 00 00 00 40 00 80 00 00 00 00 00 00 00 3F FE 80 00 00 00 00 00 00 00");
    EXPECT_EQ(RecordOf(SParam<ColorA>(nullptr, ColorA(1.0, 1.0, 1.0, 1.0))).size(), 8u + 40u);
    EXPECT_EQ(RecordOf(SParam<Color>(nullptr, Color(1.0, 1.0, 1.0))).size(), 8u + 30u);
}

TEST(Param, LoadReadsItsRecordAndRefusesAnotherTypeOrTag)
{
    SParam<double> p(nullptr, 5.0);
    {
        std::istringstream in(RecordOf(SParam<double>(nullptr, -2.5)), std::ios::binary);
        VornInputStream s(in);
        EXPECT_EQ(p.Load(s), 1);
        EXPECT_EQ(p.Value(), -2.5);
    }
    // Each entry breaks one thing: the type code, the tag, the length of the value (4 bytes of
    // 10), or everything by being empty. Load must read the whole value before storing it, so -2.5
    // survives all four.
    const struct
    {
        const char* what;
        std::string bytes;
    } bad[] = {
        {"int record", RecordOf(SParam<int>(nullptr, 3))},
        {"tag 15", [] { std::string s; PutU32(s, 15); PutU32(s, 1); return s + std::string(10, '\0'); }()},
        {"short value", Header(1) + std::string(4, '\x3F')},
        {"no data", std::string()},
    };
    for (const auto& b : bad)
    {
        std::istringstream in(b.bytes, std::ios::binary);
        VornInputStream s(in);
        EXPECT_EQ(p.Load(s), 0) << b.what;
        EXPECT_EQ(p.Value(), -2.5) << b.what;
    }
}

TEST(Param, DamagedStringLengthIsRefusedWithoutAllocating)
{
    std::string bytes = Header(8);
    PutU32(bytes, 9321);
    // The record claims 4294967280 characters but only three follow, so the length can't be
    // trusted as a size to allocate.
    PutU32(bytes, 0xFFFFFFF0u);
    bytes += "abc";
    SParam<std::string> p(nullptr, std::string("keep"));
    std::istringstream in(bytes, std::ios::binary);
    VornInputStream s(in);
    EXPECT_EQ(p.Load(s), 0);
    EXPECT_EQ(p.Value(), "keep");
}

TEST(Param, StringRecordsTakeBothTaggedFormsAndRefuseOtherTags)
{
    SParam<std::string> p(nullptr, std::string("keep"));
    std::string wide = Header(8);
    PutU32(wide, 9320);
    // The count is in characters of two bytes, low byte first, so 2 means four bytes. The second
    // one, 0x0142, doesn't fit in a char and comes out as a zero.
    PutU32(wide, 2);
    wide += std::string("\x41\x00\x42\x01", 4);
    {
        std::istringstream in(wide, std::ios::binary);
        VornInputStream s(in);
        EXPECT_EQ(p.Load(s), 1);
        // The length is given explicitly because a string built from a plain literal would end at
        // the zero.
        EXPECT_EQ(p.Value(), std::string("A\0", 2));
    }
    std::string unknown = Header(8);
    PutU32(unknown, 7);
    PutU32(unknown, 1);
    unknown += "x";
    std::istringstream in(unknown, std::ios::binary);
    VornInputStream s(in);
    EXPECT_EQ(p.Load(s), 0);
    EXPECT_EQ(p.Value(), std::string("A\0", 2));
}

TEST(Param, TypeCodeReadsAsU32)
{
    std::string bytes;
    PutU32(bytes, 7);
    // Reading a type code does no range check: 9999999 is kept as read, so whoever uses the code
    // has to test it.
    PutU32(bytes, 9999999);
    std::istringstream in(bytes, std::ios::binary);
    VornInputStream s(in);
    PTYPE a, b;
    s >> a >> b;
    EXPECT_EQ(a, PT_COLORA);
    EXPECT_EQ(static_cast<unsigned>(b), 9999999u);
}

// Code visiting a parameter's type, or a type read from a file, starts from
// this value: its index is the code and it is zero.
TEST(ParamValueTypes, EachCodeGivesAZeroValueOfItsTypeAndOtherCodesNone)
{
    for (unsigned code = PT_INT; code <= PT_STRING; ++code)
    {
        const std::optional<ParamValue> value = ParamValueOfType(code);
        ASSERT_TRUE(value) << code;
        // The order of the alternatives in ParamValue has to match the PTYPE numbers; moving one
        // without the other breaks this.
        EXPECT_EQ(value->index(), code);
        std::visit(
            [code](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                EXPECT_EQ(static_cast<unsigned>(ParamTypeOf<T>), code);
                EXPECT_TRUE(v == T{}) << code;
            },
            *value);
    }
    for (const unsigned unknown : {9u, ParamEmptyType})
        EXPECT_FALSE(ParamValueOfType(unknown)) << unknown;
}
