#pragma once

#include <memory>

#include <wx/gdicmn.h>

class BaseStateClass;
class VornwxBitmapCache;
class wxDC;
class wxMouseEvent;

// An image button of a start-up screen page: not a window, but drawn by the
// dialog and fed its mouse events (in dialog coordinates). A release over
// the button it was pressed on runs the page's OnButton with its id.
class BaseStartUpButton
{
public:
    // The images of the states 2 (normal), 5 (pointer over) and 9 (pressed).
    BaseStartUpButton(BaseStateClass* page, int id, std::unique_ptr<VornwxBitmapCache> images, int x, int y,
                      int width, int height);
    virtual ~BaseStartUpButton();
    BaseStartUpButton(const BaseStartUpButton&) = delete;
    BaseStartUpButton& operator=(const BaseStartUpButton&) = delete;

    virtual void Draw(wxDC& dc);
    // Each answers whether the button's look changed.
    virtual bool OnMouseMove(const wxMouseEvent& event);
    virtual bool OnMouseDown(const wxMouseEvent& event);
    virtual bool OnMouseUp(const wxMouseEvent& event);

    // Leaves the pointer's marks: neither over nor pressed.
    void ClearHighlight();
    // Strictly inside: a point on the border is outside.
    bool Inside(int px, int py) const;

    int GetId() const { return id; }
    int GetState() const { return state; }
    bool IsHovered() const { return hover; }
    bool IsPressed() const { return pressed; }
    wxRect GetRect() const { return wxRect(x, y, width, height); }

protected:
    void UpdateState();

    int x = -1;
    int y = -1;
    int width = -1;
    int height = -1;
    // No page sets it; the on states (3, 4, 8) are kept for it.
    bool on = false;
    bool pressed = false;
    bool hover = false;
    int id = -1;
    BaseStateClass* page;
    std::unique_ptr<VornwxBitmapCache> images;
    int state = 2;
};
