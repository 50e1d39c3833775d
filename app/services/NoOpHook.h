#pragma once

class wxEvent;

// The shared empty handler: an event bound to it is taken and nothing is
// done (a background never erased, a frame move ignored).
inline void NoOpHook(wxEvent&) {}
