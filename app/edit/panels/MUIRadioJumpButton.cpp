/*
 * Anchors the start button's destructor; the remaining behaviour is inherited or inline.
 */
#include "edit/panels/MUIRadioJumpButton.h"

MUIRadioJumpButton::~MUIRadioJumpButton() = default;
