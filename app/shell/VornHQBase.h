#pragma once

#include <string>

#include "VornUI/MessageReceiver.h"

class MainWindow;
class wxDC;
class wxMenuBar;
class wxWindow;
struct WindowLayout;

// Base of the mode managers: each builds its mode's panels in the main
// client window, shows and hides them, sizes the frame for its mode and
// receives status, progress, size and paint calls while its mode is current.
class VornHQBase : public MessageReceiver
{
public:
    VornHQBase();
    VornHQBase(const VornHQBase&) = delete;
    VornHQBase& operator=(const VornHQBase&) = delete;

    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;
    ~VornHQBase() override;
    virtual void SetStatusText(std::string text, bool yield);
    // -1 means no progress.
    virtual void SetProgress(float percent, bool yield);
    virtual void OnDraw(int width, int height, wxDC& dc);
    virtual void OnSize(int width, int height);
    virtual void ReleaseGL();
    // 0 normal frame, 0x200000 no border, 0x2000000 thin border.
    virtual int GetFrameStyle();
    virtual void Hide();
    virtual bool Show(bool show);
    virtual void Maximize();
    virtual void Minimize();
    virtual void Quit();
    virtual void StartRender();
    virtual bool Create(wxWindow* parent);
    virtual void SetInfoText(std::string text);
    // -1, -1 for no hint.
    virtual void GetMinSize(int* width, int* height);
    virtual void GetMaxSize(int* width, int* height);
    // True for a mode whose own screen is not built yet: the program then
    // offers no way into it, so nobody lands where nothing leads back.
    virtual bool IsPlaceholder() const;

    // Raises the layout's frame to at least 1024 x 768 and answers it; null
    // stays null.
    static WindowLayout* ApplyMinimumSize(WindowLayout* layout);
    static constexpr int MinimumFrameWidth = 1024;
    static constexpr int MinimumFrameHeight = 768;

    wxWindow* GetParent() const { return parent; }
    bool IsCreated() const { return created; }
    void ClearCreated() { created = false; }
    // Puts the 3-D view as a 40 x 40 square in the bottom-right corner, for
    // modes that show no 3-D view.
    void ParkGLWindow(int* width, int* height);

protected:
    // The main window's layout in this mode's frame style: a frame of
    // another style first takes the style with the mode's menu bar. False
    // when the mode is not built or the layout cannot be read.
    bool LayoutInOwnStyle(MainWindow* main, wxMenuBar* menuBar, WindowLayout& layout);

private:
    wxWindow* parent = nullptr;
    bool created = false;
};
