#pragma once

#include <wx/string.h>

// One entry of a pop-up menu as read from a menu text.
struct MENUITEM
{
    int id = 0;
    wxString text;
};
