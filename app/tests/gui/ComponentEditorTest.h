#pragma once

#include <algorithm>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/toplevel.h>

#include "DialogDriving.h"
#include "EditPanelsTest.h"
#include "RealPointer.h"
#include "VornCore/Core.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ModalSteps.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMUIControl.h"
#include "VornUI/VornMUIControlNode.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUtil/VornOutputStream.h"
#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/MUIEditorTree.h"
#include "edit/editors/VornMUIBaseEditPanel.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "edit/panels/VornMUISideWindow.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/VornLibraryImport.h"

// Edit mode with recording UI services installed (file choices queued,
// messages read back) and a scratch folder for library items: the start of
// the component editors' suites. Every editor is closed after a test.
class ComponentEditorTest : public EditPanelsTest
{
protected:
    void SetUp() override
    {
        EditPanelsTest::SetUp();
        if (HasFatalFailure())
            return;
        installed = std::make_unique<ScopedGlobalUIServices>(services);
    }

    void TearDown() override
    {
        if (stow != nullptr)
            stow->CloseAllEditors(nullptr);
        EmbeddedArvelle::Pump(30);
        installed.reset();
        EditPanelsTest::TearDown();
    }

    // Clicks a side window control with the real pointer; answers the
    // editor of that id once it is open and not stowed.
    template <class Editor>
    Editor* OpenFromSide(unsigned button, int editorId)
    {
        VornPushButton* control = side->GetButton(button);
        EXPECT_NE(control, nullptr);
        if (control == nullptr)
            return nullptr;
        EXPECT_TRUE(control->IsShown()) << "the side window does not offer editor " << editorId;
        realpointer::ClickAt(realpointer::ScreenCentre(control));
        Editor* open = nullptr;
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] {
            for (VornMUIBaseEditPanel* frame : stow->GetOpenEditors())
                if (frame->GetEditorID() == editorId && !stow->IsEditorStowed(frame))
                    open = dynamic_cast<Editor*>(frame);
            return open != nullptr && open->IsShownOnScreen();
        }, EffectWaitMs)) << "editor " << editorId << " did not open";
        EXPECT_NE(open, nullptr) << "editor " << editorId << " did not open";
        if (open != nullptr)
            EmbeddedArvelle::PumpUntil([open] { return open->GetScreenPosition() == open->GetPosition(); },
                                       EffectWaitMs);
        EmbeddedArvelle::Pump(50);
        return open;
    }

    // A menu command chosen with the real pointer.
    static void Choose(VornMUIBaseEditPanel* editor, int command)
    {
        editor->Raise();
        ChooseMenuEntry(editor->GetMenuButton(), command);
        EmbeddedArvelle::Pump(50);
    }

    // A save command, answering its file dialog with the path.
    void SaveAs(VornMUIBaseEditPanel* editor, int command, const std::string& path)
    {
        services.QueueFileChoice(path);
        Choose(editor, command);
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !services.FileDialogs().empty(); }, EffectWaitMs));
    }

    static VornLibraryImport* OpenBrowser()
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* browser = dynamic_cast<VornLibraryImport*>(window); browser != nullptr && browser->IsModal())
                return browser;
        return nullptr;
    }

    // A load command, picking the file in the library browser it shows.
    static void LoadFrom(VornMUIBaseEditPanel* editor, int command, const std::string& path)
    {
        const ModalSteps steps(OpenBrowser, {ModalSteps::Do([path] { OpenBrowser()->ChooseFile(path); })});
        Choose(editor, command);
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&steps] { return steps.Finished() && OpenBrowser() == nullptr; },
                                               EffectWaitMs))
            << "the library browser was not shown";
        EmbeddedArvelle::Pump(50);
    }

    // The messages shown with that title.
    std::vector<std::string> Messages(const std::string& title) const
    {
        std::vector<std::string> shown;
        for (const auto& call : services.Dialogs())
            if (call.info.title == title)
                shown.push_back(call.info.message);
        return shown;
    }

    // Objects as the library save writes them, to compare what was read
    // back with what was saved.
    static std::string LibraryBody(const std::vector<Plugged*>& objects)
    {
        std::ostringstream bytes(std::ios::binary);
        VornOutputStream out(bytes);
        EXPECT_EQ(globalCore->SaveToLibrary(objects, out), 1) << globalCore->FileError();
        return bytes.str();
    }

    static int WorldCount() { return globalCore->WorldObjects().Count(); }

    // The first edit box of the row that shows the parameter.
    static VornEdit* EditBoxOf(const MUIEditorTree& tree, const Param* param)
    {
        if (tree.GetBuilder() == nullptr)
            return nullptr;
        for (const MUITreeBuilder::ParamRow& row : tree.GetBuilder()->GetParamRows())
            if (row.param == param && row.node != nullptr)
                return FirstEditBox(row.node->GetVornMUIControl());
        return nullptr;
    }

    static VornEdit* FirstEditBox(wxWindow* window)
    {
        if (auto* box = dynamic_cast<VornEdit*>(window))
            return box;
        for (wxWindow* child : window->GetChildren())
            if (VornEdit* box = FirstEditBox(child))
                return box;
        return nullptr;
    }

    RecordingUIServices services;
    ScratchFolder folder;

private:
    std::unique_ptr<ScopedGlobalUIServices> installed;
};
