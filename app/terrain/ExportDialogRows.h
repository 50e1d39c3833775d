#pragma once

#include <functional>
#include <string>
#include <vector>

#include "VornUtil/Vec2d.h"

class IntVal;
class MUITreeCheckBox;
class MUITreeEnumLB;
class MUITreeFileText;
class MUITreeTextEdits;
class UIFileDialogInfo;
class VornMainMUITreeControl;
class VornStringVal;

// Making and reading the rows of the export dialogs.
class ExportDialogRows
{
public:
    static MUITreeFileText* NewFileRow(const char* label, const UIFileDialogInfo& info);
    // Two whole-number boxes over a Vec2d.
    static MUITreeTextEdits* NewResolutionRow(const char* label);
    static MUITreeCheckBox* NewSwitch(const char* label);
    static MUITreeEnumLB* NewOptionsRow();
    // The 400-pixel line between the file rows and the texture rows.
    static void AddSeparator(VornMainMUITreeControl* panel);

    static std::string TextOf(VornStringVal* row);
    static bool IsOn(IntVal* row);
    static Vec2d ValueOf(MUITreeTextEdits* row);
    // Written so that a box with the keyboard shows it too; reports nothing.
    static void Show(MUITreeTextEdits* row, const Vec2d& value);
    // The row brought to what the rule makes of its value, and remembered
    // as the last value as the row then shows it.
    static void Settle(MUITreeTextEdits* row, Vec2d& last, const std::function<Vec2d(Vec2d)>& rule);
    // The selected option, -1 without one, with the list's texts when asked.
    static int Selection(MUITreeEnumLB* row, std::vector<std::string>* texts = nullptr);
};
