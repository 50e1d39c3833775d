// Planet bodies: layout, round trips, snapshots, damaged input and the flags
// and observers around replacing the world.
#include <cmath>
#include <limits>
#include <sstream>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/Camera.h"
#include "VornCore/CurveHolder.h"
#include "VornCore/Environment.h"
#include "VornCore/HelperObject.h"
#include "VornCore/Primitive.h"
#include "VornCore/Light.h"
#include "VornCore/Material.h"
#include "VornCore/POcean.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Satellite.h"
#include "VornCore/SkyObject.h"
#include "VornCore/WorldObserver.h"
#include "files/BodyFormat.h"
#include "files/ObjectRecord.h"

namespace
{
// Any word that is not part of a body would do here. The round trip test writes it straight after
// the body and reads it back, to show that the reader stops exactly at the body's end.
constexpr unsigned AppDataMagic = 0x8a8b8c8d;

// Returns the bytes SaveTheFile writes for the current world. ASSERT_EQ may only be used where the
// function returns void, so it sits in the lambda. A failed save therefore leaves the lambda
// alone, and Save still returns whatever was written up to then.
std::string Save(Core& core)
{
    return BytesOf([&](VornOutputStream& out) { ASSERT_EQ(core.SaveTheFile(out), 1) << core.FileError(); });
}

// Returns the core's own result, 1 for a loaded body and 0 for a refused one, so a test can expect
// either. After a 0 the reason is in core.FileError().
int Load(Core& core, const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    VornInputStream s(in);
    return core.LoadTheFile(s);
}

// A string in a record is a fixed tag word, the length in bytes and then the text without a
// terminator. An empty string thus still takes two words, as the layout tests expect for the two
// strings after a name.
void PutString(std::string& s, const std::string& text)
{
    PutU32(s, 9321);
    PutU32(s, static_cast<unsigned>(text.size()));
    s += text;
}

// Doubles go through the stream's own writer, so the layout tests pin where a double stands and
// what its value is, while its byte encoding is whatever WriteDouble produces.
void PutDouble(std::string& s, double v)
{
    s += BytesOf([v](VornOutputStream& out) { out.WriteDouble(v); });
}

// A body assembled by hand from object records, links and members.
struct BodyParts
{
    unsigned magic = BodyFormat::PlanetMagic;
    unsigned version = BodyFormat::Version;
    // Pairs of object kind and finished record. The position in this vector is the number by which
    // links and members refer to an object, so the order of AddObject calls matters.
    std::vector<std::pair<unsigned, std::string>> objects;
    // Each link is four words: its kind, the object that has the slot, the slot, and the object
    // put into it. For example {2, 0, 0, 1} puts object 1 into sub-plug slot 0 of object 0.
    std::vector<std::array<unsigned, 4>> links;
    // Pairs of a role in the world, such as sky or current camera, and the index of the object
    // that fills it.
    std::vector<std::pair<unsigned, unsigned>> members;
    // From version 2: no named state, no object with morph states.
    std::string sceneStates = std::string(8, '\0');
    unsigned endTag = BodyFormat::EndTag;

    // Takes a copy of obj's state as a record, so obj can be changed or destroyed afterwards. The
    // flags open the record: FlagFree marks an object that stands by itself, and 0 one that must
    // be owned through another object's slot.
    void AddObject(Plugged& obj, unsigned flags = BodyFormat::FlagFree)
    {
        std::string record;
        ASSERT_TRUE(ObjectRecord::Write(obj, flags, record));
        objects.emplace_back(obj.ObjectID(), record);
    }

    // Writes the parts in file order. The counts and record lengths are taken from the vectors, so
    // they are right even for damaged parts. Tests that need a false count write their words
    // directly instead.
    std::string Bytes() const
    {
        std::string s;
        PutU32(s, magic);
        PutU32(s, version);
        PutU32(s, static_cast<unsigned>(objects.size()));
        for (const auto& [id, record] : objects)
        {
            PutU32(s, id);
            PutU32(s, static_cast<unsigned>(record.size()));
            s += record;
        }
        PutU32(s, static_cast<unsigned>(links.size()));
        for (const auto& l : links)
            for (unsigned v : l)
                PutU32(s, v);
        PutU32(s, static_cast<unsigned>(members.size()));
        for (const auto& [role, index] : members)
        {
            PutU32(s, role);
            PutU32(s, index);
        }
        // Library bodies and planet bodies of version 1 go straight from the members to the end
        // tag. Writing the states there as well would put eight unexpected bytes in front of the
        // tag.
        if (magic == BodyFormat::PlanetMagic && version >= 2)
            s += sceneStates;
        PutU32(s, endTag);
        return s;
    }
};

class Observer : public WorldObserver
{
public:
    // Notes how many objects the world holds at the moment of the call, so the log shows whether
    // the notice came while the old objects were still listed.
    void WorldReplacing() override { log.push_back("replacing " + std::to_string(globalCore->WorldObjects().Count())); }
    void WorldReplaced() override { log.push_back("replaced " + std::to_string(globalCore->WorldObjects().Count())); }
    std::vector<std::string> log;
};

// The default world of a core without plug-ins: a smooth planet.
class PlanetFile : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ASSERT_EQ(core->Initialize(nullptr), 1);
    }
};

// With the program's plug-ins: terrain from a fractal node over an owned basis.
using PlanetFileWithPlugins = PluggedWorldTest;
} // namespace

// The expected bytes are spelled out as plain numbers and not through BodyFormat's constants. A
// changed constant or a reordered field therefore fails here, where a round trip would still
// succeed because writer and reader change together.
TEST_F(PlanetFile, LayoutOfABodyIsPinned)
{
    // The default world has to go first, so that the sky is the only object and gets index 0, the
    // number used in the member entry below.
    core->CleanUp();
    auto* sky = core->Create(SkyObject::ID);
    sky->SetName("Sky");
    std::string expected;
    PutU32(expected, 0x59444F42);   // magic
    PutU32(expected, 2);            // version
    PutU32(expected, 1);            // objects
    PutU32(expected, SkyObject::ID);
    // The record is built apart from the body because its length stands in front of it and is
    // known only once the record is complete.
    std::string record;
    PutU32(record, 1);              // flags: free
    PutString(record, "Sky");
    PutString(record, "");
    PutString(record, "");
    PutU32(record, 0);              // sections
    PutU32(record, 0);              // curve holders
    PutU32(record, 0);              // gradients
    PutU32(record, 1);              // parameter version
    PutU32(record, 0);              // parameter slots
    PutU32(expected, static_cast<unsigned>(record.size()));
    expected += record;
    PutU32(expected, 0);            // links
    PutU32(expected, 1);            // members
    PutU32(expected, 4);            // the sky
    PutU32(expected, 0);
    PutU32(expected, 0);            // scene states
    PutU32(expected, 0);            // objects with morph states
    PutU32(expected, 0x444E4542);   // end tag
    EXPECT_EQ(Hex(Save(*core)), Hex(expected));
}

// Covers what the bare sky lacks: optional sections, a filled parameter slot and a link between
// two objects. The light is created first and so becomes object 0, and the function becomes object
// 1.
TEST_F(PlanetFile, LayoutOfSectionsParametersAndLinksIsPinned)
{
    core->CleanUp();
    auto* light = dynamic_cast<ParamObj*>(core->Create(AmbientLightID));
    auto* position = dynamic_cast<Function*>(core->Create(0x5000e));
    ASSERT_NE(light, nullptr);
    ASSERT_NE(position, nullptr);
    light->SetName("Fill");
    light->GetParam(0)->Set(Color(0.5, 0.25, 1.0), Ctx());
    position->SetName("Pos");
    // The negative coordinate shows that signed values survive being stored as unsigned words: -2
    // is written as 0xFFFFFFFE.
    position->SetEditorPosition(7, -2);
    ASSERT_TRUE(light->GetParam(0)->SetFunction(position));

    std::string lightRecord;
    PutU32(lightRecord, 1);
    PutString(lightRecord, "Fill");
    PutString(lightRecord, "");
    PutString(lightRecord, "");
    // The sections word is a set of bits, here 8 + 1, and the data of the sections follow at once:
    // sixteen doubles for the placement, then one word for the switch. The light was never moved,
    // so its matrix is the identity.
    PutU32(lightRecord, 9);   // placement, light switches
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            PutDouble(lightRecord, r == c ? 1.0 : 0.0);
    PutU32(lightRecord, 1);   // casts shadows
    PutU32(lightRecord, 0);
    PutU32(lightRecord, 0);
    PutU32(lightRecord, 1);   // parameter version, one slot: a colour
    PutU32(lightRecord, 1);
    PutU32(lightRecord, 14);
    PutU32(lightRecord, 6);
    for (double v : {0.5, 0.25, 1.0})
        PutDouble(lightRecord, v);

    std::string positionRecord;
    PutU32(positionRecord, 1);
    PutString(positionRecord, "Pos");
    PutString(positionRecord, "");
    PutString(positionRecord, "");
    // This section holds the six words written next. The third and fourth are the editor position
    // set above, 7 and -2.
    PutU32(positionRecord, 4);   // graph members
    for (unsigned v : {1u, 3u, 7u, static_cast<unsigned>(-2), 0u, 0u})
        PutU32(positionRecord, v);
    PutU32(positionRecord, 0);
    PutU32(positionRecord, 0);
    PutU32(positionRecord, 1);
    PutU32(positionRecord, 0);

    std::string expected;
    for (unsigned v : {0x59444F42u, 2u, 2u, static_cast<unsigned>(AmbientLightID)})
        PutU32(expected, v);
    PutU32(expected, static_cast<unsigned>(lightRecord.size()));
    expected += lightRecord;
    PutU32(expected, 0x5000e);
    PutU32(expected, static_cast<unsigned>(positionRecord.size()));
    expected += positionRecord;
    // One link, no members, no scene states, end.
    for (unsigned v : {1u, 1u, 0u, 0u, 1u, 0u, 0u, 0u, 0x444E4542u})
        PutU32(expected, v);
    // The saved bytes are taken before the load replaces the world. The hand-made body is then
    // loaded and saved again, which pins the reader to the same layout as the writer. The light
    // and position pointers belong to the old world and must not be used after the load.
    const std::string saved = Save(*core);
    EXPECT_EQ(Hex(saved), Hex(expected));
    ASSERT_EQ(Load(*core, expected), 1) << core->FileError();
    EXPECT_EQ(Save(*core), expected);
}

TEST_F(PlanetFile, RoundTripGivesTheSameBytesAndStopsAtTheBodyEnd)
{
    std::string file = Save(*core);
    // Measured before the extra word is appended, so it marks where the reader has to stop.
    const std::size_t bodySize = file.size();
    PutU32(file, AppDataMagic);
    // Kept only to compare addresses. The camera it points to goes away with the old world, so it
    // must not be dereferenced after the load.
    Camera* oldCamera = core->GetCurrentCamera();
    // Raised on purpose, so that the later check shows the load itself clearing the flag and not a
    // flag that was never set.
    core->SetModified(true);

    std::istringstream in(file, std::ios::binary);
    VornInputStream s(in);
    ASSERT_EQ(core->LoadTheFile(s), 1) << core->FileError();
    EXPECT_EQ(s.tellg(), bodySize);
    EXPECT_EQ(s.Read32(), AppDataMagic);
    EXPECT_EQ(Save(*core), file.substr(0, bodySize));
    EXPECT_FALSE(core->IsModified());
    EXPECT_TRUE(core->IsWorldReady());
    EXPECT_EQ(core->IsLoading(), 0);
    EXPECT_TRUE(core->FileError().empty());
    EXPECT_NE(core->GetCurrentCamera(), nullptr);
    EXPECT_NE(core->GetCurrentCamera(), oldCamera);
    EXPECT_EQ(core->BaseFunContext()->camera, core->GetCurrentCamera());
}

TEST_F(PlanetFile, LoadedWorldHasEveryListMemberAndLink)
{
    Camera* camera = core->GetCurrentCamera();
    camera->SetPosition(Vec3d(6.1e6, 12.5, -3.0), Ctx());
    camera->SetFieldOfView(0.8, Ctx());
    core->PlanetObject()->GetParam(PlanetBody::RadiusIndex)->Set(5.5e6, Ctx());
    const int objects = core->WorldObjects().Count();
    // Copied by value, because the camera it is read from does not outlive the load below.
    const Quaternion rotation = camera->GetRotation();
    ASSERT_EQ(core->LoadSnapshot(core->SaveSnapshot()), 1) << core->FileError();

    EXPECT_EQ(core->WorldObjects().Count(), objects);
    EXPECT_EQ(core->Cameras().Count(), 1);
    EXPECT_EQ(core->Lights().Count(), 2);
    ASSERT_NE(core->PlanetObject(), nullptr);
    ASSERT_NE(core->OceanObject(), nullptr);
    ASSERT_NE(core->Sky(), nullptr);
    EXPECT_DOUBLE_EQ(core->PlanetRadius(), 5.5e6);
    EXPECT_NE(dynamic_cast<Material*>(core->PlanetObject()->GetMaterial()), nullptr);
    Camera* loaded = core->GetCurrentCamera();
    EXPECT_EQ(loaded->Position().x, 6.1e6);
    EXPECT_EQ(loaded->Position().y, 12.5);
    EXPECT_DOUBLE_EQ(loaded->GetFieldOfView(Ctx()), 0.8);
    EXPECT_EQ(loaded->GetRotation().w, rotation.w);
    EXPECT_EQ(loaded->GetRotation().x, rotation.x);
    // The sun's light-source slot refers to the loaded distant light.
    Plugged* sun = nullptr;
    for (Plugged* obj : core->WorldObjects())
        if (obj->ObjectID() == Sun::ID)
            sun = obj;
    ASSERT_NE(sun, nullptr);
    // The sun shares its light and does not own it, so the light must be listed in the world in
    // its own right. The terrain test covers the opposite case, an owned object that is not
    // listed.
    Plugged* light = dynamic_cast<ParamObj*>(sun)->GetSubPlug(Sun::LightSlot);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->ObjectID(), 0x20004u);
    EXPECT_TRUE(core->IsWorldObject(light));
}

// An owned basis is not in the world's object list, so it reaches the file only by way of the node
// that owns it. The test checks that it comes back in the same slot, still owned and still
// unlisted, and that the terrain height at a probe point is exactly the same.
TEST_F(PlanetFileWithPlugins, TerrainNodesTheirBasisAndLinksSurvive)
{
    Param* height = core->PlanetObject()->GetParam(PlanetBody::HeightIndex);
    ASSERT_TRUE(height->HasFunction());
    const Vec3d probe(0.3, 0.9, -0.2);
    const double before = core->PlanetHeight(probe * 6e6, 1.0);
    const std::string bytes = Save(*core);
    ASSERT_EQ(Load(*core, bytes), 1) << core->FileError();
    EXPECT_EQ(Save(*core), bytes);

    // Fetched again from the new planet. The height parameter taken at the top belonged to the
    // planet that the load replaced.
    Function* terrain = core->PlanetObject()->GetParam(PlanetBody::HeightIndex)->GetFunction();
    ASSERT_NE(terrain, nullptr);
    EXPECT_TRUE(core->IsWorldObject(terrain));
    ASSERT_NE(terrain->GetSubPlug(0), nullptr);
    EXPECT_TRUE(terrain->SubPlugOwned(0));
    EXPECT_FALSE(core->IsWorldObject(terrain->GetSubPlug(0)));
    EXPECT_EQ(core->PlanetHeight(probe * 6e6, 1.0), before);
}

TEST_F(PlanetFile, SnapshotsAreBinarySafeAndRestoreTheWorld)
{
    const std::string snapshot = core->SaveSnapshot();
    ASSERT_FALSE(snapshot.empty());
    // A snapshot contains zero bytes, so it has to be carried together with its length. Passing it
    // on as a C string would cut it at the first of them.
    EXPECT_NE(snapshot.find('\0'), std::string::npos);
    core->GetCurrentCamera()->SetPosition(Vec3d(1.0, 2.0, 3.0), Ctx());
    core->PlanetObject()->GetParam(PlanetBody::RadiusIndex)->Set(4.0e6, Ctx());
    // Makes sure that the edits show up in a snapshot at all. Otherwise the final comparison would
    // hold even if loading restored nothing.
    ASSERT_NE(core->SaveSnapshot(), snapshot);
    // Loading from a snapshot keeps an outer loading bracket raised.
    core->SetLoading(1);
    ASSERT_EQ(core->LoadSnapshot(snapshot), 1) << core->FileError();
    EXPECT_EQ(core->IsLoading(), 1);
    EXPECT_EQ(core->SaveSnapshot(), snapshot);
}

TEST_F(PlanetFile, CleanUpEmptiesTheWorldAndTellsObservers)
{
    Observer observer;
    core->AddWorldObserver(&observer);
    // Counted before the clean-up, since the first notice has to report the full world and the
    // second an empty one.
    const int objects = core->WorldObjects().Count();
    core->SetModified(true);
    core->CleanUp();
    EXPECT_EQ(core->WorldObjects().Count(), 0);
    EXPECT_EQ(core->GetCurrentCamera(), nullptr);
    EXPECT_EQ(core->PlanetObject(), nullptr);
    EXPECT_EQ(core->Lights().Count(), 0);
    EXPECT_EQ(core->SceneObjects().Count(), 0);
    EXPECT_FALSE(core->IsModified());
    EXPECT_FALSE(core->IsWorldReady());
    EXPECT_EQ(observer.log, (std::vector<std::string>{"replacing " + std::to_string(objects), "replaced 0"}));
    // The observer is a local, so it is taken off the core before it goes out of scope. The second
    // CleanUp then shows that a removed observer hears nothing more: the log stays at two entries.
    core->RemoveWorldObserver(&observer);
    core->CleanUp();
    EXPECT_EQ(observer.log.size(), 2u);
}

TEST_F(PlanetFile, ReplacingTellsViewersAndObserversBeforeObjectsGo)
{
    const std::string bytes = Save(*core);
    std::vector<std::string> log;
    LoggingViewer viewer(log, "camera");
    core->GetCurrentCamera()->RegisterCallback(&viewer);
    Observer observer;
    core->AddWorldObserver(&observer);
    ASSERT_EQ(Load(*core, bytes), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"camera:destroying"}));
    ASSERT_EQ(observer.log.size(), 2u);
    // rfind with a start position of 0 can match only at the very beginning, so this tests that
    // the entry starts with "replacing", whatever count follows.
    EXPECT_EQ(observer.log[0].rfind("replacing", 0), 0u);
    core->RemoveWorldObserver(&observer);
}

// Tries each proper prefix, from the empty input to the body lacking its last byte. The world is
// compared once after the loop, which is enough because damage done by any one of the loads would
// still show there.
TEST_F(PlanetFile, BodyCutShortAtEveryByteIsRefusedAndChangesNothing)
{
    const std::string bytes = Save(*core);
    Camera* camera = core->GetCurrentCamera();
    core->SetModified(true);
    for (std::size_t n = 0; n < bytes.size(); ++n)
    {
        ASSERT_EQ(Load(*core, bytes.substr(0, n)), 0) << "cut at " << n;
        ASSERT_FALSE(core->FileError().empty());
    }
    // The same address, not merely an equal camera: a refused load must leave the existing objects
    // in place and not rebuild them.
    EXPECT_EQ(core->GetCurrentCamera(), camera);
    EXPECT_TRUE(core->IsModified());
    EXPECT_EQ(core->IsLoading(), 0);
    EXPECT_EQ(Save(*core), bytes);
}

TEST_F(PlanetFile, DamagedBodiesAreRefusedWithAReason)
{
    // These locals are never part of the world. They only serve as sources for records, and the
    // infinite values show that writing such a record succeeds and that it is the load which
    // refuses it.
    SkyObject sky;
    Camera camera;
    PlanetBody infinite;
    infinite.GetParam(PlanetBody::RadiusIndex)->Set(std::numeric_limits<double>::infinity(), nullptr);
    Sun sun;
    sun.GetParam(Sun::DirectionIndex)->Set(Vec3d(0.0, -std::numeric_limits<double>::infinity(), 1.0), nullptr);
    const std::string before = Save(*core);

    struct Case
    {
        const char* name;
        // Changes one thing in a body that is otherwise in order. It is a std::function and not a
        // plain function pointer because several of the cases capture the locals above.
        std::function<void(BodyParts&)> damage;
        const char* reason;
    };
    // Each case starts from the sky as object 0 and a camera as object 1. Link {2, 0, 0, 9} thus
    // points past the end, {1, 0, 0, 1} tries to drive a sky parameter with a camera, and
    // RoleCamera with index 0 names the sky. Writing to second[0] changes the first byte of the
    // record's flags word.
    const Case cases[] = {
        {"wrong magic", [](BodyParts& b) { b.magic = BodyFormat::LibraryMagic; }, "not a planet body"},
        {"newer version", [](BodyParts& b) { b.version = 3; }, "version 3"},
        {"no end tag", [](BodyParts& b) { b.endTag = 0; }, "end tag"},
        {"unknown kind", [](BodyParts& b) { b.objects[0].first = 0x7E57FFFF; }, "no loaded plug-in"},
        {"link past the objects", [](BodyParts& b) { b.links.push_back({2, 0, 0, 9}); }, "not there"},
        {"unknown link", [](BodyParts& b) { b.links.push_back({7, 0, 0, 0}); }, "unknown kind"},
        {"bad parameter link", [](BodyParts& b) { b.links.push_back({1, 0, 0, 1}); }, "cannot be joined"},
        {"member of another kind", [](BodyParts& b) { b.members.push_back({BodyFormat::RoleCamera, 0}); },
         "another kind"},
        {"member twice", [](BodyParts& b) { b.members = {{4, 0}, {4, 0}}; }, "twice"},
        {"unknown flags", [](BodyParts& b) { b.objects[0].second[0] = 0x7F; }, "unknown flags"},
        {"record cut", [](BodyParts& b) { b.objects[0].second.pop_back(); }, "Sky"},
        {"record too long", [](BodyParts& b) { b.objects[0].second += "xxxx"; }, "to its end"},
        {"infinite radius", [&](BodyParts& b) { b.AddObject(infinite); }, "radius"},
        {"infinite direction", [&](BodyParts& b) { b.AddObject(sun); }, "\"Direction\""},
        {"owned object without owner", [&](BodyParts& b) { b.AddObject(camera, 0); }, "no owner"},
        {"sharing slot given an owned object", [&](BodyParts& b) {
             // Sky and camera already hold 0 and 1, so the sun becomes object 2 and this second
             // camera object 3. The camera's record says it is owned, while slot 1 of the sun only
             // shares what it holds, so the two contradict each other.
             Sun plainSun;
             b.AddObject(plainSun);
             b.AddObject(camera, 0);
             b.links.push_back({2, 2, 1, 3});
         }, "disagrees"},
    };
    for (const Case& c : cases)
    {
        BodyParts parts;
        parts.AddObject(sky);
        parts.AddObject(camera);
        parts.members = {{BodyFormat::RoleSky, 0}, {BodyFormat::RoleCamera, 1}};
        c.damage(parts);
        EXPECT_EQ(Load(*core, parts.Bytes()), 0) << c.name;
        EXPECT_NE(core->FileError().find(c.reason), std::string::npos) << c.name << ": " << core->FileError();
        // Checked after each case, so that a partly applied body is reported under the name of the
        // case that caused it.
        EXPECT_EQ(Save(*core), before) << c.name;
    }
    // The undamaged parts load.
    BodyParts good;
    // The same sky, camera and members as in the cases, this time left alone. If they did not
    // load, the refusals above would prove little about the damage.
    good.AddObject(sky);
    good.AddObject(camera);
    good.members = {{BodyFormat::RoleSky, 0}, {BodyFormat::RoleCamera, 1}};
    EXPECT_EQ(Load(*core, good.Bytes()), 1) << core->FileError();
    EXPECT_EQ(core->WorldObjects().Count(), 2);
}

TEST_F(PlanetFile, HugeCountsAndLengthsAreRefusedBeforeAllocating)
{
    const std::string before = Save(*core);
    struct Case
    {
        std::vector<unsigned> words;
        const char* reason;
    };
    // The words are magic, version, object count, link count and member count, as far as each case
    // goes. 60000 objects pass the cap but cannot fit in the eight bytes that follow. Likewise
    // 1000 links of four words need 16000 bytes where four are left. In the third case it is the
    // length of a single record that runs past the data.
    const Case cases[] = {
        {{BodyFormat::PlanetMagic, 1, 0xFFFFFFFF}, "beyond"},
        {{BodyFormat::PlanetMagic, 1, 60000, 0, 0}, "does not fit"},
        {{BodyFormat::PlanetMagic, 1, 1, SkyObject::ID, 0x7FFFFFFF}, "runs past"},
        {{BodyFormat::PlanetMagic, 1, 0, 0xFFFFFFFF}, "beyond"},
        {{BodyFormat::PlanetMagic, 1, 0, 1000, 0}, "does not fit"},
        {{BodyFormat::PlanetMagic, 1, 0, 0, 1000}, "beyond"},
    };
    for (const Case& c : cases)
    {
        std::string bytes;
        for (unsigned w : c.words)
            PutU32(bytes, w);
        EXPECT_EQ(Load(*core, bytes), 0);
        EXPECT_NE(core->FileError().find(c.reason), std::string::npos) << core->FileError();
    }
    EXPECT_EQ(Save(*core), before);
}

TEST_F(PlanetFile, AStreamThatCannotTellItsSizeStillRefusesHugeCounts)
{
    // As a compressed stream: a derived stream answers no size, so counts
    // meet only their caps and the data running out.
    class UnsizedStream : public VornInputStream
    {
    public:
        using VornInputStream::VornInputStream;
    };
    const std::string before = Save(*core);
    std::string bytes;
    // The link count is exactly the cap, so the cap lets it pass. With no size to compare against,
    // the reader finds out only when it looks for the first link and the data ends.
    for (unsigned w : {BodyFormat::PlanetMagic, 1u, 0u, BodyFormat::MaxLinks})
        PutU32(bytes, w);
    std::istringstream in(bytes, std::ios::binary);
    UnsizedStream s(in);
    // The test means something only if the size is unknown. Otherwise the count would be refused
    // by the comparison with the bytes left, as in the test above.
    ASSERT_FALSE(s.BytesLeft().has_value());
    EXPECT_EQ(core->LoadTheFile(s), 0);
    EXPECT_NE(core->FileError().find("ends early"), std::string::npos) << core->FileError();
    EXPECT_EQ(Save(*core), before);
}

TEST_F(PlanetFile, OwnershipCyclesAndSecondOwnersAreRefused)
{
    // Slot nodes own what slot 0 holds: two nodes owning each other, and a
    // basis owned twice.
    core->Registry().Register(std::make_unique<LocalPlug<SlotNode>>());
    SlotNode a, b;
    ValueNode owned;
    const std::string before = Save(*core);
    // Object 0 owns object 1 and object 1 owns object 0. Each has exactly one owner and is marked
    // as owned, so a check of owners one object at a time finds nothing wrong. Only following the
    // chain shows the circle.
    BodyParts cycle;
    cycle.AddObject(a, 0);
    cycle.AddObject(b, 0);
    cycle.links = {{2, 0, 0, 1}, {2, 1, 0, 0}};
    EXPECT_EQ(Load(*core, cycle.Bytes()), 0);
    EXPECT_NE(core->FileError().find("circle"), std::string::npos) << core->FileError();

    BodyParts twice;
    twice.AddObject(a);
    twice.AddObject(b);
    // A copy of the first record becomes object 2. Clearing its first byte turns it from free into
    // owned, and the two links then place it in slot 0 of both object 0 and object 1.
    twice.objects.emplace_back(SlotNode::ID, twice.objects[0].second);
    twice.objects.back().second[0] = 0;   // not free
    twice.links = {{2, 0, 0, 2}, {2, 1, 0, 2}};
    EXPECT_EQ(Load(*core, twice.Bytes()), 0);
    EXPECT_NE(core->FileError().find("two owners"), std::string::npos) << core->FileError();
    EXPECT_EQ(Save(*core), before);
}

// An object in another's creating slot is the owner's to delete: it can be
// neither a saved object handed to the reader of an item nor a world object.
TEST_F(PlanetFile, AnOwnedObjectIsRefusedAsASavedOrWorldObject)
{
    using namespace BodyFormat;
    core->Registry().Register(std::make_unique<LocalPlug<SlotNode>>());
    SlotNode node;
    // Object `owner` holds object 1 - owner in its owning slot 0.
    const auto body = [&node](unsigned magic, unsigned firstFlags, unsigned secondFlags, unsigned owner) {
        BodyParts b;
        b.magic = magic;
        b.AddObject(node, firstFlags);
        b.AddObject(node, secondFlags);
        b.links = {{LinkSubPlug, owner, 0, 1 - owner}};
        return b.Bytes();
    };
    // On success, loaded receives the objects flagged as roots, and created receives those too
    // along with the objects they own. The caller has to delete what was created.
    const auto loadItem = [this](const std::string& bytes, std::vector<Plugged*>& loaded, std::vector<Plugged*>& created) {
        std::istringstream in(bytes, std::ios::binary);
        VornInputStream s(in);
        return core->LoadFromLibrary(loaded, s, &created);
    };
    const std::string before = Save(*core);
    {
        std::vector<Plugged*> loaded, created;
        // The accepted form, as a yardstick for the refusals below: object 0 is free and saved,
        // object 1 is merely owned. One object is handed out although two were made.
        ASSERT_EQ(loadItem(body(LibraryMagic, FlagFree | FlagRoot, 0, 0), loaded, created), 1) << core->FileError();
        ASSERT_EQ(loaded.size(), 1u);
        ASSERT_EQ(created.size(), 2u);
        EXPECT_EQ(dynamic_cast<ParamObj*>(loaded[0])->GetSubPlug(0), created[1]);
        // Goes backwards because created[1] sits in the owning slot of created[0]. Deleting the
        // owner first would take the owned node with it and leave a dead pointer for the second
        // call.
        for (auto it = created.rbegin(); it != created.rend(); ++it)
            EXPECT_EQ(core->Delete(*it), 1);
        ASSERT_EQ(Save(*core), before);
    }

    struct Case
    {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const Case items[] = {
        {"owned saved object after its owner", body(LibraryMagic, FlagFree | FlagRoot, FlagRoot, 0),
         "Object 1 is saved on its own but owned by another"},
        {"owned saved object before its owner", body(LibraryMagic, FlagRoot, FlagFree | FlagRoot, 1),
         "Object 0 is saved on its own but owned by another"},
        {"owned object the only saved one", body(LibraryMagic, FlagFree, FlagRoot, 0),
         "Object 1 is saved on its own but owned by another"},
    };
    for (const Case& c : items)
    {
        std::vector<Plugged*> loaded, created;
        EXPECT_EQ(loadItem(c.bytes, loaded, created), 0) << c.name;
        EXPECT_EQ(core->FileError(), c.reason) << c.name;
        // A refused item must hand out nothing, since the caller would take pointers in either
        // vector for live objects.
        EXPECT_TRUE(loaded.empty()) << c.name;
        EXPECT_TRUE(created.empty()) << c.name;
        EXPECT_EQ(Save(*core), before) << c.name;
    }

    // In the first case object 1 is flagged free, which would list it in the world, while a link
    // also makes it owned. In the second it is flagged as a root, which an owned object may not be
    // in a planet body either.
    const Case planets[] = {
        {"owned object also in the world", body(PlanetMagic, FlagFree, FlagFree, 0), "disagrees with who owns object 1"},
        {"owned object flagged as saved", body(PlanetMagic, FlagFree, FlagRoot, 0),
         "Object 1 is saved on its own but owned by another"},
    };
    for (const Case& c : planets)
    {
        EXPECT_EQ(Load(*core, c.bytes), 0) << c.name;
        EXPECT_NE(core->FileError().find(c.reason), std::string::npos) << c.name << ": " << core->FileError();
        EXPECT_EQ(Save(*core), before) << c.name;
    }
}

TEST_F(PlanetFile, ChainsOfOwnersLoadUpToTheDepthCapAndAreRefusedBeyond)
{
    // Each node owns the next through slot 0.
    core->Registry().Register(std::make_unique<LocalPlug<SlotNode>>());
    SlotNode node;
    // Only node 0 is free. The rest share one record with the free flag cleared, and link i - 1 to
    // i nests them: a length of 3 gives 0 owning 1 and 1 owning 2.
    const auto chainOf = [&node](unsigned length) {
        BodyParts chain;
        chain.AddObject(node);
        std::string owned = chain.objects[0].second;
        owned[0] = 0;   // not free
        for (unsigned i = 1; i < length; ++i)
        {
            chain.objects.emplace_back(SlotNode::ID, owned);
            chain.links.push_back({BodyFormat::LinkSubPlug, i - 1, 0, i});
        }
        return chain.Bytes();
    };
    // The cap counts the steps below the free node and not the nodes, so a chain may have one node
    // more than MaxOwnedDepth.
    ASSERT_EQ(Load(*core, chainOf(BodyFormat::MaxOwnedDepth + 1)), 1) << core->FileError();
    ASSERT_EQ(core->WorldObjects().Count(), 1);
    const Plugged* at = core->WorldObjects().GetAt(0);
    // Starts at 1 for the free node itself. The walk ends at the empty slot of the last node,
    // because dynamic_cast of a null pointer gives null, and that last step adds nothing to the
    // length.
    unsigned length = 1;
    while (const auto* po = dynamic_cast<const ParamObj*>(at))
    {
        at = po->GetSubPlug(0);
        length += at != nullptr ? 1 : 0;
    }
    EXPECT_EQ(length, BodyFormat::MaxOwnedDepth + 1);

    const std::string before = Save(*core);
    // The first length is the shortest one refused. The second is as long as the object count
    // permits, so the depth check also has to cope with a chain far beyond the cap.
    for (unsigned tooLong : {BodyFormat::MaxOwnedDepth + 2, BodyFormat::MaxObjects})
    {
        EXPECT_EQ(Load(*core, chainOf(tooLong)), 0);
        EXPECT_NE(core->FileError().find("deep"), std::string::npos) << core->FileError();
    }
    EXPECT_EQ(Save(*core), before);
}

TEST_F(PlanetFile, EveryObjectKindAndMemberRoundTrips)
{
    for (unsigned id : {Moon::ID, PRing::ID, SpherePrimitive::ID, Atmosphere::ID, Backdrop::ID, CloudLayer::ID,
                        static_cast<unsigned>(PointLightID)})
        ASSERT_NE(core->Create(id), nullptr) << std::hex << id;
    // The position depends on the order of the ids above, with the sphere second from the end of
    // the scene list. Reordering or adding kinds may shift it, and the check below then catches a
    // wrong object.
    auto* sphere = dynamic_cast<SpherePrimitive*>(core->SceneObjects().GetAt(core->SceneObjects().Count() - 2));
    ASSERT_NE(sphere, nullptr);
    sphere->SetTranslation(Vec3d(6.0e6, 10.0, 20.0));
    sphere->SetVisible(false);
    // Two objects now refer to one material. After the load they must again share a single object
    // and not hold two equal copies, which the comparison of pointers below checks.
    RenderObject::SetMaterial(sphere, core->PlanetObject()->GetMaterial());
    // The backdrop object stays in the world but no longer fills its role. The load must keep the
    // role empty and not pick the object because it is there, unlike a missing camera role, for
    // which the first camera is taken.
    core->SetBackdrop(nullptr);
    const std::string bytes = Save(*core);
    ASSERT_EQ(Load(*core, bytes), 1) << core->FileError();
    EXPECT_EQ(Save(*core), bytes);
    EXPECT_NE(core->GetAtmosphere(), nullptr);
    EXPECT_EQ(core->GetBackdrop(), nullptr);
    EXPECT_EQ(core->CloudLayers().Count(), 1);
    EXPECT_EQ(core->Lights().Count(), 3);
    EXPECT_EQ(core->FarObjects().Count(), 3);
    bool found = false;
    for (RenderObject* ro : core->SceneObjects())
        if (auto* s = dynamic_cast<SpherePrimitive*>(ro))
        {
            found = true;
            EXPECT_EQ(s->Centre().z, 20.0);
            EXPECT_FALSE(s->IsVisible());
            EXPECT_EQ(s->GetMaterial(), core->PlanetObject()->GetMaterial());
        }
    EXPECT_TRUE(found);
}

TEST_F(PlanetFile, AScatterfallSavedBeforeAreasHadAFalloffOpensAndKeepsOneWhenSavedAgain)
{
    SkyObject sky;
    Camera camera;
    SquareScatterfall area;
    area.SetName("Old Area");
    area.SetTranslation(Vec3d(10.0, 20.0, 6.0e6));
    std::string record;
    ASSERT_TRUE(ObjectRecord::Write(area, BodyFormat::FlagFree, record));
    // Areas used to have no curve holder: the count was 0 and no holder
    // record followed.
    std::string withHolder;
    // Rebuilds the stretch of the record that holds the curves, the count 1 and the holder's own
    // bytes, in order to find it. Searching for the count together with the holder avoids a match
    // on some other word with the value 1.
    PutU32(withHolder, 1);
    withHolder += BytesOf([&](VornOutputStream& out) { ASSERT_NE(area.GetCurve(0)->Save(out), 0); });
    const auto at = record.find(withHolder);
    ASSERT_NE(at, std::string::npos);
    std::string noHolder;
    PutU32(noHolder, 0);
    // The record gets shorter, but BodyParts writes the length from the string itself, so the body
    // stays consistent and differs from a current one only in the missing curve.
    record.replace(at, withHolder.size(), noHolder);
    BodyParts old;
    old.AddObject(sky);
    old.AddObject(camera);
    old.objects.emplace_back(SquareScatterfall::ID, record);
    ASSERT_EQ(Load(*core, old.Bytes()), 1) << core->FileError();

    // Looks in the present world on each call. The area is a new object after each load, so a
    // pointer found earlier must not be reused.
    const auto find = [this]() -> HelperObject* {
        for (Plugged* p : core->WorldObjects())
            if (auto* h = dynamic_cast<HelperObject*>(p))
                return h;
        return nullptr;
    };
    HelperObject* loaded = find();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Name(), "Old Area");
    EXPECT_EQ(loaded->Centre().z, 6.0e6);
    // With no curve in the record, the loaded area keeps the one it was created with, the same as
    // that of a freshly made area.
    EXPECT_EQ(*loaded->GetCurve(0), *area.GetCurve(0));

    const CurveHolder heavy = HelperObject::MakeSFHeavyCurve();
    *loaded->GetCurve(0) = heavy;
    // Saving now writes the curve that was just assigned, so the area changes from the old form to
    // the current one. The load and the second save show that the assigned curve, and not the
    // default, is what remains.
    const std::string bytes = Save(*core);
    ASSERT_EQ(Load(*core, bytes), 1) << core->FileError();
    ASSERT_NE(find(), nullptr);
    EXPECT_EQ(*find()->GetCurve(0), heavy);
    EXPECT_EQ(Save(*core), bytes);
}

TEST_F(PlanetFile, WithoutACameraMemberTheFirstCameraIsCurrentAndWithoutCamerasTheWorldIsNotReady)
{
    SkyObject sky;
    Camera camera;
    BodyParts noMember;
    noMember.AddObject(sky);
    noMember.AddObject(camera);
    ASSERT_EQ(Load(*core, noMember.Bytes()), 1) << core->FileError();
    EXPECT_EQ(core->GetCurrentCamera(), core->Cameras().GetAt(0));
    // Needed beside the comparison above, which would also hold if both sides were null.
    EXPECT_NE(core->GetCurrentCamera(), nullptr);
    EXPECT_TRUE(core->IsWorldReady());

    // A body without a camera is still accepted. It gives a world that is not ready, not a refused
    // file.
    BodyParts noCamera;
    noCamera.AddObject(sky);
    ASSERT_EQ(Load(*core, noCamera.Bytes()), 1) << core->FileError();
    EXPECT_EQ(core->GetCurrentCamera(), nullptr);
    EXPECT_FALSE(core->IsWorldReady());
}

TEST_F(PlanetFile, ACameraFarOutRoundTrips)
{
    // Far out, where the clip planes come from the horizon's distance.
    core->GetCurrentCamera()->SetPosition(Vec3d(3.0e13, 0.0, 0.0), Ctx());
    // Recomputes the planes for the new position before saving, so that the bytes hold the values
    // which belong to the far camera.
    core->UpdateClipPlanes();
    const std::string bytes = Save(*core);
    ASSERT_EQ(Load(*core, bytes), 1) << core->FileError();
    EXPECT_EQ(Save(*core), bytes);
}

TEST_F(PlanetFile, CheckingABodyReadsItAsALoadWouldAndKeepsTheWorld)
{
    // A radius that differs from the world's makes a check that wrongly applied the body visible
    // in the saved bytes.
    PlanetBody other;
    other.GetParam(PlanetBody::RadiusIndex)->Set(1234.0, nullptr);
    BodyParts sound;
    sound.AddObject(other);
    BodyParts damaged = sound;
    damaged.endTag = 0;
    const std::string before = Save(*core);
    core->SetModified(true);
    // Pairs each body with the expected result. The same number also decides whether an error text
    // must be present: none for 1, some text for 0.
    for (const auto& [bytes, accepted] : {std::pair{sound.Bytes(), 1}, std::pair{damaged.Bytes(), 0}})
    {
        std::istringstream in(bytes + "after", std::ios::binary);
        VornInputStream s(in);
        EXPECT_EQ(core->CheckTheFile(s), accepted) << core->FileError();
        EXPECT_EQ(core->FileError().empty(), accepted == 1) << core->FileError();
        if (accepted)
        {
            // Checked for the accepted body alone. After a refusal, the test makes no demand on
            // where the stream stands.
            EXPECT_EQ(s.ReadBytes(5), "after") << "the stream is left after the body";
        }
        EXPECT_EQ(Save(*core), before);
        // A real load would clear this flag, so its staying raised shows that the check did not go
        // through the replacing of the world.
        EXPECT_TRUE(core->IsModified());
        EXPECT_EQ(core->IsLoading(), 0);
    }
}

TEST_F(PlanetFile, ChainsOfDrivingFunctionsLoadUpToTheCapAndAreRefusedBeyond)
{
    // Node i + 1 drives node i; node 0 is free, the rest too.
    core->Registry().Register(std::make_unique<LocalPlug<ValueNode>>());
    ValueNode node(7.0);
    // Links each node's parameter 0 to the node after it. When closed, the last node is driven by
    // node 0: a length of 3 makes a ring, and a length of 1 yields the single link from node 0 to
    // itself.
    const auto chainOf = [&node](unsigned length, bool closed) {
        BodyParts chain;
        for (unsigned i = 0; i < length; ++i)
            chain.AddObject(node);
        for (unsigned i = 0; i + 1 < length; ++i)
            chain.links.push_back({BodyFormat::LinkParameter, i, 0, i + 1});
        if (closed)
            chain.links.push_back({BodyFormat::LinkParameter, length - 1, 0, 0});
        return chain.Bytes();
    };
    const unsigned cap = Param::MaxDrivingChain;
    ASSERT_EQ(Load(*core, chainOf(cap, false)), 1) << core->FileError();
    // Driving is not owning, so the nodes are free and each one is a world object. In the chain of
    // owners only the first node was.
    ASSERT_EQ(core->WorldObjects().Count(), static_cast<int>(cap));
    auto* first = dynamic_cast<ValueNode*>(core->WorldObjects().GetAt(0));
    ASSERT_NE(first, nullptr);
    double value = 0.0;
    first->Eval(value, core->BaseFunContext());
    EXPECT_EQ(value, 7.0) << "evaluated down the whole chain";

    const std::string before = Save(*core);
    // The messages name 256, so the first case is the shortest open chain that is refused, with
    // 257 nodes. The closed chains are far below that cap and are refused for the loop itself.
    const struct
    {
        std::string bytes;
        const char* reason;
    } refused[] = {
        {chainOf(cap + 1, false), "Parameter links make a chain of more than 256 functions driving one another"},
        {chainOf(BodyFormat::MaxObjects, false), "Parameter links make a chain of more than 256 functions"},
        {chainOf(3, true), "A parameter link would make a function read itself"},
        {chainOf(1, true), "A parameter link would make a function read itself"},
    };
    for (const auto& c : refused)
    {
        EXPECT_EQ(Load(*core, c.bytes), 0);
        // A result of 0 means that the error begins with the expected text. This lets the second
        // case leave out the end of the message.
        EXPECT_EQ(core->FileError().find(c.reason), 0u) << core->FileError();
        EXPECT_EQ(Save(*core), before) << "the world is unchanged";
    }
}
