/*
 * Drives an export dialog with real input and reads back its rows, its answers and the messages
 * raised meanwhile. A test hands its dialog to ShowDialog, which keeps it for Ok, OkRefused and
 * CloseDialog; the static helpers work on whatever tree or row they are given. Messages gather in
 * services, where MessagesTitled looks them up. TearDown closes a dialog still open, so a test
 * that stops at a failed assertion leaves none behind.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>

#include "DialogDriving.h"
#include "EditPanelsTest.h"
#include "RealPointer.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornTesting/SentInput.h"
#include "VornUI/MUITreeCheckBox.h"
#include "VornUI/MUITreeEnumLB.h"
#include "VornUI/MUITreeSubButtonToggle.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/VornLeafNode.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUtil/EnumStringParser.h"
#include "VornUtil/Vec2d.h"
#include "edit/binding/MUITreeFileText.h"

// The dialog of that class on the screen, as a menu command made it.
template <class Dialog>
Dialog* ShownDialog()
{
    // Destroy only queues a top-level window for deletion, so a dialog closed a moment ago can
    // still be in this list; the check below passes over it.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* found = dynamic_cast<Dialog*>(window))
            if (!found->IsBeingDeleted())
                return found;
    return nullptr;
}

// Edit mode with a recorder for the messages and a scratch folder for the
// files: the start of the export dialog suites, which drive a dialog shown
// without its modal loop with the real pointer and keyboard.
class ExportDialogTest : public EditPanelsTest
{
protected:
    void SetUp() override
    {
        EditPanelsTest::SetUp();
        // Put in place after the base has entered edit mode, so the recorder holds only what comes
        // later.
        installed = std::make_unique<ScopedGlobalUIServices>(services);
    }
    void TearDown() override
    {
        // The dialog goes while the recorder is still installed, and the recorder goes before the
        // base class returns to browse mode.
        CloseDialog();
        installed.reset();
        EditPanelsTest::TearDown();
    }

    void ShowDialog(VornMUIBaseDialogEdit* shown)
    {
        dialog = shown;
        ShowWithoutModalLoop(dialog);
    }
    void CloseDialog()
    {
        if (dialog != nullptr)
            dialog->Destroy();
        // Cleared so that a second call, such as TearDown's after a test closed the dialog itself,
        // does not destroy it twice. The pump then gives the queued deletion its turn.
        dialog = nullptr;
        EmbeddedArvelle::Pump(50);
    }

    // The rows of the tree top to bottom.
    static std::vector<VornMUIControl*> Rows(VornMainMUITreeControl* panel)
    {
        std::vector<VornMUIControl*> rows;
        VornTreeRootNode* root = panel->GetTreeRoot();
        for (int i = 0; i < root->GetSize(); ++i)
            rows.push_back(root->GetAtPos(i)->GetVornMUIControl());
        return rows;
    }
    static bool EndsWithTheMarker(VornMainMUITreeControl* panel)
    {
        // Needs a tree with at least one row, as back() has no meaning on an empty vector.
        return dynamic_cast<VornTerminatorControl*>(Rows(panel).back()) != nullptr;
    }
    static int ValueOf(MUITreeCheckBox* box)
    {
        int value = -1;
        box->GetValue(value);
        return value;
    }
    static void Tick(MUITreeCheckBox* box)
    {
        // Waits for a change, not for a given value, so the same call ticks an empty box and
        // clears a ticked one.
        const int before = ValueOf(box);
        realpointer::ClickAt(realpointer::ScreenCentre(box->GetToggle()));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([box, before] { return ValueOf(box) != before; }, EffectWaitMs));
    }
    static Vec2d ValueOf(MUITreeTextEdits* row)
    {
        Vec2d value(0.0);
        row->GetValue(value);
        return value;
    }
    static std::string TextOf(VornStringVal* row)
    {
        std::string text;
        row->GetValue(text);
        return text;
    }
    // The box of the row at index, typed into and committed.
    static void Type(MUITreeTextEdits* row, int box, const std::string& text)
    {
        realpointer::TypeInto(row->GetBox(box), text);
        EmbeddedArvelle::Pump(30);
    }
    static std::vector<std::string> Options(MUITreeEnumLB* row)
    {
        // The row's value is one string that carries both the items and the selection; the parser
        // takes it apart, here and in Selected.
        std::string value;
        row->GetValue(value);
        EnumStringParser parser;
        parser.Initialize(value);
        std::vector<std::string> items;
        for (int i = 0; i < parser.GetSize(); ++i)
            items.push_back(parser.GetEnumItem(i));
        return items;
    }
    static int Selected(MUITreeEnumLB* row)
    {
        std::string value;
        row->GetValue(value);
        EnumStringParser parser;
        // -1 stands for no selection to speak of: the string did not parse or lists no items.
        return parser.Initialize(value) && parser.GetSize() > 0 ? parser.GetSelection() : -1;
    }

    bool Ok() { return PressAnswer(dialog, dialog->GetOkButton(), 1); }
    // OK pressed and refused: the dialog stays open.
    void OkRefused()
    {
        // -5 is neither answer code (0 Cancel, 1 OK), so any answer given would show. A refusal
        // changes nothing that could be waited for, hence the fixed 200 ms before the checks.
        dialog->SetReturnCode(-5);
        realpointer::ClickAt(realpointer::ScreenCentre(dialog->GetOkButton()));
        ASSERT_TRUE(HandleSentInput());
        EmbeddedArvelle::Pump(200);
        EXPECT_EQ(dialog->GetReturnCode(), -5);
        EXPECT_TRUE(dialog->IsShown());
    }
    std::vector<std::string> MessagesTitled(const std::string& title) const
    {
        std::vector<std::string> texts;
        for (const RecordingUIServices::DialogCall& call : services.Dialogs())
            if (call.info.title == title)
                texts.push_back(call.info.message);
        return texts;
    }
    static wxSize ImageSize(const std::string& path)
    {
        wxImage image;
        // Keeps wxWidgets from reporting a file that fails to load; the caller sees that as a size
        // of 0 by 0.
        wxLogNull quiet;
        if (!image.LoadFile(wxString::FromUTF8(path.c_str())))
            return wxSize(0, 0);
        return image.GetSize();
    }

    RecordingUIServices services;
    // Declared after services, so it is destroyed first if TearDown has not already reset it.
    std::unique_ptr<ScopedGlobalUIServices> installed;
    ScratchFolder folder;
    VornMUIBaseDialogEdit* dialog = nullptr;
};
