#pragma once

#include "VornUI/VornGroupLinks.h"
#include "VornUI/VornLifeToken.h"
#include "VornUI/VornWindow.h"

#include <memory>

class VornControlGroup;
class VornControlHint;
class VornTabbingMachine;

// Base of every interactive skinned control: an enabled flag, a dirty flag
// (the look must be recomputed before the next paint), a mouse-state machine
// that turns the GUI library's mouse events into hooks, membership in a
// control group under its id, and a place in at most one tabbing machine.
//
// Press and release reach a subclass through OnMouseButton, which runs after
// every change of either button's down state with the flags already set.
class VornControl : public VornWindow
{
public:
    VornControl();
    VornControl(int x, int y, wxWindow* parent, int id, VornControlGroup* group, long style);
    VornControl(int x, int y, int w, int h, wxWindow* parent, int id, VornControlGroup* group,
                long style);
    // Leaves every group that lists the control and its tabbing machine.
    ~VornControl() override;

    void OnDraw(wxDC* dc) override;

    using VornWindow::Create;
    // Create the window, then register in the group under id (the window's
    // own id for -1). Answer the window creation's result.
    virtual bool Create(int x, int y, int w, int h, wxWindow* parent, int id,
                        VornControlGroup* group, long style);
    virtual bool Create(int x, int y, wxWindow* parent, int id, VornControlGroup* group,
                        long style);
    virtual bool IsTabbable();
    virtual void TabSetFocus();
    virtual void Reset() {}
    virtual void SetEnabled(bool enable);
    virtual bool GetEnabled() const { return enabled; }
    // The own flag and the native window's enabled state together.
    virtual bool IsEnabled() const;
    virtual void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint);
    virtual void RecalcState();

    bool GetMouseDownLeft() const { return mouseDownLeft; }
    bool GetMouseDownRight() const { return mouseDownRight; }
    bool GetMouseDown() const { return mouseDownLeft || mouseDownRight; }
    bool GetMouseOver() const { return mouseOver; }
    // Alt and Shift of the last press, release or motion.
    bool GetMetaA() const { return metaA; }
    bool GetMetaB() const { return metaB; }
    bool GetMetaKey() const { return metaA || metaB; }
    void GetLastMousePos(int& x, int& y) const;
    void GetLastDownPos(int& x, int& y) const;
    // Both buttons end their press through the hooks, as releases would: for
    // a press whose release went to another window (a pop-up menu the press
    // opened takes the pointer).
    void ReleaseButtons();

    // The GUI library's event binding stays reachable beside the group form.
    using wxEvtHandler::Bind;
    // Both register under GetId() and neither leaves an earlier group; Bind
    // needs a group.
    void Bind(VornControlGroup* newGroup);
    void SetGroup(VornControlGroup* newGroup);
    VornControlGroup* GetGroup() const { return group; }
    VornTabbingMachine* GetTabbingMachine() const { return tabbingMachine; }

    bool IsDirty() const { return dirty; }
    // Controls that act on keys take the keyboard focus with a press.
    void SetFocusOnPress(bool take) { focusOnPress = take; }
    void SetDirty() { dirty = true; }

    // Expires when the control is destroyed: code that calls out to a group
    // checks it before touching the control again.
    std::weak_ptr<const char> Watch() const { return life.Watch(); }

protected:
    void SetDirty(bool flag) { dirty = flag; }
    void ClearDirty() { dirty = false; }

    virtual void OnEnable(bool) {}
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
    virtual void OnMouseEntering() {}
    virtual void OnMouseLeaving() {}

    // A lost capture ends a press as leaving the window would.
    void OnCaptureLost() override;

private:
    friend class VornControlGroup;
    friend class VornTabbingMachine;

    void Init();
    void RegisterIn(VornControlGroup* newGroup, int id);
    void SetTabbingMachine(VornTabbingMachine* machine);
    void EndPress();
    // One button's down flag changes: its own hook, then OnMouseButton
    // unless the hook destroyed the control.
    void ChangeButton(bool& flag, bool down, void (VornControl::*onChange)());
    // A press or release of one button from the GUI library's event.
    void Press(const wxMouseEvent& event, void (VornControl::*setDown)(bool));
    void Release(const wxMouseEvent& event, void (VornControl::*setDown)(bool));

    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnMouseMoveHdlr(wxMouseEvent& event);
    void OnEntering(wxMouseEvent& event);
    void OnLeaving(wxMouseEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    VornTabbingMachine* tabbingMachine = nullptr;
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
    bool focusOnPress = false;
    VornGroupLinks groupLinks;
    VornLifeToken life;

    wxDECLARE_EVENT_TABLE();
};
