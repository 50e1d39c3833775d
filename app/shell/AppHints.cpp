/*
 * Gives three hint types without data of their own their destructors.
 */
#include "shell/AppHints.h"

PauseTextHint::~PauseTextHint() = default;
UnPauseTextHint::~UnPauseTextHint() = default;
IdleHint::~IdleHint() = default;
