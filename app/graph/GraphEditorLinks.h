#pragma once

class Param;

// Open graph editors of a parameter, found through the viewers of its owner.
// Both answer whether there was one.
bool FocusGraphEditor(Param* param);
bool CloseGraphEditor(Param* param);
