#include "Panel.h"
// Reaches the window above it: the arrow that points up and closes the loop.
#include "shell/Window.h"
