#pragma once

// The longest a GUI test waits for the effect of a real click, key, move or
// repaint. Under sanitizers, on cores shared with builds and other suites,
// the X server and the program can answer seconds late; a wait ends as soon
// as its effect shows, so the bound costs a passing test nothing. A watch
// that something does not happen has no effect to end it and keeps a short
// time of its own.
constexpr int EffectWaitMs = 30000;
