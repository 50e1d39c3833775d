// The sun, time and water editors in the running program, under Xvfb:
// opened from the side window, library saves read back by their loads, a
// loaded sun keeping its place and the camera, the only sun kept, new water
// between the ground and the camera, time rows dragged for real, and a
// typed sea level shown whole.
#include "ComponentEditorTest.h"
#include "TextFit.h"

#include <cmath>

#include <wx/uiaction.h>

#include "VornCore/Camera.h"
#include "VornCore/CentralExchange.h"
#include "VornCore/Light.h"
#include "VornCore/Material.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Plugin.h"
#include "VornCore/Satellite.h"
#include "VornTesting/EffectWait.h"
#include "VornUI/MUITreeAngleSelect.h"
#include "VornUI/MUITreeSubAngle.h"
#include "VornUI/VornEdit.h"
#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/LibraryItemFile.h"
#include "edit/editors/VornMUISunEdit.h"
#include "edit/editors/VornMUITimeEdit.h"
#include "edit/editors/VornMUIWaterEdit.h"
#include "edit/panels/MUIMainWindowCG.h"

namespace
{
std::vector<Satellite*> Suns()
{
    std::vector<Satellite*> suns;
    TList<Satellite*>& satellites = globalCore->Satellites();
    for (int i = 0; i < satellites.Count(); ++i)
        if (satellites.GetAt(i)->ObjectID() == VornMUISunEdit::SunId)
            suns.push_back(satellites.GetAt(i));
    return suns;
}

// The world's sun, its light source the world's distant light.
Satellite* LitSun()
{
    Satellite* sun = Suns().front();
    if (sun->GetSubPlug(1) == nullptr)
        for (int i = 0; i < globalCore->Lights().Count(); ++i)
            if (globalCore->Lights().GetAt(i)->ObjectID() == 0x20004)
                sun->SetSubPlug(1, globalCore->Lights().GetAt(i));
    return sun;
}

ParamObj* TreeObject(const MUIEditorTree& tree)
{
    return tree.GetBuilder() != nullptr ? tree.GetBuilder()->GetParamObj() : nullptr;
}

// The world's sun, camera, ocean and times are given back after each test.
class SunTimeWater : public ComponentEditorTest
{
protected:
    void SetUp() override
    {
        ComponentEditorTest::SetUp();
        if (HasFatalFailure())
            return;
        ctx = globalCore->BaseFunContext();
        camera = globalCore->GetCurrentCamera();
        ASSERT_NE(camera, nullptr);
        eye = camera->Position();
        direction = camera->GetDirection();
        up = camera->GetUp();
        nearClip = camera->nearClip;
        farClip = camera->farClip;
        navigationStep = globalCore->navigationStep;
        ASSERT_EQ(Suns().size(), 1u);
        offset = Suns().front()->GetParam(2)->GetVec3d(ctx);
        sunDirection = Suns().front()->GetParam(3)->GetVec3d(ctx);
        timeOffset = Suns().front()->GetParam(5)->GetDouble(ctx);
        sunBrightness = Suns().front()->GetParam(0)->GetDouble(ctx);
        sunSize = Suns().front()->GetParam(4)->GetDouble(ctx);
        if (POcean* ocean = globalCore->OceanObject())
        {
            hadOcean = true;
            seaLevel = ocean->SeaLevel();
            oceanMaterial = ocean->GetMaterial();
        }
        rotation = globalCore->GetRelativeRotationPosition();
        yearTime = globalCore->GetBUIYearTime();
    }

    void TearDown() override
    {
        ComponentEditorTest::TearDown();
        camera->SetPosition(eye, ctx);
        camera->SetOrientation(direction, up, ctx);
        // The step and clip planes too: a planet saved later carries them.
        camera->nearClip = nearClip;
        camera->farClip = farClip;
        globalCore->navigationStep = navigationStep;
        ParamObj* sun = VornMUISunEdit::FindSun();
        sun->GetParam(2)->Set(offset, ctx);
        sun->GetParam(3)->Set(sunDirection, ctx);
        sun->GetParam(5)->Set(timeOffset, ctx);
        sun->GetParam(0)->Set(sunBrightness, ctx);
        sun->GetParam(4)->Set(sunSize, ctx);
        sun->Update(-1, ctx);
        POcean* ocean = globalCore->OceanObject();
        if (hadOcean && ocean == nullptr)
            ocean = dynamic_cast<POcean*>(globalCore->Create(POcean::ID));
        else if (!hadOcean && ocean != nullptr)
            globalCore->Delete(ocean);
        if (hadOcean && ocean != nullptr)
        {
            ocean->GetParam(0)->Set(seaLevel, ctx);
            ocean->Update(0, ctx);
            if (InWorld(oceanMaterial))
                RenderObject::SetMaterial(ocean, oceanMaterial);
        }
        globalCore->SetRelativeRotationPosition(rotation, true);
        globalCore->SetBUIYearTime(yearTime);
        globalCore->UpdateForLightSourceChanges();
    }

    void RemoveOcean()
    {
        if (POcean* ocean = globalCore->OceanObject())
            globalCore->Delete(ocean);
        ASSERT_EQ(globalCore->OceanObject(), nullptr);
    }

    std::string MessageLine() const
    {
        std::string text;
        hq->GetMessageLine()->GetText(text);
        return text;
    }

    FunContext* ctx = nullptr;
    Camera* camera = nullptr;
    Vec3d eye;
    Vec3d direction;
    Vec3d up;
    double nearClip = 0.0;
    double farClip = 0.0;
    double navigationStep = 0.0;
    Vec3d offset;
    Vec3d sunDirection;
    double timeOffset = 0.0;
    double sunBrightness = 0.0;
    double sunSize = 0.0;
    bool hadOcean = false;
    double seaLevel = 0.0;
    Material* oceanMaterial = nullptr;
    float rotation = 0.0f;
    float yearTime = 0.0f;
};
} // namespace

// Each editor opens from its side window control: the sun and water
// editors with their object's rows, the time editor with its two rows
// showing the Core's times.
TEST_F(SunTimeWater, EachEditorOpensFromItsSideWindowControl)
{
    auto* sun = OpenFromSide<VornMUISunEdit>(MUIMainWindowCG::SunButton, 102);
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->GetSun(), Suns().front());
    EXPECT_EQ(TreeObject(sun->GetTree()), Suns().front());

    ASSERT_TRUE(hadOcean);
    auto* water = OpenFromSide<VornMUIWaterEdit>(MUIMainWindowCG::WaterButton, 112);
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(TreeObject(water->GetTree()), globalCore->OceanObject());

    globalCore->SetRelativeRotationPosition(0.25f, false);
    globalCore->SetBUIYearTime(0.75f);
    auto* time = OpenFromSide<VornMUITimeEdit>(MUIMainWindowCG::TimeButton, 101);
    ASSERT_NE(time, nullptr);
    double shown = 0.0;
    time->GetRotationRow()->GetValue(shown);
    EXPECT_DOUBLE_EQ(shown, 0.25);
    time->GetOrbitRow()->GetValue(shown);
    EXPECT_DOUBLE_EQ(shown, 0.75);
    EXPECT_EQ(stow->GetOpenEditors().size(), 3u);
}

// A sun saved by the editor and loaded back replaces the sun: the old one
// and its light go, its offset, direction and time offset stay, the light
// the item brought lights the world and the camera survives.
TEST_F(SunTimeWater, LoadedSunKeepsThePlaceTheLightAndTheCamera)
{
    auto* editor = OpenFromSide<VornMUISunEdit>(MUIMainWindowCG::SunButton, 102);
    ASSERT_NE(editor, nullptr);
    Satellite* old = LitSun();
    Plugged* light = old->GetSubPlug(1);
    ASSERT_NE(light, nullptr);
    const double brightness = 1.75;
    const double angularSize = 0.02;
    old->GetParam(0)->Set(brightness, ctx);
    old->GetParam(4)->Set(angularSize, ctx);
    const std::string path = folder.File("sun.pkz");
    SaveAs(editor, VornMUISunEdit::SaveCommand, path);

    const Vec3d keptOffset(10.0, 20.0, 30.0);
    const Vec3d keptDirection = Vec3d(0.3, -0.4, 0.5) / std::sqrt(0.5);
    old->GetParam(2)->Set(keptOffset, ctx);
    old->GetParam(3)->Set(keptDirection, ctx);
    old->GetParam(5)->Set(0.125, ctx);
    old->Update(-1, ctx);
    LoadFrom(editor, VornMUISunEdit::LoadCommand, path);

    ASSERT_EQ(Suns().size(), 1u);
    Satellite* loaded = Suns().front();
    EXPECT_NE(loaded, old);
    EXPECT_FALSE(InWorld(old));
    EXPECT_EQ(editor->GetSun(), loaded);
    EXPECT_EQ(TreeObject(editor->GetTree()), loaded);
    const Vec3d offsetNow = loaded->GetParam(2)->GetVec3d(ctx);
    EXPECT_EQ(offsetNow.x, keptOffset.x);
    EXPECT_EQ(offsetNow.z, keptOffset.z);
    EXPECT_NEAR(loaded->GetParam(3)->GetVec3d(ctx).y, keptDirection.y, 1e-6);
    EXPECT_EQ(loaded->GetParam(5)->GetDouble(ctx), 0.125);
    // The item brought the sun's own light, which replaces the old one.
    Plugged* newLight = loaded->GetSubPlug(1);
    ASSERT_NE(newLight, nullptr);
    EXPECT_NE(newLight, light);
    EXPECT_FALSE(InWorld(light));
    EXPECT_TRUE(InWorld(newLight));
    int distantLights = 0;
    for (int i = 0; i < globalCore->Lights().Count(); ++i)
        distantLights += globalCore->Lights().GetAt(i)->ObjectID() == newLight->ObjectID() ? 1 : 0;
    EXPECT_EQ(distantLights, 1);
    EXPECT_EQ(globalCore->GetCurrentCamera(), camera);
    EXPECT_TRUE(InWorld(camera));
    // Apart from what the old sun handed on, it is the sun that was saved.
    EXPECT_EQ(loaded->GetParam(0)->GetDouble(ctx), brightness);
    EXPECT_EQ(loaded->GetParam(4)->GetDouble(ctx), angularSize);
    EXPECT_TRUE(Messages("Library Load Error").empty());
}

// A sun item without a light of its own takes over the old sun's light, so
// the world stays lit.
TEST_F(SunTimeWater, LoadedSunWithoutALightTakesTheWorldsLight)
{
    auto* editor = OpenFromSide<VornMUISunEdit>(MUIMainWindowCG::SunButton, 102);
    ASSERT_NE(editor, nullptr);
    Satellite* old = LitSun();
    Plugged* light = old->GetSubPlug(1);
    ASSERT_NE(light, nullptr);
    std::unique_ptr<Plugged> bare(globalCore->Registry().GetByID(VornMUISunEdit::SunId)->Create());
    const std::string path = folder.File("bare sun.pkz");
    ASSERT_EQ(LibraryItemFile::Save(path, 8, {bare.get()}, "bare sun"), "");
    LoadFrom(editor, VornMUISunEdit::LoadCommand, path);
    ASSERT_EQ(Suns().size(), 1u);
    EXPECT_NE(Suns().front(), old);
    EXPECT_EQ(Suns().front()->GetSubPlug(1), light);
    EXPECT_TRUE(InWorld(light));
}

// A sun item holding anything but a sun changes nothing and says so.
TEST_F(SunTimeWater, SunItemWithoutASunIsRefused)
{
    auto* editor = OpenFromSide<VornMUISunEdit>(MUIMainWindowCG::SunButton, 102);
    ASSERT_NE(editor, nullptr);
    Satellite* sun = Suns().front();
    const std::string path = folder.File("moon.pkz");
    std::unique_ptr<Plugged> moon(globalCore->Registry().GetByID(0x20014)->Create());
    ASSERT_EQ(LibraryItemFile::Save(path, 8, {moon.get()}, "not a sun"), "");
    const int count = WorldCount();
    LoadFrom(editor, VornMUISunEdit::LoadCommand, path);
    EXPECT_EQ(Messages("Library Load Error"), std::vector<std::string>{"Sorry, that library doesn't contain a sun."});
    EXPECT_EQ(WorldCount(), count);
    EXPECT_EQ(Suns(), std::vector<Satellite*>{sun});
    EXPECT_EQ(editor->GetSun(), sun);
}

// The Delete key on the only sun keeps it and tells why; a second sun can go.
TEST_F(SunTimeWater, OnlySunIsNotDeleted)
{
    Satellite* sun = Suns().front();
    Select(sun);
    services.QueueButton(0);
    ASSERT_TRUE(Type(WXK_DELETE));
    EXPECT_TRUE(InWorld(sun));
    EXPECT_NE(MessageLine().find("only sun"), std::string::npos) << MessageLine();
    EXPECT_EQ(GlobalAppState.selectedObject, sun);

    Plugged* second = globalCore->Create(VornMUISunEdit::SunId);
    ASSERT_NE(second, nullptr);
    Select(second);
    services.QueueButton(0);
    ASSERT_TRUE(Type(WXK_DELETE));
    EXPECT_FALSE(InWorld(second));
    EXPECT_EQ(Suns(), std::vector<Satellite*>{sun});
}

// Delete water empties the editor; new water lies halfway between the ground
// and the camera; with the camera under the ground it lies 100 above the
// ground and the camera rises above it. The new water's tree fills the body.
TEST_F(SunTimeWater, NewWaterLiesBetweenTheGroundAndTheCamera)
{
    auto* editor = OpenFromSide<VornMUIWaterEdit>(MUIMainWindowCG::WaterButton, 112);
    ASSERT_NE(editor, nullptr);
    Vec3d up = eye;
    up.Normalize();
    const double ground = globalCore->PlanetHeight(up * globalCore->PlanetRadius(), 1.0);
    // The delete command takes the water and its rows away; the frame stays.
    ASSERT_NE(editor->GetTree().GetBuilder(), nullptr);
    Choose(editor, VornMUIWaterEdit::DeleteCommand);
    EXPECT_EQ(globalCore->OceanObject(), nullptr);
    EXPECT_EQ(editor->GetTree().GetBuilder(), nullptr);
    EXPECT_EQ(stow->GetOpenEditors(), std::vector<VornMUIBaseEditPanel*>{editor});
    const struct
    {
        const char* what;
        double height;
        double level;
    } cases[] = {
        {"camera above", 3000.0, 1500.0},
        {"camera below", -500.0, 100.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        RemoveOcean();
        EmbeddedArvelle::Pump(30);
        camera->SetPosition(up * (ground + c.height), ctx);
        // The view lifts a camera under the ground at its next step, so the
        // command runs before the event loop turns again.
        if (c.height > 0.0)
            Choose(editor, VornMUIWaterEdit::NewCommand);
        else
            editor->OnMenuCommand(VornMUIWaterEdit::NewCommand);
        POcean* ocean = globalCore->OceanObject();
        ASSERT_NE(ocean, nullptr);
        EXPECT_NEAR(ocean->SeaLevel() + globalCore->PlanetRadius(), ground + c.level, 1e-6);
        EXPECT_EQ(TreeObject(editor->GetTree()), ocean);
        const double eyeNow = camera->Position().Length();
        if (c.height > 0.0)
            EXPECT_NEAR(eyeNow, ground + c.height, 1e-6);
        else
            EXPECT_GT(eyeNow, ground + c.level);
        // The new tree and its ground fill the body, as when the editor opened.
        EmbeddedArvelle::Pump(10);
        const wxSize body = editor->GetBodyPanel()->GetSize();
        const wxSize drawn = editor->GetTree().GetPanel()->GetSize();
        EXPECT_GE(drawn.x, body.x);
        EXPECT_EQ(drawn.y, body.y);
    }
    // New Water is one undo step, and the rows follow it.
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(globalCore->OceanObject(), nullptr);
    EXPECT_EQ(editor->GetTree().GetBuilder(), nullptr);
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    ASSERT_NE(globalCore->OceanObject(), nullptr);
    EXPECT_EQ(TreeObject(editor->GetTree()), globalCore->OceanObject());
}

// What the water editor saves its load reads back as the new ocean; a
// material item on a world without water makes the water first; an item
// with neither is refused.
TEST_F(SunTimeWater, WaterSavesAndLoads)
{
    auto* editor = OpenFromSide<VornMUIWaterEdit>(MUIMainWindowCG::WaterButton, 112);
    ASSERT_NE(editor, nullptr);
    POcean* old = globalCore->OceanObject();
    ASSERT_NE(old, nullptr);
    const std::string saved = LibraryBody({old});
    const std::string path = folder.File("ocean.pkz");
    SaveAs(editor, VornMUIWaterEdit::SaveCommand, path);
    LoadFrom(editor, VornMUIWaterEdit::LoadCommand, path);
    POcean* loaded = globalCore->OceanObject();
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded, old);
    EXPECT_FALSE(InWorld(old));
    EXPECT_EQ(TreeObject(editor->GetTree()), loaded);
    EXPECT_EQ(LibraryBody({loaded}), saved);

    Material* material = globalCore->PlanetObject()->GetMaterial();
    ASSERT_NE(material, nullptr);
    const std::string materialPath = folder.File("water material.pkz");
    ASSERT_EQ(LibraryItemFile::Save(materialPath, 5, {material}, "water"), "");
    RemoveOcean();
    const int waterless = WorldCount();
    LoadFrom(editor, VornMUIWaterEdit::LoadCommand, materialPath);
    ASSERT_NE(globalCore->OceanObject(), nullptr);
    Material* given = globalCore->OceanObject()->GetMaterial();
    ASSERT_NE(given, nullptr);
    EXPECT_NE(given, material);
    EXPECT_EQ(LibraryBody({given}), LibraryBody({material}));
    // The new water and its material are one undo step.
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(globalCore->OceanObject(), nullptr);
    EXPECT_FALSE(InWorld(given));
    EXPECT_EQ(WorldCount(), waterless) << "what the material brought along leaves with it";
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    ASSERT_NE(globalCore->OceanObject(), nullptr);
    ASSERT_NE(globalCore->OceanObject()->GetMaterial(), nullptr);
    EXPECT_EQ(LibraryBody({globalCore->OceanObject()->GetMaterial()}), LibraryBody({material}));

    // Over water that is there, Ctrl+Z gives the water its material back.
    Material* before = globalCore->OceanObject()->GetMaterial();
    const int withWater = WorldCount();
    LoadFrom(editor, VornMUIWaterEdit::LoadCommand, materialPath);
    ASSERT_NE(globalCore->OceanObject()->GetMaterial(), before);
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(hq->GetMessageText().rfind("Undo: " + before->Name() + " replaced by ", 0), 0u)
        << hq->GetMessageText();
    EXPECT_EQ(globalCore->OceanObject()->GetMaterial(), before);
    EXPECT_EQ(WorldCount(), withWater);
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    ASSERT_NE(globalCore->OceanObject()->GetMaterial(), before);
    EXPECT_EQ(LibraryBody({globalCore->OceanObject()->GetMaterial()}), LibraryBody({material}));

    const std::string wrongPath = folder.File("camera.pkz");
    ASSERT_EQ(LibraryItemFile::Save(wrongPath, 13, {camera}, "not water"), "");
    POcean* ocean = globalCore->OceanObject();
    const int count = WorldCount();
    LoadFrom(editor, VornMUIWaterEdit::LoadCommand, wrongPath);
    EXPECT_EQ(Messages("Library Load Error"),
              std::vector<std::string>{"Sorry, that library doesn't contain a material."});
    EXPECT_EQ(WorldCount(), count);
    EXPECT_EQ(globalCore->OceanObject(), ocean);
}

// A library load that replaces objects is one undo step: Ctrl+Z takes the
// loaded sun and its light out and brings back the sun and light that were
// there, as they were, into the editor; Ctrl+Y loads again. The same for a
// loaded ocean.
TEST_F(SunTimeWater, CtrlZTakesBackALoadAndBringsBackWhatItReplaced)
{
    CentralExchange& exchange = globalCore->Exchange();
    auto* editor = OpenFromSide<VornMUISunEdit>(MUIMainWindowCG::SunButton, 102);
    ASSERT_NE(editor, nullptr);
    Satellite* old = LitSun();
    ASSERT_NE(old->GetSubPlug(1), nullptr);
    const std::string sunName = old->Name();
    const std::string lightName = old->GetSubPlug(1)->Name();
    const std::string path = folder.File("sun.pkz");
    SaveAs(editor, VornMUISunEdit::SaveCommand, path);
    const double saved = old->GetParam(0)->GetDouble(ctx);
    const double changed = saved + 0.75;
    old->GetParam(0)->Set(changed, ctx);
    old->Update(0, ctx);
    const int count = WorldCount();
    const std::size_t steps = exchange.UndoCount();
    LoadFrom(editor, VornMUISunEdit::LoadCommand, path);
    ASSERT_EQ(exchange.UndoCount(), steps + 1) << "one step for the load";
    const int loadedCount = WorldCount();
    ASSERT_EQ(Suns().size(), 1u);
    EXPECT_EQ(Suns().front()->GetParam(0)->GetDouble(ctx), saved);
    const auto distantLights = [] {
        int lights = 0;
        for (int i = 0; i < globalCore->Lights().Count(); ++i)
            lights += globalCore->Lights().GetAt(i)->ObjectID() == 0x20004 ? 1 : 0;
        return lights;
    };
    const auto asBefore = [&] {
        ASSERT_EQ(Suns().size(), 1u);
        Satellite* sun = Suns().front();
        EXPECT_EQ(sun->GetParam(0)->GetDouble(ctx), changed);
        ASSERT_NE(sun->GetSubPlug(1), nullptr);
        EXPECT_TRUE(InWorld(sun->GetSubPlug(1)));
        EXPECT_EQ(sun->GetSubPlug(1)->Name(), lightName);
        EXPECT_EQ(distantLights(), 1);
        EXPECT_EQ(WorldCount(), count);
        EXPECT_EQ(editor->GetSun(), sun);
        EXPECT_EQ(TreeObject(editor->GetTree()), sun);
        EXPECT_EQ(globalCore->GetCurrentCamera(), camera);
    };

    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(hq->GetMessageText().rfind("Undo: " + sunName, 0), 0u) << hq->GetMessageText();
    EXPECT_NE(hq->GetMessageText().find(" replaced by "), std::string::npos);
    asBefore();
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    ASSERT_EQ(Suns().size(), 1u);
    EXPECT_EQ(Suns().front()->GetParam(0)->GetDouble(ctx), saved);
    EXPECT_EQ(distantLights(), 1);
    EXPECT_EQ(WorldCount(), loadedCount);
    EXPECT_EQ(editor->GetSun(), Suns().front());
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    asBefore();

    auto* water = OpenFromSide<VornMUIWaterEdit>(MUIMainWindowCG::WaterButton, 112);
    ASSERT_NE(water, nullptr);
    ASSERT_NE(globalCore->OceanObject(), nullptr);
    const std::string oceanPath = folder.File("ocean.pkz");
    SaveAs(water, VornMUIWaterEdit::SaveCommand, oceanPath);
    const double level = globalCore->OceanObject()->GetParam(0)->GetDouble(ctx);
    globalCore->OceanObject()->GetParam(0)->Set(level + 100.0, ctx);
    globalCore->OceanObject()->Update(0, ctx);
    LoadFrom(water, VornMUIWaterEdit::LoadCommand, oceanPath);
    ASSERT_NE(globalCore->OceanObject(), nullptr);
    EXPECT_EQ(globalCore->OceanObject()->GetParam(0)->GetDouble(ctx), level);
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    ASSERT_NE(globalCore->OceanObject(), nullptr);
    EXPECT_EQ(globalCore->OceanObject()->GetParam(0)->GetDouble(ctx), level + 100.0);
    EXPECT_EQ(TreeObject(water->GetTree()), globalCore->OceanObject());
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    ASSERT_NE(globalCore->OceanObject(), nullptr);
    EXPECT_EQ(globalCore->OceanObject()->GetParam(0)->GetDouble(ctx), level);
    EXPECT_EQ(TreeObject(water->GetTree()), globalCore->OceanObject());
    hq->SetMessageText("");
}

// A sea level typed and committed with Enter shows whole while its box
// keeps the focus, with the decimals that fit.
TEST_F(SunTimeWater, TypedSeaLevelShowsWholeAfterEnter)
{
    auto* editor = OpenFromSide<VornMUIWaterEdit>(MUIMainWindowCG::WaterButton, 112);
    ASSERT_NE(editor, nullptr);
    POcean* ocean = globalCore->OceanObject();
    ASSERT_NE(ocean, nullptr);
    VornEdit* box = EditBoxOf(editor->GetTree(), ocean->GetParam(0));
    ASSERT_NE(box, nullptr);
    realpointer::TypeInto(box, "-12345.678");
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([ocean] { return ocean->SeaLevel() == -12345.678; }, EffectWaitMs))
        << ocean->SeaLevel();
    ASSERT_EQ(wxWindow::FindFocus(), box);
    const std::string shown = box->GetShownText();
    EXPECT_EQ(shown.rfind("-12345", 0), 0u) << shown;
    EXPECT_TRUE(textfit::ShowsWhole(box, shown));
}

// Dragging the rotation dial turns the planet while the pointer moves, with
// texture updates held until the release; times set elsewhere show at the
// next idle step.
TEST_F(SunTimeWater, TimeRowDragTurnsThePlanetLive)
{
    globalCore->SetRelativeRotationPosition(0.0f, true);
    auto* editor = OpenFromSide<VornMUITimeEdit>(MUIMainWindowCG::TimeButton, 101);
    ASSERT_NE(editor, nullptr);
    globalCore->SetModified(false);
    MUITreeSubAngle* dial = editor->GetRotationRow()->GetDial();
    ASSERT_NE(dial, nullptr);
    const wxRect r = dial->GetScreenRect();
    const int half = r.height / 2;
    const wxPoint centre(r.x + r.width - half, r.y + half);
    const int reach = half * 2 / 3;

    wxUIActionSimulator mouse;
    realpointer::PointerTo(centre + wxPoint(reach, 0));
    mouse.MouseDown();
    realpointer::PointerTo(centre + wxPoint(0, -reach));
    realpointer::PointerTo(centre + wxPoint(-reach, 0));
    const float during = globalCore->GetRelativeRotationPosition();
    EXPECT_NE(during, 0.0f);
    EXPECT_EQ(globalCore->TextureUpdateEnabled(), 0);
    mouse.MouseUp();
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([] { return globalCore->TextureUpdateEnabled() == 1; }, EffectWaitMs));
    EXPECT_NE(globalCore->GetRelativeRotationPosition(), 0.0f);
    EXPECT_TRUE(globalCore->IsModified()) << "the time is saved with the planet";

    globalCore->SetBUIYearTime(0.4f);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([editor] {
        double shown = 0.0;
        editor->GetOrbitRow()->GetValue(shown);
        return std::fabs(shown - 0.4) < 1e-6;
    }, EffectWaitMs));
}

// A time typed in the time editor is an edit of the planet, which saves it:
// the planet counts as changed and a quit or an open asks to save it. The
// rows following the core on idle steps, or the same time typed again,
// change nothing.
TEST_F(SunTimeWater, TimeTypedInTheTimeEditorMarksThePlanetChanged)
{
    globalCore->SetRelativeRotationPosition(120.0f / 360.0f, true);
    auto* editor = OpenFromSide<VornMUITimeEdit>(MUIMainWindowCG::TimeButton, 101);
    ASSERT_NE(editor, nullptr);
    VornEdit* rotation = FirstEditBox(editor->GetRotationRow());
    VornEdit* orbit = FirstEditBox(editor->GetOrbitRow());
    ASSERT_NE(rotation, nullptr);
    ASSERT_NE(orbit, nullptr);
    globalCore->SetModified(false);

    realpointer::TypeInto(rotation, "120");
    EmbeddedArvelle::Pump(100);
    EXPECT_FALSE(globalCore->IsModified()) << "the time it had";

    realpointer::TypeInto(rotation, "300");
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [] { return std::fabs(globalCore->GetRelativeRotationPosition() - 300.0f / 360.0f) < 1e-6f; }, EffectWaitMs))
        << globalCore->GetRelativeRotationPosition();
    EXPECT_TRUE(globalCore->IsModified());

    globalCore->SetBUIYearTime(0.25f);
    globalCore->SetModified(false);
    realpointer::TypeInto(orbit, "180");
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [] { return std::fabs(globalCore->GetBUIYearTime() - 0.5f) < 1e-6f; }, EffectWaitMs))
        << globalCore->GetBUIYearTime();
    EXPECT_TRUE(globalCore->IsModified());
}
