#pragma once

#include <chrono>

#include "ControlTestSupport.h"

#include "VornTesting/EffectWait.h"
#include "VornUI/StringValChanged.h"
#include "VornUI/VornControlGroupValue.h"
#include "VornUI/VornEnterPushedHint.h"

#include <wx/clipbrd.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

// Helpers for the text and choice widgets: real key, focus and wheel events
// sent to real windows as the GUI library delivers them, and a group that
// writes down every report as a word.
namespace texttest
{

// A key as GTK delivers it: key down, and when nobody handled that, the
// character event (control codes for Control with a letter).
inline void Key(wxWindow* window, int keyCode, wxUniChar character = WXK_NONE, int modifiers = 0)
{
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = keyCode;
    down.m_uniChar = character != WXK_NONE ? character : wxUniChar(keyCode < 256 ? keyCode : 0);
    down.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
    down.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
    down.m_altDown = (modifiers & wxMOD_ALT) != 0;
    down.SetEventObject(window);
    down.SetId(window->GetId());
    // A handler may destroy the window (a row rebuilt from its own report).
    const wxWeakRef<wxWindow> alive(window);
    if (window->GetEventHandler()->ProcessEvent(down) || !alive)
        return;
    wxKeyEvent typed(wxEVT_CHAR, down);
    if (character == WXK_NONE)
    {
        typed.m_keyCode = keyCode;
        typed.m_uniChar = keyCode < WXK_START ? wxUniChar(keyCode) : wxUniChar(0);
    }
    else
    {
        long code = static_cast<long>(character.GetValue());
        if (down.m_controlDown && code < 128 && std::isalpha(static_cast<int>(code)))
            code = std::tolower(static_cast<int>(code)) - 'a' + 1;
        typed.m_keyCode = code < 256 ? code : static_cast<long>(WXK_NONE);
        typed.m_uniChar = wxUniChar(static_cast<wxUint32>(code));
    }
    window->GetEventHandler()->ProcessEvent(typed);
    if (!alive)
        return;
    wxKeyEvent up(wxEVT_KEY_UP, down);
    window->GetEventHandler()->ProcessEvent(up);
}

// Each character of the UTF-8 text typed in turn.
inline void Type(wxWindow* window, const std::string& text)
{
    for (const wxUniChar c : wxString::FromUTF8(text))
    {
        const wxUint32 value = c.GetValue();
        const int code = value < 128 ? static_cast<int>(std::toupper(static_cast<int>(value))) : 0;
        Key(window, code, c);
    }
}

inline void Ctrl(wxWindow* window, char letter)
{
    Key(window, std::toupper(letter), wxUniChar(letter), wxMOD_CONTROL);
}

inline void SendFocus(wxWindow* window, bool gained)
{
    wxFocusEvent event(gained ? wxEVT_SET_FOCUS : wxEVT_KILL_FOCUS, window->GetId());
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

inline void Mouse(wxWindow* window, wxEventType type, int x, int y, int modifiers = 0)
{
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(x, y));
    event.SetEventObject(window);
    event.SetId(window->GetId());
    event.SetShiftDown((modifiers & wxMOD_SHIFT) != 0);
    event.SetControlDown((modifiers & wxMOD_CONTROL) != 0);
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_MOTION)
        event.SetLeftDown(type == wxEVT_LEFT_DOWN || (modifiers & 0x1000) != 0);
    window->GetEventHandler()->ProcessEvent(event);
}

// One wheel notch at (x, y): up is away from the user.
inline void Wheel(wxWindow* window, bool up, int x = 5, int y = 5)
{
    wxMouseEvent event(wxEVT_MOUSEWHEEL);
    event.SetPosition(wxPoint(x, y));
    event.SetEventObject(window);
    event.m_wheelRotation = up ? 120 : -120;
    event.m_wheelDelta = 120;
    event.m_linesPerAction = 3;
    event.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    window->GetEventHandler()->ProcessEvent(event);
}

// Lets queued events and idle work run.
inline void Pump(int rounds = 20)
{
    for (int i = 0; i < rounds; ++i)
    {
        wxYieldIfNeeded();
        if (wxTheApp != nullptr)
            wxTheApp->ProcessPendingEvents();
    }
}

// Lets events run until done() holds or the time is up: what the X server
// sends back for the real pointer can take long on a loaded machine.
template <class Done>
bool PumpUntil(Done done, int milliseconds = EffectWaitMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done())
    {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        Pump(1);
        wxMilliSleep(2);
    }
    return true;
}

inline void PutOnClipboard(const std::string& text)
{
    if (wxTheClipboard->Open())
    {
        wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
        wxTheClipboard->Close();
    }
}

inline std::string ClipboardText()
{
    std::string out;
    if (wxTheClipboard->Open())
    {
        wxTextDataObject data;
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data))
            out = data.GetText().utf8_string();
        wxTheClipboard->Close();
    }
    return out;
}

// Writes down every report: "selected", "unselected", "double", "drag",
// "value:TEXT" (a user commit), "program:TEXT" (a SetText with notify),
// "enter", and "update" for any other hint.
class WordGroup : public VornControlGroupValue
{
public:
    using VornControlGroupValue::ControlDoubleClick;
    using VornControlGroupValue::ControlSelected;
    using VornControlGroupValue::ControlUnSelected;

    void ControlSelected(unsigned id, VornControl* control) override { Note("selected", id, control); }
    void ControlSelected(unsigned id, VirtualControl*) override { Note("selected", id, nullptr); }
    void ControlUnSelected(unsigned id, VornControl* control) override { Note("unselected", id, control); }
    void ControlDoubleClick(unsigned id, VornControl* control) override { Note("double", id, control); }
    void ControlDrag(unsigned id, VornControl* control) override { Note("drag", id, control); }
    void Update(unsigned id, VornControl* source, VornControlHint* hint) override
    {
        if (auto* value = dynamic_cast<StringValChanged*>(hint))
            Note((value->setByProgram ? "program:" : "value:") + value->value, id, source);
        else if (dynamic_cast<VornEnterPushedHint*>(hint) != nullptr)
            Note("enter", id, source);
        else
            Note("update", id, source);
        if (onUpdate)
            onUpdate(hint);
        VornControlGroupValue::Update(id, source, hint);
    }

    std::vector<std::string> words;
    std::vector<unsigned> ids;
    std::vector<const void*> sources;
    std::function<void(VornControlHint*)> onUpdate;

private:
    void Note(const std::string& word, unsigned id, const void* source)
    {
        words.push_back(word);
        ids.push_back(id);
        sources.push_back(source);
    }
};

} // namespace texttest
