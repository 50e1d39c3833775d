/*
 * Gives the plugin interface its out-of-line destructor and a zero Reserved.
 */
#include "VornCore/Plugin.h"

int Plugin::Reserved() { return 0; }

Plugin::~Plugin() = default;
