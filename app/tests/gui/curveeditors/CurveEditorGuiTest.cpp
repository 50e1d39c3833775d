// The curve editor dialog with real windows and real pointer and keyboard
// events: it edits a private copy of the curves, the caller's holder changes
// only on OK, the library load asks before the channel count changes, the
// save command writes an item the load command reads back, damaged items
// are refused, and the panel's rows and boxes edit the copy.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>

#include <gtest/gtest.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "CommandCrawl.h"
#include "CommandTable.h"
#include "ComponentEditorTest.h"
#include "DialogCommandRows.h"
#include "DialogDriving.h"
#include "DuringEventLoop.h"
#include "LibraryItemBytes.h"
#include "RealPointer.h"
#include "VornCore/Core.h"
#include "VornCore/CurveHolder.h"
#include "VornCore/Devidarezid.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornCore/Plugin.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/ModalSteps.h"
#include "VornUI/MUITreeEditBase.h"
#include "VornUI/MUITreeSeperator.h"
#include "VornUI/MUITreeSubPrimBase.h"
#include "VornUI/MUITreeThumbWheel.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornLeafNode.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMUIControlNode.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornRadioButton.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeNode.h"
#include "VornUtil/VornOutputStream.h"
#include "curveeditors/CurveDisplayControl.h"
#include "curveeditors/CurveDisplayPoint.h"
#include "curveeditors/CurveEditControl.h"
#include "curveeditors/CurveLibraryFile.h"
#include "curveeditors/CurveTreeLB.h"
#include "curveeditors/CurveTreeRangeClampLB.h"
#include "curveeditors/MUITreeCurveSelectControl.h"
#include "curveeditors/MUITreeVerSpaceControl.h"
#include "curveeditors/VornMUICurveEditor.h"
#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/VornMUIBaseEditPanel.h"
#include "edit/editors/VornMUIGenParamEdit.h"
#include "libraryfiles/LibraryHeaderFormat.h"
#include "libraryfiles/LibraryTypes.h"
#include "libraryfiles/ZlibCompress.h"
#include "services/GlobalAssets.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"

namespace
{
// Turns a holder into the byte string that Save writes, so the tests compare whole holders by
// comparing strings. A failed Save is reported without stopping the test, and the bytes written up
// to then are still returned.
std::string Bytes(const CurveHolder& holder)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    EXPECT_NE(holder.Save(out), 0);
    return bytes.str();
}

// count curves, each with a middle point at (0.5, 0.5) that a drag can reach
// (the end points sit on the display's edges).
CurveHolder Fixture(int count, const std::string& name = "Fixture Curve")
{
    // GetCurve counts from 1, hence the loop from 1 up to and including count. The two end points
    // come with a new curve, so the added point has index 1 of three, which is the index the drags
    // and Middle rely on.
    CurveHolder holder(count, name);
    for (int i = 1; i <= count; ++i)
        holder.GetCurve(i)->AddPoint(Vec2d(0.5, 0.5));
    return holder;
}

// Truncating lets one path be reused: the damaged-item test writes each of its bodies to the same
// file, and a shorter body must not keep the tail of a longer one. Binary mode keeps the bytes
// exactly as given.
void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A curve item whose header is sound and whose body is the given bytes.
std::string ItemWithBody(const std::string& body)
{
    // Header and body are compressed together, so unpacking and the header check both succeed and
    // the damage is met only when the curves themselves are read. The tag's 14 is the same type
    // code the library browser reports when the load command opens it.
    std::ostringstream header(std::ios::binary);
    VornOutputStream out(header);
    WriteLibraryHeader(out, LibraryTypeTag(14), "Damaged Curve", "", nullptr);
    return ZlibCompress(header.str() + body);
}

// A marker's position is relative to the display, while the pointer helpers take screen points,
// hence the conversion. The position is read anew on each call, so after a drag it gives the place
// the marker has moved to.
wxPoint MarkerOnScreen(CurveDisplayControl* display, int index)
{
    int x = 0;
    int y = 0;
    display->GetMarker(index)->GetScreenPos(x, y);
    return display->ClientToScreen(wxPoint(x, y));
}

// The marker dragged by the offset with the Move Points tool, press to release.
void DragMarker(CurveDisplayControl* display, int index, const wxPoint& by)
{
    // The start is read once, because the marker moves with the pointer and a later reading would
    // add the offset a second time.
    const wxPoint from = MarkerOnScreen(display, index);
    realpointer::PointerTo(from);
    wxUIActionSimulator().MouseDown();
    // Pointer events arrive through the event loop, so the drag must have begun before the pointer
    // moves on; a move handled before the press would not carry the marker. A failed ASSERT here
    // leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([display] { return display->IsDragging(); }, EffectWaitMs));
    // The offset is covered in two moves, so the display sees a movement on the way and not only a
    // jump to the end: for (0, -60) the pointer stops at (0, -30) first.
    realpointer::PointerTo(from + wxPoint(by.x / 2, by.y / 2));
    realpointer::PointerTo(from + by);
    wxUIActionSimulator().MouseUp();
    // Callers read the curve straight after this helper returns, so the release has to be handled
    // first.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([display] { return !display->IsDragging(); }, EffectWaitMs));
}

// Types into the row's edit box with real key events, then runs the event loop briefly so that the
// entry has reached the holder and the other rows before the caller reads them.
void TypeIntoWheel(MUITreeThumbWheel* row, const std::string& text)
{
    realpointer::TypeInto(row->GetEditBox(), text);
    EmbeddedArvelle::Pump(30);
}

// The getter is passed as a member pointer, so one helper serves both GetInputRange and
// GetOutputRange. Both ends are compared, which also catches an entry at one end that wrongly
// moved the other.
void ExpectRange(void (CurveHolder::*get)(double&, double&) const, const CurveHolder& holder, double lo, double hi)
{
    double a = 0.0;
    double b = 0.0;
    (holder.*get)(a, b);
    EXPECT_DOUBLE_EQ(a, lo);
    EXPECT_DOUBLE_EQ(b, hi);
}
} // namespace

// Fixture for the dialog tests. Open creates the dialog on a caller's holder and fills editor and
// panel; the helpers then drive it with real events, and TearDown destroys whichever dialog is
// current. A test that destroys the dialog itself must call Open again before it ends, because the
// old pointer stays in editor and TearDown would use it.
class CurveEditor : public ComponentEditorTest
{
protected:
    void TearDown() override
    {
        // Null when a test never called Open, as in the curve row test, where the program creates
        // the dialog itself.
        if (editor != nullptr)
            editor->Destroy();
        editor = nullptr;
        // wxWidgets deletes a destroyed top-level window later, from the event loop. Running the
        // loop here lets the dialog go before the base class takes down what it stands on.
        EmbeddedArvelle::Pump(30);
        ComponentEditorTest::TearDown();
    }

    // The dialog as the program makes it, shown without its modal loop.
    void Open(CurveHolder* holder)
    {
        const wxPoint at(100, 100);
        // The holder is only the source of the dialog's private copy; tests look at the edits
        // through GetOwnHolder and at the caller's holder to see that it stayed as it was.
        editor = main->CreateCurveEditor(holder, -1, "Curve Editor", "mui_icon_curve.sts", &at);
        ASSERT_NE(editor, nullptr);
        ShowWithoutModalLoop(editor);
        panel = editor->GetPanel();
        ASSERT_NE(panel, nullptr);
        // Marker positions are turned into screen points for the real pointer, which only makes
        // sense once the display is on the screen.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return panel->GetDisplay()->IsShownOnScreen(); },
                                               EffectWaitMs));
    }

    // The real edits of the dialog tests: the middle point dragged up, the
    // clamp rule chosen in its list, the output maximum typed.
    void EditForReal()
    {
        // Expects a holder from Fixture(1): three markers, with the middle one at index 1. The
        // drag goes straight up, so the point's order in the curve, and with it the index, stays
        // the same. The three edits touch a point, a rule and a range, so a copy that forgot one
        // of these kinds would show in the byte comparison.
        CurveDisplayControl* display = panel->GetDisplay();
        ASSERT_EQ(display->NumMarkers(), 3);
        DragMarker(display, 1, wxPoint(0, -60));
        ChooseListItem(panel->GetBeyondInput()->GetListBox(), Curve::Mirror);
        TypeIntoWheel(panel->GetMaxOutput(), "4");
    }

    // Returns a copy, so the result is a snapshot that later edits do not change. It is the middle
    // point only while curve 1 has three points; with two, index 1 would be the right end.
    static CurvePoint Middle(const CurveHolder& holder) { return *holder.GetCurve(1)->GetPoint(1); }

    // The load command, picking the file in the library browser it shows.
    void LoadItem(const std::string& path)
    {
        editor->Raise();
        // The steps are set up before the menu entry is chosen, because the browser runs modally
        // and the file must be picked while its loop is running. A question that the load raises
        // needs its answer queued before this helper is called.
        const ModalSteps steps(OpenBrowser, {ModalSteps::Do([path] { OpenBrowser()->ChooseFile(path); })});
        ChooseMenuEntry(editor->GetMenuButton(), VornMUICurveEditor::LoadCommand);
        // Waits for both the step and the closing of the browser: the step is finished as soon as
        // the file is chosen, while the load may still be going on.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&steps] { return steps.Finished() && OpenBrowser() == nullptr; },
                                               EffectWaitMs))
            << "the library browser was not shown";
        EmbeddedArvelle::Pump(50);
    }

    // The dialog opened last, and its panel as it was at that moment. After a load, tests ask the
    // editor for the panel again instead of using this stored pointer, since the rows must then
    // match the new channel count.
    VornMUICurveEditor* editor = nullptr;
    CurveEditControl* panel = nullptr;
};

TEST_F(CurveEditor, CancelAfterRealEditsLeavesTheCallersCurvesByteEqualAndOkCopiesTheEditBack)
{
    // One holder serves both halves: the Cancel run must leave it as it was, so the OK run starts
    // from the same bytes and can be compared with the same baseline.
    CurveHolder caller = Fixture(1);
    const std::string before = Bytes(caller);
    Open(&caller);
    EditForReal();
    const CurveHolder& own = *editor->GetOwnHolder();
    // The middle point starts at 0.5, so a value above 0.6 proves that the drag took hold without
    // tying the test to an exact number of pixels.
    EXPECT_GT(Middle(own).y, 0.6);
    EXPECT_EQ(own.GetClampValue(), Curve::Mirror);
    ExpectRange(&CurveHolder::GetOutputRange, own, 0.0, 4.0);
    ASSERT_TRUE(PressAnswer(editor, editor->GetCancelButton(), 0));
    EXPECT_EQ(Bytes(caller), before);
    // Open overwrites the editor pointer, so the first dialog has to be destroyed before the
    // second is made; TearDown would reach only the second.
    editor->Destroy();

    Open(&caller);
    EditForReal();
    const std::string edited = Bytes(*editor->GetOwnHolder());
    ASSERT_TRUE(PressAnswer(editor, editor->GetOkButton(), 1));
    // Copying back is a separate call that the dialog's user makes after OK; here the test plays
    // that part.
    editor->GetCurves(&caller);
    EXPECT_EQ(Bytes(caller), edited);
    // Guards the comparison above against passing for nothing: had the edits failed, edited and
    // before would be equal.
    EXPECT_NE(Bytes(caller), before);
}

// The curve row of an object's editor runs the dialog as the program does:
// busy bracket, modal run, copy back on OK only, the object's viewers told.
TEST_F(CurveEditor, CurveRowRunsTheDialogAndOnlyOkChangesTheObject)
{
    Plugin* curvePlugin = nullptr;
    const Devidarezid& registry = globalCore->Registry();
    // The loop condition stops at the first plug-in with this name; curvePlugin stays null if
    // there is none, and the next check ends the test.
    for (int i = 0; i < registry.NumPlugins() && curvePlugin == nullptr; ++i)
        if (registry.GetByIndex(i)->Name() == "Curve")
            curvePlugin = registry.GetByIndex(i);
    ASSERT_NE(curvePlugin, nullptr) << "the function plug-in is not loaded";
    auto* node = dynamic_cast<ParamObj*>(curvePlugin->Create());
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->NumCurves(), 1);
    globalCore->Add(node);
    // A second curve node fed by the first: it must hear of the first's new curves.
    auto* fed = dynamic_cast<ParamObj*>(curvePlugin->Create());
    ASSERT_NE(fed, nullptr);
    globalCore->Add(fed);
    // The first node drives parameter 0 of the second, so a change told to the first has to travel
    // on to the second. The two change counters below measure exactly this.
    ASSERT_NE(fed->GetParam(0)->SetFunction(dynamic_cast<Function*>(node)), 0);
    CurveHolder* curves = node->GetCurve(0);
    // A new node's curve has only its end points, which lie on the display's edges; the middle
    // point gives the drag something it can reach.
    curves->GetCurve(1)->AddPoint(Vec2d(0.5, 0.5));
    auto* frame = new VornMUIGenParamEdit(main->GetFrame(), 11, node, "Curve node",
                                          VornMUIGenParamEdit::IconImageFor(node), true, wxPoint(80, 80));
    frame->Show();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([frame] { return frame->IsShownOnScreen(); }, EffectWaitMs));
    // The way to the button goes through the tree: the node for curve 0, the control inside that
    // node, then the push button of that control. Each cast is checked, so a changed row type
    // fails here and not at the click.
    auto* rowNode = dynamic_cast<VornMUIControlNode*>(frame->GetTree().GetBuilder()->FindNode(MUITreeBuilder::NodeCurve, 0));
    ASSERT_NE(rowNode, nullptr) << "no curve row";
    auto* row = dynamic_cast<MUITreeSubPrimBase*>(rowNode->GetVornMUIControl());
    ASSERT_NE(row, nullptr);
    VornPushButton* rowButton = row->GetPushButton();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([rowButton] { return rowButton->IsShownOnScreen(); }, EffectWaitMs));

    // Runs the dialog once from the row's button, drags the middle point up and answers with OK or
    // Cancel. The dialog is modal, so everything done inside it is handed over as steps before the
    // click that opens it.
    const auto runDialog = [&](bool ok) {
        // Finds the curve editor among the top-level windows only while it runs modally. It
        // returns null before the dialog opens and again once its modal loop has ended, which is
        // what the wait after the click looks for.
        const auto findEditor = []() -> wxDialog* {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<VornMUICurveEditor*>(window); dialog != nullptr && dialog->IsModal())
                    return dialog;
            return nullptr;
        };
        // Looks the dialog up afresh at each use, so no step keeps a pointer to it. It must only
        // be used while findEditor returns a window.
        const auto open = [&] { return static_cast<VornMUICurveEditor*>(findEditor()); };
        bool dragged = false;
        // The drag is cut into single steps, each pointer event followed by a wait for its effect:
        // hovered, dragging, moved above 0.6, released. A press sent before the point is hovered,
        // or a release before the move is handled, could miss the drag.
        const ModalSteps steps(
            findEditor,
            {ModalSteps::Do([&] {
                 CurveDisplayControl* display = open()->GetPanel()->GetDisplay();
                 const wxPoint from = MarkerOnScreen(display, 1);
                 wxUIActionSimulator pointer;
                 pointer.MouseMove(from);
             }),
             ModalSteps::Until([&] { return open()->GetPanel()->GetDisplay()->GetHoveredPoint() != nullptr; }),
             ModalSteps::Do([] { wxUIActionSimulator().MouseDown(); }),
             ModalSteps::Until([&] { return open()->GetPanel()->GetDisplay()->IsDragging(); }),
             ModalSteps::Do([&] {
                 CurveDisplayControl* display = open()->GetPanel()->GetDisplay();
                 wxUIActionSimulator().MouseMove(MarkerOnScreen(display, 1) + wxPoint(0, -60));
             }),
             ModalSteps::Until([&] { return Middle(*open()->GetOwnHolder()).y > 0.6; }),
             ModalSteps::Do([] { wxUIActionSimulator().MouseUp(); }),
             ModalSteps::Until([&] { return !open()->GetPanel()->GetDisplay()->IsDragging(); }),
             ModalSteps::Do([&] {
                 // Set before the click, because the click ends the dialog. As this is the last
                 // step, a true flag also shows that the steps before it were reached and passed.
                 dragged = true;
                 VornMUICurveEditor* dialog = open();
                 ClickWithoutWaiting(ok ? dialog->GetOkButton() : dialog->GetCancelButton());
             })});
        realpointer::ClickAt(realpointer::ScreenCentre(rowButton));
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return steps.Finished() && findEditor() == nullptr; },
                                               EffectWaitMs));
        EXPECT_TRUE(dragged);
        EXPECT_EQ(app->GetBusyCount(), 0) << "the busy bracket was left open";
    };

    // Baselines for both runs. Cancel has to leave the bytes and both counters unchanged, so the
    // same values still serve for the OK run.
    const std::string before = Bytes(*curves);
    const unsigned long changes = node->ChangeCount();
    const unsigned long fedChanges = fed->ChangeCount();
    // Adding the nodes and editing the curve may have set the flag already; clearing it means that
    // a later true can come only from the dialog runs.
    globalCore->SetModified(false);
    runDialog(false);
    EXPECT_EQ(Bytes(*curves), before);
    EXPECT_EQ(node->ChangeCount(), changes);
    EXPECT_EQ(fed->ChangeCount(), fedChanges);
    EXPECT_FALSE(globalCore->IsModified());

    runDialog(true);
    EXPECT_GT(Middle(*curves).y, 0.6);
    EXPECT_GT(node->ChangeCount(), changes) << "the object was not told of the new curves";
    EXPECT_GT(fed->ChangeCount(), fedChanges) << "what the object drives was not told";
    EXPECT_TRUE(globalCore->IsModified()) << "the planet does not know it changed";

    // The frame shows the node, so it is destroyed, and the event loop run, before the nodes go.
    // The driven node is then deleted before the one that drives it.
    frame->Destroy();
    EmbeddedArvelle::Pump(30);
    globalCore->Delete(fed);
    globalCore->Delete(node);
}

TEST_F(CurveEditor, LoadingAnItemOfAnotherChannelCountAsksFirst)
{
    const std::string path = folder.File("three.pkz");
    ASSERT_EQ(CurveLibraryFile::Save(path, Fixture(3, "Three")), "");
    CurveHolder caller = Fixture(1);
    Open(&caller);

    // The answer is queued beforehand because the question comes up inside LoadItem. 1 answers No
    // and 0, used further down, answers Yes.
    services.QueueButton(1);
    LoadItem(path);
    ASSERT_EQ(Messages("Warning").size(), 1u);
    EXPECT_EQ(Messages("Warning").front(), "Changing From a 1 Channel to a 3 Channel Curve.  Are You Sure?");
    EXPECT_EQ(editor->GetOwnHolder()->GetNumCurves(), 1) << "No keeps the curves";
    EXPECT_EQ(editor->GetPanel()->GetSelectionRows().size(), 1u);

    services.QueueButton(0);
    LoadItem(path);
    // The message list keeps growing through the test: the first question is still in it, so the
    // second load makes two.
    EXPECT_EQ(Messages("Warning").size(), 2u);
    EXPECT_EQ(Bytes(*editor->GetOwnHolder()), Bytes(Fixture(3, "Three")));
    // The stored pointer dates from the one-channel dialog; it is read again before the three rows
    // are looked at.
    panel = editor->GetPanel();
    ASSERT_EQ(panel->GetSelectionRows().size(), 3u);
    for (MUITreeCurveSelectControl* row : panel->GetSelectionRows())
        EXPECT_TRUE(row->IsShownOnScreen());
    EXPECT_TRUE(panel->GetSelectionRows()[0]->GetSelectButton()->GetOn());
    EXPECT_EQ(app->GetBusyCount(), 0);
    EXPECT_EQ(OpenBrowser(), nullptr);
}

// Saved with the menu command, loaded back into an editor of the same
// channel count with the other: no question, the same curves.
TEST_F(CurveEditor, SavedCurvesLoadBackThroughTheMenuWithoutAQuestion)
{
    CurveHolder first = Fixture(1, "Saved");
    Open(&first);
    EditForReal();
    // Taken before saving, as the reference for the load in the second dialog.
    const std::string edited = Bytes(*editor->GetOwnHolder());
    const std::string path = folder.File("saved.pkz");
    // The file dialog takes its answer from this queue, so the path has to be there before the
    // menu entry is chosen.
    services.QueueFileChoice(path);
    editor->Raise();
    ChooseMenuEntry(editor->GetMenuButton(), VornMUICurveEditor::SaveCommand);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !services.FileDialogs().empty(); }, EffectWaitMs));
    // The wait above ends when the file dialog has been asked for; the writing comes after that,
    // so the loop runs a little longer before errors are looked for.
    EmbeddedArvelle::Pump(50);
    EXPECT_TRUE(Messages("Library Save Error").empty());
    editor->Destroy();

    // A different name and no middle point make this holder differ from the saved one, so equal
    // bytes after the load can only come from the file.
    CurveHolder second(1, "Other");
    Open(&second);
    LoadItem(path);
    EXPECT_TRUE(Messages("Warning").empty());
    EXPECT_EQ(Bytes(*editor->GetOwnHolder()), edited);
    EXPECT_EQ(editor->GetPanel()->GetDisplay()->NumMarkers(), 3);
    EXPECT_EQ(Bytes(second), Bytes(CurveHolder(1, "Other"))) << "loading changed the caller's curves";
}

TEST_F(CurveEditor, DamagedItemsAreRefusedAndTheCurvesStay)
{
    std::string whole = Bytes(Fixture(2));
    // The third body keeps the first 8 bytes, replaces the next 4 and goes on from byte 12. Its
    // length is therefore that of the sound item and only the count is wrong, so a check for
    // missing bytes at the end would not be enough to notice it.
    const std::pair<const char*, std::string> bodies[] = {
        {"junk", "not a curve at all"},
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"huge count", whole.substr(0, 8) + std::string("\xff\xff\xff\x7f", 4) + whole.substr(12)},
    };
    CurveHolder caller = Fixture(2);
    Open(&caller);
    const std::string before = Bytes(*editor->GetOwnHolder());
    // Error messages add up over the cases: after the first there must be 1, then 2, then 3, so
    // each damaged item reports exactly once.
    int expected = 0;
    for (const auto& [what, body] : bodies)
    {
        SCOPED_TRACE(what);
        const std::string path = folder.File("damaged.pkz");
        WriteFile(path, ItemWithBody(body));
        LoadItem(path);
        ++expected;
        ASSERT_EQ(Messages("File Loading Error").size(), static_cast<std::size_t>(expected));
        EXPECT_EQ(Messages("File Loading Error").back(), "Cannot Load File.");
        // Compared after each case, so a reader that fills the copy before it notices the damage
        // would be caught, even when the row count still fits.
        EXPECT_EQ(Bytes(*editor->GetOwnHolder()), before);
        EXPECT_EQ(editor->GetPanel()->GetSelectionRows().size(), 2u);
        // A refused load has to close its busy bracket just as a successful one does.
        EXPECT_EQ(app->GetBusyCount(), 0);
    }
}

TEST_F(CurveEditor, BeyondListsChangeTheCopysRules)
{
    CurveHolder caller = Fixture(2);
    Open(&caller);
    const CurveHolder& own = *editor->GetOwnHolder();
    ChooseListItem(panel->GetBeyondInput()->GetListBox(), Curve::Repeat);
    EXPECT_EQ(own.GetClampValue(), Curve::Repeat);
    // The rule belongs to the holder as a whole, so it must also arrive at the second curve, which
    // is not the one being edited.
    EXPECT_EQ(own.GetCurve(2)->GetClampValue(), Curve::Repeat);
    ChooseListItem(panel->GetBeyondOutput()->GetListBox(), Curve::Reflect);
    EXPECT_EQ(own.GetRangeClampValue(), Curve::Reflect);
    // Checks the list as well as the holder: the entry shown and the rule stored must not drift
    // apart.
    EXPECT_EQ(panel->GetBeyondOutput()->GetListBox()->GetSelected(), static_cast<int>(Curve::Reflect));
    ChooseListItem(panel->GetBeyondOutput()->GetListBox(), Curve::NoChange);
    EXPECT_EQ(own.GetRangeClampValue(), Curve::NoChange);
    EXPECT_EQ(caller.GetClampValue(), Curve::Clamp) << "the caller's curves changed before OK";
}

// Raising a minimum past its maximum drags the maximum along; a point's
// numbers read through the ranges; an empty range takes a typed number
// without a division by zero and leaves that coordinate where it was.
TEST_F(CurveEditor, RangeWheelsAndPointBoxes)
{
    CurveHolder caller = Fixture(1);
    Open(&caller);
    const CurveHolder& own = *editor->GetOwnHolder();
    CurveDisplayControl* display = panel->GetDisplay();

    // With the input range at 0 to 10, the middle point's x of 0.5 is shown as 0 + 0.5 * 10 = 5,
    // the text expected in the box further down. The point itself stays in unit coordinates.
    TypeIntoWheel(panel->GetMaxInput(), "10");
    ExpectRange(&CurveHolder::GetInputRange, own, 0.0, 10.0);
    realpointer::ClickAt(MarkerOnScreen(display, 1));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([display] { return display->GetSelectedPoint() != nullptr; }, EffectWaitMs));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !panel->GetInputBox()->GetBlankMode(); }, EffectWaitMs));
    std::string shown;
    panel->GetInputBox()->GetText(shown);
    EXPECT_EQ(shown, "5.000000");

    // The output range is still 0 to 1 here, so 1.5 lies above the unit square. Both the point and
    // the text in the box must come back as 1.
    realpointer::TypeInto(panel->GetOutputBox(), "1.5");
    EXPECT_DOUBLE_EQ(Middle(own).y, 1.0) << "the output is clamped to the unit square";
    panel->GetOutputBox()->GetText(shown);
    EXPECT_EQ(shown, "1.000000");

    // An end typed past the other pushes it along by the range's width: the
    // range never empties.
    double outMin = 0.0;
    double outMax = 0.0;
    // The width is taken before the entries, because the push keeps it. Input: 0 to 10 with a
    // minimum of 12 becomes 12 to 22. Output: 0 to 1 with a maximum of -2 becomes -3 to -2.
    own.GetOutputRange(outMin, outMax);
    TypeIntoWheel(panel->GetMinInput(), "12");
    ExpectRange(&CurveHolder::GetInputRange, own, 12.0, 22.0);
    TypeIntoWheel(panel->GetMaxOutput(), "-2");
    ExpectRange(&CurveHolder::GetOutputRange, own, -2.0 - (outMax - outMin), -2.0);
    EXPECT_DOUBLE_EQ(Middle(own).x, 0.5) << "a range change moved a point";

    // The wheels stop at +-1e50, and a number typed beyond stops there too.
    TypeIntoWheel(panel->GetMinOutput(), "-1e308");
    // The minimum stops at -1e50 while the maximum stays at -2, as the new minimum does not pass
    // it. The output range is now enormously wide, which the entry of -1 below makes use of.
    ExpectRange(&CurveHolder::GetOutputRange, own, -1e50, -2.0);
    double wheel = 0.0;
    panel->GetMinOutput()->GetValue(wheel);
    EXPECT_DOUBLE_EQ(wheel, -1e50);
    TypeIntoWheel(panel->GetMaxInput(), "1e300");
    ExpectRange(&CurveHolder::GetInputRange, own, 12.0, 1e50);
    // Puts the input range back to 12 to 22, so that the 17 typed below falls at (17 - 12) / 10 =
    // 0.5.
    TypeIntoWheel(panel->GetMaxInput(), "22");

    // The selected point's boxes show numbers inside the ranges, and typed
    // numbers place it there.
    ASSERT_NE(display->GetSelectedPoint(), nullptr);
    realpointer::TypeInto(panel->GetInputBox(), "17");
    // The range runs from -1e50 to -2, and -1 lies just above its top. At such a width a double
    // cannot tell -1 from -2, so the point lands at 1 either way.
    realpointer::TypeInto(panel->GetOutputBox(), "-1");
    const CurvePoint after = Middle(own);
    EXPECT_NEAR(after.x, 0.5, 1e-12);
    EXPECT_NEAR(after.y, 1.0, 1e-12) << "-1 lies at the top of so wide a range";
    // Shown again after a range row's entry, the point reads the range's
    // top, whatever its width.
    TypeIntoWheel(panel->GetMaxOutput(), "-2");
    // The point sits at y = 1, so the box must show the range's maximum itself. The wait is needed
    // because the box is refreshed after the wheel's entry, and the last text read is printed on
    // failure.
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] {
            panel->GetOutputBox()->GetText(shown);
            return shown == "-2.000000";
        },
        EffectWaitMs))
        << shown;
    // Evaluated at both ends and in between: the extreme ranges must not have put an infinity or a
    // NaN into the curve.
    for (double x : {0.0, 0.25, 0.5, 1.0})
        EXPECT_TRUE(std::isfinite(own.GetCurve(1)->Eval(x))) << x;
}

// The rows of a three-curve copy: one select button on at a time, and the
// eye and enable buttons write the flags of their own curve.
TEST_F(CurveEditor, SelectionRowsChooseTheCurveAndItsFlags)
{
    CurveHolder caller = Fixture(3);
    Open(&caller);
    const CurveHolder& own = *editor->GetOwnHolder();
    CurveDisplayControl* display = panel->GetDisplay();
    // A reference to the panel's own list, good for the whole test because no load replaces the
    // rows. Rows count from 0 and curves from 1, so rows[1] stands for curve 2.
    const auto& rows = panel->GetSelectionRows();
    ASSERT_EQ(rows.size(), 3u);
    // A button without its art would have no size, and the clicks on its centre would then fail
    // for a reason hard to see.
    for (MUITreeCurveSelectControl* row : rows)
        ASSERT_GT(row->GetSelectButton()->GetSize().x, 0) << "the curve row art did not load";

    realpointer::ClickAt(realpointer::ScreenCentre(rows[1]->GetSelectButton()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([display] { return display->GetCurrentCurve() == 2; }, EffectWaitMs));
    EXPECT_FALSE(rows[0]->GetSelectButton()->GetOn());
    EXPECT_TRUE(rows[1]->GetSelectButton()->GetOn());
    EXPECT_FALSE(rows[2]->GetSelectButton()->GetOn());
    EXPECT_EQ(display->NumMarkers(), 3);

    realpointer::ClickAt(realpointer::ScreenCentre(rows[1]->GetEyeButton()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&own] { return !own.GetVisible(2); }, EffectWaitMs));
    // A hidden curve cannot be edited, so its markers go; the second press of the eye brings all
    // three back.
    EXPECT_EQ(display->NumMarkers(), 0);
    realpointer::ClickAt(realpointer::ScreenCentre(rows[1]->GetEyeButton()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&own] { return own.GetVisible(2); }, EffectWaitMs));
    EXPECT_EQ(display->NumMarkers(), 3);

    // This row is not the one being edited: the press must change the flag of curve 3, not that of
    // the current curve 2.
    realpointer::ClickAt(realpointer::ScreenCentre(rows[2]->GetEnableButton()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&own] { return !own.GetEnabled(3); }, EffectWaitMs));
    EXPECT_TRUE(own.GetEnabled(1));
    EXPECT_TRUE(own.GetEnabled(2));
}

// What the X server shows: the panel's frame around the display in the
// tree's line colour on its own ground, the curve rows' tree line.
TEST_F(CurveEditor, PanelAndRowsDrawTheirFramesAndLines)
{
    CurveHolder caller = Fixture(2);
    Open(&caller);
    const wxColour line = SkinColour("mui_curveedit_tree_fg");
    const wxColour ground = SkinColour("mui_curveedit_tree_bg");
    // The pixel checks accept a distance of up to 6, so they only mean something if the line and
    // the ground are much further apart than that.
    ASSERT_GT(imagepixels::ColourDistance(line, ground), 30) << "the skin colours cannot be told apart";
    // Reads a single pixel from the screen again and again until it has the wanted colour or the
    // time runs out, so a window that is still painting is not taken for a wrong one.
    const auto shows = [](const wxWindow* window, wxPoint at, const wxColour& want) {
        return EmbeddedArvelle::PumpUntil(
            [&] {
                const wxImage shown = imagepixels::ScreenImage(wxRect(window->ClientToScreen(at), wxSize(1, 1)));
                return imagepixels::ColourDistance(imagepixels::PixelOf(shown, 0, 0), want) <= 6;
            },
            EffectWaitMs);
    };
    EXPECT_TRUE(shows(panel, wxPoint(39, 200), line)) << "left edge of the display frame";
    EXPECT_TRUE(shows(panel, wxPoint(340, 360), line)) << "right edge under the display";
    EXPECT_TRUE(shows(panel, wxPoint(200, 390), line)) << "bottom line under the boxes";
    EXPECT_TRUE(shows(panel, wxPoint(20, 200), ground));
    EXPECT_TRUE(shows(panel, wxPoint(180, 352), ground)) << "between the buttons and the boxes";
    for (MUITreeCurveSelectControl* row : panel->GetSelectionRows())
        EXPECT_TRUE(shows(row, wxPoint(1, 19), line)) << "curve row " << row->GetIndex();
}

// A two-curve copy: spacer, the two curve rows, spacer, separator, spacer,
// the input wheels and list, the output wheels and list, the end marker.
TEST_F(CurveEditor, TreeHoldsOneRowPerCurveAndTheRangeRows)
{
    CurveHolder caller = Fixture(2);
    Open(&caller);
    VornTreeNode* tree = GetTree(panel->GetTree());
    ASSERT_NE(tree, nullptr);
    // The sample argument only carries the row's type into the lambda; it is a null pointer and is
    // not followed. A missing leaf and a control of another type both give false.
    const auto is = [tree](int i, auto* sample) {
        using Row = std::remove_pointer_t<decltype(sample)>;
        VornLeafNode* leaf = tree->GetAtPos(i);
        return leaf != nullptr && dynamic_cast<Row*>(leaf->GetVornMUIControl()) != nullptr;
    };
    // 13 rows: 3 spacers, 2 curve rows, 1 separator, 6 range rows and the end marker. Each further
    // curve would add one row and shift the positions after it.
    ASSERT_EQ(tree->GetSize(), 13);
    for (int i : {0, 3, 5})
        EXPECT_TRUE(is(i, static_cast<MUITreeVerSpaceControl*>(nullptr))) << i;
    EXPECT_EQ(tree->GetAtPos(1)->GetVornMUIControl(), panel->GetSelectionRows()[0]);
    EXPECT_EQ(tree->GetAtPos(2)->GetVornMUIControl(), panel->GetSelectionRows()[1]);
    EXPECT_TRUE(is(4, static_cast<MUITreeSeperator*>(nullptr)));
    EXPECT_EQ(tree->GetAtPos(6)->GetVornMUIControl(), panel->GetMinInput());
    EXPECT_EQ(tree->GetAtPos(7)->GetVornMUIControl(), panel->GetMaxInput());
    EXPECT_EQ(tree->GetAtPos(8)->GetVornMUIControl(), panel->GetBeyondInput());
    EXPECT_EQ(tree->GetAtPos(9)->GetVornMUIControl(), panel->GetMinOutput());
    EXPECT_EQ(tree->GetAtPos(10)->GetVornMUIControl(), panel->GetMaxOutput());
    EXPECT_EQ(tree->GetAtPos(11)->GetVornMUIControl(), panel->GetBeyondOutput());
    EXPECT_TRUE(is(12, static_cast<VornTerminatorControl*>(nullptr)));
    for (int i = 0; i < tree->GetSize(); ++i)
        EXPECT_TRUE(tree->GetAtPos(i)->GetVornMUIControl()->IsShownOnScreen()) << i;
}

// The rows' value column moves right as far as "Beyond Output" needs: the
// lists at its end still lie whole inside the panel and the dialog.
TEST_F(CurveEditor, TheBeyondListsLieWholeInsideThePanel)
{
    CurveHolder caller = Fixture(1);
    Open(&caller);
    // The visible area is where panel and dialog overlap, so a list counts as cut when it sticks
    // out of either of them.
    const wxRect inside = wxRect(panel->GetScreenPosition(), panel->GetSize())
                              .Intersect(wxRect(editor->GetScreenPosition(), editor->GetClientSize()));
    for (MUITreeLB* row : std::vector<MUITreeLB*>{panel->GetBeyondInput(), panel->GetBeyondOutput()})
    {
        const wxRect list = row->GetListBox()->GetScreenRect();
        EXPECT_LE(list.GetRight(), inside.GetRight()) << row->GetRowLabel() << ": "
                                                      << list.GetRight() - inside.GetRight() << " px cut";
    }
}

// The dialog's pop-up menu as the live dialog lists it: each entry has a
// row, and each chosen with the real pointer has its effect on the library:
// Save writes the edited copy as a curve item, Load shows the curve library
// and the copy becomes the item chosen there.
TEST_F(CurveEditor, EveryPopUpEntryChosenForRealHasItsEffect)
{
    CurveHolder caller = Fixture(1, "Table");
    Open(&caller);
    EditForReal();
    const int menu = static_cast<int>(editor->GetMenuButton()->GetId());
    const std::string saved = folder.File("table-saved.pkz");
    const std::string other = folder.File("table-other.pkz");
    CurveHolder otherCurves = Fixture(1, "Other");
    // The extra point gives this item four markers, against three in the edited copy, so the
    // effect of Load can be told from leaving the copy as it was.
    otherCurves.GetCurve(1)->AddPoint(Vec2d(0.25, 0.9));
    ASSERT_EQ(CurveLibraryFile::Save(other, otherCurves), "");
    const auto itemOf = [](const CurveHolder& holder) {
        std::string why;
        return CurveLibraryFile::Contents(holder, why);
    };
    // Filled by Save's action and read by its check. The rows hold references to these locals, so
    // they must live until RunCommandRows is done.
    std::string edited;
    int browsed = -1;
    // Each row has a key, an action and a check of the effect. Save stands before Load because
    // Load replaces the edited copy with the other item.
    const std::vector<CommandRow> rows{
        {commandcrawl::PopupKey(menu, VornMUICurveEditor::SaveCommand) + ": writes the edited copy as a curve item",
         [&] {
             edited = itemOf(*editor->GetOwnHolder());
             services.QueueFileChoice(saved);
             editor->Raise();
             ChooseMenuEntry(editor->GetMenuButton(), VornMUICurveEditor::SaveCommand);
         },
         [&] { return !edited.empty() && LibraryItemBytes(saved) == edited; }},
        {commandcrawl::PopupKey(menu, VornMUICurveEditor::LoadCommand) +
             ": takes the item chosen in the curve library",
         [&] {
             const ModalSteps steps(OpenBrowser, {ModalSteps::Do([&] {
                                        browsed = OpenBrowser()->GetTypeCode();
                                        OpenBrowser()->ChooseFile(other);
                                    })});
             editor->Raise();
             ChooseMenuEntry(editor->GetMenuButton(), VornMUICurveEditor::LoadCommand);
             // The result is not tested here: if the browser did not come or did not close, the
             // row's own check of the copy fails.
             EmbeddedArvelle::PumpUntil([&steps] { return steps.Finished() && OpenBrowser() == nullptr; },
                                        EffectWaitMs);
         },
         [&] {
             return browsed == 14 && Bytes(*editor->GetOwnHolder()) == Bytes(otherCurves) &&
                    editor->GetPanel()->GetDisplay()->NumMarkers() == 4;
         }},
    };
    const std::set<std::string> offered = PopUpCommands(editor);
    std::cout << "curve editor pop-up: " << offered.size() << " entries offered\n";
    EXPECT_FALSE(offered.empty());
    // Compares what the live menu offers with the rows, so an entry without a row fails the test
    // before any is run.
    ExpectARowForEach(offered, rows);
    RunCommandRows(rows);
}

// Every skinned control the live dialog registers in a control group, as
// the crawl lists it, chosen with the real pointer: the display's tools,
// flips and clear, each curve row's eye, enable and select buttons, every
// rule of the two beyond lists, then Cancel and OK. Each has the effect its
// handler gives the dialog's copy, so a control added later fails here
// until its row names its effect.
TEST_F(CurveEditor, EveryControlOfTheDialogChosenForRealHasItsEffect)
{
    CurveHolder caller(2, "Controls");
    // Placed off the centre so that both flips show: x goes from 0.25 to 0.75 and y from 0.6 to
    // 0.4. A point at (0.5, 0.5) would look the same after either flip.
    caller.GetCurve(1)->AddPoint(Vec2d(0.25, 0.6));
    caller.GetCurve(2)->AddPoint(Vec2d(0.5, 0.5));
    Open(&caller);
    using commandcrawl::ButtonKey;
    using commandcrawl::ListKey;
    const CurveHolder& own = *editor->GetOwnHolder();
    CurveDisplayControl* display = panel->GetDisplay();
    const auto press = [](wxWindow* button) { return [button] { realpointer::ClickOn(button); }; };
    // Gives null unless curve 1 has exactly three points, so after the clear the checks turn false
    // instead of reading the right end as the inner point.
    const auto inner = [&own]() -> const CurvePoint* {
        return own.GetCurve(1)->NumPoints() == 3 ? own.GetCurve(1)->GetPoint(1) : nullptr;
    };
    std::vector<CommandRow> rows;
    // The Move Points tool comes last, so its row has another tool to change from. The tool is
    // copied into the check by name because a structured binding cannot be captured directly in
    // C++17.
    for (const auto& [button, tool, name] :
         {std::tuple{panel->GetAddPointButton(), int(CurveDisplayControl::AddPoint), "add"},
          std::tuple{panel->GetRemovePointButton(), int(CurveDisplayControl::RemovePoint), "remove"},
          std::tuple{panel->GetBreakTangentButton(), int(CurveDisplayControl::BreakTangent), "break tangent"},
          std::tuple{panel->GetMovePointsButton(), int(CurveDisplayControl::MovePoints), "move"}})
        rows.push_back({ButtonKey(*button) + ": chooses the " + name + " tool", press(button),
                        [display, tool = tool] { return display->GetTool() == tool; }});
    MUITreeCurveSelectControl* firstRow = panel->GetSelectionRows().at(0);
    MUITreeCurveSelectControl* secondRow = panel->GetSelectionRows().at(1);
    // The order matters, since each row starts from what the one before left. Curve 1 is shown,
    // enabled and selected again before the flips, which act on the edited curve, and the clear
    // comes after them because it removes the point they are checked by.
    rows.insert(rows.end(), {
        {ButtonKey(MUITreeCurveSelectControl::EyeId) + ": hides the first curve", press(firstRow->GetEyeButton()),
         [&own] { return !own.GetVisible(1); }},
        {ButtonKey(MUITreeCurveSelectControl::EyeId) + ": shows it again", press(firstRow->GetEyeButton()),
         [&own] { return own.GetVisible(1); }},
        {ButtonKey(MUITreeCurveSelectControl::EnableId) + ": disables the first curve",
         press(firstRow->GetEnableButton()), [&own] { return !own.GetEnabled(1); }},
        {ButtonKey(MUITreeCurveSelectControl::EnableId) + ": enables it again", press(firstRow->GetEnableButton()),
         [&own] { return own.GetEnabled(1); }},
        {ButtonKey(MUITreeCurveSelectControl::SelectId) + ": edits the second curve",
         press(secondRow->GetSelectButton()), [display] { return display->GetCurrentCurve() == 2; }},
        {ButtonKey(MUITreeCurveSelectControl::SelectId) + ": edits the first again", press(firstRow->GetSelectButton()),
         [display] { return display->GetCurrentCurve() == 1; }},
        {ButtonKey(*panel->GetFlipHorizontalButton()) + ": mirrors the edited curve left to right",
         press(panel->GetFlipHorizontalButton()), [inner] { return inner() != nullptr && inner()->x == 0.75; }},
        {ButtonKey(*panel->GetFlipVerticalButton()) + ": mirrors it top to bottom",
         press(panel->GetFlipVerticalButton()),
         [inner] { return inner() != nullptr && std::abs(inner()->y - 0.4) < 1e-9; }},
        {ButtonKey(*panel->GetClearCurveButton()) + ": leaves the edited curve the diagonal",
         press(panel->GetClearCurveButton()),
         [&own] { return own.GetCurve(1)->NumPoints() == 2 && own.GetCurve(2)->NumPoints() == 3; }},
    });
    // Each rule of the beyond lists, the one shown now last, so every choice changes it.
    const auto rules = [&rows](VornListBox* list, std::function<int()> rule) {
        const int count = list->GetCount();
        const int shown = list->GetSelected();
        for (int n = 1; n <= count; ++n)
        {
            // Starts one after the rule shown and wraps round: with 5 rules and number 1 shown,
            // the order is 2, 3, 4, 0, 1. Each choice thus differs from the one before, and the
            // list ends on the rule it began with.
            const int item = (shown + n) % count;
            rows.push_back({ListKey(static_cast<int>(list->GetId()), item) + ": sets the copy's rule",
                            [list, item] { ChooseListItem(list, item); }, [rule, item] { return rule() == item; }});
        }
    };
    rules(panel->GetBeyondInput()->GetListBox(), [&own] { return static_cast<int>(own.GetClampValue()); });
    rules(panel->GetBeyondOutput()->GetListBox(), [&own] { return static_cast<int>(own.GetRangeClampValue()); });
    // The answer rows go to the very end because they end the dialog that the other rows need.
    const std::vector<CommandRow> answers = AnswerRows(editor);
    rows.insert(rows.end(), answers.begin(), answers.end());
    const std::set<std::string> offered = DialogControlCommands(editor);
    std::cout << "curve editor controls: " << offered.size() << " commands offered\n";
    ExpectARowForEach(offered, rows);
    // Compared again after all rows have run, OK included: pressing OK does not itself write to
    // the caller, as the copy back is the separate GetCurves call, which this test does not make.
    const std::string callers = Bytes(caller);
    RunCommandRows(rows);
    EXPECT_EQ(Bytes(caller), callers) << "the caller's curves changed in the dialog";
}
