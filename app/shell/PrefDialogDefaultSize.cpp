/*
 * Defines the shared, changeable size, at first 500 by 500.
 */
#include "shell/PrefDialogDefaultSize.h"

int PrefDialogDefaultSize::width = 500;
int PrefDialogDefaultSize::height = 500;
