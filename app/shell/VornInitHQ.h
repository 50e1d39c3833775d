#pragma once


#include "shell/VornHQBase.h"

class ArvelleSplashScreen;

// The start-up mode's manager. The running program never builds mode 1's
// interface (start-up shows the main window's own splash), so it only ever
// hides and takes info texts, both harmless without a splash screen.
class VornInitHQ : public VornHQBase
{
public:
    ~VornInitHQ() override;
    int GetFrameStyle() override;
    bool Show(bool show) override;
    bool Create(wxWindow* parent) override;
    void SetInfoText(std::string text) override;
    void GetMinSize(int* width, int* height) override;
    void GetMaxSize(int* width, int* height) override;

private:
    ArvelleSplashScreen* splash = nullptr;
};
