// Scene states in planet bodies: the version 2 section byte by byte, round
// trips, version 1 bodies, damaged sections and stale parameters.
#include <limits>
#include <sstream>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/Light.h"
#include "VornCore/Primitive.h"
#include "files/BodyFormat.h"
#include "files/ObjectRecord.h"

namespace
{
// Two 32-bit words, the tag and the length in bytes, then the text without a terminator.
// SectionsAt counts these words as the 8 bytes each string costs beyond its text.
void PutString(std::string& s, const std::string& text)
{
    PutU32(s, 9321);
    PutU32(s, static_cast<unsigned>(text.size()));
    s += text;
}

void PutDouble(std::string& s, double v)
{
    // Goes through the stream's own writer, so the pinned bodies fix where a double stands but
    // take its byte encoding from the stream.
    s += BytesOf([v](VornOutputStream& out) { out.WriteDouble(v); });
}

// One value of a morph state: parameter index, type, the value.
void PutDoubleValue(std::string& s, unsigned index, double v)
{
    PutU32(s, index);
    PutU32(s, PT_DOUBLE);
    PutDouble(s, v);
}

// A planet body of the given version around the records of its objects;
// sceneStates goes between the members and the end tag.
std::string Body(unsigned version, const std::vector<std::pair<unsigned, std::string>>& objects,
                 const std::string& sceneStates)
{
    std::string s;
    PutU32(s, BodyFormat::PlanetMagic);
    PutU32(s, version);
    PutU32(s, static_cast<unsigned>(objects.size()));
    for (const auto& [id, record] : objects)
    {
        PutU32(s, id);
        PutU32(s, static_cast<unsigned>(record.size()));
        s += record;
    }
    PutU32(s, 0);   // links
    PutU32(s, 0);   // members
    s += sceneStates;
    PutU32(s, BodyFormat::EndTag);
    return s;
}

std::string Record(Plugged& obj)
{
    // The record comes from the real writer, so an expected body pins the bytes around the records
    // and not those within them.
    std::string record;
    EXPECT_TRUE(ObjectRecord::Write(obj, BodyFormat::FlagFree, record));
    return record;
}

// Where a record's sections start: after the flags and three strings.
std::size_t SectionsAt(const Plugged& obj)
{
    return 4 + 3 * 8 + obj.InstanceName().size() + obj.LanguageFirst().size() + obj.LanguageSecond().size();
}

class SceneStateFiles : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ASSERT_TRUE(core->Registry().Register(std::make_unique<LocalPlug<ValueNode>>()));
    }

    std::string Save()
    {
        // The assertion returns from the lambda only: after a failed save the test goes on with
        // the bytes written so far.
        return BytesOf([&](VornOutputStream& out) { ASSERT_EQ(core->SaveTheFile(out), 1) << core->FileError(); });
    }

    int Load(const std::string& bytes)
    {
        std::istringstream in(bytes, std::ios::binary);
        VornInputStream s(in);
        return core->LoadTheFile(s);
    }

    // A world of one value node "V" at 0.1 whose state "Winter" holds 0.9,
    // the state listed with weight 0.25.
    ValueNode* MakeWinterWorld()
    {
        auto* node = dynamic_cast<ValueNode*>(core->Create(ValueNode::ID));
        node->SetName("V");
        node->GetParam(0)->Set(0.1, Ctx());
        // The order matters: the base takes 0.1, the named state takes 0.9, and the revert puts
        // 0.1 back before the state is listed.
        node->DefineBaseState();
        node->GetParam(0)->Set(0.9, Ctx());
        node->DefineNamedState("Winter");
        node->RevertToBaseState();
        EXPECT_TRUE(core->AppendSceneState({"Winter", 0, 0.25}));
        return node;
    }

    ValueNode* OnlyNode() const { return dynamic_cast<ValueNode*>(core->WorldObjects().GetAt(0)); }
};

// The section of the winter world, by the documented layout.
std::string WinterSection(const std::string& base, const std::string& winter)
{
    // base and winter are complete value lists, each with its own count in front, so callers can
    // pass stale or empty ones. The weight is fixed at 0.25, and a world compared with this
    // section must have that weight.
    std::string s;
    PutU32(s, 1);   // one named state
    PutString(s, "Winter");
    PutDouble(s, 0.25);
    PutU32(s, 1);   // one object with morph states
    PutU32(s, 0);   // object 0
    PutU32(s, 1);   // has a base state
    s += base;
    PutU32(s, 1);   // one named state
    PutString(s, "Winter");
    s += winter;
    return s;
}

std::string OneValue(unsigned index, double v)
{
    std::string s;
    PutU32(s, 1);
    PutDoubleValue(s, index, v);
    return s;
}
} // namespace

TEST_F(SceneStateFiles, VersionTwoSectionIsPinnedAndSurvivesAReopenByteExact)
{
    ValueNode* node = MakeWinterWorld();
    const std::string expected =
        Body(2, {{ValueNode::ID, Record(*node)}}, WinterSection(OneValue(0, 0.1), OneValue(0, 0.9)));
    EXPECT_EQ(Hex(Save()), Hex(expected));

    ASSERT_EQ(Load(expected), 1) << core->FileError();
    ASSERT_EQ(core->SceneStateCount(), 1);
    EXPECT_EQ(core->NamedSceneStates().front().name, "Winter");
    EXPECT_EQ(core->NamedSceneStates().front().weight, 0.25);
    EXPECT_EQ(Save(), expected);

    // Halfway from the base 0.1 to Winter's 0.9: 0.1 + 0.5 * 0.8 = 0.5. The loaded values take
    // part in the blend, not just the names.
    core->SetSceneStateValues({{"Winter", 0, 0.5}});
    EXPECT_DOUBLE_EQ(OnlyNode()->GetParam(0)->GetDouble(Ctx()), 0.5);
}

TEST_F(SceneStateFiles, ShadowSwitchesAndAFullWorldRoundTrip)
{
    ASSERT_EQ(core->Initialize(nullptr), 1);
    MakeWinterWorld();
    auto* sphere = dynamic_cast<RenderObject*>(core->Create(SpherePrimitive::ID));
    sphere->SetCastsShadows(false);
    auto* light = dynamic_cast<Light*>(core->Create(AmbientLightID));
    light->SetShadows(0);
    light->DefineNamedState("Winter");
    const std::string saved = Save();
    ASSERT_EQ(core->LoadSnapshot(saved), 1) << core->FileError();
    EXPECT_EQ(Save(), saved);
    // Initialize may have put objects in the world already. The sphere and the light were created
    // last, so they are found from the end.
    const int n = core->WorldObjects().Count();
    auto* sphereBack = dynamic_cast<RenderObject*>(core->WorldObjects().GetAt(n - 2));
    auto* lightBack = dynamic_cast<Light*>(core->WorldObjects().GetAt(n - 1));
    ASSERT_NE(sphereBack, nullptr);
    ASSERT_NE(lightBack, nullptr);
    EXPECT_FALSE(sphereBack->CastsShadows());
    EXPECT_TRUE(sphereBack->ReceivesShadows());
    EXPECT_EQ(lightBack->GetShadows(), 0);
    EXPECT_TRUE(lightBack->HasMorphState("Winter"));
}

TEST_F(SceneStateFiles, VersionOneBodyOpensWithoutStatesAndWithShadowsOn)
{
    ValueNode node(0.4);
    node.SetName("V");
    SpherePrimitive sphere;
    Light* light = dynamic_cast<Light*>(core->Registry().Create(AmbientLightID));
    ASSERT_NE(light, nullptr);
    std::unique_ptr<Light> lightOwned(light);

    // Version 1 records: the render switches hold visible only, and the
    // light has no section of its own.
    std::string sphereRecord = Record(sphere);
    // The switches follow the 4-byte section word and 160 further bytes. The first four bytes are
    // visible and stay; the next eight, the two shadow switches, are cut out.
    const std::size_t visibleAt = SectionsAt(sphere) + 4 + 16 * 10;
    sphereRecord.erase(visibleAt + 4, 8);
    std::string lightRecord = Record(*light);
    const std::size_t lightSections = SectionsAt(*light);
    // The section word of a current light is 9, bits 8 and 1. Writing 1 clears bit 8, and the four
    // bytes of the light's own section go with it; word and bytes have to change together or the
    // record no longer fits its own flags.
    ASSERT_EQ(static_cast<unsigned char>(lightRecord[lightSections]), 9u);
    lightRecord[lightSections] = 1;
    lightRecord.erase(lightSections + 4 + 16 * 10, 4);

    // The load starts from a world that has states, so the count of 0 below shows that they were
    // replaced, not just never there.
    MakeWinterWorld();
    const std::string v1 = Body(1, {{ValueNode::ID, Record(node)}, {SpherePrimitive::ID, sphereRecord},
                                    {AmbientLightID, lightRecord}}, "");
    ASSERT_EQ(Load(v1), 1) << core->FileError();
    EXPECT_EQ(core->SceneStateCount(), 0);
    ASSERT_EQ(core->WorldObjects().Count(), 3);
    EXPECT_FALSE(OnlyNode()->HasBaseState());
    EXPECT_DOUBLE_EQ(OnlyNode()->GetParam(0)->GetDouble(Ctx()), 0.4);
    auto* sphereBack = dynamic_cast<RenderObject*>(core->WorldObjects().GetAt(1));
    EXPECT_TRUE(sphereBack->CastsShadows());
    EXPECT_TRUE(sphereBack->ReceivesShadows());
    EXPECT_EQ(dynamic_cast<Light*>(core->WorldObjects().GetAt(2))->GetShadows(), 1);

    // Saved again, it is a version 2 body with an empty section.
    const std::string v2 = Save();
    EXPECT_EQ(v2.substr(4, 4), std::string("\x02\0\0\0", 4));
    std::string light2 = Record(*light);
    // The eight zero bytes are two counts: no named states and no objects with morph states. The
    // records are the untouched ones, so the missing switches were filled in as on.
    EXPECT_EQ(v2, Body(2, {{ValueNode::ID, Record(node)}, {SpherePrimitive::ID, Record(sphere)},
                           {AmbientLightID, light2}}, std::string(8, '\0')));
}

TEST_F(SceneStateFiles, StaleParametersAreDroppedAndTheRestOpens)
{
    ValueNode node(0.1);
    node.SetName("V");
    // Parameter 5 is not there; parameter 0 is a double, not an int.
    std::string base;
    // The count is 2 though only one value can be used: the reader has to step over the other to
    // find what follows.
    PutU32(base, 2);
    PutDoubleValue(base, 0, 0.1);
    PutDoubleValue(base, 5, 3.0);
    std::string winter;
    PutU32(winter, 2);
    PutU32(winter, 0);
    PutU32(winter, PT_INT);
    PutU32(winter, 7);
    PutDoubleValue(winter, 5, 4.0);
    ASSERT_EQ(Load(Body(2, {{ValueNode::ID, Record(node)}}, WinterSection(base, winter))), 1) << core->FileError();
    EXPECT_TRUE(OnlyNode()->HasBaseState());
    EXPECT_TRUE(OnlyNode()->HasMorphState("Winter"));
    // At full weight Winter would decide the value alone, but both its values were dropped, so
    // parameter 0 stays at the base.
    core->SetSceneStateValues({{"Winter", 0, 1.0}});
    EXPECT_DOUBLE_EQ(OnlyNode()->GetParam(0)->GetDouble(Ctx()), 0.1) << "Winter holds no value it can take";
    // Back to the weight WinterSection writes. The saved section then shows what was kept: one
    // base value, and Winter with an empty list.
    core->SetSceneStateValues({{"Winter", 0, 0.25}});
    EXPECT_EQ(Save(), Body(2, {{ValueNode::ID, Record(*OnlyNode())}},
                           WinterSection(OneValue(0, 0.1), std::string(4, '\0'))));
}

TEST_F(SceneStateFiles, DamagedSectionsAreRefusedAndTheWorldKept)
{
    MakeWinterWorld();
    // Set beforehand so that a refused load that clears the flag is noticed.
    core->SetModified(true);
    const std::string before = Save();
    ValueNode node(0.1);
    node.SetName("V");
    Light* light = dynamic_cast<Light*>(core->Registry().Create(AmbientLightID));
    std::unique_ptr<Light> lightOwned(light);

    const std::string value = OneValue(0, 0.1);
    const std::string longName(256, 'n');
    std::string twoStates, emptyName, longState, badFlag, namedWithoutBase, outOfOrder, unknownType, twiceNamed,
        pastObjects, hugeCount;
    {
        // A whole section: the state count, the states, then a count of 0 objects. Only the
        // repeated name is wrong.
        PutU32(twoStates, 2);
        for (int i = 0; i < 2; ++i)
        {
            PutString(twoStates, "Winter");
            PutDouble(twoStates, 0.0);
        }
        PutU32(twoStates, 0);
    }
    {
        PutU32(emptyName, 1);
        PutString(emptyName, "");
        PutDouble(emptyName, 0.0);
        PutU32(emptyName, 0);
        PutU32(longState, 1);
        PutString(longState, longName);
        PutDouble(longState, 0.0);
        PutU32(longState, 0);
    }
    // A section with no listed states and one object. The base list is written even when the flag
    // is 0; that case passes an empty one.
    const auto objectSection = [](unsigned index, unsigned flag, const std::string& base, const std::string& named) {
        std::string s;
        PutU32(s, 0);
        PutU32(s, 1);
        PutU32(s, index);
        PutU32(s, flag);
        s += base;
        s += named;
        return s;
    };
    badFlag = objectSection(0, 2, value, std::string(4, '\0'));
    {
        std::string named;
        PutU32(named, 1);
        PutString(named, "Winter");
        named += value;
        namedWithoutBase = objectSection(0, 0, std::string(4, '\0'), named);
        std::string twice;
        PutU32(twice, 2);
        for (int i = 0; i < 2; ++i)
        {
            PutString(twice, "Winter");
            twice += value;
        }
        twiceNamed = objectSection(0, 1, value, twice);
    }
    {
        std::string values;
        PutU32(values, 2);
        // Index 3 comes before index 1; the indices of a list have to rise.
        PutDoubleValue(values, 3, 0.1);
        PutDoubleValue(values, 1, 0.1);
        outOfOrder = objectSection(0, 1, values, std::string(4, '\0'));
        std::string odd;
        PutU32(odd, 1);
        PutU32(odd, 0);
        PutU32(odd, 99);
        PutU32(odd, 0);
        unknownType = objectSection(0, 1, odd, std::string(4, '\0'));
    }
    // The body around it holds one object, number 0, so 1 is the first number past the end.
    pastObjects = objectSection(1, 1, value, std::string(4, '\0'));
    // Nothing follows the count, yet the expected reason is the limit of 4096: the count has to be
    // checked before the states are read.
    PutU32(hugeCount, 0xFFFFFFF0u);
    std::string infinite;
    {
        PutU32(infinite, 1);
        PutU32(infinite, 0);
        PutU32(infinite, PT_COLOR);
        for (double v : {1.0, std::numeric_limits<double>::infinity(), 0.0})
            PutDouble(infinite, v);
    }
    // The colour is put in a light because parameter 0 of a ValueNode is a double, and a value of
    // the wrong type is dropped rather than refused.
    const std::string infiniteLight = objectSection(0, 1, infinite, std::string(4, '\0'));

    struct Case
    {
        const char* what;
        std::string body;
        // Part of the expected error text, so a body that is refused for some other damage than
        // the intended one fails the test.
        const char* reason;
    };
    const std::string nodeRecord = Record(node);
    const auto nodeBody = [&](const std::string& section) { return Body(2, {{ValueNode::ID, nodeRecord}}, section); };
    // The last case drops the 4-byte end tag and 5 more bytes, so the body stops inside Winter's
    // 8-byte value. before has the same length as the whole body, since both hold one node named V
    // and one Winter state.
    const Case cases[] = {
        {"name twice in the list", nodeBody(twoStates), "twice"},
        {"empty name", nodeBody(emptyName), "0 bytes"},
        {"long name", nodeBody(longState), "256 bytes"},
        {"huge state count", nodeBody(hugeCount), "beyond 4096"},
        {"base flag", nodeBody(badFlag), "base flag"},
        {"named without base", nodeBody(namedWithoutBase), "without a base"},
        {"name twice in an object", nodeBody(twiceNamed), "twice"},
        {"values out of order", nodeBody(outOfOrder), "out of order"},
        {"unknown type", nodeBody(unknownType), "damaged"},
        {"object past the body", nodeBody(pastObjects), "not there"},
        {"infinite colour of a light", Body(2, {{AmbientLightID, Record(*light)}}, infiniteLight), "finite"},
        {"section cut short", nodeBody(WinterSection(value, value)).substr(0, before.size() - 9), "ends early"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Load(c.body), 0) << c.what;
        EXPECT_NE(core->FileError().find(c.reason), std::string::npos) << c.what << ": " << core->FileError();
        std::istringstream in(c.body, std::ios::binary);
        VornInputStream s(in);
        EXPECT_EQ(core->CheckTheFile(s), 0) << c.what;
        // Compared after both the load and the check, so neither may have touched the world.
        EXPECT_EQ(Save(), before) << c.what;
        EXPECT_TRUE(core->IsModified()) << c.what;
    }
}
