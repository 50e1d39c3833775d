/*
 * Turns key events into a code, a character and a control flag, and moves text to and from the
 * clipboard. Both clipboard calls return false when the clipboard cannot be opened.
 */
#include "VornUI/TextKeys.h"

#include <wx/clipbrd.h>
#include <wx/event.h>

namespace textkeys
{
Typed Read(const wxKeyEvent& event)
{
    Typed typed;
    typed.code = event.GetKeyCode();
    typed.character = event.GetUnicodeKey() != WXK_NONE ? static_cast<long>(event.GetUnicodeKey())
                                                        : (typed.code < 256 ? typed.code : 0);
    typed.control = event.ControlDown();
    // Control characters become letters: code 3 turns into 'c' with control set. Backspace, Tab
    // and Return share this range and keep their codes.
    if (typed.code >= 1 && typed.code <= 26 && typed.code != WXK_BACK && typed.code != WXK_TAB
        && typed.code != WXK_RETURN)
    {
        typed.character = typed.code = 'a' + typed.code - 1;
        typed.control = true;
    }
    return typed;
}

bool ReadTyping(const wxKeyEvent& event, Typed& typed)
{
    typed = Read(event);
    return typed.code != WXK_TAB;
}

bool PutText(const wxString& text)
{
    if (!wxTheClipboard->Open())
        return false;
    // The clipboard takes ownership of the data object, so it is not deleted here.
    const bool put = wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
    return put;
}

bool TakeText(wxString& text)
{
    if (!wxTheClipboard->Open())
        return false;
    bool taken = false;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT))
    {
        wxTextDataObject data;
        taken = wxTheClipboard->GetData(data);
        if (taken)
            text = data.GetText();
    }
    wxTheClipboard->Close();
    return taken;
}
} // namespace textkeys
