#pragma once

// Kind of row control shown for a parameter. The values are stored with
// parameters, so they are fixed.
enum WidgetType : int
{
    WIDGET_SLIDER = 0,
    WIDGET_THUMBWHEEL = 1,
    WIDGET_COLORSWATCH = 2,
    WIDGET_CHECKBOX = 3,
    WIDGET_ANGLECLIPPER = 4,
    WIDGET_DIAL = 5,
    WIDGET_TEXTEDIT = 6,
    WIDGET_READONLY_TEXT = 7,
    WIDGET_ENUM_LIST = 8,        // string parameter in EnumStringParser form
    WIDGET_FILENAME = 9,
    WIDGET_EXPANDABLE_TEXT = 10,
    WIDGET_ASK_PARAM = 11        // the parameter chooses one of 0 to 10
};
