#pragma once

#include <functional>

// Milliseconds on a clock that never goes back. The render callback times
// its yields, the pause loop and the status wheel with it; tests hand in a
// clock of their own.
using RenderClock = std::function<long long()>;

// The process's steady clock in milliseconds.
RenderClock SteadyRenderClock();
