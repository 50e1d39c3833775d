#pragma once

#include "VornUI/VornControl.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornTabbingMachine.h"
#include "VornUtil/Color.h"

#include <memory>
#include <vector>

class CurveDisplayControl;
class CurveDisplayRadioCG;
class CurveDisplayRange;
class CurveDisplayResetButtonCG;
class CurveDisplayVertRange;
class CurveHolder;
class CurveTreeLB;
class CurveTreeRangeClampLB;
class MUITreeCurveSelectControl;
class MUITreeThumbWheel;
class VornEdit;
class VornMainMUITreeControl;
class VornPushButton;
class VornRadioButton;
class wxBitmap;

// The curve editor's working area: the display with its two range bars,
// the tool and command buttons, the Input and Output boxes of the selected
// point, and a tree with one selection row per curve, the range wheels and
// the two "Beyond" lists. Everything edits the holder it was given.
class CurveEditControl : public VornControl
{
public:
    explicit CurveEditControl(CurveHolder* holder);
    ~CurveEditControl() override;

    using VornControl::Create;
    bool Create(int x, int y, int w, int h, wxWindow* parent, int id, VornControlGroup* group,
                long style) override;
    bool Create(int x, int y, wxWindow* parent, int id, VornControlGroup* group, long style) override;

    void OnDraw(wxDC* dc) override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    // Shows the holder's ranges, modes and curve flags in the tree.
    void RefreshTreeValues();
    void SetEditsBlank(bool blank);
    // u, v in unit coordinates; the boxes show them through the holder's ranges.
    void ShowValues(double u, double v);

    CurveHolder* GetHolder() const { return holder; }
    CurveDisplayControl* GetDisplay() const { return display.get(); }
    CurveDisplayRange* GetHorizontalBar() const { return horizontalBar.get(); }
    CurveDisplayVertRange* GetVerticalBar() const { return verticalBar.get(); }
    VornRadioButton* GetMovePointsButton() const { return movePoints.get(); }
    VornRadioButton* GetAddPointButton() const { return addPoint.get(); }
    VornRadioButton* GetRemovePointButton() const { return removePoint.get(); }
    VornRadioButton* GetBreakTangentButton() const { return breakTangent.get(); }
    VornPushButton* GetClearCurveButton() const { return clearCurve.get(); }
    VornPushButton* GetFlipHorizontalButton() const { return flipHorizontal.get(); }
    VornPushButton* GetFlipVerticalButton() const { return flipVertical.get(); }
    VornEdit* GetInputBox() const { return inputBox.get(); }
    VornEdit* GetOutputBox() const { return outputBox.get(); }
    VornMainMUITreeControl* GetTree() const { return tree.get(); }
    MUITreeThumbWheel* GetMinInput() const { return minInput; }
    MUITreeThumbWheel* GetMaxInput() const { return maxInput; }
    MUITreeThumbWheel* GetMinOutput() const { return minOutput; }
    MUITreeThumbWheel* GetMaxOutput() const { return maxOutput; }
    CurveTreeLB* GetBeyondInput() const { return beyondInput; }
    CurveTreeRangeClampLB* GetBeyondOutput() const { return beyondOutput; }
    // Row i - 1 belongs to curve i.
    const std::vector<MUITreeCurveSelectControl*>& GetSelectionRows() const { return selectionRows; }

private:
    void BuildTree();
    void BuildBackground(int w, int h);
    void CreateButtons();
    void TypedValues();
    void RangeChanged(int nodeId);

    // Groups first, so the controls registered in them go before them.
    VornControlGroup hubGroup;
    std::unique_ptr<CurveDisplayRadioCG> toolGroup;
    std::unique_ptr<CurveDisplayResetButtonCG> commandGroup;
    VornTabbingMachine tabOrder;
    std::unique_ptr<wxBitmap> background;
    CurveHolder* holder;
    std::unique_ptr<VornRadioButton> movePoints;
    std::unique_ptr<VornRadioButton> addPoint;
    std::unique_ptr<VornRadioButton> removePoint;
    std::unique_ptr<VornRadioButton> breakTangent;
    std::unique_ptr<VornPushButton> clearCurve;
    std::unique_ptr<VornPushButton> flipHorizontal;
    std::unique_ptr<VornPushButton> flipVertical;
    std::unique_ptr<VornEdit> inputBox;
    std::unique_ptr<VornEdit> outputBox;
    std::unique_ptr<CurveDisplayRange> horizontalBar;
    std::unique_ptr<CurveDisplayVertRange> verticalBar;
    std::unique_ptr<CurveDisplayControl> display;
    std::unique_ptr<VornMainMUITreeControl> tree;
    Color treeBackground;
    Color treeLine;
    Color barColour;
    int treeAlignment = 140;
    // Room for the rows once "Beyond Output" moves their values right.
    int treeWidth = 330;
    // Rows belong to the tree.
    MUITreeThumbWheel* minInput = nullptr;
    MUITreeThumbWheel* maxInput = nullptr;
    MUITreeThumbWheel* minOutput = nullptr;
    MUITreeThumbWheel* maxOutput = nullptr;
    CurveTreeLB* beyondInput = nullptr;
    CurveTreeRangeClampLB* beyondOutput = nullptr;
    std::vector<MUITreeCurveSelectControl*> selectionRows;
};
