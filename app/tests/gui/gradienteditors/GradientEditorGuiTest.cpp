// The gradient editor dialog inside the running program under Xvfb: the real
// pointer presses the randomise strip's buttons, picks key colours through
// the colour picker and loads through the library browser; a gradient row of
// a parameter tree opens it on a copy that only OK writes back.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "CommandCrawl.h"
#include "CommandTable.h"
#include "DialogCommandRows.h"
#include "DialogDriving.h"
#include "EditModeTest.h"
#include "LibraryItemBytes.h"
#include "RealPointer.h"
#include "VornCore/CoreRandom.h"
#include "VornCore/ParamObj.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/SentInput.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/ModalSteps.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUI/ColourControl.h"
#include "VornUI/ColourPicker.h"
#include "VornUI/ColourSlug.h"
#include "VornUI/VornMomentBtn.h"
#include "VornUI/MUITreeEditBase.h"
#include "VornUI/MUITreeSlider.h"
#include "VornUI/GradientSummary.h"
#include "VornUI/MUITreeSubPrimBase.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUtil/Gradient.h"
#include "VornUtil/ParamObjUICallback.h"
#include "VornUtil/VornOutputStream.h"
#include "edit/binding/MUITreeBuilder.h"
#include "libraryfiles/LastWorkingDirHolder.h"
#include "libraryfiles/LibraryHeaderFormat.h"
#include "libraryfiles/LibraryTypes.h"
#include "gradienteditors/GradientEditorColour.h"
#include "gradienteditors/GradientLibraryItem.h"
#include "gradienteditors/VornMUIGradientEditor.h"
#include "materialeditors/VornMUIColourPicker.h"
#include "services/GlobalAssets.h"
#include "shell/VornLibraryImport.h"
#include "shell/DirectoryNavigator.h"

namespace
{
using Step = ModalSteps::Step;

std::string Bytes(const Gradient& g)
{
    std::ostringstream out(std::ios::binary);
    VornOutputStream s(out);
    Gradient::SaveToStream(s, g);
    return out.str();
}

// The name and the keys' places and colours, which a load keeps (the keys'
// ids it gives anew).
std::string Keys(const Gradient& g)
{
    std::ostringstream keys;
    keys << g.GetName();
    for (const Gradient::CONTROL_POINT* key : g.GetSortedPoints())
        keys << " " << key->position << ":" << key->colour.r << "," << key->colour.g << "," << key->colour.b;
    return keys.str();
}

Gradient Start()
{
    Gradient g("Start");
    g.AddPoint(Gradient::CONTROL_POINT{0, 0.4, Color(0.9, 0.2, 0.1), true, true, true});
    return g;
}

template <class Dialog>
Dialog* OpenDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<Dialog*>(window))
            if (!dialog->IsBeingDeleted())
                return dialog;
    return nullptr;
}

// A press and release of the real pointer on a window, as one step. The
// step outlasts the double-click time, so the next click on the same
// button is a click of its own.
Step Press(std::function<wxWindow*()> window)
{
    return ModalSteps::Do([window] {
        realpointer::ClickAt(realpointer::ScreenCentre(window()));
        EmbeddedArvelle::Pump(500);
    });
}

std::string Picture(const wxImage& image)
{
    return std::string(reinterpret_cast<const char*>(image.GetData()),
                       static_cast<std::size_t>(image.GetWidth() * image.GetHeight() * 3));
}

template <class Dialog>
std::string Whereabouts()
{
    Dialog* dialog = OpenDialog<Dialog>();
    if (dialog == nullptr)
        return "no dialog";
    return "modal " + std::to_string(dialog->IsModal()) + " on screen " + std::to_string(dialog->IsShownOnScreen()) +
           " at " + std::to_string(dialog->GetScreenPosition().x) + "," + std::to_string(dialog->GetPosition().x);
}

class GradientEditorTest : public EditModeTest
{
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        if (HasFatalFailure())
            return;
        const wxPoint at(100, 100);
        editor = main->CreateGradientEditor(-1, "Gradient Editor", &at);
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->GetGradientControl(), nullptr);
        caller = Start();
        editor->SetGradient(&caller);
        vornsrand48(1234);
    }
    void TearDown() override
    {
        wxUIActionSimulator().MouseUp();
        if (editor != nullptr)
            editor->Destroy();
        EmbeddedArvelle::Pump(50);
        EXPECT_EQ(app->GetBusyCount(), 0);
        EditModeTest::TearDown();
    }

    Step Button(VornPushButton* (VornMUIGradientEditor::*which)() const)
    {
        return Press([this, which] { return (editor->*which)(); });
    }
    Step Alter() { return Button(&VornMUIGradientEditor::GetAlterButton); }
    Step New() { return Button(&VornMUIGradientEditor::GetNewButton); }
    Step Undo() { return Button(&VornMUIGradientEditor::GetUndoButton); }
    Step Redo() { return Button(&VornMUIGradientEditor::GetRedoButton); }
    Step Commit() { return Button(&VornMUIGradientEditor::GetCommitButton); }
    Step Discard() { return Button(&VornMUIGradientEditor::GetDiscardButton); }
    Step Ok() { return Press([this] { return editor->GetOkButton(); }); }
    Step Cancel() { return Press([this] { return editor->GetCancelButton(); }); }
    Step Note(std::string& into)
    {
        return ModalSteps::Do([this, &into] { into = Shown(); });
    }
    Step Check(std::function<void()> check) { return ModalSteps::Do(std::move(check)); }

    // Runs the dialog modally under the steps; whether it ended with OK.
    bool Run(std::vector<Step> steps)
    {
        ModalSteps script(editor, std::move(steps));
        const bool ok = editor->ShowModalAtMouse();
        EXPECT_TRUE(script.Finished()) << "stopped at step " << script.NextStep();
        return ok;
    }

    const Gradient::CONTROL_POINT* InnerKey() const { return editor->GetEditedGradient().GetSortedPoints()[1]; }
    // The editor on the screen with its inner key clicked; its key editor.
    ColourControl* ShowWithInnerKeySelected()
    {
        editor->Show();
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return editor->IsShownOnScreen(); }, EffectWaitMs));
        EmbeddedArvelle::Pump(100);
        ColourControl* keys = editor->GetGradientControl()->GetKeyEditor();
        if (keys == nullptr)
            return nullptr;
        realpointer::ClickAt(keys->ClientToScreen(wxPoint(keys->HitX(InnerKey()->position), 8)));
        EXPECT_TRUE(HandleSentInput());
        EmbeddedArvelle::Pump(50);
        return keys;
    }

    std::string Shown() const { return Bytes(editor->GetEditedGradient()); }
    std::string Entry(int i) const { return Bytes(editor->GetHistory().at(static_cast<std::size_t>(i))); }
    bool HistoryButtonsShown() const
    {
        return editor->GetUndoButton()->IsShown() && editor->GetRedoButton()->IsShown() &&
               editor->GetCommitButton()->IsShown() && editor->GetDiscardButton()->IsShown();
    }
    bool HistoryButtonsHidden() const
    {
        return !editor->GetUndoButton()->IsShown() && !editor->GetRedoButton()->IsShown() &&
               !editor->GetCommitButton()->IsShown() && !editor->GetDiscardButton()->IsShown();
    }

    VornMUIGradientEditor* editor = nullptr;
    Gradient caller;
};
} // namespace

TEST_F(GradientEditorTest, IsTheSkinnedDialogWithItsControlAndStrip)
{
    EXPECT_EQ(editor->GetTitleText(), "Gradient Editor");
    EXPECT_EQ(editor->GetClientSize(), wxSize(400, 520));
    GradientEditorColour* control = editor->GetGradientControl();
    EXPECT_EQ(control->GetId(), 101);
    EXPECT_EQ(control->GetPosition(), wxPoint(10, 65));
    EXPECT_NE(editor->GetMenuButton(), nullptr);
    const wxPoint ok = editor->GetOkButton()->GetPosition();
    const int w = editor->GetAlterButton()->GetSize().x;
    EXPECT_EQ(editor->GetAlterButton()->GetPosition(), ok + wxPoint(-192, 2));
    EXPECT_EQ(editor->GetNewButton()->GetPosition(), ok + wxPoint(w - 188, 2));
    EXPECT_EQ(editor->GetUndoButton()->GetPosition(), ok + wxPoint(2 * w - 171, 13));
    EXPECT_EQ(editor->GetAlterButton()->GetToolTipText(), "Alter Current Gradient");
    EXPECT_EQ(editor->GetDiscardButton()->GetToolTipText(), "Discard Randomize Changes");
    EXPECT_TRUE(editor->GetAlterButton()->IsShown() && editor->GetNewButton()->IsShown());
    EXPECT_TRUE(HistoryButtonsHidden());
    EXPECT_EQ(Shown(), Bytes(caller));

    // The two-step form builds the same dialog.
    VornMUIGradientEditor twoStep;
    ASSERT_TRUE(twoStep.BuildContents(main->GetFrame(), -1, "Gradient Editor", wxPoint(100, 100)));
    EXPECT_EQ(twoStep.GetClientSize(), wxSize(400, 520));
    ASSERT_NE(twoStep.GetGradientControl(), nullptr);
    EXPECT_EQ(twoStep.GetGradientControl()->GetPosition(), wxPoint(10, 65));
    EXPECT_NE(twoStep.GetAlterButton(), nullptr);
    EXPECT_EQ(Bytes(twoStep.GetEditedGradient()), Bytes(Gradient()));
}

// The first roll makes the history [start, roll]; Undo and Redo walk it; a
// roll after an Undo drops what lay after the entry shown. OK hands back
// the gradient shown, a roll never committed included.
TEST_F(GradientEditorTest, RollsUndoRedoAndOkReturnsTheRoll)
{
    const std::string start = Shown();
    std::string roll1, roll2;
    const auto summary = [this] { return imagepixels::Painted(editor->GetGradientControl()->GetSummary()); };
    const wxImage startPicture = summary();
    const bool ok = Run({
        Alter(),
        Check([&] {
            EXPECT_TRUE(editor->IsRandomizing());
            EXPECT_EQ(editor->GetHistory().size(), 2u);
            EXPECT_EQ(editor->GetHistoryIndex(), 1);
            EXPECT_EQ(Entry(0), start);
            EXPECT_TRUE(HistoryButtonsShown());
            // Altering keeps the points and moves their colours.
            EXPECT_EQ(editor->GetEditedGradient().GetSortedPoints().size(), 3u);
            EXPECT_NE(Shown(), start);
            EXPECT_NE(Picture(summary()), Picture(startPicture))
                << "the control shows the roll";
        }),
        Note(roll1),
        Undo(),
        Check([&] {
            EXPECT_EQ(Shown(), start);
            EXPECT_EQ(Picture(summary()), Picture(startPicture));
        }),
        Undo(),
        Check([&] { EXPECT_EQ(editor->GetHistoryIndex(), 0) << "Undo at the start changes nothing"; }),
        Redo(),
        Check([&] { EXPECT_EQ(Shown(), roll1); }),
        Redo(),
        Check([&] { EXPECT_EQ(editor->GetHistoryIndex(), 1) << "Redo at the end changes nothing"; }),
        Undo(),
        New(),
        Note(roll2),
        Check([&] {
            EXPECT_EQ(editor->GetHistory().size(), 2u);
            EXPECT_EQ(Entry(0), start);
            EXPECT_EQ(Entry(1), roll2);
            EXPECT_NE(roll2, roll1);
        }),
        Ok(),
    });
    EXPECT_TRUE(ok);
    Gradient returned;
    EXPECT_TRUE(editor->GetGradient(&returned));
    EXPECT_EQ(Bytes(returned), roll2);
    EXPECT_TRUE(editor->IsRandomizing()) << "OK neither commits nor discards";
}

// The eleventh roll drops the oldest roll, never the start: the history
// holds the start and the last nine rolls, and nine Undos reach the start.
TEST_F(GradientEditorTest, EleventhRollKeepsTheStartAndTheLastNine)
{
    const std::string start = Shown();
    std::vector<std::string> rolls(11);
    std::vector<Step> steps;
    for (std::string& roll : rolls)
    {
        steps.push_back(New());
        steps.push_back(Note(roll));
    }
    steps.push_back(Check([&] {
        ASSERT_EQ(editor->GetHistory().size(), 10u);
        EXPECT_EQ(editor->GetHistoryIndex(), 9);
        EXPECT_EQ(Entry(0), start);
        for (int i = 1; i < 10; ++i)
            EXPECT_EQ(Entry(i), rolls[static_cast<std::size_t>(i + 1)]) << i;
    }));
    for (int i = 0; i < 9; ++i)
        steps.push_back(Undo());
    steps.push_back(Check([&] {
        EXPECT_EQ(editor->GetHistoryIndex(), 0);
        EXPECT_EQ(Shown(), start);
    }));
    steps.push_back(Cancel());
    EXPECT_FALSE(Run(std::move(steps)));
}

// The entry shown is stored before every move, so a hand edit of a roll
// (a key deleted with the real keyboard) survives Undo and Redo.
TEST_F(GradientEditorTest, HandEditOfARollIsKeptAcrossUndoAndRedo)
{
    std::string edited;
    std::size_t keysAfterRoll = 0;
    const auto keys = [this] { return editor->GetGradientControl()->GetKeyEditor(); };
    const auto points = [this]() -> const std::vector<Gradient::CONTROL_POINT*>& {
        return editor->GetEditedGradient().GetSortedPoints();
    };
    EXPECT_TRUE(Run({
        Alter(),
        Check([&] { keysAfterRoll = points().size(); }),
        // The inner key: pressed on its dot, then Delete.
        ModalSteps::Do([&] {
            ColourControl* editorKeys = keys();
            const int x = editorKeys->HitX(points()[1]->position);
            realpointer::ClickAt(editorKeys->ClientToScreen(wxPoint(x, 8)));
            wxUIActionSimulator().Char(WXK_DELETE);
        }),
        ModalSteps::Until([&] { return points().size() == keysAfterRoll - 1; }),
        Note(edited),
        Undo(),
        Check([&] { EXPECT_EQ(points().size(), 3u); }),
        Redo(),
        Check([&] { EXPECT_EQ(Shown(), edited); }),
        Ok(),
    }));
}

// Discard goes back to the gradient from before the first roll and hides
// the history buttons; Commit keeps the roll shown and hides them too.
TEST_F(GradientEditorTest, DiscardRestoresTheStartCommitKeepsTheRoll)
{
    const std::string start = Shown();
    std::string roll;
    EXPECT_TRUE(Run({
        New(), Alter(), Alter(), Discard(),
        Check([&] {
            EXPECT_EQ(Shown(), start);
            EXPECT_FALSE(editor->IsRandomizing());
            EXPECT_EQ(editor->GetHistoryIndex(), -1);
            EXPECT_TRUE(editor->GetHistory().empty());
            EXPECT_TRUE(HistoryButtonsHidden());
            EXPECT_TRUE(editor->GetAlterButton()->IsShown());
        }),
        New(), Note(roll), Commit(),
        Check([&] {
            EXPECT_EQ(Shown(), roll);
            EXPECT_FALSE(editor->IsRandomizing());
            EXPECT_TRUE(HistoryButtonsHidden());
        }),
        Ok(),
    }));
}

// While a run is open the menu's commands are refused with a message; after
// Commit they work again (the save command asks for a file).
TEST_F(GradientEditorTest, MenuIsRefusedWhileRandomizing)
{
    RecordingUIServices services;
    const ScopedGlobalUIServices installed(services);
    services.QueueFileCancel();
    EXPECT_TRUE(Run({
        New(),
        Check([&] {
            editor->MenuChosen(VornMUIGradientEditor::LoadCommand);
            editor->MenuChosen(VornMUIGradientEditor::SaveCommand);
            ASSERT_EQ(services.Dialogs().size(), 2u);
            EXPECT_EQ(services.Dialogs()[0].info.title, "Currently Randomizing");
            EXPECT_EQ(services.Dialogs()[0].info.message, "Cannot access the Menu while Randomizing.");
            EXPECT_TRUE(services.FileDialogs().empty());
            EXPECT_EQ(OpenDialog<VornLibraryImport>(), nullptr);
        }),
        Commit(),
        Check([&] {
            editor->MenuChosen(VornMUIGradientEditor::SaveCommand);
            ASSERT_EQ(services.FileDialogs().size(), 1u);
            EXPECT_EQ(services.FileDialogs()[0].info.title, "Save Gradient To Library");
        }),
        Ok(),
    }));
}

// The big colour dot of the selected key opens the colour picker over the
// editor: Cancel leaves the key's colour, OK gives it the typed colour.
TEST_F(GradientEditorTest, KeyColourIsPickedInTheColourPicker)
{
    ColourControl* keys = ShowWithInnerKeySelected();
    ASSERT_NE(keys, nullptr);
    const auto inner = [this] { return InnerKey(); };
    const Color before = inner()->colour;
    const struct
    {
        bool ok;
        Color kept;
    } cases[] = {{false, before}, {true, Color(0.25, 0.5, 0.75)}};
    for (const auto& c : cases)
    {
        bool seen = false;
        const auto type = [](int edit, std::string text) {
            return ModalSteps::Do([edit, text] {
                realpointer::TypeInto(OpenDialog<VornMUIColourPicker>()->GetPicker()->GetEdit(edit), text);
            });
        };
        ModalSteps script(
            [] { return OpenDialog<VornMUIColourPicker>(); },
            {type(0, "0.25"), type(1, "0.5"), type(2, "0.75"), ModalSteps::Do([&] { seen = true; }),
             Press([ok = c.ok] {
                 VornMUIColourPicker* picker = OpenDialog<VornMUIColourPicker>();
                 return ok ? picker->GetOkButton() : picker->GetCancelButton();
             })});
        realpointer::ClickAt(keys->ClientToScreen(wxPoint(200, 85)));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
            [&] { return seen && OpenDialog<VornMUIColourPicker>() == nullptr; }, EffectWaitMs))
            << (c.ok ? "OK" : "Cancel") << Whereabouts<VornMUIColourPicker>();
        EXPECT_EQ(inner()->colour, c.kept) << (c.ok ? "OK" : "Cancel");
    }
    editor->Hide();
}

// A key's channels are 0 ... 1: numbers typed beyond are brought to the
// nearest end in the picker, which shows and hands back what it took.
TEST_F(GradientEditorTest, KeyColourTypedBeyondItsRangeIsBroughtIntoIt)
{
    ColourControl* keys = ShowWithInnerKeySelected();
    ASSERT_NE(keys, nullptr);
    const auto inner = [this] { return InnerKey(); };
    const double green = inner()->colour.g;
    const auto edit = [](int i) { return OpenDialog<VornMUIColourPicker>()->GetPicker()->GetEdit(i); };
    const auto shown = [&](int i) {
        std::string text;
        edit(i)->GetText(text);
        return std::atof(text.c_str());
    };
    Color inPicker(-1.0);
    double saturation = -1.0;
    ModalSteps script([] { return OpenDialog<VornMUIColourPicker>(); },
                      {ModalSteps::Do([&] { realpointer::TypeInto(edit(0), "-3"); }),
                       ModalSteps::Do([&] { realpointer::TypeInto(edit(2), "7"); }),
                       ModalSteps::Do([&] {
                           inPicker = Color(shown(0), shown(1), shown(2));
                           saturation = shown(4);
                       }),
                       Press([] { return OpenDialog<VornMUIColourPicker>()->GetOkButton(); })});
    realpointer::ClickAt(keys->ClientToScreen(wxPoint(200, 85)));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] { return script.Finished() && OpenDialog<VornMUIColourPicker>() == nullptr; }, EffectWaitMs))
        << Whereabouts<VornMUIColourPicker>();
    EXPECT_EQ(inPicker.r, 0.0);
    EXPECT_EQ(inPicker.b, 1.0);
    EXPECT_GE(saturation, 0.0);
    EXPECT_LE(saturation, 1.0);
    EXPECT_EQ(inner()->colour, Color(0.0, green, 1.0));
    std::string red;
    keys->GetRow(ColourControl::RedRow)->GetEditBox()->GetText(red);
    EXPECT_EQ(std::atof(red.c_str()), 0.0) << red;
    editor->Hide();
}

// A gradient item whose body is damaged is refused with a warning and the
// edited gradient stays; a good one replaces it.
TEST_F(GradientEditorTest, DamagedGradientFileIsRefusedAndTheGradientKept)
{
    ScratchFolder folder;
    std::string good = GradientLibraryItem::Contents(Gradient("Loaded"));
    const std::string damaged = good.substr(0, good.size() - 12);
    const std::string damagedPath = folder.Write("damaged.pkz", damaged);
    const std::string goodPath = folder.Write("good.pkz", good);
    RecordingUIServices services;
    const ScopedGlobalUIServices installed(services);
    GetLastWorkingDirHolder()->SetDirectory(15, folder.Path() + "/");
    const std::string start = Shown();
    const auto loadFrom = [&](const std::string& path) {
        return ModalSteps::Do([&services, path, this] {
            services.QueueFileChoice(path);
            const ModalSteps importer(
                [] { return OpenDialog<VornLibraryImport>(); },
                {Press([] { return OpenDialog<VornLibraryImport>()->GetNavigator()->GetFileButton(); })});
            editor->MenuChosen(VornMUIGradientEditor::LoadCommand);
        });
    };
    EXPECT_TRUE(Run({
        loadFrom(damagedPath),
        Check([&] {
            ASSERT_EQ(services.Dialogs().size(), 1u);
            EXPECT_EQ(services.Dialogs()[0].info.title, "File Loading Error");
            EXPECT_EQ(services.Dialogs()[0].info.message, "Cannot Load File.");
            EXPECT_EQ(Shown(), start);
        }),
        loadFrom(goodPath),
        Check([&] {
            EXPECT_EQ(services.Dialogs().size(), 1u);
            EXPECT_EQ(editor->GetEditedGradient().GetName(), "Loaded");
        }),
        Ok(),
    }));
}

namespace
{
// An object with one gradient, shown as a gradient row.
class GradientObject : public ParamObj
{
public:
    unsigned ObjectID() const override { return 0x7E570033; }
    int NumGradients() const override { return 1; }
    Gradient* GetGradient(int i) const override { return i == 0 ? &gradient : nullptr; }

    mutable Gradient gradient = Start();
};

// A viewer of the object, as the 3-D view and the editors are: counts the
// changes it is told of.
class ChangeCounter : public ParamObjUICallback
{
public:
    void HaveChanged(int index) override { changes.push_back(index); }
    std::vector<int> changes;
};

class GradientRowTest : public EditModeTest
{
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        if (HasFatalFailure())
            return;
        frame = new wxFrame(nullptr, wxID_ANY, "tree", wxPoint(40, 40), wxSize(400, 300));
        panel = new VornMainMUITreeControl();
        panel->Create(190, &GlobalAssetManager, 0, 0, 380, 280, frame, -1, nullptr, 0);
        frame->Show();
        builder = std::make_unique<MUITreeBuilder>();
        builder->Build(panel->GetTreeRoot(), &object);
        builder->Connect(true);
        object.RegisterCallback(&viewer);
        VornTreeRootNode* root = panel->GetTreeRoot();
        root->ResetAllign(root->GetRealTreeAllign());
        panel->RefreshTree();
        EmbeddedArvelle::Pump(100);
    }
    void TearDown() override
    {
        object.DeRegisterCallback(&viewer);
        builder.reset();
        if (frame != nullptr)
            frame->Destroy();
        EmbeddedArvelle::Pump(30);
        EditModeTest::TearDown();
    }

    VornPushButton* RowButton()
    {
        VornNode* node = builder->FindNode(MUITreeBuilder::NodeGradient, 0);
        auto* row = node ? dynamic_cast<MUITreeSubPrimBase*>(node->GetVornMUIControl()) : nullptr;
        return row ? row->GetPushButton() : nullptr;
    }

    GradientObject object;
    ChangeCounter viewer;
    std::unique_ptr<MUITreeBuilder> builder;
    wxFrame* frame = nullptr;
    VornMainMUITreeControl* panel = nullptr;
};
} // namespace

// The row's button opens the editor on a copy: Cancel after a roll leaves
// the object's gradient byte-equal and tells nobody; OK after a roll writes
// the roll back, marks the planet changed and the object's viewers hear of
// the whole object changing.
TEST_F(GradientRowTest, OpensTheEditorOnACopyThatOnlyOkWritesBack)
{
    ASSERT_NE(RowButton(), nullptr);
    const std::string start = Bytes(object.gradient);
    const int busyBefore = app->GetBusyCount();
    for (const bool ok : {false, true})
    {
        globalCore->SetModified(false);
        std::string rolled;
        bool ran = false;
        ModalSteps script([] { return OpenDialog<VornMUIGradientEditor>(); },
                          {Press([] { return OpenDialog<VornMUIGradientEditor>()->GetNewButton(); }),
                           ModalSteps::Do([&] {
                               VornMUIGradientEditor* editor = OpenDialog<VornMUIGradientEditor>();
                               rolled = Bytes(editor->GetEditedGradient());
                               ran = editor->GetTitleText() == "Gradient Editor" && app->GetBusyCount() > busyBefore;
                           }),
                           Press([ok] {
                               VornMUIGradientEditor* editor = OpenDialog<VornMUIGradientEditor>();
                               return ok ? editor->GetOkButton() : editor->GetCancelButton();
                           })});
        realpointer::ClickAt(realpointer::ScreenCentre(RowButton()));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
            [&] { return ran && OpenDialog<VornMUIGradientEditor>() == nullptr; }, EffectWaitMs))
            << (ok ? "OK" : "Cancel") << Whereabouts<VornMUIGradientEditor>() << " steps " << script.NextStep();
        EXPECT_NE(rolled, start);
        EXPECT_EQ(Bytes(object.gradient), ok ? rolled : start) << (ok ? "OK" : "Cancel");
        EXPECT_EQ(viewer.changes, ok ? std::vector<int>{-1} : std::vector<int>{}) << (ok ? "OK" : "Cancel");
        EXPECT_EQ(app->GetBusyCount(), busyBefore);
        EXPECT_EQ(globalCore->IsModified(), ok) << "the planet's changed mark after " << (ok ? "OK" : "Cancel");
    }
}

// The dialog's pop-up menu as the live dialog lists it: each entry has a
// row, and each chosen with the real pointer has its effect on the library:
// Save writes the gradient shown as a gradient item, Load shows the gradient
// library and the dialog shows the item chosen there.
TEST_F(GradientEditorTest, EveryPopUpEntryChosenForRealHasItsEffect)
{
    RecordingUIServices services;
    const ScopedGlobalUIServices installed(services);
    ScratchFolder folder;
    ShowWithoutModalLoop(editor);
    const int menu = static_cast<int>(editor->GetMenuButton()->GetId());
    const std::string saved = folder.File("table-saved.pkz");
    Gradient other("Other");
    other.AddPoint(Gradient::CONTROL_POINT{0, 0.7, Color(0.1, 0.8, 0.3), true, true, true});
    const std::string otherPath = folder.File("table-other.pkz");
    ASSERT_EQ(GradientLibraryItem::Save(otherPath, other), "");
    std::string shown;
    int browsed = -1;
    const std::vector<CommandRow> rows{
        {commandcrawl::PopupKey(menu, VornMUIGradientEditor::SaveCommand) +
             ": writes the gradient shown as a gradient item",
         [&] {
             shown = GradientLibraryItem::Contents(editor->GetEditedGradient());
             services.QueueFileChoice(saved);
             editor->Raise();
             ChooseMenuEntry(editor->GetMenuButton(), VornMUIGradientEditor::SaveCommand);
         },
         [&] { return !shown.empty() && LibraryItemBytes(saved) == shown; }},
        {commandcrawl::PopupKey(menu, VornMUIGradientEditor::LoadCommand) +
             ": shows the item chosen in the gradient library",
         [&] {
             const ModalSteps steps(
                 [] { return InModalLoop<VornLibraryImport>(); }, {ModalSteps::Do([&] {
                     browsed = InModalLoop<VornLibraryImport>()->GetTypeCode();
                     InModalLoop<VornLibraryImport>()->ChooseFile(otherPath);
                 })});
             editor->Raise();
             ChooseMenuEntry(editor->GetMenuButton(), VornMUIGradientEditor::LoadCommand);
             EmbeddedArvelle::PumpUntil(
                 [&steps] { return steps.Finished() && InModalLoop<VornLibraryImport>() == nullptr; }, EffectWaitMs);
         },
         [&] {
             return browsed == 15 && Keys(editor->GetEditedGradient()) == Keys(other) &&
                    editor->GetGradientControl()->IsShownOnScreen();
         }},
    };
    const std::set<std::string> offered = PopUpCommands(editor);
    std::cout << "gradient editor pop-up: " << offered.size() << " entries offered\n";
    EXPECT_FALSE(offered.empty());
    ExpectARowForEach(offered, rows);
    RunCommandRows(rows);
    editor->Hide();
}

// Every control the live dialog registers in a control group, as the crawl
// lists it, chosen with the real pointer: the randomise strip's buttons
// through a run, the magnified view's page buttons, then Cancel and OK.
// Each has the effect its handler gives the dialog, so a control added later
// fails here until its row names its effect.
TEST_F(GradientEditorTest, EveryControlOfTheDialogChosenForRealHasItsEffect)
{
    using commandcrawl::ButtonKey;
    ShowWithoutModalLoop(editor);
    const std::string start = Shown();
    std::string roll;
    const auto press = [](VornPushButton* button) { return [button] { realpointer::ClickOn(button); }; };
    const auto strip = [this, &press](VornPushButton* button, const std::string& what, std::function<bool()> effect) {
        return CommandRow{ButtonKey(*button) + ": " + what, press(button), std::move(effect)};
    };
    // Each roll builds the gradient control anew: the slug shown now.
    const auto slug = [this] { return editor->GetGradientControl()->GetSlug(); };
    double shownFrom = 0.0;
    const auto page = [slug, &shownFrom](bool right) {
        return [slug, &shownFrom, right] {
            slug()->SetDisplayRange(0.25, 0.5);
            shownFrom = slug()->GetColumns().front().position;
            realpointer::ClickOn(right ? &slug()->GetRightButton() : &slug()->GetLeftButton());
        };
    };
    std::vector<CommandRow> rows{
        strip(editor->GetNewButton(), "rolls a new gradient and starts a run",
              [this, &start, &roll] {
                  roll = Shown();
                  return editor->IsRandomizing() && editor->GetHistory().size() == 2 && roll != start;
              }),
        strip(editor->GetAlterButton(), "alters the roll's colours, keeping its keys",
              [this, &roll] {
                  return editor->GetHistory().size() == 3 && Shown() != roll &&
                         editor->GetEditedGradient().GetSortedPoints().size() ==
                             editor->GetHistory()[1].GetSortedPoints().size();
              }),
        strip(editor->GetUndoButton(), "goes back to the roll", [this, &roll] { return Shown() == roll; }),
        strip(editor->GetRedoButton(), "goes forward to the altered roll",
              [this] { return editor->GetHistoryIndex() == 2 && Shown() == Entry(2); }),
        strip(editor->GetDiscardButton(), "puts back the gradient from before the run",
              [this, &start] { return !editor->IsRandomizing() && Shown() == start; }),
        strip(editor->GetNewButton(), "rolls again", [this, &start, &roll] {
            roll = Shown();
            return editor->IsRandomizing() && roll != start;
        }),
        strip(editor->GetCommitButton(), "keeps the roll and ends the run",
              [this, &roll] { return !editor->IsRandomizing() && Shown() == roll; }),
        {ButtonKey(ColourSlug::RightButtonId) + ": pages the magnified view right", page(true),
         [slug, &shownFrom] { return slug()->GetColumns().front().position > shownFrom + 0.2; }},
        {ButtonKey(ColourSlug::LeftButtonId) + ": pages it left", page(false),
         [slug, &shownFrom] { return slug()->GetColumns().front().position < shownFrom - 0.2; }},
    };
    const std::vector<CommandRow> answers = AnswerRows(editor);
    rows.insert(rows.end(), answers.begin(), answers.end());
    const std::set<std::string> offered = DialogControlCommands(editor);
    std::cout << "gradient editor controls: " << offered.size() << " commands offered\n";
    EXPECT_FALSE(offered.empty());
    ExpectARowForEach(offered, rows);
    RunCommandRows(rows);
    editor->Hide();
}
