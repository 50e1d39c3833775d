#pragma once

#include <functional>
#include <string>
#include <vector>

#include "VornUtil/Vec2d.h"

class MUITreeEnumLB;
class MUITreeTextEdits;

// Making and reading the rows only the export dialogs have (the rows all
// three terrain dialogs have are TerrainDialogRows').
class ExportDialogRows
{
public:
    // Two whole-number boxes over a Vec2d.
    static MUITreeTextEdits* NewResolutionRow(const char* label);
    static MUITreeEnumLB* NewOptionsRow();

    static Vec2d ValueOf(MUITreeTextEdits* row);
    // Written so that a box with the keyboard shows it too; reports nothing.
    static void Show(MUITreeTextEdits* row, const Vec2d& value);
    // The row brought to what the rule makes of its value, and remembered
    // as the last value as the row then shows it.
    static void Settle(MUITreeTextEdits* row, Vec2d& last, const std::function<Vec2d(Vec2d)>& rule);
    // The selected option, -1 without one, with the list's texts when asked.
    static int Selection(MUITreeEnumLB* row, std::vector<std::string>* texts = nullptr);
};
