// The render settings dialog inside the running program under Xvfb: its
// pop-up menu, entry list and Name row driven with the real pointer and
// keyboard, OK and Cancel pressed on its buttons, and the application's user
// settings checked after each.
#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "BrowseModeTest.h"
#include "CommandCrawl.h"
#include "CommandTable.h"
#include "DialogDriving.h"
#include "RealPointer.h"
#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ModalScript.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMUIControlNode.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "edit/binding/MUITreeBuilder.h"
#include "renderroom/VornMUIRenderDialog.h"
#include "renderroom/VornRenderEntry.h"
#include "shell/SettingsFile.h"

namespace
{
using realpointer::ClickAt;
using realpointer::ScreenCentre;

// What the dialog may change of an entry.
using EntryState = std::tuple<const VornRenderEntry*, std::string, int, int, int, int, double>;

// Each test gets a user list of exactly three entries, Fast, Sunset and Wide at indexes 0 to 2,
// while the real list waits in saved. The helpers act on the dialog through its controls and read
// back two separate things: Listed and Selected tell what the dialog shows, User and UserState
// what the application has stored.
class RenderSettingsDialog : public BrowseModeTest
{
protected:
    void SetUp() override
    {
        BrowseModeTest::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it is asked for
        // here before app and globalCore are used.
        if (HasFatalFailure())
            return;
        modified = globalCore->IsModified();
        auto& user = app->GetSettings().renderSettings;
        // saved is empty at this point, so the swap empties the user list and keeps the real
        // entries as the same objects for TearDown.
        saved.swap(user);
        for (const char* name : {"Fast", "Sunset", "Wide"})
        {
            auto entry = std::make_unique<VornRenderEntry>();
            entry->SetName(name);
            // The ids come from the application's own counter, which TearDown does not wind back,
            // so they differ from test to test. Tests ask UserId for them instead of writing
            // numbers.
            entry->SetId(app->GetSettings().nextRenderSettingId++);
            user.push_back(std::move(entry));
        }
    }
    void TearDown() override
    {
        // A wx top-level window is deleted only once the event loop gets round to it, so the pump
        // below lets the dialog go before the settings are swapped back.
        if (dialog != nullptr)
            dialog->Destroy();
        EmbeddedArvelle::Pump(50);
        if (main == nullptr)
            return;
        app->GetSettings().renderSettings.swap(saved);
        globalCore->SetModified(modified);
    }

    std::vector<std::unique_ptr<VornRenderEntry>>& User() { return app->GetSettings().renderSettings; }
    int UserId(std::size_t index) { return User()[index]->GetId(); }
    // The entry's address is part of the state, so two equal states mean the same objects in the
    // same order, not just entries with equal values.
    std::vector<EntryState> UserState()
    {
        std::vector<EntryState> state;
        for (const auto& e : User())
            state.emplace_back(e.get(), e->Name(), e->GetId(), e->GetWidth(), e->GetAntialiasing(),
                               e->HasEditableName(), e->GetGeometryDetail());
        return state;
    }
    std::vector<std::string> Listed() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < dialog->GetEntryList()->GetCount(); ++i)
            names.push_back(dialog->GetEntryList()->GetItemText(i));
        return names;
    }

    // Made as the edit mode makes it and prepared as its modal run does.
    void Open(int selectedId)
    {
        dialog = main->CreateRenderDialog(-1, "Render Settings", "mui_icon_renderset.sts");
        ASSERT_NE(dialog, nullptr);
        // The id is given before the dialog is shown, the same order as before ShowModal in
        // ThePopUpMenuClosesWithoutAChoice.
        dialog->SetSelectedId(selectedId);
        ShowWithoutModalLoop(dialog);
    }

    void Command(int id)
    {
        VornPopUpButton* button = dialog->GetMenuButton();
        ASSERT_NE(button, nullptr) << "the menu asset mui_ren_set_menu.mnu is missing";
        ChooseMenuEntry(button, id);
        VornMenu* menu = button->GetMenu();
        // The menu has to be gone before the next pointer action, or it could take that click. The
        // short pump afterwards gives the command's remaining events time to reach the dialog
        // before the caller checks it.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([menu] { return !menu->IsShown(); }, EffectWaitMs));
        EmbeddedArvelle::Pump(50);
    }

    void Choose(int item) { ChooseListItem(dialog->GetEntryList(), item); }

    // The code is the answer expected of the button: 1 for OK and 0 for Cancel.
    void Press(VornPushButton* button, int code) { ASSERT_TRUE(PressAnswer(dialog, button, code)); }

    // The result is an index into the shown list, or -1 when no entry is chosen.
    int Selected() const { return dialog->GetEntryList()->GetSelected(); }

    std::vector<std::unique_ptr<VornRenderEntry>> saved;
    bool modified = false;
    // Not owned through a smart pointer, because a wx window is disposed of with Destroy. A test
    // that destroys the dialog itself must set this to null, or TearDown would destroy it again.
    VornMUIRenderDialog* dialog = nullptr;
};
} // namespace

TEST_F(RenderSettingsDialog, OpensOnTheChosenUserEntryAndNeverOnAPresetOrUnknownId)
{
    // Neither id belongs to a user entry: one is a preset's, the other is 9999. In both cases the
    // three names are listed, but nothing is selected and no rows are built.
    for (const int id : {app->GetRenderPresets()[1]->GetId(), 9999})
    {
        Open(id);
        EXPECT_EQ(Listed(), (std::vector<std::string>{"Fast", "Sunset", "Wide"})) << "presets are never listed";
        EXPECT_EQ(Selected(), -1) << id;
        EXPECT_EQ(dialog->GetCurrentEntry(), nullptr);
        EXPECT_EQ(dialog->GetTreePanel(), nullptr);
        dialog->Destroy();
        dialog = nullptr;
    }

    Open(UserId(1));
    EXPECT_EQ(Selected(), 1);
    ASSERT_NE(dialog->GetCurrentEntry(), nullptr);
    // The ids match while the addresses differ, so edits in the rows reach the copy and leave the
    // user's entry alone until OK.
    EXPECT_NE(dialog->GetCurrentEntry(), User()[1].get()) << "a private copy";
    EXPECT_EQ(dialog->GetCurrentEntry()->GetId(), UserId(1));
    EXPECT_TRUE(dialog->GetCurrentEntry()->CurrentlyRegistered(dialog));
    ASSERT_NE(dialog->GetTreeBuilder(), nullptr);
    EXPECT_NE(dialog->GetTreeBuilder()->GetNameNode(), nullptr) << "the Name row is offered here";

    // Choosing another entry shows it in the same rows.
    Choose(2);
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(dialog->GetCurrentEntry()->Name(), "Wide");
    EXPECT_EQ(dialog->GetTreeBuilder()->GetParamObj(), dialog->GetCurrentEntry());
    // Index 1 is the copy shown before Choose(2). The dialog must have left it when it registered
    // with the new one.
    EXPECT_FALSE(dialog->GetWorkingCopies()[1]->CurrentlyRegistered(dialog));
}

TEST_F(RenderSettingsDialog, NewAndCopyAppendSelectedEntriesWithFreshIds)
{
    Open(UserId(1));
    // Read after SetUp has taken three ids, so this is the next one to be given out. If it is 10,
    // the two new entries get 10 and 11, the copy 12, and the counter ends at 13.
    const int next = app->GetSettings().nextRenderSettingId;
    Command(VornMUIRenderDialog::NewEntryCommand);
    Command(VornMUIRenderDialog::NewEntryCommand);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Fast", "Sunset", "Wide", "New Entry", "New Entry"}));
    EXPECT_EQ(Selected(), 4);
    // This refers to the dialog's own list, so the entry that Copy appends later is seen here as
    // copies[5].
    const auto& copies = dialog->GetWorkingCopies();
    EXPECT_EQ(copies[3]->GetId(), next);
    EXPECT_EQ(copies[4]->GetId(), next + 1);

    // The second new entry is selected by now, so Sunset is chosen again to be the source. Its
    // copy goes to the end of the list, not beside it.
    Choose(1);
    Command(VornMUIRenderDialog::CopyCommand);
    EXPECT_EQ(Listed().back(), "Sunset Copy");
    EXPECT_EQ(Selected(), 5);
    EXPECT_EQ(dialog->GetCurrentEntry(), copies[5].get());
    EXPECT_EQ(copies[5]->GetId(), next + 2);
    EXPECT_EQ(app->GetSettings().nextRenderSettingId, next + 3);

    Press(dialog->GetOkButton(), 1);
    ASSERT_EQ(User().size(), 6u);
    EXPECT_EQ(User()[5]->Name(), "Sunset Copy");
    EXPECT_EQ(User()[5]->GetId(), next + 2);
    for (const auto& entry : User())
        EXPECT_EQ(entry->HasEditableName(), 0) << "the Name row is offered only in the dialog";
    EXPECT_TRUE(dialog->GetWorkingCopies().empty());
}

TEST_F(RenderSettingsDialog, DeleteSelectsTheEntryThatTakesThePlaceThenTheLastThenNone)
{
    // Starting in the middle covers all three cases. Without Sunset, Wide moves up to index 1 and
    // is selected; without Wide, index 1 no longer exists and the last entry, 0, is selected;
    // without Fast, the selection is -1.
    Open(UserId(1));
    Command(VornMUIRenderDialog::DeleteCommand);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Fast", "Wide"}));
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(dialog->GetCurrentEntry()->Name(), "Wide");
    EXPECT_EQ(dialog->GetTreeBuilder()->GetParamObj(), dialog->GetCurrentEntry());

    Command(VornMUIRenderDialog::DeleteCommand);
    EXPECT_EQ(Listed(), std::vector<std::string>{"Fast"});
    EXPECT_EQ(Selected(), 0);

    Command(VornMUIRenderDialog::DeleteCommand);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Selected(), -1);
    EXPECT_EQ(dialog->GetCurrentEntry(), nullptr);
    EXPECT_EQ(dialog->GetTreePanel(), nullptr);
    // Nothing to work on: both do nothing.
    Command(VornMUIRenderDialog::DeleteCommand);
    Command(VornMUIRenderDialog::CopyCommand);
    EXPECT_TRUE(Listed().empty());

    Press(dialog->GetOkButton(), 1);
    EXPECT_TRUE(User().empty());
    EXPECT_EQ(app->GetRenderPresets().size(), 5u);
}

TEST_F(RenderSettingsDialog, TypingANameRenamesTheListItemAtOnce)
{
    Open(UserId(0));
    auto* row = static_cast<MUITreeTextEdits*>(dialog->GetTreeBuilder()->GetNameNode()->GetVornMUIControl());
    realpointer::TypeInto(row->GetBox(0), "Dawn");
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return Listed().front() == "Dawn"; }, EffectWaitMs));
    // The text the list box shows for its selection is asked for separately from the item's text,
    // so both must follow the typing.
    EXPECT_EQ(dialog->GetEntryList()->GetShownText(), "Dawn");

    Press(dialog->GetOkButton(), 1);
    EXPECT_EQ(User()[0]->Name(), "Dawn");
}

TEST_F(RenderSettingsDialog, CancelLeavesTheUserListExactlyAsItWas)
{
    // Taken before the dialog opens, so that opening it is covered by the comparison as well.
    const std::vector<EntryState> before = UserState();
    const int counter = app->GetSettings().nextRenderSettingId;
    Open(UserId(0));
    auto* row = static_cast<MUITreeTextEdits*>(dialog->GetTreeBuilder()->GetNameNode()->GetVornMUIControl());
    realpointer::TypeInto(row->GetBox(0), "Changed");
    Command(VornMUIRenderDialog::NewEntryCommand);
    Command(VornMUIRenderDialog::CopyCommand);
    Choose(1);
    Command(VornMUIRenderDialog::DeleteCommand);
    // Fast was renamed, New and Copy appended two entries, and Sunset at index 1 was deleted,
    // which leaves four.
    ASSERT_EQ(Listed(), (std::vector<std::string>{"Changed", "Wide", "New Entry", "New Entry Copy"}));

    Press(dialog->GetCancelButton(), 0);
    EXPECT_EQ(UserState(), before);
    EXPECT_TRUE(dialog->GetWorkingCopies().empty());
    EXPECT_EQ(app->GetSettings().nextRenderSettingId, counter + 2) << "ids handed out are never given again";
}

// Sizes typed into the Width and Height rows: each side stops at the
// renderer's 65536 and a size whose image the program cannot hold goes back
// to the one before; the dialog says what happened either way.
TEST_F(RenderSettingsDialog, SizesBeyondWhatCanBeRenderedArePulledBackAndSaidSo)
{
    // ui is declared first so that it outlives installed, which refers to it. Both stand before
    // Open, so the dialog's messages are recorded from the start.
    RecordingUIServices ui;
    const ScopedGlobalUIServices installed(ui);
    Open(UserId(0));
    const auto box = [this](const char* name) -> MUITreeSubEditBox* {
        for (const MUITreeBuilder::ParamRow& row : dialog->GetTreeBuilder()->GetParamRows())
            if (row.param->GetName() == name && row.node != nullptr)
                return static_cast<MUITreeTextEdits*>(row.node->GetVornMUIControl())->GetBox(0);
        return nullptr;
    };
    const auto shown = [](MUITreeSubEditBox* edit) {
        std::string text;
        edit->GetText(text);
        return text;
    };
    ASSERT_NE(box("Width"), nullptr);
    ASSERT_NE(box("Height"), nullptr);

    // The number is far beyond a 32-bit int, whose largest value is 2147483647, so it must end at
    // the limit and not wrap round to some other width.
    realpointer::TypeInto(box("Width"), "99999999999");
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&ui] { return ui.Dialogs().size() == 1; }, EffectWaitMs));
    EXPECT_EQ(ui.Dialogs()[0].info.title, "Render Settings");
    EXPECT_EQ(ui.Dialogs()[0].info.message, "Width can be from 1 to 65536 pixels; it is now 65536.");
    EXPECT_EQ(dialog->GetCurrentEntry()->GetWidth(), 65536);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return shown(box("Width")) == "65536"; }, EffectWaitMs))
        << shown(box("Width"));

    // 65536 is allowed for one side, so only the product is refused: with the width already at
    // 65536 it makes 4294967296 pixels. The height falls back to 468, which the entry had before
    // the typing.
    realpointer::TypeInto(box("Height"), "65536");
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&ui] { return ui.Dialogs().size() == 2; }, EffectWaitMs));
    // rfind with position 0 matches only at the start of the message, so the wording after this
    // beginning is left open.
    EXPECT_EQ(ui.Dialogs()[1].info.message.rfind("An image of 65536 x 65536 pixels is more than the program can hold",
                                                 0),
              0u)
        << ui.Dialogs()[1].info.message;
    EXPECT_EQ(dialog->GetCurrentEntry()->GetHeight(), 468);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return shown(box("Height")) == "468"; }, EffectWaitMs))
        << shown(box("Height"));

    Press(dialog->GetOkButton(), 1);
    EXPECT_EQ(User()[0]->GetWidth(), 65536);
    EXPECT_EQ(User()[0]->GetHeight(), 468);
    EXPECT_EQ(ui.Dialogs().size(), 2u);
}

// The pop-up menu closes without a choice inside the dialog's modal loop:
// a click elsewhere in the dialog, a second press of its button, a click on
// the dialog's close button and Escape each close it, and the dialog goes on
// answering (Escape closes only the menu). Under a window manager the menu's
// pointer grab used to fail.
TEST_F(RenderSettingsDialog, ThePopUpMenuClosesWithoutAChoice)
{
    // Open is not used here because it shows the dialog without a modal loop, and this test needs
    // the real one that ShowModal runs.
    dialog = main->CreateRenderDialog(-1, "Render Settings", "mui_icon_renderset.sts");
    ASSERT_NE(dialog, nullptr);
    dialog->SetSelectedId(UserId(0));
    VornPopUpButton* button = dialog->GetMenuButton();
    ASSERT_NE(button, nullptr);
    VornMenu* menu = button->GetMenu();
    // The steps run inside ShowModal, so they note what went wrong and let the script go on to the
    // step that ends the dialog. The list is checked after the loop.
    std::vector<std::string> failures;
    // The mouse button is held until the menu is on the screen and released a little later, which
    // leaves the menu open with nothing chosen.
    const auto open = [&] {
        dialog->Raise();
        realpointer::PointerTo(ScreenCentre(button));
        wxUIActionSimulator().MouseDown();
        EmbeddedArvelle::PumpUntil([menu] { return menu->IsShownOnScreen(); }, EffectWaitMs);
        EmbeddedArvelle::Pump(100);
        wxUIActionSimulator().MouseUp();
        EmbeddedArvelle::Pump(50);
    };
    const auto closedBy = [&](const char* how, const std::function<void()>& act) {
        // how and act are copied because the step runs after closedBy has returned. The other
        // captures are locals of the test and outlive the modal loop.
        return [&, how, act] {
            open();
            if (!menu->IsShown())
            {
                failures.push_back(std::string("the menu did not open before ") + how);
                return;
            }
            act();
            if (!EmbeddedArvelle::PumpUntil([menu] { return !menu->IsShown(); }, EffectWaitMs))
                failures.push_back(std::string("still open after ") + how);
            else if (button->GetOn())
                failures.push_back(std::string("the button stays on after ") + how);
            // The next way starts from a closed menu whatever this one did.
            button->Reset();
            EmbeddedArvelle::Pump(50);
        };
    };
    int chosen = 0;
    {
        // The script must exist before ShowModal, which does not return until the dialog is
        // answered; the steps run meanwhile.
        ModalScript script(
            dialog,
            {closedBy("a click elsewhere",
                      [this] {
                          ClickAt(dialog->GetScreenPosition() + wxPoint(dialog->GetSize().x / 2, 15));
                      }),
             closedBy("a second press of its button", [button] { ClickAt(ScreenCentre(button)); }),
             closedBy("a click on the dialog's close button",
                      [this] { ClickAt(ScreenCentre(dialog->GetCancelButton())); }),
             closedBy("Escape", [] { wxUIActionSimulator().Char(WXK_ESCAPE); }),
             [this, &failures] {
                 EmbeddedArvelle::Pump(100);
                 if (!dialog->IsModal())
                     failures.push_back("Escape ended the dialog as well as the menu");
             },
             [this] {
                 // With the menu closed, the click that earlier closed only the menu now answers
                 // the dialog with 0. It is left out if the dialog has already ended.
                 if (dialog->IsModal())
                     ClickAt(ScreenCentre(dialog->GetCancelButton()));
             }});
        chosen = dialog->ShowModal();
        EXPECT_FALSE(script.TimedOutOnce());
    }
    EXPECT_EQ(failures, std::vector<std::string>{});
    EXPECT_EQ(chosen, 0) << "Cancel still answers";
    EXPECT_FALSE(menu->IsShown());
}

// The dialog's pop-up menu as the live dialog lists it: each entry has a
// row, and each chosen with the real pointer changes the dialog's list.
TEST_F(RenderSettingsDialog, EveryPopUpEntryChosenForRealHasItsEffect)
{
    Open(UserId(1));
    ASSERT_NE(dialog->GetMenuButton(), nullptr);
    const int menu = static_cast<int>(dialog->GetMenuButton()->GetId());
    std::vector<std::string> before;
    // Each row holds a key with its description, an action and a check. The rows build on one
    // another: Copy makes four entries, Delete takes Fast away, and New brings the list back to
    // four.
    const std::vector<CommandRow> rows{
        {commandcrawl::PopupKey(menu, VornMUIRenderDialog::CopyCommand) + ": copies the chosen entry and chooses the copy",
         [this, &before] {
             before = Listed();
             Command(VornMUIRenderDialog::CopyCommand);
         },
         [this, &before] {
             before.push_back("Sunset Copy");
             const bool copied = Listed() == before && Selected() == static_cast<int>(before.size()) - 1;
             // Taken off again so that the check gives the same result however often it is called.
             before.pop_back();
             return copied;
         }},
        {commandcrawl::PopupKey(menu, VornMUIRenderDialog::DeleteCommand) + ": deletes the chosen entry",
         [this, &before] {
             Choose(0);
             before = Listed();
             Command(VornMUIRenderDialog::DeleteCommand);
         },
         [this, &before] {
             return Listed() == std::vector<std::string>(before.begin() + 1, before.end()) && Selected() == 0;
         }},
        {commandcrawl::PopupKey(menu, VornMUIRenderDialog::NewEntryCommand) + ": adds a new entry and chooses it",
         [this, &before] {
             before = Listed();
             Command(VornMUIRenderDialog::NewEntryCommand);
         },
         [this, &before] {
             // The size is compared first, so std::equal never reads past the end of a shorter
             // list.
             return Listed().size() == before.size() + 1 && Selected() == static_cast<int>(before.size()) &&
                    std::equal(before.begin(), before.end(), Listed().begin());
         }},
    };
    const std::set<std::string> offered = PopUpCommands(dialog);
    std::cout << "render settings dialog pop-up: " << offered.size() << " entries offered\n";
    // The offered entries are read from the live menu, so one added there without a row here is
    // noticed.
    ExpectARowForEach(offered, rows);
    RunCommandRows(rows);
    EXPECT_EQ(User().size(), 3u) << "the user's entries change only on OK";
}
