#pragma once

class wxTopLevelWindow;

// Whether the window manager draws a caption and border around a top-level
// window, changed while it exists. False when the toolkit cannot tell.
bool SetFrameDecorated(wxTopLevelWindow& window, bool decorated);
bool IsFrameDecorated(const wxTopLevelWindow& window);
