// The library's three exports; the only symbols it makes visible. Built into
// the module alone, so programs linking the node objects keep their own.
#include "FuncPlugTable.h"

#define VORN_EXPORT extern "C" __attribute__((visibility("default")))

VORN_EXPORT float Version() { return 2.0f; }

VORN_EXPORT int NumPlugs() { return NumFuncPlugs(); }

VORN_EXPORT class Plugin* Plugin(int index) { return NewFuncPlug(index); }
