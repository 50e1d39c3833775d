#pragma once

#include "VornCore/CoreTypes.h"

class Plugged;
class VornListBoxCallback;

// Appends to a type list the registry's kinds of one object type, but the
// current object's own kind: a separator, then each kind's name with its
// factory as item data. Nothing when no kind is left to offer.
void AppendOtherKinds(VornListBoxCallback* list, OTYPE type, const Plugged* current);
