// The land editor in the running program, under Xvfb: opened from the side
// window, its material and texture saved to library files and read back,
// the radius carried by a texture item, items of the wrong kind, and a
// typed radius shown whole.
#include "ComponentEditorTest.h"
#include "TextFit.h"

#include "VornCore/Camera.h"
#include "VornCore/CentralExchange.h"
#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/Material.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornTesting/EffectWait.h"
#include "edit/binding/LeafParams.h"
#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/LibraryItemFile.h"
#include "edit/editors/VornMUILandEdit.h"
#include "edit/panels/MUIMainWindowCG.h"
#include "libraryfiles/LibraryInputHandler.h"
#include "libraryfiles/LibraryTypes.h"

namespace
{
class LandEditor : public ComponentEditorTest
{
protected:
    void SetUp() override
    {
        ComponentEditorTest::SetUp();
        if (HasFatalFailure())
            return;
        planet = globalCore->PlanetObject();
        ASSERT_NE(planet, nullptr);
        material = planet->GetMaterial();
        texture = TextureParam()->GetFunction();
        radius = Radius();
        ASSERT_NE(texture, nullptr);
        camera = globalCore->GetCurrentCamera();
        ASSERT_NE(camera, nullptr);
        camera->GetPosition(cameraEye, globalCore->BaseFunContext());
        cameraRotation = camera->GetRotation();
    }

    void TearDown() override
    {
        ComponentEditorTest::TearDown();
        FunContext* ctx = globalCore->BaseFunContext();
        TextureParam()->SetFunction(texture);
        RenderObject::SetMaterial(planet, material);
        planet->GetParam(0)->Set(radius, ctx);
        planet->Update(-1, ctx);
        // A larger radius lifted the camera over the new ground; the smaller
        // one does not bring it down.
        if (camera != nullptr && camera == globalCore->GetCurrentCamera())
        {
            camera->SetPosition(cameraEye, ctx);
            camera->SetRotation(cameraRotation);
            camera->Invalidate();
        }
        // The clip planes of the camera follow the ground back as well.
        globalCore->UpdateClipPlanes();
    }

    Param* TextureParam() const { return GetBaseParam(planet->GetParam(1)); }
    double Radius() const { return planet->GetParam(0)->GetDouble(globalCore->BaseFunContext()); }

    VornMUILandEdit* Open()
    {
        return OpenFromSide<VornMUILandEdit>(MUIMainWindowCG::LandButton, 111);
    }

    PlanetBody* planet = nullptr;
    Material* material = nullptr;
    Function* texture = nullptr;
    double radius = 0.0;
    Camera* camera = nullptr;
    Vec3d cameraEye;
    Quaternion cameraRotation;
};
} // namespace

// The side window's control opens the land editor with the planet's rows;
// a second click brings back the same editor.
TEST_F(LandEditor, OpensFromTheSideWindowWithThePlanetsTree)
{
    VornMUILandEdit* editor = Open();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->GetTree().GetBuilder(), nullptr);
    EXPECT_EQ(editor->GetTree().GetBuilder()->GetParamObj(), planet);
    EXPECT_TRUE(planet->CurrentlyRegistered(editor));
    EXPECT_EQ(editor->GetTitle(), "Land Editor");
    stow->StowEditor(editor->GetId());
    EXPECT_EQ(Open(), editor);
    EXPECT_EQ(stow->GetOpenEditors().size(), 1u);
}

// What the save commands write, the load commands read back: a new object
// of the same content takes the land's material or texture. Each load is
// one undo step: Ctrl+Z puts the old object back and takes the loaded one
// out with everything it brought; Ctrl+Y loads it again.
TEST_F(LandEditor, SavedMaterialAndTextureLoadBack)
{
    const CentralExchange& exchange = globalCore->Exchange();
    VornMUILandEdit* editor = Open();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(material, nullptr);
    const struct
    {
        const char* what;
        int save;
        int load;
        int code;
        std::function<Plugged*()> current;
    } items[] = {
        {"material", VornMUILandEdit::SaveMaterialCommand, VornMUILandEdit::LoadMaterialCommand, 2,
         [this] { return planet->GetMaterial(); }},
        {"texture", VornMUILandEdit::SaveTextureCommand, VornMUILandEdit::LoadTextureCommand, 1,
         [this] { return TextureParam()->GetFunction(); }},
    };
    for (const auto& item : items)
    {
        SCOPED_TRACE(item.what);
        Plugged* before = item.current();
        const std::string saved = LibraryBody({before});
        const std::string path = folder.File(std::string(item.what) + ".pkz");
        SaveAs(editor, item.save, path);
        LibraryInputHandler handler(path, LibraryTypeTag(item.code));
        ASSERT_TRUE(handler.HoldsRequestedKind()) << handler.GetFailure();
        const int count = WorldCount();
        const std::size_t steps = exchange.UndoCount();
        LoadFrom(editor, item.load, path);
        Plugged* after = item.current();
        EXPECT_NE(after, before);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(LibraryBody({after}), saved);
        EXPECT_EQ(exchange.UndoCount(), steps + 1);
        const int loadedCount = WorldCount();
        ASSERT_GT(loadedCount, count);

        ASSERT_TRUE(Type('z', wxMOD_CONTROL));
        EXPECT_EQ(hq->GetMessageText().rfind("Undo: " + before->Name() + " replaced by ", 0), 0u)
            << hq->GetMessageText();
        EXPECT_EQ(item.current(), before);
        EXPECT_EQ(WorldCount(), count);
        ASSERT_TRUE(Type('y', wxMOD_CONTROL));
        ASSERT_NE(item.current(), before);
        EXPECT_EQ(LibraryBody({item.current()}), saved);
        EXPECT_EQ(WorldCount(), loadedCount);
    }
    EXPECT_EQ(Radius(), radius);
    EXPECT_TRUE(Messages("Library Load Error").empty());
    EXPECT_TRUE(Messages("Library Save Error").empty());
}

// A texture item's extra data sets the planet radius only in its own form.
TEST_F(LandEditor, TextureExtraDataSetsTheRadiusOnlyWithItsTag)
{
    VornMUILandEdit* editor = Open();
    ASSERT_NE(editor, nullptr);
    std::ostringstream otherTag(std::ios::binary);
    VornOutputStream out(otherTag);
    out << 0x1080004u << 7000000.0;
    const struct
    {
        const char* what;
        std::string extra;
        double expected;
    } cases[] = {
        {"radius tag", VornMUILandEdit::RadiusExtraData(6100000.0), 6100000.0},
        {"other tag", otherTag.str(), radius},
        {"none", "", radius},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string path = folder.File(std::string(c.what) + ".pkz");
        ASSERT_EQ(LibraryItemFile::Save(path, 1, {texture}, c.what, c.extra), "");
        LoadFrom(editor, VornMUILandEdit::LoadTextureCommand, path);
        EXPECT_NE(TextureParam()->GetFunction(), texture);
        EXPECT_EQ(Radius(), c.expected);
        // The radius comes back with the texture, in one step.
        ASSERT_TRUE(Type('z', wxMOD_CONTROL));
        EXPECT_EQ(TextureParam()->GetFunction(), texture);
        EXPECT_EQ(Radius(), radius);
    }
}

// A function a texture load brought along that another object has come to
// use since stays in the world when the load is undone, with that use; the
// redo gives the loaded texture the same function again.
TEST_F(LandEditor, UndoingALoadKeepsWhatOthersHaveComeToUse)
{
    VornMUILandEdit* editor = Open();
    ASSERT_NE(editor, nullptr);
    const std::string path = folder.File("texture.pkz");
    SaveAs(editor, VornMUILandEdit::SaveTextureCommand, path);
    LoadFrom(editor, VornMUILandEdit::LoadTextureCommand, path);
    Function* loaded = TextureParam()->GetFunction();
    ASSERT_NE(loaded, texture);
    Function* along = loaded->NumParams() > 0 ? loaded->GetParam(0)->GetFunction() : nullptr;
    ASSERT_NE(along, nullptr);
    ASSERT_TRUE(globalCore->IsWorldObject(along));
    Param* user = texture->GetParam(0);
    Function* used = user->GetFunction();
    ASSERT_EQ(user->SetFunction(along), 1);

    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(TextureParam()->GetFunction(), texture);
    EXPECT_TRUE(globalCore->IsWorldObject(along));
    EXPECT_EQ(user->GetFunction(), along);
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    ASSERT_NE(TextureParam()->GetFunction(), texture);
    EXPECT_EQ(TextureParam()->GetFunction()->GetParam(0)->GetFunction(), along);
    EXPECT_EQ(user->GetFunction(), along);
    user->SetFunction(used);
}

// An item of the right tag but the wrong content is refused with the
// message and leaves the world as it was.
TEST_F(LandEditor, WrongKindOfItemIsRefused)
{
    VornMUILandEdit* editor = Open();
    ASSERT_NE(editor, nullptr);
    const struct
    {
        int code;
        Plugged* content;
        int command;
        const char* message;
    } cases[] = {
        {1, material, VornMUILandEdit::LoadTextureCommand, "Sorry, that library doesn't contain a texture."},
        {2, texture, VornMUILandEdit::LoadMaterialCommand, "Sorry, that library doesn't contain a material."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.message);
        const std::string path = folder.File("wrong" + std::to_string(c.code) + ".pkz");
        ASSERT_EQ(LibraryItemFile::Save(path, c.code, {c.content}, "wrong"), "");
        const int count = WorldCount();
        const std::size_t shown = Messages("Library Load Error").size();
        LoadFrom(editor, c.command, path);
        ASSERT_EQ(Messages("Library Load Error").size(), shown + 1);
        EXPECT_EQ(Messages("Library Load Error").back(), c.message);
        EXPECT_EQ(WorldCount(), count);
        EXPECT_EQ(planet->GetMaterial(), material);
        EXPECT_EQ(TextureParam()->GetFunction(), texture);
    }
}

// A radius typed and committed with Enter shows whole while its box keeps
// the focus: the stored text carries every decimal, the box shows the
// value with as many as fit (it showed "6100000.0" cut mid-digit).
TEST_F(LandEditor, TypedRadiusShowsWholeAfterEnter)
{
    VornMUILandEdit* editor = Open();
    ASSERT_NE(editor, nullptr);
    VornEdit* box = EditBoxOf(editor->GetTree(), planet->GetParam(PlanetBody::RadiusIndex));
    ASSERT_NE(box, nullptr);
    realpointer::TypeInto(box, "6100000");
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return Radius() == 6100000.0; }, EffectWaitMs)) << Radius();
    ASSERT_EQ(wxWindow::FindFocus(), box);
    std::string stored;
    box->GetText(stored);
    EXPECT_EQ(stored.rfind("6100000.", 0), 0u) << stored;
    const std::string shown = box->GetShownText();
    EXPECT_EQ(shown.rfind("6100000", 0), 0u) << shown;
    EXPECT_TRUE(textfit::ShowsWhole(box, shown));
}
