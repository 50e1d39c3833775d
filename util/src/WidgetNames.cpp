/*
 * Maps a widget type to a fixed name; a value outside the seven listed ones gives "Unknown"
 * instead of an error.
 */
#include "VornUtil/WidgetNames.h"

std::string GetWidgetName(WidgetType type)
{
    switch (type)
    {
    case WIDGET_SLIDER: return "Slider";
    case WIDGET_THUMBWHEEL: return "Thumbwheel";
    case WIDGET_COLORSWATCH: return "ColorSwatch";
    case WIDGET_CHECKBOX: return "CheckBox";
    case WIDGET_ANGLECLIPPER: return "AngleClipper";
    case WIDGET_DIAL: return "Dial";
    case WIDGET_TEXTEDIT: return "TextEdit";
    default: return "Unknown";
    }
}
