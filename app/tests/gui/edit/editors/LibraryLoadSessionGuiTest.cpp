// Every editor's library load under Xvfb, given an item of the right file
// kind that holds the wrong kind of object: the item is refused with a
// message and the world is left exactly as it was.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SkyEditorsTest.h"
#include "VornCore/Light.h"
#include "VornCore/POcean.h"
#include "VornCore/Satellite.h"
#include "VornTesting/EffectWait.h"
#include "VornUI/VornListBox.h"
#include "edit/editors/LibraryItemFile.h"
#include "edit/editors/SkyEditCloudLBBranch.h"
#include "edit/editors/VornMUILandEdit.h"
#include "edit/editors/VornMUIMoonEdit.h"
#include "edit/editors/VornMUISkyEdit.h"
#include "edit/editors/VornMUIStarsEdit.h"
#include "edit/editors/VornMUISunEdit.h"
#include "edit/editors/VornMUIWaterEdit.h"

namespace
{
// Writes the world's own sun and ocean to library files, feeds each file to a load command that
// wants another kind of object, and compares the whole world before and after. The files are
// written while the case table is being built, so each helper has to put the world back before the
// first snapshot is taken. The loop then opens an editor, runs the load, looks for one new error
// message and closes all editors before the next case.
constexpr int SunLightSlot = 1;
constexpr unsigned DistantLightId = 0x20004;

class LibraryLoadRefusal : public SkyEditorsTest
{
protected:
    // Every world object as the library save writes it, in world order.
    static std::string WorldBytes()
    {
        // Rebuilt on each call, so two results can be compared to find a change in the objects or
        // their order, not only in their number.
        std::vector<Plugged*> objects;
        const TList<Plugged*>& world = globalCore->WorldObjects();
        for (int i = 0; i < world.Count(); ++i)
            objects.push_back(world.GetAt(i));
        return LibraryBody(objects);
    }

    // The world's sun saved with a light source, as a planet's sun is; the
    // sun is left as it was.
    std::string SunItem(int libraryTypeCode)
    {
        auto* sun = dynamic_cast<Satellite*>(VornMUISunEdit::FindSun());
        // A fatal assertion needs a function that returns void, so a missing sun is reported here
        // and an empty path is returned below.
        EXPECT_NE(sun, nullptr);
        if (sun == nullptr)
            return std::string();
        // May be null; whatever was in the slot goes back after the save.
        Plugged* const hadLight = sun->GetSubPlug(SunLightSlot);
        const TList<Light*>& lights = globalCore->Lights();
        // The slot is tested before each step: a light already there is kept and the loop does not
        // run, otherwise the first light with the id is taken.
        for (int i = 0; i < lights.Count() && sun->GetSubPlug(SunLightSlot) == nullptr; ++i)
            if (lights.GetAt(i)->ObjectID() == DistantLightId)
                sun->SetSubPlug(SunLightSlot, lights.GetAt(i));
        EXPECT_NE(sun->GetSubPlug(SunLightSlot), nullptr);
        // The type code is part of the name, so the items of several cases can lie in one folder:
        // code 12 gives sun12.pkz, code 7 gives sun7.pkz.
        const std::string path = folder.File("sun" + std::to_string(libraryTypeCode) + ".pkz");
        EXPECT_EQ(LibraryItemFile::Save(path, libraryTypeCode, {sun}, "sun"), "");
        sun->SetSubPlug(SunLightSlot, hadLight);
        return path;
    }

    // An ocean saved as an item of that kind; the world keeps what it had.
    std::string OceanItem(int libraryTypeCode)
    {
        POcean* ocean = globalCore->OceanObject();
        // Remembers who owns the ocean: only one created here may be deleted again.
        const bool made = ocean == nullptr;
        if (made)
            ocean = dynamic_cast<POcean*>(globalCore->Create(POcean::ID));
        EXPECT_NE(ocean, nullptr);
        const std::string path = folder.File("ocean" + std::to_string(libraryTypeCode) + ".pkz");
        if (ocean != nullptr)
            EXPECT_EQ(LibraryItemFile::Save(path, libraryTypeCode, {ocean}, "ocean"), "");
        // Comes after the save, which reads the object. Without it the new ocean would be in every
        // later snapshot.
        if (made && ocean != nullptr)
            globalCore->Delete(ocean);
        return path;
    }

    // A new cloud branch's "Load..." entry, picking the file in the browser.
    static void LoadIntoNewCloudBranch(VornMUISkyEdit* editor, const std::string& path)
    {
        editor->OnMenuCommand(VornMUISkyEdit::AddCloudLayerCommand);
        // The new branch is taken to be the last one, so this has to follow the add command
        // directly.
        SkyEditCloudLBBranch* empty = editor->GetCloudBranches().back();
        // Set up before the entry is chosen, so the step is ready when the browser opens.
        const ModalSteps steps(OpenBrowser, {ModalSteps::Do([path] { OpenBrowser()->ChooseFile(path); })});
        ChooseListItem(empty->GetListBox(), 2);
        // Waits for both the step and the closing of the browser; a finished step alone could
        // leave the browser still open.
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&steps] { return steps.Finished() && OpenBrowser() == nullptr; },
                                               EffectWaitMs));
        EmbeddedArvelle::Pump(50);
    }
};
} // namespace

TEST_F(LibraryLoadRefusal, WrongKindOfItemIsRefusedWithAMessageAndTheWorldStaysAsItWas)
{
    // Gives the world an atmosphere, two layers and a backdrop, so that a load which replaced or
    // dropped one of them would show.
    Atmosphere* air = Make<Atmosphere>(Atmosphere::ID, "Air");
    Make<CloudLayer>(CloudLayer::ID, "High");
    Make<CloudLayer>(CloudLayer::ID, "Low");
    Backdrop* stars = Make<Backdrop>(Backdrop::ID, "Stars");
    const struct
    {
        const char* what;
        int editorId;
        std::string path;
        // Takes the base panel, so that editors of different classes fit in one table.
        std::function<void(VornMUIBaseEditPanel*, const std::string&)> load;
        const char* message; // "" where only a message is asked for
    } cases[] = {
        {"Load Sky with an ocean", 110, OceanItem(10),
         [](VornMUIBaseEditPanel* e, const std::string& p) { LoadFrom(e, VornMUISkyEdit::LoadSkyCommand, p); },
         "Sorry, that library item holds Ocean, not Atmosphere or Cloud Layer."},
        {"Load Cloud Layers with an ocean", 110, OceanItem(10),
         [](VornMUIBaseEditPanel* e, const std::string& p) { LoadFrom(e, VornMUISkyEdit::LoadCloudLayersCommand, p); },
         "Sorry, that library item holds Ocean, not Cloud Layer."},
        {"a cloud branch's Load... with a sun", 110, SunItem(12),
         [](VornMUIBaseEditPanel* e, const std::string& p) {
             // The cast holds because this row opens editor 110, the sky editor.
             LoadIntoNewCloudBranch(static_cast<VornMUISkyEdit*>(e), p);
         },
         "Sorry, that library item holds Sun, not Cloud Layer."},
        {"Load Background with a sun", 115, SunItem(7),
         [](VornMUIBaseEditPanel* e, const std::string& p) { LoadFrom(e, VornMUIStarsEdit::LoadCommand, p); },
         "Sorry, that library item holds Sun, not Stars."},
        {"Load Sun with an ocean", 102, OceanItem(8),
         [](VornMUIBaseEditPanel* e, const std::string& p) { LoadFrom(e, VornMUISunEdit::LoadCommand, p); }, ""},
        {"Load Water with a sun", 112, SunItem(13),
         [](VornMUIBaseEditPanel* e, const std::string& p) { LoadFrom(e, VornMUIWaterEdit::LoadCommand, p); }, ""},
        {"Load Material with a sun", 111, SunItem(2),
         [](VornMUIBaseEditPanel* e, const std::string& p) { LoadFrom(e, VornMUILandEdit::LoadMaterialCommand, p); },
         ""},
        {"Load Moon with a sun", 104, SunItem(6),
         [](VornMUIBaseEditPanel* e, const std::string& p) { LoadFrom(e, VornMUIMoonEdit::LoadMoonCommand, p); }, ""},
        {"Load Ring with an ocean", 104, OceanItem(11),
         [](VornMUIBaseEditPanel* e, const std::string& p) { LoadFrom(e, VornMUIMoonEdit::LoadRingCommand, p); }, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto* editor = Open<VornMUIBaseEditPanel>(c.editorId);
        ASSERT_NE(editor, nullptr);
        // Taken once the editor is open, so that only what the load does can make a difference.
        const std::string world = WorldBytes();
        const int lights = globalCore->Lights().Count();
        // Messages add up over the cases, so each case counts from where the last one ended.
        const std::size_t shown = Messages("Library Load Error").size();
        c.load(editor, c.path);
        EXPECT_EQ(Messages("Library Load Error").size(), shown + 1) << "refused without a message";
        // The count is tested again so that back() is not called on an empty list and does not
        // read a message of an earlier case.
        if (*c.message != '\0' && Messages("Library Load Error").size() > shown)
            EXPECT_EQ(Messages("Library Load Error").back(), c.message);
        // Compared inside EXPECT_TRUE, so a failure prints the short text and not two serialised
        // worlds.
        EXPECT_TRUE(WorldBytes() == world) << "the world changed";
        EXPECT_EQ(globalCore->Lights().Count(), lights);
        EXPECT_EQ(globalCore->GetAtmosphere(), air);
        EXPECT_EQ(LayerNames(), (std::vector<std::string>{"High", "Low"}));
        EXPECT_EQ(globalCore->GetBackdrop(), stars);
        // A refused load has to leave the busy and loading counts balanced, as a finished one
        // would.
        EXPECT_EQ(app->GetBusyCount(), 0);
        EXPECT_EQ(globalCore->IsLoading(), 0);
        // Several rows use the same editor id, so the editor is closed to give the next row a
        // newly opened one.
        stow->CloseAllEditors(nullptr);
        EmbeddedArvelle::Pump(30);
    }
}
