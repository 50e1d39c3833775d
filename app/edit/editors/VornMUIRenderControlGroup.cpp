/*
 * Turns button events of the render window's tool bar into calls on that window, matched by
 * control id. Push buttons act on selection alone, while the pan and pause toggles also act when
 * unselected, which switches their mode off again. Other ids are ignored.
 */
#include "edit/editors/VornMUIRenderControlGroup.h"

#include "edit/editors/VornMUIRenderWindow.h"

void VornMUIRenderControlGroup::ControlSelected(unsigned id, VornControl*)
{
    switch (id)
    {
    case VornMUIRenderWindow::SaveId:
        window->SaveRenderToFile();
        break;
    case VornMUIRenderWindow::StopId:
        window->StopRender();
        break;
    case VornMUIRenderWindow::PanId:
        window->SetPanMode(true);
        break;
    case VornMUIRenderWindow::ZoomInId:
        window->ZoomIn();
        break;
    case VornMUIRenderWindow::ZoomOutId:
        window->ZoomOut();
        break;
    case VornMUIRenderWindow::PauseRenderId:
        window->SetPaused(true);
        break;
    default:
        break;
    }
}

void VornMUIRenderControlGroup::ControlUnSelected(unsigned id, VornControl*)
{
    if (id == VornMUIRenderWindow::PanId)
        window->SetPanMode(false);
    else if (id == VornMUIRenderWindow::PauseRenderId)
        window->SetPaused(false);
}
