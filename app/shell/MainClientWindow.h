#pragma once

#include "VornUI/VornWindow.h"

class MainWindow;

// The skinned window filling the main frame, on which every mode manager
// builds its panels; it hands painting to the current manager.
class MainClientWindow : public VornWindow
{
public:
    MainClientWindow();
    ~MainClientWindow() override;

    void SetOwner(MainWindow* o) { owner = o; }
    // Fills the frame's client area before showing.
    bool Show(bool show) override;
    void OnDraw(wxDC* dc) override;

private:
    MainWindow* owner = nullptr;
};
