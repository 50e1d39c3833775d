/*
 * Hands the page base class a fixed top picture and the parent's background colour; the style
 * argument is ignored.
 */
#include "browse/VornDefaultPanel.h"

VornDefaultPanel::VornDefaultPanel(wxWindow* parent, int id, wxPoint position, int width, int height, long)
    : BrowsePanelPage(parent, id, position, wxSize(width, height), "bui_default_frame_top.sts", "",
                      wxColour(), parent->GetBackgroundColour(), nullptr, 0)
{
}

VornDefaultPanel::~VornDefaultPanel() = default;
