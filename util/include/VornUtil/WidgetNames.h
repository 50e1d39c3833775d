#pragma once

#include <string>

#include "VornUtil/WidgetType.h"

// Display name of a parameter row kind; "Unknown" for kinds without one.
std::string GetWidgetName(WidgetType type);
