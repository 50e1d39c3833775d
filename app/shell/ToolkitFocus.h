#pragma once

class wxTopLevelWindow;
class wxWindow;

// Whether the toolkit has a keyboard focus inside the top-level window. The
// GUI library's own answer can be stale after the toolkit dropped the focus
// of a disabled window. True when the toolkit cannot tell.
bool HasToolkitFocus(const wxTopLevelWindow& window);

// Gives the window the toolkit's keyboard focus, even where the GUI library
// still believes it has it.
void GrabToolkitFocus(wxWindow& window);
