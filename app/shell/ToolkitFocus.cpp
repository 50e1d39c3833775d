/*
 * Reads and sets the keyboard focus through GTK functions looked up at run time; on other
 * platforms the query answers true and only SetFocus is used.
 */
#include "shell/ToolkitFocus.h"

#include <wx/toplevel.h>

#include "shell/ToolkitCall.h"

bool HasToolkitFocus(const wxTopLevelWindow& window)
{
#ifdef __WXGTK__
    using Getter = void* (*)(void*);
    const auto focus = ToolkitCall<Getter>("gtk_window_get_focus");
    return focus == nullptr || window.GetHandle() == nullptr || focus(window.GetHandle()) != nullptr;
#else
    (void)window;
    return true;
#endif
}

void GrabToolkitFocus(wxWindow& window)
{
    window.SetFocus();
#ifdef __WXGTK__
    using Grab = void (*)(void*);
    const auto grab = ToolkitCall<Grab>("gtk_widget_grab_focus");
    // Windows that draw themselves have an inner widget, m_wxwindow, which takes the keys; native
    // controls have only m_widget.
    void* widget = window.m_wxwindow != nullptr ? window.m_wxwindow : window.m_widget;
    if (grab != nullptr && widget != nullptr)
        grab(widget);
#endif
}
