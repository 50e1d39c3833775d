// The world's one ocean: a second is refused, a loaded one waits for the
// water editor to make it the member.
#include <sstream>

#include "CoreTestSupport.h"

#include "VornCore/Environment.h"
#include "VornCore/POcean.h"

namespace
{
class OceanMember : public PluggedWorldTest
{
protected:
    FunContext* Ctx() { return core->BaseFunContext(); }
};
} // namespace

TEST_F(OceanMember, ASecondOceanIsRefusedAndTheFirstStays)
{
    POcean* ocean = core->OceanObject();
    ASSERT_NE(ocean, nullptr);
    const int objects = core->WorldObjects().Count();
    EXPECT_EQ(core->Create(POcean::ID), nullptr);
    EXPECT_EQ(core->WorldObjects().Count(), objects);
    EXPECT_EQ(core->OceanObject(), ocean);

    // Without one, the next ocean is made and becomes the member.
    ASSERT_EQ(core->Delete(ocean), 1);
    EXPECT_EQ(core->OceanObject(), nullptr);
    auto* made = dynamic_cast<POcean*>(core->Create(POcean::ID));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(core->OceanObject(), made);
    made->GetParam(0)->Set(250.0, Ctx());
    EXPECT_EQ(core->SeaLevel(), 250.0);
}

TEST_F(OceanMember, ALoadedOceanBecomesTheMemberOnlyWhenTheEditorSaysSo)
{
    POcean* ocean = core->OceanObject();
    ocean->GetParam(0)->Set(40.0, Ctx());
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    ASSERT_EQ(core->SaveToLibrary(ocean, out), 1);
    ocean->GetParam(0)->Set(10.0, Ctx());

    std::istringstream in(bytes.str(), std::ios::binary);
    VornInputStream s(in);
    auto* loaded = dynamic_cast<POcean*>(core->LoadFromLibrary(s));
    ASSERT_NE(loaded, nullptr) << core->FileError();
    EXPECT_EQ(core->OceanObject(), ocean);
    EXPECT_EQ(core->SeaLevel(), 10.0);

    // The water editor's order: the old ocean goes, the loaded one takes over.
    ASSERT_EQ(core->Delete(ocean), 1);
    core->SetOcean(loaded);
    EXPECT_EQ(core->OceanObject(), loaded);
    EXPECT_EQ(core->SeaLevel(), 40.0);

    // An ocean outside the world is not taken.
    std::unique_ptr<Plugged> stray(core->Registry().Create(POcean::ID));
    core->SetOcean(static_cast<POcean*>(stray.get()));
    EXPECT_EQ(core->OceanObject(), loaded);
}

TEST_F(OceanMember, CreatedAtmospheresAndBackdropsFillOnlyAnEmptyMember)
{
    auto* first = dynamic_cast<Atmosphere*>(core->Create(Atmosphere::ID));
    ASSERT_NE(first, nullptr);
    Atmosphere* member = core->GetAtmosphere();
    ASSERT_NE(member, nullptr);
    auto* second = dynamic_cast<Atmosphere*>(core->Create(Atmosphere::ID));
    EXPECT_EQ(core->GetAtmosphere(), member);
    core->SetAtmosphere(second);
    EXPECT_EQ(core->GetAtmosphere(), second);
    ASSERT_EQ(core->Delete(second), 1);
    EXPECT_EQ(core->GetAtmosphere(), nullptr);

    ASSERT_EQ(core->GetBackdrop(), nullptr) << "the default world has no backdrop";
    auto* stars = dynamic_cast<Backdrop*>(core->Create(Backdrop::ID));
    EXPECT_EQ(core->GetBackdrop(), stars);
    ASSERT_EQ(core->Delete(stars), 1);
    EXPECT_EQ(core->GetBackdrop(), nullptr);
}
