/*
 * Starts edit settings with wxNullFont and leaves copying to the members themselves.
 */
#include "VornUI/VornEditInfo.h"

VornEditInfo::VornEditInfo() : font(wxNullFont) {}

VornEditInfo::VornEditInfo(const VornEditInfo& other) = default;

VornEditInfo& VornEditInfo::operator=(const VornEditInfo& other) = default;

VornEditInfo::~VornEditInfo() = default;
