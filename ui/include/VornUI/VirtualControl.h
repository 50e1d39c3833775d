#pragma once

#include "VornUI/VirtualWindow.h"
#include "VornUI/VornGroupLinks.h"
#include "VornUI/VornLifeToken.h"

#include <memory>

class VornControl;
class VornControlGroup;
class VornControlHint;

// The window-less counterpart of VornControl: enabled and dirty flags and
// the mouse state, which its host feeds in through the setters. Positions
// are host coordinates. It reports to a control group like a native control
// and leaves every group that lists it when destroyed, without being
// deleted by any of them.
class VirtualControl : public VirtualWindow
{
public:
    VirtualControl();
    ~VirtualControl() override;

    using VirtualWindow::Create;
    // As VirtualWindow's, then register in the group under id (-1 stays -1).
    virtual bool Create(int x, int y, int w, int h, long style, wxWindow* host, int id,
                        VornControlGroup* group);
    virtual bool Create(int x, int y, long style, wxWindow* host, int id, VornControlGroup* group);
    virtual void Reset() {}
    // On a change marks dirty and refreshes; always ends with RecalcState.
    // Disabling keeps the mouse-down flags.
    virtual void SetEnabled(bool enable);
    virtual bool GetEnabled() const { return enabled; }
    virtual void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint);
    virtual void RecalcState();
    // Each acts only on a change: dirty, store, then the matching hook (the
    // button setters then OnMouseButton).
    virtual void SetMouseOver(bool over);
    virtual void SetMouseDownLeft(bool down);
    virtual void SetMouseDownRight(bool down);
    virtual void SetLastMousePos(int x, int y);
    virtual void SetLastDownPos(int x, int y);
    virtual void OnMouseMove(int, int) {}
    virtual void OnMouseOver();
    virtual void OnMouseDownLeft();
    virtual void OnMouseDownRight();
    virtual void OnMouseButton();

    bool GetMouseDownLeft() const { return mouseDownLeft; }
    bool GetMouseDownRight() const { return mouseDownRight; }
    bool GetMouseDown() const { return mouseDownLeft || mouseDownRight; }
    bool GetMouseOver() const { return mouseOver; }
    bool GetMetaA() const { return metaA; }
    bool GetMetaB() const { return metaB; }
    bool GetMetaKey() const { return metaA || metaB; }
    void GetLastMousePos(int& x, int& y) const;
    void GetLastDownPos(int& x, int& y) const;

    // Clears the DC, then recomputes the state when dirty.
    void OnDraw(wxDC* dc) override;

    // Registers under the control's id when the group is not null.
    void SetGroup(VornControlGroup* newGroup);
    VornControlGroup* GetGroup() const { return group; }

    bool IsDirty() const { return dirty; }
    void SetDirty() { dirty = true; }
    std::weak_ptr<const char> Watch() const { return life.Watch(); }

protected:
    void ClearDirty() { dirty = false; }

private:
    friend class VornControlGroup;

    VornControlGroup* group = nullptr;
    bool enabled = true;
    bool mouseOver = false;
    bool mouseDownLeft = false;
    bool mouseDownRight = false;
    bool dirty = true;
    int lastMouseX = 0;
    int lastMouseY = 0;
    int lastDownX = 0;
    int lastDownY = 0;
    bool metaA = false;
    bool metaB = false;
    VornGroupLinks groupLinks;
    VornLifeToken life;
};
