/*
 * Holds the height, user data and selectable flag given at construction.
 */
#include "VornUI/VornListBoxElement.h"

VornListBoxElement::VornListBoxElement(int itemHeight, void* userData, bool canSelect)
    : height(itemHeight), data(userData), selectable(canSelect)
{
}

VornListBoxElement::~VornListBoxElement() = default;
