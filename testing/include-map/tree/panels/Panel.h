/*
 * Forward-declares Panel and passes Canvas on to includers such as Tab.h.
 */
#pragma once
#include "view/gl/Canvas.h"
class Panel;
