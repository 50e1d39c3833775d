/*
 * Hooks modal dialogs for as long as it lives and has the main window restore the view's focus
 * after each one.
 */
#include "shell/ViewFocusKeeper.h"

#include "shell/MainWindow.h"

ViewFocusKeeper::ViewFocusKeeper(MainWindow& owner) : owner(owner) { Register(); }

ViewFocusKeeper::~ViewFocusKeeper() { Unregister(); }

// wxID_NONE lets the dialog open; another value would become ShowModal's result without showing
// it.
int ViewFocusKeeper::Enter(wxDialog*) { return wxID_NONE; }

void ViewFocusKeeper::Exit(wxDialog*) { owner.RestoreViewFocusWhenIdle(); }
