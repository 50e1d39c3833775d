#pragma once

class VornRenderEntry;
class wxEvtHandler;

// Tells the user why a render entry changed a size it was given, in the
// words the entry chose. Every editor of render settings shows it the same
// way: once the row that took the size has finished its edit.
class RenderSizeNotice
{
public:
    // Shown after the handler's pending events, when the entry has one.
    static void TellLater(wxEvtHandler& handler, VornRenderEntry& entry);
};
