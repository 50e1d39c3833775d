/*
 * Checks a holder of one to three curves: how it evaluates, copies, saves and loads, and how a
 * node's clone carries it along. Shaped() builds a holder with many non-default settings, and
 * Saved() and LoadFrom() turn holders into bytes and back, so the copy, file and clone tests can
 * compare whole holders with ==. Curves in a holder are numbered from 1, while the points in a
 * curve are numbered from 0.
 */
#include "CoreTestSupport.h"

#include "VornCore/CurveHolder.h"

namespace
{
// Sets handles, both ranges, both clamp rules and a hidden second curve away from their plain
// values, so that a copy or load that drops one of them can show up as a difference.
CurveHolder Shaped()
{
    CurveHolder h(2, "Shape");
    Curve& c = *h.GetCurve(1);
    auto* bend = new CurvePoint(0.5, 0.8);
    bend->inX = 0.4;
    bend->inY = 0.8;
    bend->outX = 0.6;
    bend->outY = 0.8;
    bend->broken = 1;
    c.AddPoint(bend);
    c.SetInputRange(-1.0, 1.0);
    c.SetOutputRange(10.0, 20.0);
    c.SetClampValue(Curve::Mirror);
    c.SetRangeClampValue(Curve::RangeClamp);
    h.SetVisible(2, false);
    return h;
}

std::string Saved(const CurveHolder& h)
{
    return BytesOf([&](VornOutputStream& out) { EXPECT_EQ(h.Save(out), 1); });
}

// Returns Load's own result, which these tests expect to be 1 for a record taken and 0 for one
// refused.
int LoadFrom(CurveHolder& h, const std::string& bytes)
{
    std::istringstream buffer(bytes, std::ios::binary);
    VornInputStream in(buffer);
    return h.Load(in);
}
} // namespace

TEST(CurveHolder, NewHoldersAreStraightLines)
{
    const CurveHolder plain;
    EXPECT_EQ(plain.GetNumCurves(), 1);
    EXPECT_EQ(plain.GetName(), "Curve");
    // The requested count is held to 1 through 3, so 7 gives 3 and 0 gives 1.
    EXPECT_EQ(CurveHolder(7, "x").GetNumCurves(), 3);
    EXPECT_EQ(CurveHolder(0, "x").GetNumCurves(), 1);
    EXPECT_EQ(plain.GetCurve(0), nullptr);
    EXPECT_EQ(plain.GetCurve(2), nullptr);
    // Inside the unit range the identity; outside it clamped.
    const struct
    {
        double x, y;
    } cases[] = {{0.0, 0.0}, {0.25, 0.25}, {0.7, 0.7}, {1.0, 1.0}, {-3.0, 0.0}, {4.0, 1.0}, {NAN, 0.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(plain.EvalGrey(c.x), c.y, 1e-12) << c.x;
}

TEST(CurveHolder, RangesAndClampRulesShapeTheOutput)
{
    CurveHolder h;
    // The input becomes a unit value u = (x - 10) / 10, the clamp rule acts on u, and the output
    // is -1 + 2u. For 22.5, u is 1.25: Repeat wraps it to 0.25 and gives -0.5, Mirror folds it to
    // 0.75 and gives 0.5.
    h.SetInputRange(10.0, 20.0);
    h.SetOutputRange(-1.0, 1.0);
    const struct
    {
        Curve::ClampType clamp;
        double x, y;
    } cases[] = {
        {Curve::Clamp, 15.0, 0.0},    {Curve::Clamp, 25.0, 1.0},    {Curve::Continue, 25.0, 2.0},
        {Curve::Continue, 5.0, -2.0}, {Curve::Repeat, 22.5, -0.5},  {Curve::Repeat, 7.5, 0.5},
        {Curve::Mirror, 22.5, 0.5},   {Curve::Mirror, 7.5, -0.5},
    };
    for (const auto& c : cases)
    {
        h.SetClampValue(c.clamp);
        EXPECT_NEAR(h.EvalGrey(c.x), c.y, 1e-12) << c.clamp << " at " << c.x;
    }
    // Continue lets 25 run on to 2.0, which leaves the range rule something to act on.
    h.SetClampValue(Curve::Continue);
    h.SetRangeClampValue(Curve::RangeClamp);
    EXPECT_NEAR(h.EvalGrey(25.0), 1.0, 1e-12);
    h.SetRangeClampValue(Curve::Reflect);
    EXPECT_NEAR(h.EvalGrey(25.0), 0.0, 1e-12);  // unit 1.5 reflects to 0.5
}

TEST(CurveHolder, HandlesBendTheSegments)
{
    Curve c;
    auto* peak = new CurvePoint(0.5, 1.0);
    c.AddPoint(peak);
    ASSERT_EQ(c.NumPoints(), 3);
    EXPECT_EQ(c.GetPoint(1), peak);
    // Untouched handles leave the segments straight: a quarter of the way lies halfway up the rise
    // from (0, 0) to (0.5, 1).
    EXPECT_NEAR(c.UnitEval(0.25), 0.5, 1e-9);
    EXPECT_NEAR(c.UnitEval(0.75), 1.0, 1e-9);
    // A flat handle makes the curve leave the point level and overshoot the chord.
    peak->inX = 0.3;
    peak->inY = 1.0;
    EXPECT_GT(c.UnitEval(0.4), 0.8 + 1e-3);
    EXPECT_TRUE(c.DeletePoint(0.5));
    // Points are looked up by x, and a second delete at the same x reports that it found none.
    EXPECT_FALSE(c.DeletePoint(0.5));
    EXPECT_NEAR(c.UnitEval(0.4), 0.4, 1e-9);
}

TEST(CurveHolder, CopiesAreIndependent)
{
    const CurveHolder original = Shaped();
    CurveHolder copy = original;
    EXPECT_EQ(copy, original);
    // Writes through the copy's point record, so a copy that shared its points would change the
    // original too.
    copy.GetCurve(1)->GetPoint(1)->y = 0.1;
    EXPECT_NE(copy, original);
    EXPECT_EQ(original.GetCurve(1)->GetPoint(1)->y, 0.8);
    copy = original;
    EXPECT_EQ(copy, original);
}

TEST(CurveHolder, SaveLayoutIsPinnedAndLoadsBack)
{
    CurveHolder h;
    // The whole record is 213 bytes: 25 for header and name, 60 for the curve's settings and point
    // count, and 64 for each of the two end points. A double takes ten bytes in it.
    const std::string bytes = Saved(h);
    // magic, version, count, name (tag 9321, length 5, "Curve"), then the curve.
    std::string head;
    PutU32(head, CurveHolder::RecordMagic);
    PutU32(head, 1);
    PutU32(head, 1);
    PutU32(head, 9321);
    PutU32(head, 5);
    head += "Curve";
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_EQ(Hex(bytes.substr(0, head.size())), Hex(head));
    // clamp, range clamp, four doubles, visible, enabled, count, two points.
    EXPECT_EQ(bytes.size(), head.size() + 4 * 2 + 10 * 4 + 4 * 3 + 2 * (6 * 10 + 4));

    const CurveHolder shaped = Shaped();
    // Starts with another count and name, so Load has to replace both and not merely fill in the
    // curves.
    CurveHolder loaded(3, "other");
    ASSERT_EQ(LoadFrom(loaded, Saved(shaped)), 1);
    EXPECT_EQ(loaded, shaped);
    EXPECT_EQ(Saved(loaded), Saved(shaped));
}

TEST(CurveHolder, JunkIsRefusedAndChangesNothing)
{
    const std::string good = Saved(Shaped());
    std::vector<std::string> junk = {std::string(), "not a curve file at all", good.substr(0, good.size() - 1),
                                     good.substr(0, 20)};
    std::string badCount = good;
    // Byte 8 is the low byte of the curve count, after magic and version; 4 is one more than a
    // holder can have.
    badCount[8] = 4;
    junk.push_back(badCount);
    std::string hugePoints = good;
    // The first curve's point count sits after the header, name and 64 bytes.
    const std::size_t countAt = 12 + 8 + 5 + 4 * 2 + 10 * 4 + 4 * 2;
    // countAt comes to 81, and the byte three further on is the count's highest. The three points
    // of the first curve become 0x7F000003, over two thousand million, far more than the bytes
    // that follow could supply.
    hugePoints[countAt + 3] = 0x7F;
    junk.push_back(hugePoints);

    for (const std::string& bytes : junk)
    {
        CurveHolder h(3, "kept");
        // The record short of one byte fails only near its end, so curves taken over while reading
        // would show up against this snapshot.
        const CurveHolder before = h;
        EXPECT_EQ(LoadFrom(h, bytes), 0) << Hex(bytes.substr(0, 16));
        EXPECT_EQ(h, before);
    }
}

namespace
{
class CurveNode : public Function
{
public:
    static constexpr unsigned ID = 0x7E57F0C1;
    unsigned ObjectID() const override { return ID; }
    int NumCurves() const override { return 1; }
    // Numbered from 0 here, unlike the holder's own curves. The method is const but hands out a
    // writable holder, hence the mutable member.
    CurveHolder* GetCurve(int i) const override { return i == 0 ? &holder : nullptr; }
    mutable CurveHolder holder;
};
} // namespace

TEST_F(CoreTest, ClonesCopyCurveHoldersOutsideTheParameterRecord)
{
    // Makes the local node creatable by its ID in this core.
    ASSERT_TRUE(core->Registry().Register(std::make_unique<LocalPlug<CurveNode>>()));
    CurveNode node;
    node.holder = Shaped();
    std::unique_ptr<Plugged> copy(node.Clone(1, 1));
    auto* cloned = dynamic_cast<CurveNode*>(copy.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->holder, node.holder);
    cloned->holder.SetName("changed");
    EXPECT_EQ(node.holder.GetName(), "Shape");
}
