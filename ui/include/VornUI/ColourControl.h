#pragma once

#include "VornUI/GradientControlComp.h"
#include "VornUtil/Color.h"
#include "VornUtil/Gradient.h"

#include <array>
#include <chrono>
#include <functional>
#include <memory>

class AssetManager;
class MUITreeSlider;
class VornMainMUITreeControl;

// The key editor of the gradient control. Across its top every key of the
// display range shows as a colour dot with three channel flags below it;
// the selected key is a pin with a leader to a big colour dot, and below
// that a tree of four slider rows edits the selected key's position, red,
// green and blue, live while a slider is dragged; without a selected key
// the rows are greyed and take nothing. A press on a dot selects (and drags) a key, a click on a flag flips
// the key's part in that channel, the big dot asks the gradient control
// for a colour, Delete and Backspace delete the selected key. The gradient
// always keeps at least one key.
class ColourControl : public GradientControlComp
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    enum Row
    {
        PositionRow = 0,
        RedRow,
        GreenRow,
        BlueRow,
        RowCount
    };
    struct RESOURCES
    {
        AssetManager* assets = nullptr;
        Color background{0.0, 0.0, 0.0};
    };
    // Rows start this far down the control.
    static constexpr int RowsTop = 93;

    ColourControl();
    ~ColourControl() override;

    using GradientControlComp::Create;
    // Only once: false when already created.
    virtual bool Create(const RESOURCES& res, int x, int y, int w, int h, wxWindow* parent, int id,
                        VornControlGroup* group, long style);
    void SetSpace(int left, int right);
    void SetFgColour(const Color& colour);
    void SetBgColour(const Color& colour);
    using GradientControlComp::Bind;
    void Bind(Gradient* newGradient) override;
    void SetSelect(unsigned id) override;
    // Deletes the selected key when it lies in the display range and is
    // not the gradient's last key.
    void DeleteKeyPressed();

    void OnDraw(wxDC* dc) override;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;

    // A null clock means steady_clock::now.
    void SetClock(Clock newClock);
    bool IsDragging() const { return dragging; }
    MUITreeSlider* GetRow(int row) const { return rows[row]; }
    VornMainMUITreeControl* GetTreePanel() const { return treePanel.get(); }

    // Geometry of the key area.
    int DrawX(double p) const;
    int HitX(double p) const;
    double PositionOf(int x) const;

protected:
    void OnMouseMove(int x, int y) override;
    void OnMouseDownLeft() override;
    // The drag ends with the key where it was; every part rebuilds.
    void OnCaptureLost() override;

private:
    void Press(int x, int y);
    // The shown key within reach of x that the pointer sees: the nearest,
    // and of equally near ones the one drawn on top.
    bool KeyUnder(int x, Gradient::CONTROL_POINT& key) const;
    void Release();
    void PickColour(int x, int y);
    void MoveKey(double p);
    void EndDrag();
    void LoadRows(const Gradient::CONTROL_POINT& key);
    void EnableRows();
    void ApplyRow(int nodeId);
    bool SelectedKey(Gradient::CONTROL_POINT& key) const;
    void DrawKey(wxDC& dc, const Gradient::CONTROL_POINT& key, bool selected);
    std::chrono::steady_clock::time_point Now() const;

    int leftMargin = 0;
    int rightMargin = 0;
    bool dragging = false;
    bool dragPending = false;
    // The pointer moved the key since the press.
    bool keyMoved = false;
    Clock clock;
    std::chrono::steady_clock::time_point pressTime;
    std::array<bool, 3> armed{false, false, false};
    int armedX = 0;
    bool created = false;
    std::unique_ptr<VornMainMUITreeControl> treePanel;
    // Owned through the tree.
    std::array<MUITreeSlider*, RowCount> rows{};
};
