/*
 * Gives the scroll base its destructor, which does no work of its own.
 */
#include "VornUI/VornScrollBase.h"

VornScrollBase::~VornScrollBase() = default;
