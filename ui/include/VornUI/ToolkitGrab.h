#pragma once

class wxWindow;

// While a modal dialog runs, GTK hands the pointer and keys of every other
// window to the dialog: a menu or list opened from a control of the dialog
// joins the toolkit's grab while it is open, or it could never be chosen
// from. Does nothing on other toolkits.
void ToolkitGrab(wxWindow* window, bool add);
