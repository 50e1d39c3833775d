// The object list in the running program, under Xvfb: rows sorted by name
// whether listed at opening or added later, renames moving rows, cells
// clicked for real switching visibility and shadow flags, the delete and
// duplicate buttons with their refusals, Tab through the rows and the edit
// mode telling the list of objects made, selected and deleted elsewhere.
#include "ComponentEditorTest.h"

#include <cmath>
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/uiaction.h>

#include "EditorWorldCleanUp.h"
#include "VornCore/Camera.h"
#include "VornCore/Light.h"
#include "VornCore/POcean.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Primitive.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/SentInput.h"
#include "VornUI/ColumnEntry.h"
#include "VornUI/VornButton.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMonsterBox.h"
#include "edit/editors/VornMUIGroupWindow.h"
#include "edit/panels/MUIMainWindowCG.h"
#include "sceneeditors/ObjectListCallBack.h"
#include "sceneeditors/VornMUIObjectList.h"
#include "services/GlobalAssets.h"

namespace
{
using List = VornMUIObjectList;

// Not a member id a viewer of a new object gets.
constexpr int ForeignOriginator = 1 << 30;

// Folds a name to lower case byte by byte, so the sorted-order check compares names without regard
// to case: "Zebra" and "apple" compare as "zebra" and "apple".
std::string Lower(std::string text)
{
    // The inner cast to unsigned char is needed because std::tolower is undefined for negative
    // values other than EOF, and a byte of 0x80 or more may be negative as a plain char.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The world as found, every editor closed and nothing selected afterwards.
class ObjectList : public ComponentEditorTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // asked about before anything here uses what the base should have prepared.
        ComponentEditorTest::SetUp();
        if (HasFatalFailure())
            return;
        // Taken before a test makes any object, so that TearDown can tell the test's objects from
        // the world's own.
        before = WorldObjectsNow();
        // Clicks go to screen positions, so the frame must not lie behind another window.
        main->GetFrame()->Raise();
    }

    void TearDown() override
    {
        // Without stow there are no editors to close and no record worth acting on, but the base
        // tear-down below still has to run.
        if (stow != nullptr)
        {
            // The order matters: editors go first and get time to finish closing, then the
            // selection is emptied, and only then are the objects deleted that either could still
            // refer to.
            stow->CloseAllEditors(nullptr);
            EmbeddedArvelle::Pump(30);
            Select(nullptr);
            DeleteNewestWorldObjectsNotIn(before);
        }
        // The base goes last because the steps above still use its members.
        ComponentEditorTest::TearDown();
    }

    // Asks for the editor afresh at each call. The result is null both when no such editor is open
    // and when the one found has another type, so waits can poll it.
    List* Editor() const { return dynamic_cast<List*>(hq->FindEditor(List::EditorId)); }

    // Returns null if the list did not appear in time. The wait's own result is not checked here,
    // so each test asserts the pointer before using it.
    List* Open()
    {
        hq->OpenEditor(List::EditorId, nullptr, -1, -1);
        EmbeddedArvelle::PumpUntil([this] { return Editor() != nullptr && Editor()->IsShownOnScreen(); }, 5000);
        List* list = Editor();
        if (list != nullptr)
        {
            list->Raise();
            // Both positions of a top-level window are in screen coordinates. They agree once the
            // toolkit has put the window where it was asked to be, and until then a click worked
            // out from the screen position could miss.
            EmbeddedArvelle::PumpUntil([list] { return list->GetScreenPosition() == list->GetPosition(); },
                                       2000);
            EmbeddedArvelle::Pump(50);
        }
        return list;
    }

    // Closes all open editors, not just the list. The pointer is only compared with null at the
    // end and not followed, since by then the window it named has been closed.
    void Close(List* list)
    {
        stow->CloseAllEditors(nullptr);
        EmbeddedArvelle::PumpUntil([this] { return Editor() == nullptr; }, 3000);
        EXPECT_NE(list, nullptr);
    }

    // Creates an object through the core alone and names it. An open list is not told, so tests
    // that want a row for it call hq->AddToObjectList afterwards. Null comes back if the created
    // object is not a T.
    template <class T = Object>
    static T* Make(unsigned id, const std::string& name)
    {
        auto* object = dynamic_cast<T*>(globalCore->Create(id));
        if (object != nullptr)
            object->SetName(name);
        return object;
    }

    static SpherePrimitive* Ball(const std::string& name) { return Make<SpherePrimitive>(SpherePrimitive::ID, name); }

    // A missing cell, or one that is not a VornEdit, reads as an empty string, so a wrong row
    // turns up as a failed text comparison and not as a crash.
    static std::string Text(List* list, int row, int column)
    {
        std::string text;
        if (auto* cell = dynamic_cast<VornEdit*>(list->GetTable()->GetRowColumn(row, column)))
            cell->GetText(text);
        return text;
    }

    // For the three switch columns. The result is null for a text column or a missing cell, and
    // callers use it directly, so the row must be a listed one.
    static VornButton* Box(List* list, int row, int column)
    {
        return dynamic_cast<VornButton*>(list->GetTable()->GetRowColumn(row, column));
    }

    // Clicks the cell of an object, not of a row number, because additions and renames move rows
    // between one click and the next.
    static void Click(List* list, const Plugged* object, int column)
    {
        const int row = list->RowOf(object);
        ASSERT_GE(row, 0);
        realpointer::ClickAt(realpointer::ScreenCentre(list->GetTable()->GetRowColumn(row, column)));
        // A failed assertion in this helper leaves only the helper, and the test goes on with its
        // own checks. The pump that follows gives the click's effects time to happen.
        ASSERT_TRUE(HandleSentInput());
        EmbeddedArvelle::Pump(80);
    }

    // Finds the button by its id, so the order of the buttons in the table does not matter here.
    static void Press(List* list, int id)
    {
        for (VornPushButton* button : list->GetTable()->GetButtons())
            if (button->GetId() == static_cast<unsigned>(id))
            {
                realpointer::ClickAt(realpointer::ScreenCentre(button));
                ASSERT_TRUE(HandleSentInput());
                EmbeddedArvelle::Pump(80);
                return;
            }
        // Reached only when no button had the id, since a press returns from inside the loop. It
        // records a failure without ending the test.
        ADD_FAILURE() << "no table button " << id;
    }

    // Tab or Shift+Tab typed into the table.
    static void Tab(List* list, bool shift)
    {
        list->Raise();
        // A simulated key goes to whichever window has the focus, and the focus arrives some time
        // after it is asked for. The key is therefore sent only once the table is seen to have it.
        list->GetTable()->SetFocus();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([list] { return wxWindow::FindFocus() == list->GetTable(); },
                                               EffectWaitMs));
        wxUIActionSimulator().Char(WXK_TAB, shift ? wxMOD_SHIFT : wxMOD_NONE);
        ASSERT_TRUE(HandleSentInput());
        EmbeddedArvelle::Pump(80);
    }

    // Judges by the colour stored in the table's entry for the name cell, not by pixels, and
    // counts a missing entry as not highlighted. The test of the blue ground checks the screen
    // itself.
    static bool ShownHighlighted(List* list, int row)
    {
        const ColumnEntry* name = list->GetTable()->GetRowColumnEntry(row, List::NameColumn);
        return name != nullptr && name->backgroundColour == SkinColour("mui_table_selected");
    }

    // A text cell as the X server shows it.
    static wxImage CellShot(List* list, int row, int column)
    {
        wxWindow* cell = list->GetTable()->GetRowColumn(row, column);
        // Paints whatever is still waiting to be drawn. Without it the copy could hold the cell's
        // earlier look.
        cell->Update();
        const wxSize size = cell->GetClientSize();
        wxClientDC from(cell);
        wxBitmap shot(size.x, size.y);
        wxMemoryDC to(shot);
        to.Blit(0, 0, size.x, size.y, &from, 0, 0);
        // The bitmap has to be released from the memory device context before it is converted to
        // an image.
        to.SelectObject(wxNullBitmap);
        return shot.ConvertToImage();
    }

    // A pixel near the right end of a text cell, past its text.
    static wxColour ScreenColour(List* list, int row, int column)
    {
        const wxImage image = CellShot(list, row, column);
        // Three pixels in from the right at half height: a cell of 100 by 20 is read at (97, 10).
        const int x = image.GetWidth() - 3;
        const int y = image.GetHeight() / 2;
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

    // The contrast ratio of a colour's relative luminance against another's,
    // 1 (none) to 21 (black on white).
    static double ContrastRatio(const wxColour& a, const wxColour& b)
    {
        const auto luminance = [](const wxColour& c) {
            // Undoes the sRGB curve, turning a channel of 0 to 255 into linear light from 0 to 1.
            // Dark values lie on the curve's straight part, the rest on its power part.
            const auto linear = [](int channel) {
                const double v = channel / 255.0;
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * linear(c.Red()) + 0.7152 * linear(c.Green()) + 0.0722 * linear(c.Blue());
        };
        const double la = luminance(a);
        const double lb = luminance(b);
        // Taking the larger luminance on top makes the order of the arguments irrelevant, and the
        // 0.05 keeps the divisor above zero for black. A grey of 128 has a luminance of about
        // 0.216, so against white it gives 1.05 / 0.266, about 3.95, which falls short of 4.5.
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    // The strongest contrast of the cell's text against the cell's ground.
    static double TextContrast(List* list, int row, int column)
    {
        // Smoothed letter edges mix text and ground and so have a weaker contrast. The strongest
        // pixel is the one that stands for the text's own colour.
        const wxImage image = CellShot(list, row, column);
        const wxColour ground = ScreenColour(list, row, column);
        // Starts at the ratio of a colour to itself, which is also what a cell without visible
        // text gives on an even ground.
        double best = 1.0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                best = std::max(best, ContrastRatio(ground, wxColour(image.GetRed(x, y), image.GetGreen(x, y),
                                                                     image.GetBlue(x, y))));
        return best;
    }

    // Takes the first match in world order, or null. It serves for objects the world brings with
    // it, which a test has no pointer to.
    static Plugged* FirstOfId(unsigned id)
    {
        const TList<Plugged*>& world = globalCore->WorldObjects();
        for (int i = 0; i < world.Count(); ++i)
            if (world.GetAt(i)->ObjectID() == id)
                return world.GetAt(i);
        return nullptr;
    }

    // The world's objects at set-up. Whatever is not among them is deleted in TearDown.
    std::vector<Plugged*> before;
};
} // namespace

TEST_F(ObjectList, TheSideWindowButtonOpensItWithEveryPlacedObjectSortedByName)
{
    auto* list = OpenFromSide<List>(MUIMainWindowCG::ObjectListButton, List::EditorId);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->IsBuilt());
    EXPECT_EQ(list->GetTitleText(), "OBJECT LIST");
    EXPECT_EQ(list->GetTable()->GetColumnCount(), List::ColumnCount);

    // The test counts the placed objects itself. Each of them must have a row, and the totals must
    // match as well, so neither a missing row nor a surplus one can pass.
    int placed = 0;
    const TList<Plugged*>& world = globalCore->WorldObjects();
    for (int i = 0; i < world.Count(); ++i)
        if (const auto* object = dynamic_cast<const Object*>(world.GetAt(i)))
        {
            ++placed;
            const int row = list->RowOf(object);
            ASSERT_GE(row, 0) << object->Name();
            EXPECT_EQ(Text(list, row, List::NameColumn), object->Name());
            EXPECT_EQ(Text(list, row, List::TypeColumn), object->TypeName());
            EXPECT_NE(list->FindListener(object), nullptr);
        }
    EXPECT_EQ(list->GetRowCount(), placed);
    EXPECT_EQ(list->GetListenerCount(), static_cast<std::size_t>(placed));
    // Comparing neighbours is enough to prove the whole order. Equal names are allowed, and a list
    // of fewer than two rows has nothing to compare.
    for (int row = 1; row < list->GetRowCount(); ++row)
        EXPECT_LE(Lower(Text(list, row - 1, List::NameColumn)), Lower(Text(list, row, List::NameColumn)));
    // Cameras are parameter objects the world keeps, not placed objects.
    EXPECT_EQ(list->RowOf(globalCore->GetCurrentCamera()), -1);
}

// "A" and "a" count as equal here, so only the order of arrival can decide between them. Both ways
// a row comes in are tried, each with both orders, because a plain byte comparison would put "A"
// first every time and so pass half the cases.
TEST_F(ObjectList, EqualNamesIgnoringCaseKeepTheOrderTheyCameIn)
{
    struct Case
    {
        const char* name;
        bool upperFirst;
        bool addedLater;
    };
    const Case cases[] = {
        {"A made before a, listed at opening", true, false},
        {"a made before A, listed at opening", false, false},
        {"A added before a", true, true},
        {"a added before A", false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, so the three balls of one case are gone before the next and
        // cannot take part in its order.
        const auto made = WorldObjectsNow();
        // For a later addition the list has to be open before the balls exist. Otherwise opening
        // it would list them already.
        List* list = c.addedLater ? Open() : nullptr;
        std::vector<Object*> objects;
        // "b" is made first although it belongs last, which shows that sorting goes before
        // arrival. With upperFirst the vector holds b, A, a, otherwise b, a, A.
        for (const char* name : {"b", c.upperFirst ? "A" : "a", c.upperFirst ? "a" : "A"})
            objects.push_back(Ball(name));
        if (c.addedLater)
            for (Object* object : objects)
                hq->AddToObjectList(object);
        else
            list = Open();
        Object* b = objects[0];
        // The two indices undo that order, so upper is the ball named "A" in each case.
        Object* upper = objects[c.upperFirst ? 1 : 2];
        Object* lower = objects[c.upperFirst ? 2 : 1];
        ASSERT_NE(list, nullptr);
        const int rowUpper = list->RowOf(upper);
        const int rowLower = list->RowOf(lower);
        const int rowB = list->RowOf(b);
        // RowOf gives -1 for an object that is not listed, and comparing such values would say
        // nothing about the order.
        ASSERT_GE(std::min({rowUpper, rowLower, rowB}), 0);
        EXPECT_EQ(rowUpper < rowLower, c.upperFirst);
        EXPECT_LT(std::max(rowUpper, rowLower), rowB);
        Close(list);
        DeleteNewestWorldObjectsNotIn(made);
    }
}

TEST_F(ObjectList, ARenameMovesTheRowKeepsItsListenerAndHighlightAndShowsTheName)
{
    // The leading "0" is meant to sort the ball ahead of the world's own names. The check on row 0
    // below confirms that this holds in the world at hand.
    SpherePrimitive* ball = Ball("0 first");
    List* list = Open();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->RowOf(ball), 0);
    list->SelectObject(ball);
    // Kept to compare after the renames: the same pointer and the same count show that the row was
    // moved, not dropped and listed anew with a second listener.
    ObjectListCallBack* listener = list->FindListener(ball);
    ASSERT_NE(listener, nullptr);
    const std::size_t listeners = list->GetListenerCount();

    // Only a change of the whole object (-1) or a rename (-2) is looked at.
    ball->SetName("zzzz last");
    // The name has already changed, but a notice with 0 must leave the row where it was. Only the
    // next notice may move it.
    ball->NotifyUIObserversOfChange(ForeignOriginator, 0);
    EXPECT_EQ(list->RowOf(ball), 0);
    ball->NotifyUIObserversOfChange(ForeignOriginator, -2);
    const int last = list->GetRowCount() - 1;
    EXPECT_EQ(list->RowOf(ball), last);
    EXPECT_EQ(Text(list, last, List::NameColumn), "zzzz last");
    // The highlight belongs to the object, so it goes along to the last row, and whichever object
    // now stands in row 0 must not inherit it.
    EXPECT_EQ(list->GetCurrentRow(), last);
    EXPECT_TRUE(ShownHighlighted(list, last));
    EXPECT_FALSE(ShownHighlighted(list, 0));
    EXPECT_EQ(hq->GetMessageText(), "zzzz last");
    EXPECT_EQ(list->FindListener(ball), listener);
    EXPECT_TRUE(listener->IsRegistered());
    EXPECT_EQ(list->GetListenerCount(), listeners);

    ball->SetName("00 back");
    ball->NotifyUIObserversOfChange(ForeignOriginator, -1);
    EXPECT_EQ(list->RowOf(ball), 0);
    EXPECT_EQ(listener->GetLastName(), "00 back");
}

TEST_F(ObjectList, ClickedCellsSwitchVisibilityAndTheShadowFlagsOfARenderObject)
{
    SpherePrimitive* ball = Ball("0 ball");
    List* list = Open();
    ASSERT_NE(list, nullptr);
    const int row = list->RowOf(ball);
    for (const int column : {List::VisibleColumn, List::CastColumn, List::ReceiveColumn})
    {
        ASSERT_TRUE(Box(list, row, column)->GetEnabled());
        EXPECT_TRUE(Box(list, row, column)->GetOn());
    }
    // Reads the flags from the ball itself and not from the boxes, in the order of the columns:
    // visible, cast, receive.
    const auto flags = [ball] {
        return std::vector<bool>{ball->IsVisible(), ball->CastsShadows(), ball->ReceivesShadows()};
    };
    // Each switch is saved with the planet, so each marks it changed.
    const auto clickMarks = [list, ball](int column) {
        // Cleared before each click, because a mark left by making the ball or by the click before
        // would satisfy the check.
        globalCore->SetModified(false);
        Click(list, ball, column);
        EXPECT_TRUE(globalCore->IsModified()) << "column " << column;
    };
    // One flag changes with each click, so a cell wired to another column's flag would show up in
    // the full set of three.
    clickMarks(List::VisibleColumn);
    EXPECT_EQ(flags(), (std::vector<bool>{false, true, true}));
    clickMarks(List::CastColumn);
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, true}));
    clickMarks(List::ReceiveColumn);
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, false}));
    for (const int column : {List::VisibleColumn, List::CastColumn, List::ReceiveColumn})
        Click(list, ball, column);
    EXPECT_EQ(flags(), (std::vector<bool>{true, true, true}));
    // Switching a cell is not choosing the row.
    EXPECT_EQ(GlobalAppState.selectedObject, nullptr);

    // A list opened on changed flags shows them.
    ball->SetCastsShadows(false);
    // The flag was set directly on the ball. Closing and opening again makes the list read its
    // boxes from the object.
    Close(list);
    list = Open();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(Box(list, list->RowOf(ball), List::CastColumn)->GetOn());
    EXPECT_TRUE(Box(list, list->RowOf(ball), List::ReceiveColumn)->GetOn());
}

TEST_F(ObjectList, ALightThatCanCastShadowsHasAnActiveCastCellListedAtOpeningOrLater)
{
    auto* early = Make<Light>(PointLightID, "0 early lamp");
    List* list = Open();
    ASSERT_NE(list, nullptr);
    // Made while the list is open and then added, so the two lamps take the two ways into the list
    // and must end up with the same cells.
    auto* late = Make<Light>(SpotLightID, "0 late lamp");
    hq->AddToObjectList(late);
    for (Light* light : {early, late})
    {
        SCOPED_TRACE(light->Name());
        const int row = list->RowOf(light);
        ASSERT_GE(row, 0);
        EXPECT_TRUE(Box(list, row, List::CastColumn)->GetEnabled());
        EXPECT_TRUE(Box(list, row, List::CastColumn)->GetOn());
        EXPECT_FALSE(Box(list, row, List::ReceiveColumn)->GetEnabled());
        EXPECT_FALSE(Box(list, row, List::ReceiveColumn)->GetOn());
        // A light has no visibility of its own: always seen.
        EXPECT_FALSE(Box(list, row, List::VisibleColumn)->GetEnabled());
        EXPECT_TRUE(Box(list, row, List::VisibleColumn)->GetOn());
    }
    // Making the lamps may have marked the world as changed, so the mark is cleared to make it
    // speak for the click alone.
    globalCore->SetModified(false);
    Click(list, late, List::CastColumn);
    EXPECT_EQ(late->GetShadows(), 0);
    EXPECT_TRUE(globalCore->IsModified());
    // The other lamp keeps its shadows, which shows that the cell acts on its own row's light.
    EXPECT_EQ(early->GetShadows(), 1);
    Click(list, late, List::CastColumn);
    EXPECT_EQ(late->GetShadows(), 1);

    auto* ambient = dynamic_cast<Light*>(FirstOfId(AmbientLightID));
    ASSERT_NE(ambient, nullptr);
    // Guards the checks below: an ambient light that could cast shadows would rightly have an
    // active cell.
    ASSERT_FALSE(ambient->CanCastShadows());
    const int row = list->RowOf(ambient);
    ASSERT_GE(row, 0);
    EXPECT_FALSE(Box(list, row, List::CastColumn)->GetEnabled());
    EXPECT_FALSE(Box(list, row, List::CastColumn)->GetOn());
}

TEST_F(ObjectList, DeleteRefusesTheWorldsOwnObjectsAndAsksForTheOthers)
{
    SpherePrimitive* ball = Ball("0 doomed");
    List* list = Open();
    ASSERT_NE(list, nullptr);

    // Nothing picked: nothing asked.
    Press(list, List::DeleteId);
    EXPECT_TRUE(services.Dialogs().empty());

    PlanetBody* planet = globalCore->PlanetObject();
    ASSERT_NE(planet, nullptr);
    Select(planet);
    Press(list, List::DeleteId);
    // The recorder keeps each dialog, so the count grows through the test: one after the planet,
    // two after the ocean.
    ASSERT_EQ(services.Dialogs().size(), 1u);
    EXPECT_EQ(services.Dialogs().back().info.title, "Error");
    EXPECT_EQ(services.Dialogs().back().info.message, "You cannot delete object \"" + planet->Name() + "\"");
    EXPECT_TRUE(InWorld(planet));
    EXPECT_GE(list->RowOf(planet), 0);

    // The ocean may go: the question comes, and No keeps it.
    POcean* ocean = globalCore->OceanObject();
    ASSERT_NE(ocean, nullptr);
    Select(ocean);
    // The answer has to be queued before the press, since the question is asked while the click is
    // handled. Button 1 is No, and button 0 further down lets the deletion go ahead.
    services.QueueButton(1);
    Press(list, List::DeleteId);
    ASSERT_EQ(services.Dialogs().size(), 2u);
    EXPECT_EQ(services.Dialogs().back().info.title, "Warning");
    EXPECT_EQ(services.Dialogs().back().info.message,
              "About to delete object \"" + ocean->Name() + "\", are you sure?");
    EXPECT_TRUE(InWorld(ocean));
    EXPECT_GE(list->RowOf(ocean), 0);

    Select(ball);
    services.QueueButton(1);
    Press(list, List::DeleteId);
    EXPECT_TRUE(InWorld(ball));
    EXPECT_GE(list->RowOf(ball), 0);
    EXPECT_EQ(GlobalAppState.selectedObject, ball);

    // Counted just before the deletion that goes through, so the difference of one belongs to the
    // ball's listener.
    const std::size_t listeners = list->GetListenerCount();
    services.QueueButton(0);
    Press(list, List::DeleteId);
    EXPECT_FALSE(InWorld(ball));
    EXPECT_EQ(list->RowOf(ball), -1);
    EXPECT_EQ(list->FindListener(ball), nullptr);
    EXPECT_EQ(list->GetListenerCount(), listeners - 1);
    EXPECT_EQ(GlobalAppState.selectedObject, nullptr);
    EXPECT_EQ(list->GetCurrentRow(), -1);
}

TEST_F(ObjectList, DuplicateRingsTheBellForTheOceanAndListsAndPicksAClone)
{
    SpherePrimitive* ball = Ball("0 twin");
    List* list = Open();
    ASSERT_NE(list, nullptr);
    int rings = 0;
    // Replaces the sound with a counter. The lambda refers to a local variable, which is fine
    // while the list is used within this test.
    list->SetBell([&rings] { ++rings; });
    const int count = globalCore->WorldObjects().Count();

    Select(globalCore->OceanObject());
    Press(list, List::DuplicateId);
    EXPECT_EQ(rings, 1);
    // The refusal is more than a sound: the world must not have gained an object.
    EXPECT_EQ(globalCore->WorldObjects().Count(), count);

    Select(ball);
    Press(list, List::DuplicateId);
    EXPECT_EQ(rings, 1);
    ASSERT_EQ(globalCore->WorldObjects().Count(), count + 1);
    // The button returns nothing, so the clone is found as the newly selected object. The check
    // that it is not the ball shows that the selection moved.
    Plugged* clone = GlobalAppState.selectedObject;
    ASSERT_NE(clone, ball);
    EXPECT_EQ(GlobalAppState.currentObject, clone);
    // The same name: the copy comes after its original.
    EXPECT_EQ(list->RowOf(clone), list->RowOf(ball) + 1);
    EXPECT_EQ(list->GetCurrentRow(), list->RowOf(clone));
    EXPECT_NE(list->FindListener(clone), nullptr);
}

TEST_F(ObjectList, TabMovesTheHighlightRoundWithoutChangingTheSelection)
{
    SpherePrimitive* ball = Ball("0 chosen");
    List* list = Open();
    ASSERT_NE(list, nullptr);
    // Select changes the program's selection, while SelectObject on the list moves only the
    // highlight. Setting them to different rows is what lets the test tell them apart.
    Select(ball);
    const int last = list->GetRowCount() - 1;
    list->SelectObject(list->RowObject(last));
    ASSERT_EQ(list->GetCurrentRow(), last);

    // From the last row Tab wraps to row 0. The two Shift+Tabs that follow wrap back to the last
    // row and then step to the one before it.
    Tab(list, false);
    EXPECT_EQ(list->GetCurrentRow(), 0);
    EXPECT_TRUE(ShownHighlighted(list, 0));
    EXPECT_FALSE(ShownHighlighted(list, last));
    EXPECT_EQ(GlobalAppState.selectedObject, ball);
    EXPECT_EQ(GlobalAppState.currentObject, ball);
    Tab(list, true);
    EXPECT_EQ(list->GetCurrentRow(), last);
    Tab(list, true);
    EXPECT_EQ(list->GetCurrentRow(), last - 1);
    EXPECT_EQ(GlobalAppState.selectedObject, ball);
}

// The names and types read clearly on both grounds: at least 4.5:1, where
// grey text on the editor's ground and on the blue selection was hard to read.
TEST_F(ObjectList, TheHighlightedRowShowsBlueBehindItsTextOnScreen)
{
    // The two balls are expected in rows 0 and 1, so a highlighted row and a plain one can be
    // compared on equal terms.
    Ball("0 one");
    Ball("0 two");
    List* list = Open();
    ASSERT_NE(list, nullptr);
    const wxColour blue = SkinColour("mui_table_selected");
    const wxColour plain = SkinColour("mui_editor_bg");
    // If the skin gave both grounds the same colour, the pixel checks below would pass without
    // showing anything.
    ASSERT_NE(blue, plain);
    list->SelectObject(list->RowObject(0));
    // The pixels are read from the screen, so the table first needs time to repaint.
    EmbeddedArvelle::Pump(80);
    for (const int column : {List::NameColumn, List::TypeColumn})
    {
        EXPECT_EQ(ScreenColour(list, 0, column), blue) << column;
        EXPECT_EQ(ScreenColour(list, 1, column), plain) << column;
        EXPECT_GE(TextContrast(list, 0, column), 4.5) << "selected, column " << column;
        EXPECT_GE(TextContrast(list, 1, column), 4.5) << "column " << column;
    }
    // Moves the highlight from row 0 to row 1, which must repaint both: the old row goes back to
    // the plain ground.
    Tab(list, false);
    EXPECT_EQ(ScreenColour(list, 0, List::NameColumn), plain);
    EXPECT_EQ(ScreenColour(list, 1, List::NameColumn), blue);
}

TEST_F(ObjectList, ANameClickSelectsInEditModeAndADoubleClickOpensTheObjectsEditor)
{
    SpherePrimitive* ball = Ball("0 picked");
    List* list = Open();
    ASSERT_NE(list, nullptr);
    Click(list, ball, List::NameColumn);
    EXPECT_EQ(GlobalAppState.selectedObject, ball);
    EXPECT_EQ(GlobalAppState.currentObject, ball);
    EXPECT_EQ(list->GetCurrentRow(), list->RowOf(ball));
    EXPECT_TRUE(side->GetGroupWindow(VornMUISideWindow::PrimitiveGroup)->IsShown());

    const int row = list->RowOf(ball);
    // The simulated double click happens wherever the pointer is, so it is moved there first. The
    // type column is used, so opening does not depend on hitting the name.
    realpointer::PointerTo(realpointer::ScreenCentre(list->GetTable()->GetRowColumn(row, List::TypeColumn)));
    wxUIActionSimulator().MouseDblClick();
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return hq->FindEditor(1001) != nullptr; }, EffectWaitMs));
    EXPECT_EQ(ShownBy(hq->FindEditor(1001)), ball);
}

TEST_F(ObjectList, EditModeTellsItOfObjectsMadeSelectedClonedAndDeletedElsewhere)
{
    List* list = Open();
    ASSERT_NE(list, nullptr);
    // The base for the counts below: one more after creating, two more after cloning, and the same
    // again once both are deleted.
    const int rows = list->GetRowCount();

    hq->StartCreate(SpherePrimitive::ID);
    Plugged* made = GlobalAppState.pendingObject;
    ASSERT_NE(made, nullptr);
    // An object still being placed is pending and has no row. FinishCreate is what lists it.
    EXPECT_EQ(list->RowOf(made), -1);
    hq->FinishCreate();
    EXPECT_EQ(list->GetRowCount(), rows + 1);
    EXPECT_EQ(list->GetCurrentRow(), list->RowOf(made));

    PlanetBody* planet = globalCore->PlanetObject();
    Select(planet);
    EXPECT_EQ(list->GetCurrentRow(), list->RowOf(planet));

    Plugged* clone = hq->CloneObject(made);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(list->GetRowCount(), rows + 2);
    EXPECT_EQ(list->GetCurrentRow(), list->RowOf(clone));
    // Listing twice adds no second row.
    hq->AddToObjectList(dynamic_cast<ParamObj*>(clone));
    EXPECT_EQ(list->GetRowCount(), rows + 2);

    hq->DeleteObject(clone);
    EXPECT_EQ(list->RowOf(clone), -1);
    // Deleted by the core alone, the object's listener drops its row.
    ASSERT_NE(globalCore->Delete(made), 0);
    EXPECT_EQ(list->RowOf(made), -1);
    EXPECT_EQ(list->GetRowCount(), rows);
    // One listener for each row again, so none is left over from the two deleted objects.
    EXPECT_EQ(list->GetListenerCount(), static_cast<std::size_t>(rows));
}

TEST_F(ObjectList, ClosingDeregistersEveryListener)
{
    SpherePrimitive* ball = Ball("0 watched");
    List* list = Open();
    ASSERT_NE(list, nullptr);
    // Checked first so that the empty result after closing means something. A listener left behind
    // would go on being told of changes for a list that is gone.
    ASSERT_FALSE(ball->GetCallbacksOfType(UIV_OBJECT_LIST).empty());
    Close(list);
    EXPECT_TRUE(ball->GetCallbacksOfType(UIV_OBJECT_LIST).empty());
}
