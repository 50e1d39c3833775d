#pragma once

class Plugin;

// The factories of the plug-in in the index order of its Plugin export.
int NumFuncPlugs();
// A new factory owned by the caller; null for an index outside the table or
// when memory runs out.
Plugin* NewFuncPlug(int index);
