/*
 * Defines the destructor of the base that pixel filters share.
 */
#include "VornUI/Filter.h"

Filter::~Filter() = default;
