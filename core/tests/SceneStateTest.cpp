// Scene states: the world's named-state list, the objects' morph states and
// blending between them.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"

namespace
{
class SceneStates : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ASSERT_TRUE(core->Registry().Register(std::make_unique<LocalPlug<AllTypesNode>>()));
        node = dynamic_cast<AllTypesNode*>(core->Create(AllTypesNode::ID));
        ASSERT_NE(node, nullptr);
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (SceneStateEntry e = core->SceneStateEntries(); e; e = e.Next())
            names.push_back(e.State().name);
        return names;
    }

    // "Summer" holds the node's values after set(), the base those before.
    template <class Set>
    void DefineSummer(Set set)
    {
        // The base is recorded before set() and Summer after it; the revert then puts the base
        // values back, so a test goes on from the base with Summer at weight 0.
        node->DefineBaseState();
        set();
        EXPECT_EQ(node->DefineNamedState("Summer"), 1);
        ASSERT_TRUE(core->AppendSceneState({"Summer", 0, 0.0}));
        node->RevertToBaseState();
    }

    AllTypesNode* node = nullptr;
};
} // namespace

TEST_F(SceneStates, HalfWeightPutsEveryNumberAtTheMidpointOfItsStates)
{
    DefineSummer([&] {
        node->GetParam(0)->Set(3, Ctx());
        node->GetParam(1)->Set(0.9, Ctx());
        node->GetParam(3)->Set(Vec3d(3.0, 0.0, -3.0), Ctx());
        node->GetParam(6)->Set(Color(0.75, 0.0, 0.25), Ctx());
        node->GetParam(8)->Set(std::string("summer"), Ctx());
    });
    // Each number ends at base + 0.5 * (Summer - base), with the node's starting values as the
    // base: 0.1 and 0.9 give 0.5, and the vector (1, 2, 3) with (3, 0, -3) gives (2, 1, 0).
    core->SetSceneStateValues({{"Summer", 0, 0.5}});

    EXPECT_EQ(node->GetParam(0)->GetInt(Ctx()), -2);   // -7 to 3, rounded
    EXPECT_DOUBLE_EQ(node->GetParam(1)->GetDouble(Ctx()), 0.5);
    const Vec3d v = node->GetParam(3)->GetVec3d(Ctx());
    EXPECT_DOUBLE_EQ(v.x, 2.0);
    EXPECT_DOUBLE_EQ(v.y, 1.0);
    EXPECT_DOUBLE_EQ(v.z, 0.0);
    const Color c = node->GetParam(6)->GetColor(Ctx());
    EXPECT_DOUBLE_EQ(c.r, 0.5);
    EXPECT_DOUBLE_EQ(c.g, 0.25);
    EXPECT_DOUBLE_EQ(c.b, 0.5);
    EXPECT_EQ(node->GetParam(8)->GetString(Ctx()), "summer") << "text follows a state of weight 0.5";
    EXPECT_EQ(node->updates.back(), -1) << "the moved object is updated";
}

TEST_F(SceneStates, WeightsAreClampedAndTextFollowsTheHeaviestState)
{
    DefineSummer([&] {
        node->GetParam(1)->Set(1.1, Ctx());
        node->GetParam(8)->Set(std::string("summer"), Ctx());
    });
    // The node is back at its base here, so Winter differs from it in the text only; its weight
    // leaves the number alone.
    node->GetParam(8)->Set(std::string("winter"), Ctx());
    node->DefineNamedState("Winter");
    ASSERT_TRUE(core->AppendSceneState({"Winter", 0, 0.0}));
    node->RevertToBaseState();

    struct Case
    {
        double summer, winter, expected;
        const char* text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The number is 0.1 + summer * (1.1 - 0.1): weights 2, -1 and NaN count as 1, 0 and 0. At 0.6
    // and 0.7 it is 0.7, with Winter's text as the heavier. 0.4 is too light to move the text from
    // the base's "abc", and at 0.7 each the state listed first gives it.
    for (const Case& c : {Case{2.0, 0.0, 1.1, "summer"}, Case{-1.0, 0.0, 0.1, "abc"}, Case{nan, 0.0, 0.1, "abc"},
                          Case{0.4, 0.0, 0.5, "abc"}, Case{0.6, 0.7, 0.7, "winter"}, Case{0.7, 0.7, 0.8, "summer"}})
    {
        // The rounds run on the same node, so each result has to be worked out from the base and
        // not from the last blend.
        core->SetSceneStateValues({{"Summer", 0, c.summer}, {"Winter", 0, c.winter}});
        EXPECT_NEAR(node->GetParam(1)->GetDouble(Ctx()), c.expected, 1e-12) << c.summer;
        EXPECT_EQ(node->GetParam(8)->GetString(Ctx()), c.text) << c.summer << " " << c.winter;
        // The stored weights are clamped as well. A NaN would fail both comparisons.
        for (const SceneState& s : core->NamedSceneStates())
            EXPECT_TRUE(s.weight >= 0.0 && s.weight <= 1.0) << s.name;
    }
}

TEST_F(SceneStates, FarApartStatesBlendWithoutLeavingTheFiniteNumbers)
{
    // The difference of the two states, 2 * big, overflows to infinity, so a blend that forms it
    // cannot reach the midpoint 0.
    const double big = std::numeric_limits<double>::max();
    double lowest = 0.0;
    double highest = 0.0;
    node->GetParam(1)->GetRange(lowest, highest);
    node->GetParam(1)->Set(-big, Ctx());
    DefineSummer([&] { node->GetParam(1)->Set(big, Ctx()); });
    // The blend also keeps to the parameter's range.
    for (const auto& [weight, expected] : {std::pair{0.5, 0.0}, std::pair{1.0, highest}, std::pair{0.0, lowest}})
    {
        // Weights 1 and 0 land on big and -big, which come back as the ends of the range.
        core->SetSceneStateValues({{"Summer", 0, weight}});
        EXPECT_EQ(node->GetParam(1)->GetDouble(Ctx()), expected) << weight;
    }
}

TEST_F(SceneStates, ClipPlanesFollowAPlanetThatABlendResizes)
{
    Camera* camera = nullptr;
    PlanetBody* planet = MakeCameraAndSmoothPlanet(1000.0, camera);
    camera->SetPosition(Vec3d(0.0, 0.0, 1500.0), Ctx());
    core->UpdateClipPlanes();
    planet->DefineBaseState();
    planet->GetParam(PlanetBody::RadiusIndex)->Set(100.0, Ctx());
    planet->DefineNamedState("Small");
    planet->RevertToBaseState();
    ASSERT_TRUE(core->AppendSceneState({"Small", 0, 0.0}));
    const double nearBefore = camera->nearClip;
    // The eye stands 1500 from the centre: 500 above the ground before, 1400 after. No
    // UpdateClipPlanes() call comes before nearAfter is read, so the blend itself has to bring the
    // planes along.
    core->SetSceneStateValues({{"Small", 0, 1.0}});
    const double nearAfter = camera->nearClip;
    EXPECT_GT(nearAfter, nearBefore) << "the eye is higher over the smaller planet";
    core->UpdateClipPlanes();
    EXPECT_EQ(camera->nearClip, nearAfter);
}

TEST_F(SceneStates, ABlendStaysWithinTheParameterRangeSoThePlanetStillSaves)
{
    Camera* camera = nullptr;
    PlanetBody* planet = MakeCameraAndSmoothPlanet(1000.0, camera);
    Param* radius = planet->GetParam(PlanetBody::RadiusIndex);
    double lowest = 0.0;
    double highest = 0.0;
    radius->GetRange(lowest, highest);
    planet->DefineBaseState();
    // A state recorded from a value the range does not allow (a parameter
    // never clamps itself), as a damaged planet file could also bring.
    radius->Set(lowest * 1e-80, Ctx());
    planet->DefineNamedState("Tiny");
    planet->RevertToBaseState();
    ASSERT_TRUE(core->AppendSceneState({"Tiny", 0, 0.0}));
    // At weight 1 the blend would give Tiny's value itself, far below the range, but it has to
    // stop at lowest.
    core->SetSceneStateValues({{"Tiny", 0, 1.0}});
    EXPECT_EQ(radius->GetDouble(Ctx()), lowest);
    const std::string saved = core->SaveSnapshot();
    ASSERT_TRUE(core->LoadSnapshot(saved)) << core->FileError();
    EXPECT_EQ(core->SaveSnapshot(), saved);
}

TEST_F(SceneStates, SettingWeightsIgnoresUnknownNamesAndLaterRecordsOfAName)
{
    DefineSummer([&] { node->GetParam(1)->Set(1.1, Ctx()); });
    core->SetModified(false);
    // Autumn is not in the list and is not added. Summer comes twice and the first record holds,
    // so the weight is 1 and not 0.
    core->SetSceneStateValues({{"Autumn", 0, 1.0}, {"Summer", 0, 1.0}, {"Summer", 0, 0.0}});
    EXPECT_EQ(Names(), std::vector<std::string>{"Summer"});
    EXPECT_EQ(core->NamedSceneStates().front().weight, 1.0);
    EXPECT_DOUBLE_EQ(node->GetParam(1)->GetDouble(Ctx()), 1.1);
    EXPECT_TRUE(core->IsModified());

    core->SetModified(false);
    const std::size_t updates = node->updates.size();
    core->SetSceneStateValues({{"Summer", 0, 1.0}});
    EXPECT_FALSE(core->IsModified()) << "no weight changed";
    EXPECT_EQ(node->updates.size(), updates) << "an object that did not move is not updated";
}

TEST_F(SceneStates, NamedStateWithoutBaseTakesTheCurrentValuesAsBase)
{
    node->GetParam(1)->Set(0.3, Ctx());
    EXPECT_FALSE(node->HasBaseState());
    // With no base recorded, the call first takes 0.3 as the base and returns 0. Spring then finds
    // a base and returns 1, and the later 0.8 belongs to no state, so the revert brings 0.3 back.
    EXPECT_EQ(node->DefineNamedState("Winter"), 0);
    EXPECT_TRUE(node->HasBaseState());
    EXPECT_TRUE(node->HasMorphState("Winter"));
    EXPECT_EQ(node->DefineNamedState("Spring"), 1);
    node->GetParam(1)->Set(0.8, Ctx());
    node->RevertToBaseState();
    EXPECT_DOUBLE_EQ(node->GetParam(1)->GetDouble(Ctx()), 0.3);
}

TEST_F(SceneStates, ListRefusesEmptyAndUsedNamesAndCutsLongOnes)
{
    EXPECT_FALSE(core->AppendSceneState({"", 0, 0.0}));
    // A weight is clamped when a state is appended too: 7 becomes 1.
    EXPECT_TRUE(core->AppendSceneState({"Dawn", 0, 7.0}));
    EXPECT_FALSE(core->AppendSceneState({"Dawn", 0, 0.0}));
    EXPECT_EQ(core->NamedSceneStates().front().weight, 1.0);
    // 254 ASCII bytes then a two-byte character: cut before the character.
    const std::string longName = std::string(254, 'a') + "\xC3\xA9" + "tail";
    EXPECT_TRUE(core->AppendSceneState({longName, 0, 0.0}));
    EXPECT_EQ(core->NamedSceneStates().back().name, std::string(254, 'a'));
    EXPECT_FALSE(core->AppendSceneState({longName + "x", 0, 0.0})) << "the same name once cut";
    node->DefineNamedState(longName);
    EXPECT_TRUE(node->HasMorphState(std::string(254, 'a'))) << "objects cut names as the list does";

    EXPECT_FALSE(core->RenameSceneState("Dawn", ""));
    // Refused because the cut form of the name is already in the list; the next call is refused
    // because there is no Dusk to rename.
    EXPECT_FALSE(core->RenameSceneState("Dawn", longName));
    EXPECT_FALSE(core->RenameSceneState("Dusk", "Noon"));
    EXPECT_TRUE(core->RenameSceneState("Dawn", "Noon"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Noon", std::string(254, 'a')}));
    EXPECT_EQ(core->SceneStateCount(), 2);

    core->ZeroSceneStateWeights();
    EXPECT_EQ(core->NamedSceneStates().front().weight, 0.0);
    EXPECT_FALSE(core->RemoveSceneState("Dawn"));
    // The name is cut before the search, so the long form finds the entry stored with 254 bytes.
    EXPECT_TRUE(core->RemoveSceneState(longName));
    EXPECT_EQ(Names(), std::vector<std::string>{"Noon"});
}

TEST_F(SceneStates, RenameAndDeleteFollowOnTheObjectsAndACloneKeepsItsStates)
{
    DefineSummer([&] { node->GetParam(1)->Set(1.1, Ctx()); });
    // The object and the list are renamed by separate calls. A blend goes by the name, so the two
    // have to agree again before weights are set.
    node->UpdateNameOfMorphState("Summer", "Midsummer");
    ASSERT_TRUE(core->RenameSceneState("Summer", "Midsummer"));
    EXPECT_FALSE(node->HasMorphState("Summer"));
    EXPECT_TRUE(node->HasMorphState("Midsummer"));

    auto* copy = dynamic_cast<AllTypesNode*>(node->Clone(0, 0));
    ASSERT_NE(copy, nullptr);
    // The clone is reached through its own copy of the state, which it holds under the new name.
    core->SetSceneStateValues({{"Midsummer", 0, 1.0}});
    EXPECT_DOUBLE_EQ(copy->GetParam(1)->GetDouble(Ctx()), 1.1);

    node->DeleteMorphState("Midsummer");
    EXPECT_FALSE(node->HasMorphState("Midsummer"));
    EXPECT_TRUE(node->HasBaseState());
    EXPECT_TRUE(copy->HasMorphState("Midsummer")) << "the copy's states are its own";
}

TEST_F(SceneStates, ANewWorldHasNoStates)
{
    ASSERT_TRUE(core->AppendSceneState({"Dawn", 0, 0.5}));
    // The list belongs to the world, so it is emptied with it, and SceneStateEntries() then gives
    // a false entry.
    core->CleanUp();
    EXPECT_EQ(core->SceneStateCount(), 0);
    EXPECT_FALSE(core->SceneStateEntries());
}
