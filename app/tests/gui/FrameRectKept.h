#pragma once

#include <wx/gdicmn.h>

#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"

// Puts the main frame back where it was when the test that moved or sized
// it ends, however it ends: the splash and the layouts of later tests are
// placed from it.
class FrameRectKept
{
public:
    explicit FrameRectKept(MainWindow* main) : main(main), rect(main->GetFrame()->GetRect()) {}
    ~FrameRectKept() { main->SetFrameRect(rect.x, rect.y, rect.width, rect.height); }
    FrameRectKept(const FrameRectKept&) = delete;
    FrameRectKept& operator=(const FrameRectKept&) = delete;

private:
    MainWindow* main;
    const wxRect rect;
};
