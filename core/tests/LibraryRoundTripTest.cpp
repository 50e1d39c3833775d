// Every component the editors keep in object libraries: saved, read back
// and saved again it gives the same bytes, and a damaged item changes nothing.
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/Environment.h"
#include "VornCore/HelperObject.h"
#include "VornCore/Light.h"
#include "VornCore/Material.h"
#include "VornCore/POcean.h"
#include "VornCore/Placed.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Primitive.h"
#include "VornCore/Satellite.h"

namespace
{
// Returns just what the object's own Save writes, without the wrapping a library item adds. The
// check is an EXPECT because an ASSERT cannot be used in a function that returns a value; a failed
// save is reported and the bytes written so far still come back.
std::string Record(Plugged& obj)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    EXPECT_EQ(obj.Save(out), 1);
    return bytes.str();
}

class LibraryRoundTrip : public PluggedWorldTest
{
protected:
    FunContext* Ctx() { return core->BaseFunContext(); }

    // The objects go into one item in the order of the vector. The sky test relies on that order
    // when it compares the loaded objects by index.
    std::string Save(const std::vector<Plugged*>& objects)
    {
        std::ostringstream bytes(std::ios::binary);
        VornOutputStream out(bytes);
        EXPECT_EQ(core->SaveToLibrary(objects, out), 1) << core->FileError();
        return bytes.str();
    }
    std::vector<Plugged*> Load(const std::string& bytes)
    {
        std::istringstream in(bytes, std::ios::binary);
        VornInputStream s(in);
        std::vector<Plugged*> loaded;
        // A failed load is turned into an empty vector, even if objects had already been appended,
        // so callers need only look at the size to tell refusal from success.
        if (!core->LoadFromLibrary(loaded, s))
            loaded.clear();
        return loaded;
    }

    // Moves every double parameter off its default, so values are seen to travel.
    void Nudge(ParamObj& obj)
    {
        // The index is part of the new value, so two parameters with the same default end up
        // different and a swap between them would show. A default of 2.0 at index 3 becomes 2.0 *
        // 0.75 + 0.5 + 3 = 5.0.
        for (int i = 0; i < obj.NumParams(); ++i)
            if (Param* p = obj.GetParam(i); p != nullptr && p->Type() == PT_DOUBLE)
                p->Set(p->GetDouble(Ctx()) * 0.75 + 0.5 + i, Ctx());
        obj.Update(-1, Ctx());
    }

    // Creates an object by id with nudged parameters. A wrong id is reported here and comes back
    // as null, which callers that use the result directly do not test again.
    ParamObj* Made(unsigned id)
    {
        auto* obj = dynamic_cast<ParamObj*>(core->Create(id));
        EXPECT_NE(obj, nullptr) << std::hex << id;
        if (obj != nullptr)
            Nudge(*obj);
        return obj;
    }
};

struct Kind
{
    const char* name;
    // Creation is deferred: the object is made inside the loop that checks it, under its own trace
    // name, and not while the list is being built.
    std::function<ParamObj*()> make;
};
} // namespace

TEST_F(LibraryRoundTrip, EveryComponentKindComesBackByteForByte)
{
    // Slot 0 takes the body and slot 1 the light. A body id of 0 leaves slot 0 as creation left
    // it, which is how the sun is made.
    auto satelliteWithParts = [this](unsigned id, unsigned bodyId, unsigned lightId) {
        ParamObj* s = Made(id);
        if (bodyId != 0)
            s->SetSubPlug(0, Made(bodyId));
        s->SetSubPlug(1, Made(lightId));
        return s;
    };
    std::vector<Kind> kinds = {
        {"moon", [&] { return satelliteWithParts(Moon::ID, SpherePrimitive::ID, PointLightID); }},
        {"sun with its light", [&] { return satelliteWithParts(Sun::ID, 0, DistantLightID); }},
        {"ring",
         [&] {
             // The nudged values are replaced by a chosen distance, inner radius and position. The
             // parameter set by hand needs its own Update with the same index, as Set alone is
             // only half of the change.
             auto* ring = dynamic_cast<PRing*>(Made(PRing::ID));
             ring->SetDistance(4.0e7);
             ring->GetParam(PRing::InnerIndex)->Set(2.5e7, Ctx());
             ring->Update(PRing::InnerIndex, Ctx());
             ring->SetPosition(Vec3d(0.2, 0.9, -0.1));
             return ring;
         }},
        {"ocean", [&] { return core->OceanObject(); }},
        {"atmosphere", [&] { return Made(Atmosphere::ID); }},
        {"backdrop", [&] { return Made(Backdrop::ID); }},
        {"cloud layer", [&] { return Made(CloudLayer::ID); }},
        {"point light", [&] { return Made(PointLightID); }},
        {"spot light", [&] { return Made(0x20021); }},
        {"planet material", [&] { return dynamic_cast<ParamObj*>(core->PlanetObject()->GetMaterial()); }},
        {"height texture",
         [&] { return core->PlanetObject()->GetParam(PlanetBody::HeightIndex)->GetFunction(); }},
    };
    // The id is captured by value because the lambda runs in the later loop, when this loop
    // variable no longer exists.
    for (unsigned id : {SpherePrimitive::ID, 0x20008u, 0x20009u, 0x20010u, 0x20011u, 0x2001bu, 0x2001cu, 0x2001du,
                        0x2001eu, 0x2001fu, SquareScatterfall::ID, CircleScatterfall::ID, RiverScatterfall::ID})
        kinds.push_back({"primitive or Scatterfall", [this, id] {
                             ParamObj* obj = Made(id);
                             Matrix m;
                             // The last three numbers form a unit vector, 0 + 0.36 + 0.64 = 1, so
                             // the matrix starts as a plain rotation. The offsets are then written
                             // into row 3.
                             m.SetAxisAngle(0.4, 0.0, 0.6, 0.8);
                             m.m[3][0] = 6.0e6;
                             m.m[3][1] = 250.0;
                             // Casting to a reference makes an id that is not a Placed object
                             // throw std::bad_cast, which the test framework reports, where a
                             // pointer cast would give null.
                             dynamic_cast<Placed&>(*obj).SetPlacement(m);
                             return obj;
                         }});

    for (const Kind& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        ParamObj* original = kind.make();
        ASSERT_NE(original, nullptr);
        // The item is taken before anything is loaded, so it describes the original alone and
        // serves as the reference for the second save.
        const std::string item = Save({original});
        const std::vector<Plugged*> loaded = Load(item);
        ASSERT_EQ(loaded.size(), 1u) << core->FileError();
        auto* copy = dynamic_cast<ParamObj*>(loaded[0]);
        ASSERT_NE(copy, nullptr);
        // This matters for the ocean, the planet material and the height texture, which already
        // belong to the world: loading must make a new object and not hand back the existing one.
        EXPECT_NE(copy, original);
        EXPECT_EQ(copy->ObjectID(), original->ObjectID());
        EXPECT_TRUE(core->IsWorldObject(copy));
        EXPECT_EQ(Record(*copy), Record(*original)) << "parameters and placement";
        // The record above compares the object's own values. This compares the whole item,
        // including the parts a satellite brings with it.
        EXPECT_EQ(Save({copy}), item);
        // A satellite's parts come along as new world objects of their own.
        for (int i = 0; copy->ObjectType() == OT_SATELLITE && i < copy->NumSubPlugs(); ++i)
            if (original->GetSubPlug(i) != nullptr)
            {
                ASSERT_NE(copy->GetSubPlug(i), nullptr);
                EXPECT_NE(copy->GetSubPlug(i), original->GetSubPlug(i));
                EXPECT_TRUE(core->IsWorldObject(copy->GetSubPlug(i)));
            }
    }
}

TEST_F(LibraryRoundTrip, ASkyComesBackAsAListAndLeavesTheAtmosphereMemberToTheEditor)
{
    Atmosphere* present = core->GetAtmosphere();
    auto* atmosphere = dynamic_cast<Atmosphere*>(Made(Atmosphere::ID));
    auto* low = dynamic_cast<CloudLayer*>(Made(CloudLayer::ID));
    auto* high = dynamic_cast<CloudLayer*>(Made(CloudLayer::ID));
    // Both layers were nudged to the same values, so this one difference is what lets the checks
    // below notice if the two came back in the wrong order.
    high->GetParam(0)->Set(9000.0, Ctx());
    // Makes the earlier atmosphere the member again whatever creating another one did to it, so
    // that the later comparison measures the load alone.
    core->SetAtmosphere(present);
    // Counted after both layers were made, so the two extra ones expected below can only be the
    // loaded pair.
    const int layers = core->CloudLayers().Count();

    const std::string item = Save({atmosphere, low, high});
    const std::vector<Plugged*> loaded = Load(item);
    ASSERT_EQ(loaded.size(), 3u) << core->FileError();
    EXPECT_EQ(loaded[0]->ObjectType(), OT_ATMOSPHERE);
    EXPECT_EQ(Record(*loaded[1]), Record(*low));
    EXPECT_EQ(Record(*loaded[2]), Record(*high));
    EXPECT_EQ(core->CloudLayers().Count(), layers + 2);
    EXPECT_TRUE(core->CloudLayers().Contains(static_cast<CloudLayer*>(loaded[2])));
    EXPECT_EQ(core->GetAtmosphere(), present);
    EXPECT_EQ(Save(loaded), item);

    // Also when the world had none: the editor makes the loaded one its member.
    core->SetAtmosphere(nullptr);
    ASSERT_EQ(Load(item).size(), 3u);
    EXPECT_EQ(core->GetAtmosphere(), nullptr);
}

TEST_F(LibraryRoundTrip, ADamagedItemIsRefusedWithAReasonAndTheWorldStaysAsItWas)
{
    auto* moon = Made(Moon::ID);
    moon->SetSubPlug(1, Made(PointLightID));
    auto* ring = Made(PRing::ID);
    // The ocean is cast so that the three list entries have one type, which the braced list needs
    // for its element type to be deduced.
    for (ParamObj* obj : {moon, ring, static_cast<ParamObj*>(core->OceanObject())})
    {
        const std::string item = Save({obj});
        const std::string world = core->SaveSnapshot();
        std::vector<std::string> damaged;
        // Cuts the item at about nine evenly spaced lengths, starting with nothing at all. With
        // 100 bytes the step is 100 / 9 + 1 = 12, giving lengths 0, 12 and so on up to 96. The
        // length stays below the full size, so a whole item is never among them.
        for (std::size_t n = 0; n < item.size(); n += item.size() / 9 + 1)
            damaged.push_back(item.substr(0, n));
        std::string badEnd = item;
        // XOR with a value other than zero always changes the byte, whatever it held.
        badEnd[badEnd.size() - 1] ^= 0x5A;
        damaged.push_back(badEnd);
        for (const std::string& bytes : damaged)
        {
            EXPECT_TRUE(Load(bytes).empty()) << bytes.size();
            EXPECT_FALSE(core->FileError().empty());
        }
        // Compared once after the whole batch, so a trace left by any of the refused loads would
        // show here.
        EXPECT_EQ(core->SaveSnapshot(), world);
    }
}
