#pragma once

// The processors the calling thread may run on: its affinity mask, so a
// program started on a few cores (taskset, a container's CPU set) spreads
// its work over those and not over every core of the machine. At least 1.
int UsableProcessors();
