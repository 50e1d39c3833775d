// The node janitor: six rubbish bins pressed with the real pointer, each
// asking first (unless switched off), cleaning, and reporting; only OK
// closes the dialog.
#include "ComponentEditorTest.h"

#include <set>
#include <string>
#include <vector>

#include <wx/dcmemory.h>

#include "VornCore/Function.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/TextureLeaf.h"
#include "VornTesting/EffectWait.h"
#include "edit/NodeCleaning.h"
#include "graph/VornPUIGraphEdit.h"
#include "materialeditors/NodeJanitor.h"
#include "materialeditors/NodeJanitorDialog.h"
#include "services/GlobalAssets.h"
#include "shell/MainWindow.h"

namespace
{
// Rows count from 0 at the top and index GetButton; row 0 is the bin that clears all unused items.
constexpr int FunctionsRow = 5;
constexpr int MaterialsRow = 3;

// Requiring IsModal passes over the fixture's own dialog, which is built for every test but not
// run modally, so only a janitor opened by the program itself is found.
NodeJanitorDialog* ShownJanitor()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<NodeJanitorDialog*>(window); dialog != nullptr && dialog->IsModal())
            return dialog;
    return nullptr;
}

// Each test starts with one function node that nothing uses and a janitor dialog not yet shown;
// the test decides how to show it and whether the node survives.
class NodeJanitorTest : public ComponentEditorTest
{
protected:
    void SetUp() override
    {
        ComponentEditorTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // asked for here before the world is touched.
        if (HasFatalFailure())
            return;
        loose = globalCore->Create(LeafFunctionIds::DriverFractal);
        ASSERT_NE(loose, nullptr);
        dialog = main->CreateNodeJanitorDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->GetJanitor(), nullptr);
    }

    void TearDown() override
    {
        // The pointer is still null when SetUp gave up early.
        if (dialog != nullptr)
            dialog->Destroy();
        // A bin may already have deleted the node, so the pointer is looked up in the world first;
        // deleting it unchecked would free it twice.
        for (Plugged* made : {loose})
            if (InWorld(made))
                globalCore->Delete(made);
        ComponentEditorTest::TearDown();
    }

    // The row's bin pressed with the real pointer; waits until as many
    // messages as expected were asked for.
    void PressBin(int row, std::size_t messagesAfter)
    {
        // messagesAfter is the total since the test began, not the number for this press. Answers
        // must be queued beforehand, because the warning is asked during the press.
        realpointer::ClickAt(realpointer::ScreenCentre(dialog->GetJanitor()->GetButton(row)));
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return services.Dialogs().size() >= messagesAfter; },
                                               EffectWaitMs));
        // The wait ends as soon as enough messages are there; this extra pumping gives a surplus
        // one time to turn up, so the exact comparison catches too many as well as too few.
        EmbeddedArvelle::Pump(50);
        EXPECT_EQ(services.Dialogs().size(), messagesAfter);
    }

    Plugged* loose = nullptr;
    NodeJanitorDialog* dialog = nullptr;
};
} // namespace

TEST_F(NodeJanitorTest, SixBinsBesideTheirLabelsAndNoCancelButton)
{
    EXPECT_EQ(dialog->GetTitleText(), "Node Janitor");
    EXPECT_EQ(dialog->GetSize(), wxSize(352, 246));
    EXPECT_NE(dialog->GetIconImage(), nullptr);
    NodeJanitor* janitor = dialog->GetJanitor();
    EXPECT_EQ(janitor->GetPosition(), wxPoint(16, 70));
    EXPECT_EQ(janitor->GetSize(), wxSize(NodeJanitor::Width, NodeJanitor::Height));
    // Row 1 lies 32 below row 0 while the others are 22 apart; the wider gap holds the dividing
    // line checked below at y 26, halfway between 10 and 42.
    const int centres[] = {10, 42, 64, 86, 108, 130};
    for (int row = 0; row < NodeJanitor::Rows; ++row)
    {
        const VornPushButton* bin = janitor->GetButton(row);
        ASSERT_NE(bin, nullptr);
        EXPECT_EQ(bin->GetPosition().x + bin->GetSize().x, 300) << row;
        // Adding 1 rounds half an odd height up: a bin 17 high in row 0 would start at 10 - 9 = 1.
        EXPECT_EQ(bin->GetPosition().y, centres[row] - (bin->GetSize().y + 1) / 2) << row;
        EXPECT_EQ(janitor->RowOf(bin), row);
    }
    EXPECT_EQ(janitor->RowOf(dialog->GetOkButton()), -1);

    ShowWithoutModalLoop(dialog);
    EXPECT_FALSE(dialog->GetCancelButton()->IsShown());
    EXPECT_TRUE(dialog->GetOkButton()->IsShownOnScreen());

    wxBitmap picture(NodeJanitor::Width, NodeJanitor::Height);
    {
        // The inner scope ends the DC before the bitmap is converted, since a bitmap still
        // selected into a DC should not be read.
        wxMemoryDC dc(picture);
        janitor->OnDraw(&dc);
    }
    const wxImage drawn = picture.ConvertToImage();
    const wxColour ground = SkinColour("mui_curveedit_tree_bg");
    const wxColour line = SkinColour("mui_editor_detail");
    EXPECT_EQ(wxColour(drawn.GetRed(250, 26), drawn.GetGreen(250, 26), drawn.GetBlue(250, 26)), line);
    EXPECT_EQ(wxColour(drawn.GetRed(250, 40), drawn.GetGreen(250, 40), drawn.GetBlue(250, 40)), ground);
    int labelPixels = 0;
    // The area is 100 by 17 pixels, 1700 in all, so more than 50 off the background means text
    // without depending on the font's exact shapes.
    for (int x = 20; x < 120; ++x)
        for (int y = 3; y < 20; ++y)
            labelPixels += wxColour(drawn.GetRed(x, y), drawn.GetGreen(x, y), drawn.GetBlue(x, y)) != ground;
    EXPECT_GT(labelPixels, 50) << "the first label is written";

    EXPECT_TRUE(PressAnswer(dialog, dialog->GetOkButton(), 1));
}

TEST_F(NodeJanitorTest, CancelOnTheWarningCleansNothing)
{
    ShowWithoutModalLoop(dialog);
    // The queued number is the index of the button to answer with: 1 declines here, 0 confirms in
    // the tests below.
    services.QueueButton(1);
    PressBin(FunctionsRow, 1);
    const auto& warning = services.Dialogs()[0];
    EXPECT_EQ(warning.info.title, "Warning!");
    EXPECT_EQ(warning.info.message, "This will delete the unused function nodes in your current world file.\n"
                                    "Are you sure you want to do this?");
    EXPECT_EQ(warning.key, "about_to_clean_functions_warning");
    EXPECT_EQ(warning.info.buttons.size(), 2u);
    EXPECT_TRUE(InWorld(loose));
}

TEST_F(NodeJanitorTest, AConfirmedCleanDeletesAndReportsCompletion)
{
    ShowWithoutModalLoop(dialog);
    // As a planet file that holds an unused node is opened.
    globalCore->SetModified(false);
    services.QueueButton(0);
    // A confirmed clean gives two messages, the warning at index 0 and the report at index 1.
    PressBin(FunctionsRow, 2);
    EXPECT_FALSE(InWorld(loose));
    EXPECT_TRUE(globalCore->IsModified()) << "the file still holds the deleted node";
    const auto& done = services.Dialogs()[1];
    EXPECT_EQ(done.info.title, "Cleaning Complete.");
    EXPECT_EQ(done.info.message, "Node Cleaning Complete.");
    EXPECT_EQ(done.key, "node_cleaning_done");
    // Nothing left to clean still reports, and changes nothing.
    globalCore->SetModified(false);
    services.QueueButton(0);
    // The total runs on from the first press: 2 + 2 = 4, so this report is at index 3.
    PressBin(FunctionsRow, 4);
    EXPECT_EQ(services.Dialogs()[3].info.title, "Cleaning Complete.");
    EXPECT_FALSE(globalCore->IsModified());
}

TEST_F(NodeJanitorTest, SwitchedOffMessagesAreSkippedRowByRow)
{
    ShowWithoutModalLoop(dialog);
    services.SetDontShowAgain("about_to_clean_functions_warning", true);
    // No answer is queued because the warning is skipped; the single message is the report.
    PressBin(FunctionsRow, 1);
    EXPECT_FALSE(InWorld(loose)) << "cleaned at once";
    EXPECT_EQ(services.Dialogs()[0].info.title, "Cleaning Complete.");

    services.SetDontShowAgain("node_cleaning_done", true);
    services.QueueButton(0);
    // The total rises only from 1 to 2: the materials warning is asked, but its report is now
    // switched off too.
    PressBin(MaterialsRow, 2);
    EXPECT_EQ(services.Dialogs()[1].key, "about_to_clean_materials_warning") << "the other rows still ask";
}

TEST_F(NodeJanitorTest, TheGraphEditorsMenuOpensTheJanitorAndOkClosesIt)
{
    Function* height = globalCore->PlanetObject()->GetParam(PlanetBody::HeightIndex)->GetFunction();
    ASSERT_NE(height, nullptr);
    auto* graph = dynamic_cast<VornPUIGraphEdit*>(stow->OpenEditor(1008, height));
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([graph] { return graph->IsShownOnScreen(); }, EffectWaitMs));
    bool seen = false;
    // The steps must be in place before the menu is chosen, because the janitor then runs modally
    // and needs OK pressed from within its loop.
    const ModalSteps steps(ShownJanitor, {ModalSteps::Do([&] {
                                              seen = ShownJanitor()->GetCancelButton()->IsShown() == false;
                                              realpointer::ClickAt(
                                                  realpointer::ScreenCentre(ShownJanitor()->GetOkButton()));
                                          })});
    Choose(graph, 106);
    // The click is only sent by the step, so the wait also covers the dialog's closing.
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return steps.Finished() && ShownJanitor() == nullptr; },
                                           EffectWaitMs));
    EXPECT_TRUE(seen);
    EXPECT_EQ(app->GetBusyCount(), 0);
    EXPECT_TRUE(InWorld(loose)) << "opening and closing cleans nothing";
}

// The open planet (the textured default one) has nothing unused: clearing
// all unused items takes only what the test left lying about.
TEST_F(NodeJanitorTest, ClearingAllKeepsEveryPartOfTheOpenPlanet)
{
    // Texture leaves are held in a collection of their own, so both are merged into one set of
    // addresses to compare.
    const auto everything = [] {
        std::set<const Plugged*> all(globalCore->WorldObjects().begin(), globalCore->WorldObjects().end());
        all.insert(globalCore->TextureLeaves().begin(), globalCore->TextureLeaves().end());
        return all;
    };
    // Unused objects that earlier tests of this process left go first, so
    // the only thing the bin may take is this test's loose node.
    globalCore->Delete(loose);
    // Called directly, the cleaning asks and reports nothing, so the message count for the press
    // below still starts at 0.
    DeleteAllUnusedNodes();
    loose = globalCore->Create(LeafFunctionIds::DriverFractal);
    ASSERT_NE(loose, nullptr);
    std::set<const Plugged*> kept = everything();
    kept.erase(loose);
    // Without leaves the comparison at the end would pass without showing that textures are
    // spared.
    ASSERT_GT(globalCore->TextureLeaves().Count(), 0) << "the land is textured";
    ShowWithoutModalLoop(dialog);
    services.QueueButton(0);
    PressBin(0, 2);
    EXPECT_EQ(services.Dialogs()[0].key, "about_to_clean_all_warning");
    // Equal sets prove both halves: a lost planet part would be missing, and a loose node left
    // behind would be extra.
    EXPECT_EQ(everything(), kept);
}
