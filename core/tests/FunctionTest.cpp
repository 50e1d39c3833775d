/*
 * Checks how function nodes evaluate, link, save, load and clone through their parameters. The
 * helpers build parameter blocks by hand, so that load tests can feed old, foreign or damaged
 * bytes and compare saved ones with them. Two local node types record what is called on them: one
 * counts evaluations, the other logs creations, updates and old-version reads. Links are raw
 * pointers between nodes that often live on the stack, so the tests also look at both ends of a
 * link after it is made, refused, cut or orphaned.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/FunContext.h"
#include "VornCore/Function.h"
#include "VornCore/GradientNoise.h"

namespace
{
// A save that fails is reported but does not stop the test, and the bytes written so far still
// come back.
std::string SaveOf(ParamObj& obj)
{
    return BytesOf([&](VornOutputStream& out) { EXPECT_EQ(obj.Save(out), 1); });
}

// Passes on the result of Load, so a test of damaged bytes can expect 0. The stream is binary to
// keep the bytes free of newline translation.
int LoadFrom(ParamObj& obj, const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    VornInputStream s(in);
    return obj.Load(s);
}

// Gives a single record without the version and count in front, for use as a piece of Block.
std::string RecordOf(const Param& p)
{
    return BytesOf([&](VornOutputStream& out) { p.Save(out); });
}

// Eight bytes in all: the record tag 14 and the empty type 9999999, with no value after them.
std::string EmptyRecord()
{
    std::string s;
    PutU32(s, 14);
    PutU32(s, 9999999);
    return s;
}

// The count is given apart from the records, so a test can announce more records than it supplies,
// such as 5000 with one.
std::string Block(unsigned version, unsigned count, const std::string& records)
{
    std::string s;
    PutU32(s, version);
    PutU32(s, count);
    return s + records;
}

// Parameter layout version 2: 0 "A" (double), 1 "B" (Vec3d), 2 "New" (int).
// Version 1 stored B then A and had no "New". Its old-version reader follows
// the node frame: records in old order into the mapped slots, empty slots
// re-created from the stored type, 9999999 leaving a slot empty.
class VersionedNode : public Function
{
public:
    static constexpr unsigned ID = 0x7E57F003;

    VersionedNode()
    {
        SetNumParams(3);
        SetParam(0, new SParam<double>(this, 1.0));
        SetParam(1, new SParam<Vec3d>(this, Vec3d(1.0, 1.0, 1.0)));
        SetParam(2, new SParam<int>(this, 0));
    }

    unsigned ObjectID() const override { return ID; }
    int ParamVersion() const override { return 2; }
    int OldVersionNumParams(int version) const override { return version == 1 ? 2 : NumParams(); }
    // Maps a record's place in the old block to its slot now. For version 1, record 0 (B) goes to
    // slot 1 and record 1 (A) to slot 0; other versions keep their order.
    int ParamVersionConvert(int version, int index) const override
    {
        return version == 1 ? (index == 0 ? 1 : 0) : index;
    }

    // Logs the slot and the stored type before filling the slot, so a test can tell a re-created
    // parameter from one that was there already.
    void CreateDefaultParameter(int index, PTYPE type) override
    {
        created.emplace_back(index, type);
        SetParam(index, NewDefaultParameter(this, type, 1, "re-created"));
    }

    // Returning 0 before anything is read leaves a version to the core's own rules, as the version
    // 5 test shows. For version 1 the block is read record by record, and 0 means a record could
    // not be read.
    int OldVersionParamLoad(int version, VornInputStream& in) override
    {
        oldVersionsSeen.push_back(version);
        storedCounts.push_back(StoredParamCount());
        if (version != 1)
            return 0;
        // Version 1 has no record for this slot, so it gets a fixed value that differs from the
        // constructor's 0 and shows that this path ran.
        GetParam(2)->Set(42, ReadContext());
        // Filling in the value while loading must not leave the slot marked as changed.
        GetParam(2)->SetChanged(0);
        for (int k = 0; k < OldVersionNumParams(version); ++k)
        {
            const int index = ParamVersionConvert(version, k);
            // A parameter that exists reads its whole record itself, tag and type included. The
            // code below is for an empty slot, where the type has to be known before there is
            // anything to load into.
            if (Param* p = GetParam(index))
            {
                if (!p->Load(in))
                    return 0;
                continue;
            }
            unsigned tag = 0;
            in >> tag;
            if (tag != ParamRecordTag)
                return 0;
            PTYPE type;
            in >> type;
            // An empty record ends after its type, so the stream already stands at the next
            // record.
            if (static_cast<unsigned>(type) == ParamEmptyType)
                continue;
            CreateDefaultParameter(index, type);
            // Steps back over the type and then the tag, eight bytes together, because Load reads
            // the record from its start.
            in.seekg(-4, VORN_SEEK_CUR);
            in.seekg(-4, VORN_SEEK_CUR);
            // The slot is looked up again because it was null until CreateDefaultParameter ran. If
            // it is still empty the load fails.
            if (!GetParam(index) || !GetParam(index)->Load(in))
                return 0;
        }
        return 1;
    }

    // Logs the index before the base class acts on it. The load tests expect a single -1, which
    // means one update for the whole node and not one for each slot.
    void Update(int index, FunContext* ctx) override
    {
        updates.push_back(index);
        Function::Update(index, ctx);
    }

    // Stays empty when a load is refused before the old-version reader is called.
    std::vector<int> oldVersionsSeen;
    std::vector<int> storedCounts;
    std::vector<std::pair<int, PTYPE>> created;
    std::vector<int> updates;
};

// Counts how often it is evaluated.
class CountingNode : public ValueNode
{
public:
    using ValueNode::ValueNode;
    // The base turns this double result into the other types, so an evaluation as Vec2d or string
    // is counted here too. Declaring this overload hides the others for calls made through this
    // type, so the tests evaluate through a Function reference.
    void Eval(double& result, FunContext* ctx) override
    {
        ++evaluations;
        ValueNode::Eval(result, ctx);
    }
    int evaluations = 0;
};
} // namespace

using FunctionTest = CoreTest;

// The value -2.7 tells truncation from rounding down: the int is -2, not -3. A vector repeats the
// value in each component, a colour is opaque, a quaternion carries the value in its last
// component only, and text has six decimals.
TEST_F(FunctionTest, BaseOverloadsConvertTheDoubleResult)
{
    ValueNode node(-2.7);
    Function& n = node;  // the core calls nodes through the base
    int i = 0;
    n.Eval(i, Ctx());
    EXPECT_EQ(i, -2);
    Vec3d v;
    n.Eval(v, Ctx());
    EXPECT_EQ(v, Vec3d(-2.7, -2.7, -2.7));
    ColorA c;
    n.Eval(c, Ctx());
    EXPECT_EQ(c.a, 1.0);
    Quaternion q;
    n.Eval(q, Ctx());
    EXPECT_EQ(q, Quaternion(0.0, 0.0, 0.0, -2.7));
    std::string s;
    n.Eval(s, Ctx());
    EXPECT_EQ(s, "-2.700000");

    // A function without an evaluation of its own still writes its result, so the 5.0 put there
    // beforehand does not survive.
    Function plain;
    double d = 5.0;
    plain.Eval(d, Ctx());
    EXPECT_EQ(d, 0.0);
}

// A 3 by 2 block has six elements; with element 4 cleared, five evaluations remain and that
// element ends as zero.
TEST_F(FunctionTest, DefaultBlockEvaluationRunsEvalPerElementAndSkipsClearedFlags)
{
    CountingNode counting(1.5);
    CountingNode& n = counting;
    Function& f = counting;
    FunContext block[6];
    block[4].evaluate = 0;
    Vec2d out[6];
    f.SIMDEval(out, block, 3, 2);
    ExpectStackBalanced();
    EXPECT_EQ(n.evaluations, 5);
    EXPECT_EQ(out[0], Vec2d(1.5, 1.5));
    EXPECT_EQ(out[4], Vec2d(0.0, 0.0));
    std::string texts[2];
    // Element 4 is still cleared, but a 2 by 1 block reaches only elements 0 and 1.
    block[0].evaluate = 0;
    f.SIMDEval(texts, block, 2, 1);
    ExpectStackBalanced();
    EXPECT_EQ(texts[0], "");
    EXPECT_EQ(texts[1], "1.500000");
    // A block with no elements must leave the stack balanced as well.
    f.SIMDEval(out, block, 0, 5);
    ExpectStackBalanced();
}

// The owner's own 3.0 stays stored under the link: reads give 0.25 while the driver is attached
// and 3.0 again once it is cut.
TEST_F(FunctionTest, DrivenParameterYieldsTheFunctionOutput)
{
    ValueNode owner(3.0);
    ValueNode driver(0.25);
    Param* p = owner.GetParam(0);
    ASSERT_EQ(p->SetFunction(&driver), 1);
    EXPECT_EQ(p->GetFunction(), &driver);
    EXPECT_EQ(driver.Users(), std::vector<Param*>{p});
    EXPECT_EQ(p->GetDouble(Ctx()), 0.25);
    EXPECT_EQ(p->GetVec3d(Ctx()), Vec3d(0.25, 0.25, 0.25));

    FunContext block[4];
    double out[4];
    // The last of the 2 by 2 elements is checked, which shows that the driver's value reached the
    // end of the block.
    p->SIMDGetDouble(out, block, 2, 2);
    ExpectStackBalanced();
    EXPECT_EQ(out[3], 0.25);

    ASSERT_EQ(p->SetFunction(nullptr), 1);
    EXPECT_TRUE(driver.Users().empty());
    EXPECT_EQ(p->GetDouble(Ctx()), 3.0);
}

TEST_F(FunctionTest, LinksThatWouldMakeACycleAreRefused)
{
    ValueNode a(1.0), b(2.0), c(3.0);
    ASSERT_EQ(a.GetParam(0)->SetFunction(&b), 1);
    ASSERT_EQ(b.GetParam(0)->SetFunction(&c), 1);

    EXPECT_EQ(a.GetParam(0)->SetFunction(&a), 0) << "a node driving itself";
    EXPECT_EQ(c.GetParam(0)->SetFunction(&a), 0) << "a -> b -> c -> a";
    EXPECT_EQ(a.GetParam(0)->GetFunction(), &b) << "a refused link changes nothing";
    EXPECT_FALSE(c.GetParam(0)->HasFunction());
    // The refused link from c must not leave c's parameter behind in a's list of users.
    EXPECT_TRUE(a.Users().empty());

    // Through a sub-plug: d holds a in a slot, so a may not read d.
    SlotNode d;
    // Slot 1 shares its object and does not own it, so a node on the stack can sit there.
    d.SetSubPlug(1, &a);
    EXPECT_EQ(a.GetParam(0)->SetFunction(&d), 0);
}

TEST_F(FunctionTest, LinkChangesReachTheOwnersViewers)
{
    std::vector<std::string> log;
    ValueNode owner, driver;
    LoggingViewer v(log);
    owner.RegisterCallback(&v);
    owner.GetParam(0)->SetFunction(&driver);
    // The 0 is the index of the slot whose link changed; one link gives one message.
    EXPECT_EQ(log, std::vector<std::string>{"v:changed 0"});
    // The viewer is declared after the owner and destroyed before it, so it has to be taken off
    // first or the owner would keep a pointer to a dead viewer.
    owner.DeRegisterCallback(&v);
}

TEST_F(FunctionTest, DeletingEitherSideOfALinkLeavesNoDanglingPointer)
{
    auto owner = std::make_unique<ValueNode>(1.0);
    auto driver = std::make_unique<ValueNode>(2.0);
    owner->GetParam(0)->SetFunction(driver.get());
    // Destroying the driver cuts the link from its side, and the parameter falls back to its own
    // 1.0.
    driver.reset();
    EXPECT_FALSE(owner->GetParam(0)->HasFunction());
    EXPECT_EQ(owner->GetParam(0)->GetDouble(Ctx()), 1.0);

    driver = std::make_unique<ValueNode>(2.0);
    owner->GetParam(0)->SetFunction(driver.get());
    // The other direction: destroying the owner takes its parameter out of the driver's users.
    owner.reset();
    EXPECT_TRUE(driver->Users().empty());
}

// Outer layout: u32 parameter version, u32 slot count, one record per slot.
TEST_F(FunctionTest, SaveWritesVersionCountAndRecords)
{
    ValueNode n(1.0);
    // After version 1 and count 1 come tag 14, type 1 and the value. The header words are
    // little-endian, while 1.0 is ten bytes in the 80-bit extended format with the high byte
    // first.
    EXPECT_EQ(Hex(SaveOf(n)), "01 00 00 00 01 00 00 00 0E 00 00 00 01 00 00 00 3F FF 80 00 00 00 00 00 00 00");

    AllTypesNode a;
    // Deleting a parameter empties the slot but keeps its place: the count stays 9 and an empty
    // record stands between the third and fifth records.
    a.DeleteParam(3);
    const std::string bytes = SaveOf(a);
    const std::string expected = Block(1, 9,
                                       RecordOf(*a.GetParam(0)) + RecordOf(*a.GetParam(1)) +
                                           RecordOf(*a.GetParam(2)) + EmptyRecord() + RecordOf(*a.GetParam(4)) +
                                           RecordOf(*a.GetParam(5)) + RecordOf(*a.GetParam(6)) +
                                           RecordOf(*a.GetParam(7)) + RecordOf(*a.GetParam(8)));
    EXPECT_EQ(Hex(bytes), Hex(expected));
    EXPECT_EQ(Hex(EmptyRecord()), "0E 00 00 00 7F 96 98 00");
}

// The values sit at the edges of their types, so a format that narrowed or rounded them would show
// up. Saving the loaded node again and comparing the bytes checks all nine slots at once.
TEST_F(FunctionTest, SaveThenLoadRoundTripsEveryTypeByteExactly)
{
    AllTypesNode a;
    a.GetParam(0)->Set(std::numeric_limits<int>::min(), Ctx());
    a.GetParam(1)->Set(std::numeric_limits<double>::denorm_min(), Ctx());
    a.GetParam(2)->Set(Vec2d(-1e300, 1.0 / 3.0), Ctx());
    a.GetParam(3)->Set(Vec3d(0.1, -0.2, 6e6), Ctx());
    a.GetParam(4)->Set(Vec4d(1e-300, 2.0, -3.0, 4.5), Ctx());
    a.GetParam(5)->Set(Vec4d(0.5, -0.5, 0.5, -0.5), Ctx());
    a.GetParam(6)->Set(Color(0.0, 1.0, 1e50), Ctx());
    a.GetParam(7)->Set(Vec4d(0.7, 0.6, 0.5, 0.0), Ctx());
    // Length 16 covers the 15 characters written and the literal's closing nul, so a nul inside
    // the text and one at its end both have to survive.
    a.GetParam(8)->Set(std::string("with\0nul and \xC2\xB0", 16), Ctx());
    const std::string first = SaveOf(a);

    AllTypesNode b;
    ASSERT_EQ(LoadFrom(b, first), 1) << b.LoadError();
    EXPECT_TRUE(b.LoadError().empty());
    EXPECT_EQ(Hex(SaveOf(b)), Hex(first));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(b.GetParam(i)->GetString(Ctx()), a.GetParam(i)->GetString(Ctx())) << i;
    // The smallest double is compared as a number, because text with six decimals would show it as
    // zero.
    EXPECT_EQ(static_cast<SParam<double>*>(b.GetParam(1))->Value(), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(b.GetParam(8)->GetString(Ctx()).size(), 16u);
    EXPECT_EQ(b.GetParam(1)->GetChanged(), 0) << "loading is not a change";
    EXPECT_EQ(b.updates, std::vector<int>{-1});
}

TEST_F(FunctionTest, LoadRecreatesEmptiedSlotsWithTheStoredType)
{
    AllTypesNode a;
    a.DeleteParam(2);  // stored as 9999999
    const std::string bytes = SaveOf(a);

    // Node b lacks slot 2, whose record is empty, and slot 4, whose record has a value. Only the
    // second record names a type to make a parameter from.
    AllTypesNode b;
    b.DeleteParam(2);
    b.DeleteParam(4);
    ASSERT_EQ(LoadFrom(b, bytes), 1) << b.LoadError();
    EXPECT_EQ(b.GetParam(2), nullptr) << "an empty stored slot stays empty";
    ASSERT_EQ(b.created.size(), 1u);
    EXPECT_EQ(b.created[0], std::make_pair(4, PT_VEC4D));
    EXPECT_EQ(b.GetParam(4)->GetVec4d(Ctx()), Vec4d(4.0, 5.0, 6.0, 7.0));

    AllTypesNode c;  // a slot that exists keeps its parameter when the record is empty
    ASSERT_EQ(LoadFrom(c, bytes), 1);
    EXPECT_EQ(c.GetParam(2)->GetVec2d(Ctx()), Vec2d(1.5, -2.5));
}

TEST_F(FunctionTest, LoadConvertsIntoASlotOfAnotherTypeAndIgnoresExtraRecords)
{
    // The node has one slot for these three records. The Vec3d goes into its double as the first
    // component, 9.0, and the other two records are passed over.
    const std::string records = RecordOf(SParam<Vec3d>(nullptr, Vec3d(9.0, 8.0, 7.0))) +
                                RecordOf(SParam<double>(nullptr, 0.5)) + RecordOf(SParam<int>(nullptr, 3));
    ValueNode n(1.0);
    ASSERT_EQ(LoadFrom(n, Block(1, 3, records)), 1) << n.LoadError();
    EXPECT_EQ(n.GetParam(0)->GetDouble(Ctx()), 9.0);

    AllTypesNode fewer;  // slots beyond the stored count keep their values
    ASSERT_EQ(LoadFrom(fewer, Block(1, 1, RecordOf(SParam<int>(nullptr, 12)))), 1);
    EXPECT_EQ(fewer.GetParam(0)->GetInt(Ctx()), 12);
    EXPECT_EQ(fewer.GetParam(8)->GetString(Ctx()), "abc");
}

TEST_F(FunctionTest, OldVersionReachesTheNodeReader)
{
    // In version 1 order, B before A, so each value has to cross over to reach its slot.
    const std::string records = RecordOf(SParam<Vec3d>(nullptr, Vec3d(2.0, 3.0, 4.0))) +
                                RecordOf(SParam<double>(nullptr, 7.5));
    VersionedNode n;
    ASSERT_EQ(LoadFrom(n, Block(1, 2, records)), 1) << n.LoadError();
    EXPECT_EQ(n.oldVersionsSeen, std::vector<int>{1});
    EXPECT_EQ(n.storedCounts, std::vector<int>{2}) << "the node may ask how many records the block holds";
    EXPECT_EQ(n.GetParam(0)->GetDouble(Ctx()), 7.5);
    EXPECT_EQ(n.GetParam(1)->GetVec3d(Ctx()), Vec3d(2.0, 3.0, 4.0));
    EXPECT_EQ(n.GetParam(2)->GetInt(Ctx()), 42);
    EXPECT_EQ(n.GetParam(2)->GetChanged(), 0);
    EXPECT_EQ(n.updates, std::vector<int>{-1});
}

TEST_F(FunctionTest, OldVersionEmptySlotRecordsFollowTheStoredType)
{
    VersionedNode n;
    // With both slots empty the node's reader has to take the type from each record. The int
    // stored for A wins over the double its constructor would have made.
    n.DeleteParam(1);
    n.DeleteParam(0);
    // B stored as empty, A stored as an int: B stays empty, A is re-created as int.
    const std::string records = EmptyRecord() + RecordOf(SParam<int>(nullptr, 5));
    ASSERT_EQ(LoadFrom(n, Block(1, 2, records)), 1) << n.LoadError();
    EXPECT_EQ(n.GetParam(1), nullptr);
    ASSERT_NE(n.GetParam(0), nullptr);
    EXPECT_EQ(n.GetParam(0)->Type(), PT_INT);
    EXPECT_EQ(n.GetParam(0)->GetInt(Ctx()), 5);
    EXPECT_EQ(n.created, (std::vector<std::pair<int, PTYPE>>{{0, PT_INT}}));
}

TEST_F(FunctionTest, OldVersionWithAWrongTagFailsWithAMessage)
{
    VersionedNode n;
    n.DeleteParam(1);
    std::string wrong;
    // Only the tag is off, 13 in place of 14. Filler bytes and a full second record follow, so the
    // block is not refused for being short.
    PutU32(wrong, 13);
    PutU32(wrong, 3);
    const std::string records = wrong + std::string(30, '\0') + RecordOf(SParam<double>(nullptr, 7.5));
    EXPECT_EQ(LoadFrom(n, Block(1, 2, records)), 0);
    EXPECT_TRUE(n.oldVersionsSeen.empty()) << "a damaged block is refused before the node reads it";
    EXPECT_NE(n.LoadError().find("tag 13"), std::string::npos) << n.LoadError();
    EXPECT_EQ(n.GetParam(1), nullptr);
}

TEST_F(FunctionTest, OldVersionDamagedPastTheNodesRecordsChangesNothing)
{
    VersionedNode n;
    const std::string records = RecordOf(SParam<Vec3d>(nullptr, Vec3d(2.0, 3.0, 4.0))) +
                                RecordOf(SParam<double>(nullptr, 7.5)) + RecordOf(SParam<int>(nullptr, 1));
    const std::string block = Block(1, 3, records);
    // Dropping two bytes damages only the third record, beyond the two that version 1 maps. The
    // node's reader would never come to it, so this refusal shows that the whole block is checked
    // first. Slots 0 and 2 keep 1.0 and 0 and do not become 7.5 and 42.
    EXPECT_EQ(LoadFrom(n, block.substr(0, block.size() - 2)), 0);
    EXPECT_TRUE(n.oldVersionsSeen.empty());
    EXPECT_EQ(n.GetParam(0)->GetDouble(Ctx()), 1.0);
    EXPECT_EQ(n.GetParam(2)->GetInt(Ctx()), 0);
}

TEST_F(FunctionTest, UnhandledOldVersionUsesTheCoreRules)
{
    VersionedNode n;
    const std::string records = RecordOf(SParam<double>(nullptr, -1.0)) +
                                RecordOf(SParam<Vec3d>(nullptr, Vec3d(5.0, 6.0, 7.0))) +
                                RecordOf(SParam<int>(nullptr, 9)) + RecordOf(SParam<int>(nullptr, 10));
    // The reader is asked about version 5 and declines. The records then go into slots 0 to 2 in
    // their stored order, and the fourth has no slot and is dropped.
    ASSERT_EQ(LoadFrom(n, Block(5, 4, records)), 1) << n.LoadError();
    EXPECT_EQ(n.oldVersionsSeen, std::vector<int>{5});
    EXPECT_EQ(n.GetParam(0)->GetDouble(Ctx()), -1.0);
    EXPECT_EQ(n.GetParam(1)->GetVec3d(Ctx()), Vec3d(5.0, 6.0, 7.0));
    EXPECT_EQ(n.GetParam(2)->GetInt(Ctx()), 9);
    EXPECT_EQ(n.updates, std::vector<int>{-1});
}

TEST_F(FunctionTest, DamagedBlocksAreRefusedAndChangeNothing)
{
    AllTypesNode n;
    const std::string before = SaveOf(n);
    // This valid record comes before the damaged one in two of the cases, so a loader that applied
    // records as it read them would alter slot 0 and be caught.
    const std::string good = RecordOf(SParam<int>(nullptr, 1));
    std::string unknownType;
    PutU32(unknownType, 14);
    PutU32(unknownType, 12);
    // Explicit lengths keep the nul bytes in the literals; without one the cut header would be a
    // single byte and not five. The cut value keeps 12 bytes of its record: eight of tag and type
    // and four of the ten that hold the double.
    const struct
    {
        const char* what;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"header cut", std::string("\x01\x00\x00\x00\x09", 5), "ends early"},
        {"count beyond the cap", Block(1, 5000, good), "beyond"},
        {"unknown type", Block(1, 2, good + unknownType), "unknown type 12"},
        {"value cut", Block(1, 2, good + RecordOf(SParam<double>(nullptr, 1.0)).substr(0, 12)), "ends early"},
        {"wrong tag", Block(1, 1, std::string("\x0F\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00", 12)),
         "tag 15"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(LoadFrom(n, c.bytes), 0) << c.what;
        EXPECT_NE(n.LoadError().find(c.message), std::string::npos) << c.what << ": " << n.LoadError();
        EXPECT_EQ(SaveOf(n), before) << c.what;
    }
    // A refused load must not announce an update either.
    EXPECT_TRUE(n.updates.empty());
}

TEST_F(FunctionTest, CloneCopiesValuesLinksAndMembersThroughTheRegistry)
{
    // Clone makes the new node through the registry, so the type has to be registered first; the
    // unregistered ValueNode further down gives null.
    ASSERT_TRUE(core->Registry().Register(std::make_unique<LocalPlug<AllTypesNode>>()));
    AllTypesNode a;
    ValueNode driver(4.0);
    a.SetName("mine");
    a.GetParam(1)->Set(0.75, Ctx());
    a.GetParam(3)->SetFunction(&driver);
    a.SetNodeFlag(1);
    a.SetUsageFlags(92);
    a.SetEditorPosition(10, 20);

    std::unique_ptr<Plugged> made(a.Clone(1, 1));
    auto* copy = dynamic_cast<AllTypesNode*>(made.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "mine");
    EXPECT_EQ(copy->GetParam(1)->GetDouble(Ctx()), 0.75);
    // The copy is driven by the same function as the original, not by a copy of it, which is why
    // the driver ends with two users.
    EXPECT_EQ(copy->GetParam(3)->GetFunction(), &driver);
    EXPECT_EQ(copy->GetNodeFlag(), 1);
    EXPECT_EQ(copy->UsageFlags(), 92);
    EXPECT_EQ(copy->EditorX(), 10);
    EXPECT_EQ(copy->updates.back(), -1);

    copy->GetParam(1)->Set(0.1, Ctx());
    EXPECT_EQ(a.GetParam(1)->GetDouble(Ctx()), 0.75);
    EXPECT_EQ(driver.Users().size(), 2u);

    // Creating slots get copies of their objects; sharing slots keep the same one.
    ASSERT_TRUE(core->Registry().Register(std::make_unique<LocalPlug<SlotNode>>()));
    SlotNode holder;
    ValueNode world;
    auto* basis = new GradientNoise();
    holder.SetSubPlug(0, basis);
    holder.SetSubPlug(1, &world);
    std::unique_ptr<Plugged> twin(holder.Clone(1, 1));
    auto* holderCopy = dynamic_cast<SlotNode*>(twin.get());
    ASSERT_NE(holderCopy, nullptr);
    EXPECT_NE(holderCopy->GetSubPlug(0), basis);
    EXPECT_NE(dynamic_cast<GradientNoise*>(holderCopy->GetSubPlug(0)), nullptr);
    EXPECT_TRUE(holderCopy->SubPlugOwned(0));
    EXPECT_EQ(holderCopy->GetSubPlug(1), &world);
    EXPECT_FALSE(holderCopy->SubPlugOwned(1));

    ValueNode unregistered;
    EXPECT_EQ(unregistered.Clone(1, 1), nullptr);
    // Neither the finished clones nor the failed one may leave the core in its loading state.
    EXPECT_FALSE(core->IsLoading());
}

TEST_F(FunctionTest, ChainsOfDrivingFunctionsAreCappedWhereverTheLinkJoinsThem)
{
    // nodes[i] drives nodes[i - 1].
    std::vector<std::unique_ptr<ValueNode>> nodes;
    // Each node holds its own index as value, so the result tells which node it came from.
    for (int i = 0; i < Param::MaxDrivingChain; ++i)
        nodes.push_back(std::make_unique<ValueNode>(double(i)));
    // Linked from the bottom up, so each link joins two chains.
    for (int i = Param::MaxDrivingChain - 1; i > 0; --i)
        ASSERT_EQ(nodes[i - 1]->GetParam(0)->SetFunction(nodes[i].get()), 1) << i;
    double value = 0.0;
    nodes[0]->Eval(value, Ctx());
    // Only the last node has no driver, so its value comes up through all the links to the first.
    EXPECT_EQ(value, double(Param::MaxDrivingChain - 1));

    const std::string tooLong = "The link would make a chain of more than 256 functions driving one another.";
    ValueNode below, above;
    // LinkRefusal gives the reason without making the link; SetFunction then refuses the same link
    // with 0.
    EXPECT_EQ(nodes.back()->GetParam(0)->LinkRefusal(&below), tooLong) << "one more at the bottom";
    EXPECT_EQ(nodes.back()->GetParam(0)->SetFunction(&below), 0);
    EXPECT_FALSE(nodes.back()->GetParam(0)->HasFunction());
    // A function above the first node of the chain makes it 257 long too.
    EXPECT_EQ(above.GetParam(0)->LinkRefusal(nodes[0].get()), tooLong) << "one more at the top";
    EXPECT_EQ(above.GetParam(0)->SetFunction(nodes[0].get()), 0);
    EXPECT_TRUE(nodes[0]->Users().empty());
    // A new driver within the cap is fine, and cycles keep their own reason.
    EXPECT_EQ(nodes[1]->GetParam(0)->LinkRefusal(&below), "");
    // nodes[3] already reads down to the last node, so this link would close a loop.
    EXPECT_EQ(nodes.back()->GetParam(0)->LinkRefusal(nodes[3].get()),
              "The link would make a function read itself.");
}
