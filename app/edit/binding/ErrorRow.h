#pragma once

#include <string>

class AssetManager;
class ErrorControl;
class Param;

// The row shown where a parameter's widget does not fit its type: the
// parameter's name, its widget id and type, and what went wrong.
ErrorControl* MakeErrorRow(Param* param, const std::string& error, AssetManager* assets);
