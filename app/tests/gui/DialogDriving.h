#pragma once

#include <gtest/gtest.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "RealPointer.h"
#include "VornTesting/EffectWait.h"
#include "VornUI/ExpandedVornListBox.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListBoxElement.h"
#include "VornUI/VornMUIControl.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornLeafNode.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornMenuItem.h"
#include "VornUI/VornMenuOwnerButton.h"
#include "materialeditors/VornMUIBaseDialogEdit.h"
#include "shell/EmbeddedArvelle.h"

// The screen point a hand moves to over the item at index of a list's open
// drop-down: a third across, halfway down the item.
template <class List>
wxPoint DropDownEntryPoint(List* list, int item)
{
    ExpandedVornListBox* drop = list->GetDropDown();
    int top = drop->GetScrollOffset();
    for (int i = 0; i < item; ++i)
        top += list->Items()[static_cast<std::size_t>(i)]->GetHeight();
    const int middle = top + list->Items()[static_cast<std::size_t>(item)]->GetHeight() / 2;
    return drop->GetScreenPosition() + wxPoint(drop->GetSize().x / 3, middle);
}

// Chooses the item at index of a skinned list box (or list button) in its
// drop-down list with the real pointer, as a user does. The choice may
// rebuild the tree that holds the list, so the list may be gone once the
// click is handled.
template <class List>
void ChooseListItem(List* list, int item)
{
    const wxWeakRef<List> alive(list);
    realpointer::ClickAt(realpointer::ScreenCentre(list));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([list] { return list->GetDropDown() != nullptr; }, EffectWaitMs));
    ASSERT_LT(item, list->GetCount());
    realpointer::PointerTo(DropDownEntryPoint(list, item));
    ASSERT_TRUE(
        EmbeddedArvelle::PumpUntil([list, item] { return list->GetDropDown()->GetHighlighted() == item; },
                                   EffectWaitMs));
    wxUIActionSimulator().MouseClick();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&alive] { return !alive || alive->GetDropDown() == nullptr; },
                                           EffectWaitMs));
}

// Where a row stands in a dialog's tree, -1 while it is taken out.
inline int TreeRowIndex(VornMainMUITreeControl* tree, const VornMUIControl* row)
{
    VornTreeRootNode* root = tree->GetTreeRoot();
    for (int i = 0; i < root->GetSize(); ++i)
        if (root->GetAtPos(i)->GetVornMUIControl() == row)
            return i;
    return -1;
}

// Shows a dialog without its modal loop, placed as the program places it,
// and waits until it stands on the screen where it was put.
inline void ShowWithoutModalLoop(VornMUIBaseDialogEdit* dialog)
{
    dialog->PrepareToShow();
    dialog->Show();
    dialog->Raise();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([dialog] { return dialog->IsShownOnScreen(); }, EffectWaitMs));
    EmbeddedArvelle::PumpUntil([dialog] { return dialog->GetScreenPosition() == dialog->GetPosition(); }, EffectWaitMs);
    EmbeddedArvelle::Pump(100);
}

// Presses OK or Cancel of a dialog shown without its modal loop and waits
// for the answer the button gives (1 OK, 0 Cancel); an answer refused
// leaves the code at -5.
inline bool PressAnswer(VornMUIBaseDialogEdit* dialog, wxWindow* button, int code)
{
    dialog->SetReturnCode(-5);
    realpointer::SeenClick click(button);
    realpointer::ClickAt(realpointer::ScreenCentre(button));
    // A refused answer has no effect to wait for, the click's release
    // reaching the button has; the button answers while it handles it.
    EmbeddedArvelle::PumpUntil([&click, dialog, code] { return click.released || dialog->GetReturnCode() == code; },
                               EffectWaitMs);
    EmbeddedArvelle::Pump(50);
    return dialog->GetReturnCode() == code;
}

// The screen centre of the menu's entry at position.
inline wxPoint MenuEntryCentre(const VornMenu& menu, int position)
{
    const VornMenuItem* entry = menu.GetEntry(position);
    return menu.GetScreenPosition()
           + wxPoint(entry->GetPosX() + entry->GetWidth() / 2, entry->GetPosY() + entry->GetHeight() / 2);
}

// Presses a menu button with the real pointer and holds it down until the
// menu is on the screen, and the active window when asked; position is then
// the entry's with the id.
inline void PressForMenu(VornMenuOwnerButton* button, int id, bool active, int& position)
{
    VornMenu* menu = button->GetMenu();
    ASSERT_NE(menu, nullptr);
    position = menu->FindItem(id);
    ASSERT_GE(position, 0) << "no menu entry " << id;
    realpointer::PointerTo(realpointer::ScreenCentre(button));
    wxUIActionSimulator().MouseDown();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [menu, active] { return menu->IsShownOnScreen() && (!active || menu->IsActive()); }, EffectWaitMs));
}

// Chooses the entry of a menu button's pop-up menu with the real pointer:
// the button pressed and released as a hand does, with the menu on the
// screen in between, then a click on the entry.
inline void ChooseMenuEntry(VornMenuOwnerButton* button, int id)
{
    int position = -1;
    PressForMenu(button, id, false, position);
    if (::testing::Test::HasFatalFailure())
        return;
    EmbeddedArvelle::Pump(100);
    wxUIActionSimulator().MouseUp();
    EmbeddedArvelle::Pump(50);
    realpointer::ClickAt(MenuEntryCentre(*button->GetMenu(), position));
}

// Chooses the entry in one gesture: the button pressed, the pointer dragged
// over the first entry to the chosen one, and let go there. The pointer
// moves on once the menu is on the screen and active, as a hand would;
// needs a window manager to make it active.
inline void DragToMenuEntry(VornMenuOwnerButton* button, int id)
{
    int position = -1;
    PressForMenu(button, id, true, position);
    if (::testing::Test::HasFatalFailure())
        return;
    const VornMenu& menu = *button->GetMenu();
    realpointer::PointerTo(MenuEntryCentre(menu, 1));
    realpointer::PointerTo(MenuEntryCentre(menu, position));
    wxUIActionSimulator().MouseUp();
}
