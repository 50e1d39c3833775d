#pragma once

#include "shell/VornHQBase.h"

// A mode manager whose whole interface is the main 3-D view filling the
// client window: the browse, edit, render-room and wizard managers are this
// until their own panels arrive.
class ViewModeHQ : public VornHQBase
{
public:
    ViewModeHQ(int minWidth, int minHeight, int maxWidth, int maxHeight, int frameStyle);
    ~ViewModeHQ() override;

    bool Show(bool show) override;
    void OnSize(int width, int height) override;
    void OnDraw(int width, int height, wxDC& dc) override;
    int GetFrameStyle() override;
    void GetMinSize(int* width, int* height) override;
    void GetMaxSize(int* width, int* height) override;
    bool IsPlaceholder() const override;

private:
    void FillClientWithView();

    int minWidth, minHeight, maxWidth, maxHeight;
    int frameStyle;
};
