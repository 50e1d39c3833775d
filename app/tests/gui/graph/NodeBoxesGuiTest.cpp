// The function graph's "Select Node" and "Create Node" boxes in the running
// program under Xvfb: what they list and in which order, and choosing,
// double clicking, OK and Cancel with the real pointer.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "DialogDriving.h"
#include "ProgramTest.h"
#include "RealPointer.h"
#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/Plugin.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ModalScript.h"
#include "VornUI/ColumnEntry.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornPushButton.h"
#include "VornUtil/NameHelpers.h"
#include "graph/VornMUICreateBox.h"
#include "graph/VornMUISelectionBox.h"
#include "services/GlobalAssets.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
// Reads the text of column 0 through the VornEdit that forms the cell. When the cell is missing or
// of another class the cast gives null and the result is an empty string, so a wrong table shows
// up as a failed comparison and not as a crash.
std::string RowText(VornMonsterBox* table, int row)
{
    std::string text;
    if (auto* cell = dynamic_cast<VornEdit*>(table->GetRowColumn(row, 0)))
        cell->GetText(text);
    return text;
}

// The index in the result is the table's row number. The tests rely on this when they search the
// names with std::find and pass the distance from begin() on as a row.
std::vector<std::string> Rows(VornMonsterBox* table)
{
    std::vector<std::string> rows;
    for (int r = 0; r < table->GetRowCount(); ++r)
        rows.push_back(RowText(table, r));
    return rows;
}

// Tells a chosen row by its background colour alone, so it checks what the user sees, apart from
// the index that the box reports. The row must exist, because the entry is dereferenced unchecked.
bool MarkedChosen(VornMonsterBox* table, int row)
{
    return table->GetRowColumnEntry(row, 0)->backgroundColour == SkinColour("mui_table_selected");
}

// Returns without waiting for the table to react. Callers pump events until the box reports the
// new row before they check anything that depends on it.
void ClickRow(VornMonsterBox* table, int row)
{
    realpointer::ClickAt(realpointer::ScreenCentre(table->GetRowColumn(row, 0)));
}

void DoubleClickRow(VornMonsterBox* table, int row)
{
    // MouseDblClick takes no position and acts wherever the pointer is, so the pointer has to be
    // moved onto the row first.
    realpointer::PointerTo(realpointer::ScreenCentre(table->GetRowColumn(row, 0)));
    wxUIActionSimulator().MouseDblClick();
}

// The plug-in registry's function-node factories, in registry order.
std::vector<Plugin*> FunctionFactories()
{
    std::vector<Plugin*> factories;
    const Devidarezid& registry = globalCore->Registry();
    // Object type 0 is the one whose objects the tests treat as functions; SelectionBox() passes
    // the same 0 to AddType.
    for (int i = 0; i < registry.NumPlugins(); ++i)
        if (Plugin* factory = registry.GetByIndex(i); factory->ObjectType() == 0)
            factories.push_back(factory);
    return factories;
}

class NodeBoxes : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the code below would go on with a program that is not ready.
        if (HasFatalFailure())
            return;
        // Read before the nodes are created, so that TearDown can put back the state from before
        // the test and not one the test caused.
        modifiedBefore = globalCore->IsModified();
        const std::vector<Plugin*> factories = FunctionFactories();
        ASSERT_FALSE(factories.empty()) << "the plug-ins must be built";
        // Found in the world in this order.
        for (const char* name : {"b", "A", "a"})
        {
            Plugged* node = globalCore->Create(factories.front()->ObjectID());
            ASSERT_NE(node, nullptr);
            node->SetName(name);
            nodes.push_back(node);
        }
    }

    void TearDown() override
    {
        // The button state belongs to the display and outlives the test. Releasing it here keeps a
        // test that stopped halfway through a click from disturbing the next one.
        wxUIActionSimulator().MouseUp();
        if (selectionBox != nullptr)
            selectionBox->Destroy();
        if (createBox != nullptr)
            createBox->Destroy();
        // wxWidgets normally deletes a destroyed top-level window later, from the event loop.
        // Pumping lets that happen before the nodes listed in the selection box are deleted.
        EmbeddedArvelle::Pump(50);
        for (Plugged* node : nodes)
            globalCore->Delete(node);
        // Comes after the deletions, so that whatever they do to the flag is overwritten too.
        globalCore->SetModified(modifiedBefore);
        EXPECT_EQ(app->GetBusyCount(), 0);
    }

    // As the graph editor makes it: no parent, id -1, default position.
    VornMUISelectionBox* SelectionBox()
    {
        selectionBox = new VornMUISelectionBox(nullptr, -1, wxDefaultPosition);
        selectionBox->AddType(0);
        return selectionBox;
    }

    VornMUICreateBox* CreateBox()
    {
        createBox = new VornMUICreateBox(nullptr, -1, wxDefaultPosition);
        return createBox;
    }

    bool modifiedBefore = false;
    // Holds no null pointers, since SetUp asserts each node before adding it. GoogleTest runs
    // TearDown even after a failed SetUp, and then just the nodes made so far are deleted.
    std::vector<Plugged*> nodes;
    VornMUISelectionBox* selectionBox = nullptr;
    VornMUICreateBox* createBox = nullptr;
};

TEST_F(NodeBoxes, SelectionBoxListsTheAcceptedObjectsByLowerCaseNameKeepingTheOrderOfEqualNames)
{
    VornMUISelectionBox* box = SelectionBox();
    EXPECT_EQ(box->GetTitleText(), "Select Node");
    EXPECT_EQ(box->GetSize(), wxSize(250, 450));
    VornMonsterBox* table = box->GetTable();
    ASSERT_NE(table, nullptr) << "mui_monster_button_bar.sts";
    EXPECT_EQ(table->GetPosition(), wxPoint(30, 70));
    EXPECT_FALSE(box->GetOkButton()->GetEnabled());
    ShowWithoutModalLoop(box);

    // Every function of the world once, nothing else.
    std::vector<std::string> expected;
    const TList<Plugged*>& world = globalCore->WorldObjects();
    for (int i = 0; i < world.Count(); ++i)
        if (world.GetAt(i)->ObjectType() == 0)
            expected.push_back(world.GetAt(i)->Name());
    std::stable_sort(expected.begin(), expected.end(),
                     [](const std::string& x, const std::string& y) { return ToLower(x) < ToLower(y); });
    const std::vector<std::string> rows = Rows(table);
    EXPECT_EQ(rows, expected);
    std::vector<std::string> ours;
    for (const std::string& row : rows)
        if (row == "a" || row == "A" || row == "b")
            ours.push_back(row);
    // Worked through: the world holds b, A, a, with the keys b, a, a. Sorting puts the two equal
    // keys first in world order, which gives A, a, b.
    EXPECT_EQ(ours, (std::vector<std::string>{"A", "a", "b"}));
    // Each row hands back its own object.
    const auto a = std::find(rows.begin(), rows.end(), "a") - rows.begin();
    EXPECT_EQ(table->GetLineData(static_cast<int>(a)), nodes[2]);
}

TEST_F(NodeBoxes, SelectionBoxOkIsOnlyThereWithAChosenRowAndGivesItsObject)
{
    VornMUISelectionBox* box = SelectionBox();
    ASSERT_NE(box->GetTable(), nullptr);
    ShowWithoutModalLoop(box);
    VornMonsterBox* table = box->GetTable();
    const std::vector<std::string> rows = Rows(table);
    const int a = static_cast<int>(std::find(rows.begin(), rows.end(), "a") - rows.begin());
    const int b = static_cast<int>(std::find(rows.begin(), rows.end(), "b") - rows.begin());
    // A name that is not found gives the row count as its index, so this stops the test before a
    // row that does not exist is clicked.
    ASSERT_LT(b, table->GetRowCount());

    EXPECT_FALSE(PressAnswer(box, box->GetOkButton(), 1)) << "OK before a row is chosen";
    EXPECT_EQ(box->GetSelection(), nullptr);

    ClickRow(table, a);
    // A real click comes back through the display as an event, so the choice is not yet made when
    // ClickRow returns. The assertion ends the test if it does not arrive within EffectWaitMs.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([box, a] { return box->GetChosenRow() == a; }, EffectWaitMs));
    EXPECT_TRUE(box->GetOkButton()->GetEnabled());
    EXPECT_TRUE(MarkedChosen(table, a));
    ClickRow(table, b);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([box, b] { return box->GetChosenRow() == b; }, EffectWaitMs));
    EXPECT_TRUE(MarkedChosen(table, b));
    EXPECT_FALSE(MarkedChosen(table, a)) << "the row chosen before is plain again";

    ASSERT_TRUE(PressAnswer(box, box->GetOkButton(), 1));
    EXPECT_EQ(box->GetSelection(), nodes[0]);
}

TEST_F(NodeBoxes, SelectionBoxDoubleClickChoosesAndClosesAndCancelGivesNothing)
{
    VornMUISelectionBox* box = SelectionBox();
    ASSERT_NE(box->GetTable(), nullptr);
    {
        // The script has to exist before ShowModalAtMouse, which does not return until the box
        // closes. Its step runs meanwhile and double clicks the row of "b", which alone must close
        // the box with a true result.
        ModalScript script(box, {[box] {
                                     const std::vector<std::string> rows = Rows(box->GetTable());
                                     const auto b = std::find(rows.begin(), rows.end(), "b") - rows.begin();
                                     DoubleClickRow(box->GetTable(), static_cast<int>(b));
                                 }});
        EXPECT_TRUE(box->ShowModalAtMouse());
        EXPECT_FALSE(script.TimedOutOnce());
    }
    EXPECT_EQ(box->GetSelection(), nodes[0]);
    box->Destroy();
    // Keeps TearDown from destroying the first box again; the next call of SelectionBox() stores
    // the second one.
    selectionBox = nullptr;

    box = SelectionBox();
    ShowWithoutModalLoop(box);
    ClickRow(box->GetTable(), 0);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([box] { return box->GetChosenRow() == 0; }, EffectWaitMs));
    ASSERT_TRUE(PressAnswer(box, box->GetCancelButton(), 0));
    // A row was chosen before Cancel, so this shows that cancelling discards an existing choice.
    EXPECT_EQ(box->GetSelection(), nullptr);
}

TEST_F(NodeBoxes, CreationBoxListsEveryFunctionNodeOnceInSortedCategories)
{
    const int objectsBefore = globalCore->WorldObjects().Count();
    // Cleared just before the box is built, because creating the fixture's nodes may have set the
    // flag. A true value afterwards can then come from building the box alone. TearDown restores
    // the earlier state.
    globalCore->SetModified(false);
    VornMUICreateBox* box = CreateBox();
    EXPECT_EQ(box->GetTitleText(), "Create Node");
    EXPECT_EQ(box->GetSize(), wxSize(650, 450));
    ASSERT_NE(box->GetCategoryTable(), nullptr) << "mui_monster_button_bar.sts";
    // The probes leave no trace in the world.
    EXPECT_EQ(globalCore->WorldObjects().Count(), objectsBefore);
    EXPECT_FALSE(globalCore->IsModified());
    EXPECT_EQ(globalCore->IsLoading(), 0);
    // For a client area of 650 by 450, tw is (650 - 80) / 2 = 285. The category table then spans x
    // 30 to 315 and y 70 to 400, and the node table starts at 345, leaving a gap of 30.
    const int tw = (box->GetClientSize().x - 80) / 2;
    EXPECT_EQ(box->GetCategoryTable()->GetRect(), wxRect(30, 70, tw, box->GetClientSize().y - 120));
    EXPECT_EQ(box->GetNodeTable()->GetPosition(), wxPoint(tw + 60, 70));

    std::map<Plugin*, int> listed;
    std::vector<std::string> names;
    for (const VornMUICreateBox::Category& category : box->GetCategories())
    {
        names.push_back(category.name);
        for (std::size_t i = 0; i < category.factories.size(); ++i)
        {
            Plugin* factory = category.factories[i];
            ++listed[factory];
            // The category is asked of a node, not of its factory, so one is made for each entry.
            // The unique_ptr deletes it at the end of the pass.
            const std::unique_ptr<Plugged> probe(factory->Create());
            ASSERT_NE(dynamic_cast<Function*>(probe.get()), nullptr);
            EXPECT_EQ(static_cast<Function*>(probe.get())->Category(), category.name);
            if (i > 0)
            {
                // Equal names are allowed within a category, whereas the category names below must
                // rise strictly, so two that differ just in case would fail.
                EXPECT_LE(ToLower(category.factories[i - 1]->Name()), ToLower(factory->Name())) << category.name;
            }
        }
    }
    for (std::size_t i = 1; i < names.size(); ++i)
        EXPECT_LT(ToLower(names[i - 1]), ToLower(names[i]));
    EXPECT_EQ(Rows(box->GetCategoryTable()), names);
    const std::vector<Plugin*> factories = FunctionFactories();
    // Must come before the loop, because listed[factory] inserts a zero entry for a missing
    // factory and would change the size. Equal sizes and a count of 1 for each factory together
    // prove that both sets are the same.
    EXPECT_EQ(listed.size(), factories.size());
    for (Plugin* factory : factories)
        EXPECT_EQ(listed[factory], 1) << factory->Name();
}

TEST_F(NodeBoxes, CreationBoxOkNeedsANodeTypeOfTheChosenCategory)
{
    VornMUICreateBox* box = CreateBox();
    ASSERT_NE(box->GetCategoryTable(), nullptr);
    const auto& categories = box->GetCategories();
    ASSERT_GE(categories.size(), 2u) << "both plug-ins";
    VornMonsterBox* groups = box->GetCategoryTable();
    VornMonsterBox* types = box->GetNodeTable();
    ShowWithoutModalLoop(box);
    EXPECT_FALSE(box->GetOkButton()->GetEnabled());

    // A double click on a category only chooses it.
    box->SetReturnCode(-5);
    DoubleClickRow(groups, 1);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([box] { return box->GetChosenCategory() == 1; }, EffectWaitMs));
    // The category may already be chosen by the first half of the double click. The extra time
    // lets the second half arrive, so that a wrong closing would be seen.
    EmbeddedArvelle::Pump(100);
    EXPECT_EQ(box->GetReturnCode(), -5);
    EXPECT_TRUE(MarkedChosen(groups, 1));
    std::vector<std::string> second;
    for (Plugin* factory : categories[1].factories)
        second.push_back(factory->Name());
    EXPECT_EQ(Rows(types), second);
    EXPECT_FALSE(box->GetOkButton()->GetEnabled());

    ClickRow(types, 0);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([box] { return box->GetChosenNodeRow() == 0; }, EffectWaitMs));
    EXPECT_TRUE(box->GetOkButton()->GetEnabled());
    EXPECT_TRUE(MarkedChosen(types, 0));

    // Another category drops the chosen node type.
    ClickRow(groups, 0);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([box] { return box->GetChosenCategory() == 0; }, EffectWaitMs));
    EXPECT_FALSE(MarkedChosen(groups, 1));
    EXPECT_EQ(box->GetChosenNodeRow(), -1);
    EXPECT_FALSE(box->GetOkButton()->GetEnabled());
    EXPECT_EQ(types->GetRowCount(), static_cast<int>(categories[0].factories.size()));
    EXPECT_FALSE(PressAnswer(box, box->GetOkButton(), 1));

    // The node table now shows category 0, so row 0 is its first factory. No modal loop runs here,
    // so the return code of 1 is what shows that the double click counted as OK.
    DoubleClickRow(types, 0);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([box] { return box->GetReturnCode() == 1; }, EffectWaitMs));
    EXPECT_EQ(box->GetSelection(), categories[0].factories[0]);
}

TEST_F(NodeBoxes, CreationBoxOkGivesTheChosenTypeAndCancelGivesNothing)
{
    VornMUICreateBox* box = CreateBox();
    ASSERT_NE(box->GetCategoryTable(), nullptr);
    Plugin* expected = box->GetCategories()[0].factories[0];
    {
        // Each step waits for the click before it to be handled.
        ModalScript script(box, {[box] {
                                     ClickRow(box->GetCategoryTable(), 0);
                                     EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
                                         [box] { return box->GetNodeTable()->GetRowCount() > 0; }, EffectWaitMs));
                                 },
                                 [box] {
                                     ClickRow(box->GetNodeTable(), 0);
                                     EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
                                         [box] { return box->GetOkButton()->GetEnabled(); }, EffectWaitMs));
                                 },
                                 [box] { realpointer::ClickAt(realpointer::ScreenCentre(box->GetOkButton())); }});
        EXPECT_TRUE(box->ShowModalAtMouse());
        EXPECT_FALSE(script.TimedOutOnce());
    }
    EXPECT_EQ(box->GetSelection(), expected);
    box->Destroy();
    createBox = nullptr;

    box = CreateBox();
    ShowWithoutModalLoop(box);
    ClickRow(box->GetCategoryTable(), 0);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([box] { return box->GetChosenCategory() == 0; }, EffectWaitMs));
    ClickRow(box->GetNodeTable(), 0);
    // Waiting here makes sure a node type really is chosen when Cancel is pressed; otherwise the
    // null selection at the end would prove nothing.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([box] { return box->GetChosenNodeRow() == 0; }, EffectWaitMs));
    ASSERT_TRUE(PressAnswer(box, box->GetCancelButton(), 0));
    EXPECT_EQ(box->GetSelection(), nullptr);
}
} // namespace
