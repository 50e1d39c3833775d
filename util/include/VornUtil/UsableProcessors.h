#pragma once

// The environment variable that caps UsableProcessors (a positive whole
// number; anything else is ignored).
inline constexpr const char* UsableProcessorsVariable = "VORN_THREADS";

// The processors the calling thread may run on: its affinity mask, so a
// program started on a few cores (taskset, a container's CPU set) spreads
// its work over those and not over every core of the machine, and at most
// VORN_THREADS of them when that is set. At least 1.
int UsableProcessors();
