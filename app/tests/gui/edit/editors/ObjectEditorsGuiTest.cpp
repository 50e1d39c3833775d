// The light, Scatterfall and primitive editors in the running program, in
// edit mode, under Xvfb: what their tool-bar lists offer, choosing in them
// with the real pointer (switching, raising the editor that already shows
// an object, "None"), the clone and delete commands from the real menu,
// renames and deletions from elsewhere, and the primitive's library save.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include "DialogDriving.h"
#include "EditPanelsTest.h"
#include "RealPointer.h"
#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornCore/POcean.h"
#include "VornCore/PlanetBody.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ModalSteps.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMUIControlNode.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/LibraryItemFile.h"
#include "edit/editors/VornBaseEditEvent.h"
#include "edit/editors/VornMUILightEdit.h"
#include "edit/editors/VornMUIPrimitiveEdit.h"
#include "edit/editors/VornMUISFEdit.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "edit/panels/VornMUIHQ.h"
#include "services/App.h"
#include "shell/DirectoryNavigator.h"
#include "shell/EmbeddedArvelle.h"
#include "services/GlobalAssets.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "shell/VornLibraryImport.h"
#include "shell/VornThumbNailWindow.h"

namespace
{
// One editor of a kind and two plug-in ids of its kind, each with the stow
// image the editor shows for it.
struct Kind
{
    const char* name;
    int editorId;
    const char* title;
    unsigned first;
    const char* firstStow;
    unsigned second;
    const char* secondStow;
};

const Kind Kinds[] = {
    {"light", 1004, "LIGHT EDITOR", 0x20020, "mui_edtstow_lightsun.sts", 0x20021, "mui_edtstow_lightpoint.sts"},
    {"Scatterfall", 1006, "SCATTERFALL(tm) EDITOR", 0x2001a, "mui_edtstow_selsquare.sts", 0x20013,
     "mui_edtstow_selcylinder.sts"},
    {"primitive", 1001, "PRIMITIVE EDITOR", 0x20001, "mui_edtstow_sphere.sts", 0x2001b, "mui_edtstow_plane.sts"},
};

class ObjectEditors : public EditPanelsTest
{
protected:
    void TearDown() override
    {
        stow->CloseAllEditors();
        EmbeddedArvelle::Pump(30);
        for (Plugged* object : made)
            if (globalCore->IsWorldObject(object))
                hq->DeleteObject(object);
        EditPanelsTest::TearDown();
    }

    ParamObj* Make(unsigned id, const std::string& name)
    {
        auto* object = dynamic_cast<ParamObj*>(globalCore->Create(id));
        EXPECT_NE(object, nullptr) << std::hex << id;
        if (object != nullptr)
            object->SetName(name);
        made.push_back(object);
        return object;
    }
    // Opened for the object as edit mode opens it, on the screen.
    VornMUIObjectKindEdit* Open(ParamObj* object)
    {
        auto* editor = dynamic_cast<VornMUIObjectKindEdit*>(hq->OpenEditorFor(object));
        EXPECT_NE(editor, nullptr);
        if (editor == nullptr)
            return nullptr;
        editor->Raise();
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->IsShownOnScreen(); }, EffectWaitMs));
        EmbeddedArvelle::PumpUntil([editor] { return editor->GetScreenPosition() == editor->GetPosition(); },
                                   2000);
        return editor;
    }
    static std::vector<std::string> Items(VornListBox* box)
    {
        std::vector<std::string> items;
        for (int i = 0; i < box->GetCount(); ++i)
            items.push_back(box->GetItemText(i).empty() && box->GetItemData(i) == nullptr ? "-"
                                                                                           : box->GetItemText(i));
        return items;
    }
    // What the list offers when it opens.
    static std::vector<std::string> Offered(VornMUIObjectKindEdit* editor)
    {
        editor->UpDateData(editor->GetListBox());
        return Items(editor->GetListBox());
    }
    static int IndexOf(VornListBox* box, const std::string& name)
    {
        for (int i = 0; i < box->GetCount(); ++i)
            if (box->GetItemText(i) == name)
                return i;
        return -1;
    }
    // The list's entry chosen with the real pointer; the list refills before
    // it drops down, as for a user.
    static void Choose(VornMUIObjectKindEdit* editor, const std::string& name)
    {
        editor->Raise();
        VornListBox* list = editor->GetListBox();
        editor->UpDateData(list);
        const int item = IndexOf(list, name);
        ASSERT_GE(item, 0) << name << " is not offered";
        ChooseListItem(list, item);
    }
    static void Command(VornMUIObjectKindEdit* editor, int id)
    {
        editor->Raise();
        ChooseMenuEntry(editor->GetMenuButton(), id);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return !editor->GetMenuButton()->GetMenu()->IsShown(); },
                                               EffectWaitMs));
    }

    std::vector<Plugged*> made;
};
} // namespace

// Each kind's editor, made for its object by edit mode: title, images, a
// list of its own object and "None" while it is the only one of its kind,
// the others after a separator once there are more.
TEST_F(ObjectEditors, ListsOfferTheWorldsObjectsOfTheKind)
{
    // The planet body and the ocean are render objects too.
    if (globalCore->OceanObject() == nullptr)
        made.push_back(globalCore->Create(POcean::ID));
    ASSERT_NE(globalCore->OceanObject(), nullptr);
    ASSERT_NE(globalCore->PlanetObject(), nullptr);
    for (const Kind& kind : Kinds)
    {
        SCOPED_TRACE(kind.name);
        ParamObj* first = Make(kind.first, "Alpha");
        VornMUIObjectKindEdit* editor = Open(first);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetEditorID(), kind.editorId);
        EXPECT_EQ(editor->GetTitleText(), kind.title);
        EXPECT_EQ(editor->GetTitle(), "Alpha");
        EXPECT_EQ(editor->GetEditObject(), first);
        EXPECT_NE(editor->GetTree().GetBuilder(), nullptr);
        EXPECT_EQ(editor->GetStowImages(), SkinImages(kind.firstStow));
        EXPECT_TRUE(editor->GetIconWindow()->HasImage());
        EXPECT_EQ(Items(editor->GetListBox()), (std::vector<std::string>{"Alpha", "None"}));

        ParamObj* second = Make(kind.second, "Beta");
        EXPECT_EQ(Offered(editor), (std::vector<std::string>{"Alpha", "None", "-", "Beta"}));
        EXPECT_EQ(editor->StowImagesFor(second), std::string(kind.secondStow));
        // A second open request for the object brings the editor forward.
        EXPECT_EQ(hq->OpenEditorFor(first), nullptr);
        stow->CloseAllEditors();
        EmbeddedArvelle::Pump(20);
        for (ParamObj* object : {first, second})
            hq->DeleteObject(object);
    }
}

// Choosing with the real pointer: another object switches the editor, an
// object another editor shows raises that editor and leaves this one as it
// was, "None" empties the editor and keeps it open.
TEST_F(ObjectEditors, ChoosingInTheListSwitchesRaisesOrEmpties)
{
    for (const Kind& kind : Kinds)
    {
        SCOPED_TRACE(kind.name);
        ParamObj* alpha = Make(kind.first, "Alpha");
        ParamObj* beta = Make(kind.second, "Beta");
        ParamObj* gamma = Make(kind.first, "Gamma");
        VornMUIObjectKindEdit* editor = Open(alpha);
        VornMUIObjectKindEdit* other = Open(beta);
        ASSERT_TRUE(editor != nullptr && other != nullptr);
        int raised = 0;
        other->Bind(VORN_EVT_EDIT_RAISE, [&raised](VornBaseEditEvent& event) {
            ++raised;
            event.Skip();
        });

        Choose(editor, "Beta");
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(editor->GetEditObject(), alpha);
        EXPECT_EQ(other->GetEditObject(), beta);
        EXPECT_EQ(editor->GetListBox()->GetItemData(0), static_cast<Plugged*>(alpha));
        EXPECT_EQ(editor->GetListBox()->GetSelected(), 0);

        Choose(editor, "Gamma");
        EXPECT_EQ(editor->GetEditObject(), gamma);
        EXPECT_TRUE(gamma->CurrentlyRegistered(editor));
        EXPECT_FALSE(alpha->CurrentlyRegistered(editor));
        EXPECT_EQ(editor->GetTree().GetBuilder()->GetParamObj(), gamma);
        EXPECT_EQ(editor->GetStowImages(), SkinImages(kind.firstStow));

        Choose(editor, "None");
        EXPECT_EQ(editor->GetEditObject(), nullptr);
        EXPECT_EQ(editor->GetTree().GetBuilder(), nullptr);
        EXPECT_EQ(editor->GetTitle(), "None");
        EXPECT_EQ(editor->GetStowImages(), SkinImages("mui_edtstow_default.sts"));
        EXPECT_FALSE(gamma->CurrentlyRegistered(editor));
        EXPECT_TRUE(editor->IsShown());
        EXPECT_EQ(Offered(editor), (std::vector<std::string>{"None", "-", "Alpha", "Beta", "Gamma"}));

        Choose(editor, "Alpha");
        EXPECT_EQ(editor->GetEditObject(), alpha);
        stow->CloseAllEditors();
        EmbeddedArvelle::Pump(20);
    }
}

// A rename in the name row, clone and delete from the real menu, and a
// deletion made elsewhere.
TEST_F(ObjectEditors, MenuCommandsAndChangesMadeElsewhere)
{
    for (const Kind& kind : Kinds)
    {
        SCOPED_TRACE(kind.name);
        ParamObj* original = Make(kind.first, "Alpha");
        VornMUIObjectKindEdit* editor = Open(original);
        ASSERT_NE(editor, nullptr);

        // Typed into the editor's own name row.
        VornMUIControlNode* nameNode = editor->GetTree().GetBuilder()->GetNameNode();
        ASSERT_NE(nameNode, nullptr);
        auto* nameRow = dynamic_cast<MUITreeTextEdits*>(nameNode->GetVornMUIControl());
        ASSERT_NE(nameRow, nullptr);
        globalCore->SetModified(false);
        realpointer::TypeInto(nameRow->GetBox(0), "Renamed");
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([original] { return original->Name() == "Renamed"; }, EffectWaitMs));
        EXPECT_TRUE(globalCore->IsModified()) << "the name is saved with the planet";
        EXPECT_EQ(editor->GetListBox()->GetItemText(0), "Renamed");

        const int before = globalCore->WorldObjects().Count();
        Command(editor, VornMUIObjectKindEdit::CloneCommand);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
            [before] { return globalCore->WorldObjects().Count() == before + 1; }, EffectWaitMs));
        ParamObj* copy = editor->GetEditObject();
        made.push_back(copy);
        ASSERT_NE(copy, original);
        EXPECT_EQ(copy->ObjectID(), kind.first);
        EXPECT_EQ(GlobalAppState.selectedObject, copy);
        EXPECT_TRUE(copy->CurrentlyRegistered(editor));
        EXPECT_TRUE(globalCore->IsWorldObject(original));
        EXPECT_NE(IndexOf(editor->GetListBox(), "Renamed"), -1);
        EXPECT_EQ(editor->GetListBox()->GetItemData(0), static_cast<Plugged*>(copy));

        Command(editor, VornMUIObjectKindEdit::DeleteCommand);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([copy] { return !globalCore->IsWorldObject(copy); }, EffectWaitMs));
        EXPECT_EQ(editor->GetEditObject(), nullptr);
        EXPECT_EQ(editor->GetTree().GetBuilder(), nullptr);
        EXPECT_EQ(Items(editor->GetListBox()), (std::vector<std::string>{"None", "-", "Renamed"}));

        // Deleted by someone else while shown: empty, open, not offered.
        Choose(editor, "Renamed");
        ASSERT_EQ(editor->GetEditObject(), original);
        wxWeakRef<VornMUIObjectKindEdit> alive(editor);
        globalCore->Delete(original);
        EmbeddedArvelle::Pump(30);
        ASSERT_TRUE(alive);
        EXPECT_EQ(editor->GetEditObject(), nullptr);
        EXPECT_EQ(editor->GetTitle(), "None");
        EXPECT_TRUE(editor->IsShown());
        EXPECT_EQ(Items(editor->GetListBox()), (std::vector<std::string>{"None"}));
        stow->CloseAllEditors();
        EmbeddedArvelle::Pump(20);
    }
}

// The Scatterfall editor's menu offers terrain export and import.
TEST_F(ObjectEditors, ScatterfallMenuOffersTheTerrainCommandsThatWork)
{
    VornMUIObjectKindEdit* editor = Open(Make(0x20013, "Circle"));
    ASSERT_NE(editor, nullptr);
    VornMenu* menu = editor->GetMenuButton()->GetMenu();
    EXPECT_GE(menu->FindItem(VornMUIObjectKindEdit::CloneCommand), 0);
    EXPECT_GE(menu->FindItem(VornMUIObjectKindEdit::DeleteCommand), 0);
    EXPECT_GE(menu->FindItem(VornMUISFEdit::ExportTerrainCommand), 0);
    EXPECT_GE(menu->FindItem(VornMUISFEdit::ImportTerrainCommand), 0);
}

// "Save To Library..." writes the primitive as a library item; the library
// import reads it back into the world as the same primitive.
TEST_F(ObjectEditors, PrimitiveSavedToTheLibraryImportsAsTheSamePrimitive)
{
    RecordingUIServices services;
    const ScopedGlobalUIServices installed(services);
    ScratchFolder folder;
    ParamObj* torus = Make(0x20011, "Ring Road");
    ASSERT_NE(torus, nullptr);
    torus->GetParam(0)->Set(0.375, globalCore->BaseFunContext());
    VornMUIObjectKindEdit* editor = Open(torus);
    ASSERT_NE(editor, nullptr);

    const std::string path = folder.File("ring road.pkz");
    services.QueueFileChoice(path);
    Command(editor, VornMUIPrimitiveEdit::SaveCommand);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&services] { return !services.FileDialogs().empty(); }, EffectWaitMs));
    EXPECT_EQ(services.FileDialogs()[0].info.defaultFile, "Ring Road.pkz");
    EXPECT_TRUE(services.Dialogs().empty()) << "no save error";

    // Through the import dialog's file button, as a user picks a file.
    services.QueueFileChoice(path);
    VornLibraryImport* dialog = main->CreateLibraryImport(9);
    ASSERT_NE(dialog, nullptr);
    int code = 0;
    {
        const ModalSteps steps(dialog, {[dialog] {
                                            realpointer::ClickAt(
                                                realpointer::ScreenCentre(dialog->GetNavigator()->GetFileButton()));
                                            return true;
                                        }});
        code = dialog->ShowModal();
    }
    ASSERT_EQ(code, 1);
    VornInputStream* body = dialog->GetInputStream();
    ASSERT_NE(body, nullptr);
    Plugged* loaded = globalCore->LoadFromLibrary(*body);
    dialog->Destroy();
    ASSERT_NE(loaded, nullptr);
    made.push_back(loaded);
    EXPECT_TRUE(globalCore->IsWorldObject(loaded));
    EXPECT_NE(loaded, torus);
    std::string why;
    const std::string saved = LibraryItemFile::Contents(9, {torus}, "Ring Road", "", why);
    ASSERT_FALSE(saved.empty()) << why;
    EXPECT_EQ(LibraryItemFile::Contents(9, {loaded}, "Ring Road", "", why), saved);
}
