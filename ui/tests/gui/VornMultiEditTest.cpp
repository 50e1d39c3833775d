#include "../AssetTestSupport.h"
#include "TextWidgetTestSupport.h"

#include "VornUI/AssetManager.h"
#include "VornUI/Utf8Positions.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMultiEdit.h"
#include "VornUI/VornMultiEditScrollBar.h"
#include "VornUI/VornTabbingMachine.h"
#include "VornUI/VornWindowKeyEvent.h"

#include <wx/dcmemory.h>
#include <wx/uiaction.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace controltest;
using namespace texttest;

namespace
{
constexpr int SkinLeft = 4;
constexpr int SkinTop = 3;
const wxColour Paper(250, 250, 250);
const wxColour Ink(0, 0, 0);
const wxColour Marker(80, 140, 220);

class VornMultiEditTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        frame->SetSize(520, 420);
        // A frame stretches a lone child over its client area.
        new wxWindow(frame, wxID_ANY, wxPoint(500, 400), wxSize(4, 4));
        ShowFrame();
        VornMultiEdit* probe = Edit(100, 1);
        lineHeight = probe->GetLineHeight();
        probe->Destroy();
    }

    static VornEditInfo Skin(int width, int height)
    {
        VornEditInfo skin;
        skin.left = SkinLeft;
        skin.top = SkinTop;
        skin.width = width;
        skin.height = height;
        skin.textColour = Ink;
        skin.selectionColour = Marker;
        skin.backgroundColour = Paper;
        skin.font = wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE));
        return skin;
    }

    // An edit whose text area is `width` wide (scroll strip included) and
    // `lines` lines high.
    VornMultiEdit* Edit(int width = 213, int lines = 4, long style = 0, VornControlGroup* group = nullptr,
                        bool editable = true)
    {
        VornEditInfo skin = Skin(width, lines * std::max(lineHeight, 1));
        auto* edit = new VornMultiEdit(nullptr, skin, 10, 10, frame, wxID_ANY, editable, group, style);
        edit->Show();
        return edit;
    }

    // Gives the edit a text and the focus, as a user arriving to type.
    static void Prime(VornMultiEdit* edit, const std::string& text)
    {
        edit->SetText(text, false);
        SendFocus(edit, true);
    }

    static std::string Text(VornMultiEdit* edit)
    {
        std::string out;
        edit->GetText(out);
        return out;
    }

    // caret, selection start, selection end
    static std::vector<int> State(VornMultiEdit* edit)
    {
        int start = 0;
        int end = 0;
        edit->GetSelection(start, end);
        return {edit->GetCaret(), start, end};
    }

    static std::string LineText(VornMultiEdit* edit, int line)
    {
        const std::string all = Text(edit);
        const MultiEditLayout& layout = edit->GetLayout();
        return utf8pos::Mid(all, layout.LineStart(line), layout.LineEnd(line) - layout.LineStart(line));
    }

    // Window coordinates of a caret position's top (plus dy).
    static wxPoint At(VornMultiEdit* edit, int index, int dy = 2)
    {
        int x = 0;
        int y = 0;
        edit->IndexToScreen(index, x, y);
        return wxPoint(SkinLeft + x, SkinTop + y + dy);
    }

    static void Press(VornMultiEdit* edit, wxEventType type, const wxPoint& at, int modifiers = 0)
    {
        Mouse(edit, type, at.x, at.y, modifiers);
    }

    static wxBitmap Painted(VornMultiEdit* edit)
    {
        wxBitmap target(edit->GetWidth(), edit->GetHeight(), 24);
        wxMemoryDC dc(target);
        edit->OnDraw(&dc);
        dc.SelectObject(wxNullBitmap);
        return target;
    }

    static wxColour Pixel(const wxBitmap& bitmap, int x, int y)
    {
        wxMemoryDC dc;
        dc.SelectObjectAsSource(bitmap);
        wxColour colour;
        dc.GetPixel(x, y, &colour);
        return colour;
    }

    int lineHeight = 0;
};
} // namespace

TEST_F(VornMultiEditTest, EmptyEditIsOneLineWithTheCaretAtTheOrigin)
{
    VornMultiEdit* edit = Edit();
    ASSERT_TRUE(edit->IsCreated());
    EXPECT_EQ(edit->GetLayout().LineCount(), 1);
    int x = -1;
    int y = -1;
    edit->IndexToScreen(0, x, y);
    EXPECT_EQ(wxPoint(x, y), wxPoint(0, 0));
    edit->CheckForScroll();
    ASSERT_NE(edit->GetScrollBar(), nullptr);
    EXPECT_FALSE(edit->GetScrollBar()->IsShown());
    EXPECT_EQ(edit->GetVisibleLines(), 4);
}

TEST_F(VornMultiEditTest, TypingWrapsWordsAndScrollsOneLineAtATime)
{
    VornMultiEdit* edit = Edit();
    Prime(edit, "");
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    edit->GetTextArea(left, top, width, height);
    EXPECT_EQ(width, 200) << "the scroll strip is taken from the text area";
    // Words until the text needs a fifth line: the view then follows the caret.
    int typed = 0;
    while (edit->GetLayout().LineCount() < 5 && typed < 400)
    {
        Type(edit, "word ");
        typed += 5;
    }
    ASSERT_EQ(edit->GetLayout().LineCount(), 5);
    EXPECT_EQ(LineText(edit, 4), "word ") << "the word that did not fit opened the line";
    EXPECT_EQ(edit->GetFirstVisibleLine(), 1.0);
    int x = 0;
    int y = 0;
    edit->IndexToScreen(edit->GetCaret(), x, y);
    EXPECT_EQ(y, 3 * lineHeight) << "the caret's line is the last visible one";
    for (int k = 0; k + 1 < edit->GetLayout().LineCount(); ++k)
        EXPECT_LE(edit->GetTextExtent(wxString::FromUTF8(LineText(edit, k))).x, width + edit->GetTextExtent(" ").x)
            << "line " << k;
    VornMultiEditScrollBar* bar = edit->GetScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_DOUBLE_EQ(bar->GetSliderVal(), 1.0) << "the view is at the end";
    EXPECT_DOUBLE_EQ(bar->GetFractionVal(), 4.0 / 5.0);
    EXPECT_EQ(bar->GetPosX(), SkinLeft + 200 + 2);
    // Backspacing the last line away scrolls back and hides the bar.
    for (int i = 0; i < 5; ++i)
        Key(edit, WXK_BACK);
    EXPECT_EQ(edit->GetLayout().LineCount(), 4);
    EXPECT_EQ(edit->GetFirstVisibleLine(), 0.0);
    EXPECT_FALSE(bar->IsShown());
}

TEST_F(VornMultiEditTest, ReturnAndNewlines)
{
    VornMultiEdit* edit = Edit();
    Prime(edit, "one two");
    Key(edit, WXK_RIGHT);
    for (int i = 0; i < 7; ++i)
        Key(edit, WXK_RIGHT);
    for (int i = 0; i < 3; ++i)
        Key(edit, WXK_LEFT, WXK_NONE, wxMOD_SHIFT);
    EXPECT_EQ(State(edit), (std::vector<int>{4, 4, 7}));
    // Return replaces the selection by a line feed; the caret after it is
    // drawn at the start of the new, empty line.
    Key(edit, WXK_RETURN);
    EXPECT_EQ(Text(edit), "one \n");
    EXPECT_EQ(edit->GetLayout().LineCount(), 2);
    EXPECT_EQ(State(edit), (std::vector<int>{5, 5, 5}));
    EXPECT_EQ(At(edit, 5, 0), wxPoint(SkinLeft, SkinTop + lineHeight));
    const wxBitmap drawn = Painted(edit);
    EXPECT_EQ(Pixel(drawn, SkinLeft, SkinTop + lineHeight + lineHeight / 2), Ink) << "the caret";
}

TEST_F(VornMultiEditTest, ArrowKeysMoveByCharactersAndLines)
{
    VornMultiEdit* edit = Edit();
    Prime(edit, "alpha\nbe\ngamma delta");
    Key(edit, WXK_LEFT);
    EXPECT_EQ(State(edit), (std::vector<int>{0, 0, 0})) << "Left at 0 stays";
    Key(edit, WXK_UP);
    EXPECT_EQ(edit->GetCaret(), 0);
    // From the end of "alpha" Down goes to the end of the shorter "be",
    // then to the same column of the third line.
    for (int i = 0; i < 5; ++i)
        Key(edit, WXK_RIGHT);
    Key(edit, WXK_DOWN);
    EXPECT_EQ(edit->GetCaret(), 8) << "the end of \"be\"";
    Key(edit, WXK_DOWN);
    EXPECT_EQ(edit->GetCaret(), 11);
    Key(edit, WXK_DOWN);
    EXPECT_EQ(edit->GetCaret(), 20) << "Down on the last line goes to the end";
    Key(edit, WXK_RIGHT);
    EXPECT_EQ(edit->GetCaret(), 20);
    Key(edit, WXK_UP);
    EXPECT_EQ(edit->GetCaret(), 8) << "past the end of \"be\": its end";
    Key(edit, WXK_UP);
    EXPECT_EQ(edit->GetCaret(), 2);
    Key(edit, WXK_UP);
    EXPECT_EQ(edit->GetCaret(), 0) << "Up on the first line goes to the start";
    // Keys the edit does not use change nothing.
    for (const int key : {WXK_HOME, WXK_END, WXK_PAGEDOWN, WXK_ESCAPE})
        Key(edit, key);
    EXPECT_EQ(Text(edit), "alpha\nbe\ngamma delta");
}

TEST_F(VornMultiEditTest, ShiftKeysSelectAndKeepTheSelectionInOrder)
{
    VornMultiEdit* edit = Edit();
    Prime(edit, "abcdef\nghijkl");
    Key(edit, WXK_RIGHT);
    Key(edit, WXK_RIGHT);
    Key(edit, WXK_RIGHT, WXK_NONE, wxMOD_SHIFT);
    Key(edit, WXK_RIGHT, WXK_NONE, wxMOD_SHIFT);
    EXPECT_EQ(State(edit), (std::vector<int>{4, 2, 4}));
    Key(edit, WXK_LEFT, WXK_NONE, wxMOD_SHIFT);
    EXPECT_EQ(State(edit), (std::vector<int>{3, 2, 3}));
    // Shift+Down from the end of the selection, then Shift+Up twice: the
    // selection turns round its anchor and never runs backwards.
    Key(edit, WXK_DOWN, WXK_NONE, wxMOD_SHIFT);
    EXPECT_EQ(State(edit), (std::vector<int>{10, 2, 10}));
    Key(edit, WXK_UP, WXK_NONE, wxMOD_SHIFT);
    Key(edit, WXK_UP, WXK_NONE, wxMOD_SHIFT);
    EXPECT_EQ(State(edit), (std::vector<int>{0, 0, 2}));
    // Ctrl+A, then a typed character replaces the whole text.
    Ctrl(edit, 'a');
    EXPECT_EQ(State(edit), (std::vector<int>{13, 0, 13}));
    Type(edit, "z");
    EXPECT_EQ(Text(edit), "z");
    // Delete and Backspace with a selection remove it; without one, a character.
    edit->SetText("12345", false);
    Ctrl(edit, 'a');
    Key(edit, WXK_RIGHT);
    Key(edit, WXK_LEFT, WXK_NONE, wxMOD_SHIFT);
    Key(edit, WXK_DELETE);
    EXPECT_EQ(Text(edit), "1234");
    Key(edit, WXK_LEFT);
    Key(edit, WXK_DELETE);
    EXPECT_EQ(Text(edit), "123");
    Key(edit, WXK_LEFT);
    Key(edit, WXK_BACK);
    EXPECT_EQ(Text(edit), "13");
    EXPECT_EQ(State(edit), (std::vector<int>{1, 1, 1}));
    // A letter with Control is never typed.
    Ctrl(edit, 'q');
    EXPECT_EQ(Text(edit), "13");
}

TEST_F(VornMultiEditTest, MultiByteCharactersAreNeverSplit)
{
    VornMultiEdit* edit = Edit(120);
    // ä (2 bytes), € (3), 😀 (4): a long word of them is cut across lines.
    std::string word;
    for (int i = 0; i < 12; ++i)
        word += "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80";
    Prime(edit, word);
    ASSERT_GT(edit->GetLayout().LineCount(), 1);
    std::string joined;
    for (int k = 0; k < edit->GetLayout().LineCount(); ++k)
    {
        const std::string line = LineText(edit, k);
        EXPECT_FALSE(wxString::FromUTF8(line).empty()) << "line " << k << " is whole UTF-8";
        joined += line;
    }
    EXPECT_EQ(joined, word) << "every character is drawn on some line";
    EXPECT_EQ(edit->GetLength(), 36);
    // Backspace at the end takes the whole last character.
    Ctrl(edit, 'a');
    Key(edit, WXK_RIGHT);
    Key(edit, WXK_BACK);
    EXPECT_EQ(Text(edit), word.substr(0, word.size() - 4));
    // Typing and selecting by characters.
    Type(edit, "\xC3\xA9");
    Key(edit, WXK_LEFT, WXK_NONE, wxMOD_SHIFT);
    Key(edit, WXK_LEFT, WXK_NONE, wxMOD_SHIFT);
    Ctrl(edit, 'c');
    EXPECT_EQ(ClipboardText(), "\xE2\x82\xAC\xC3\xA9");
    // A malformed byte becomes U+FFFD; the text around it survives.
    edit->SetText("ok\xFFyes\xE2\x82", false);
    EXPECT_EQ(Text(edit), "ok\xEF\xBF\xBDyes\xEF\xBF\xBD");
    // Control characters and Delete arriving as characters are not typed.
    Key(edit, 0, wxUniChar(0x7F));
    Key(edit, 0, wxUniChar(0x85));
    EXPECT_EQ(edit->GetLength(), 7);
}

TEST_F(VornMultiEditTest, ClipboardCutCopyPaste)
{
    VornMultiEdit* edit = Edit();
    Prime(edit, "first line");
    PutOnClipboard("untouched");
    Ctrl(edit, 'c');
    EXPECT_EQ(ClipboardText(), "untouched") << "Ctrl+C without a selection";
    Ctrl(edit, 'x');
    EXPECT_EQ(Text(edit), "first line") << "Ctrl+X without a selection removes nothing";
    Ctrl(edit, 'a');
    Ctrl(edit, 'c');
    EXPECT_EQ(ClipboardText(), "first line");
    // A multi-line paste replaces the selection; the caret follows it.
    PutOnClipboard("one\ntwo\nthree");
    Key(edit, WXK_RIGHT);
    for (int i = 0; i < 4; ++i)
        Key(edit, WXK_LEFT, WXK_NONE, wxMOD_SHIFT);
    Ctrl(edit, 'v');
    EXPECT_EQ(Text(edit), "first one\ntwo\nthree");
    EXPECT_EQ(State(edit), (std::vector<int>{19, 19, 19}));
    EXPECT_EQ(edit->GetLayout().LineCount(), 3);
    // Cut takes the selection to the clipboard and out of the text.
    for (int i = 0; i < 5; ++i)
        Key(edit, WXK_LEFT, WXK_NONE, wxMOD_SHIFT);
    Ctrl(edit, 'x');
    EXPECT_EQ(ClipboardText(), "three");
    EXPECT_EQ(Text(edit), "first one\ntwo\n");
    EXPECT_TRUE(edit->IsModified());
}

TEST_F(VornMultiEditTest, ClicksDragsAndDoubleClicks)
{
    VornMultiEdit* edit = Edit();
    Prime(edit, "red green blue\nsecond");
    // Right of a line's text: that line's end; below the last line: the end.
    Press(edit, wxEVT_LEFT_DOWN, wxPoint(SkinLeft + 195, SkinTop + 2));
    Press(edit, wxEVT_LEFT_UP, wxPoint(SkinLeft + 195, SkinTop + 2));
    EXPECT_EQ(State(edit), (std::vector<int>{14, 14, 14}));
    Press(edit, wxEVT_LEFT_DOWN, wxPoint(SkinLeft + 5, SkinTop + 3 * lineHeight + 2));
    Press(edit, wxEVT_LEFT_UP, wxPoint(SkinLeft + 5, SkinTop + 3 * lineHeight + 2));
    EXPECT_EQ(edit->GetCaret(), 21);
    // A drag from 4 over to the second line selects from the press on.
    Press(edit, wxEVT_LEFT_DOWN, At(edit, 4));
    EXPECT_TRUE(edit->IsSelecting());
    EXPECT_TRUE(edit->IsMouseCaptive());
    Press(edit, wxEVT_MOTION, At(edit, 18), 0x1000);
    EXPECT_EQ(State(edit), (std::vector<int>{4, 4, 18}));
    // The mouse left the window while captured: clamped to the text area.
    Press(edit, wxEVT_MOTION, wxPoint(-40, -40), 0x1000);
    EXPECT_EQ(State(edit), (std::vector<int>{4, 0, 18}));
    Press(edit, wxEVT_LEFT_UP, wxPoint(-40, -40));
    EXPECT_FALSE(edit->IsSelecting());
    EXPECT_FALSE(edit->IsMouseCaptive());
    // Shift+click extends the selection from its start.
    Press(edit, wxEVT_LEFT_DOWN, At(edit, 2));
    Press(edit, wxEVT_LEFT_UP, At(edit, 2));
    Press(edit, wxEVT_LEFT_DOWN, At(edit, 9), wxMOD_SHIFT);
    Press(edit, wxEVT_LEFT_UP, At(edit, 9));
    EXPECT_EQ(State(edit), (std::vector<int>{9, 2, 9}));
    // A double click in the middle word selects it with its space and puts
    // the caret before the third word.
    const wxPoint inGreen = At(edit, 6);
    Press(edit, wxEVT_LEFT_DOWN, inGreen);
    Press(edit, wxEVT_LEFT_UP, inGreen);
    Press(edit, wxEVT_LEFT_DCLICK, inGreen);
    EXPECT_EQ(State(edit), (std::vector<int>{10, 4, 10}));
    // Past the end of the text: the last word.
    Press(edit, wxEVT_LEFT_DCLICK, wxPoint(SkinLeft + 195, SkinTop + lineHeight + 2));
    EXPECT_EQ(State(edit), (std::vector<int>{21, 15, 21}));
    // Clicks outside the text area (the scroll strip) do nothing.
    Press(edit, wxEVT_LEFT_DOWN, wxPoint(SkinLeft + 205, SkinTop + 2));
    EXPECT_FALSE(edit->IsSelecting());
}

TEST_F(VornMultiEditTest, LosingTheCaptureEndsEveryDrag)
{
    VornMultiEdit* edit = Edit();
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "line " + std::to_string(i) + "\n";
    Prime(edit, text);
    Press(edit, wxEVT_LEFT_DOWN, At(edit, 2));
    Press(edit, wxEVT_MOTION, At(edit, 9), 0x1000);
    ASSERT_TRUE(edit->IsMouseCaptive());
    static_cast<wxWindow*>(edit)->ReleaseMouse();
    wxMouseCaptureLostEvent lost(edit->GetId());
    lost.SetEventObject(edit);
    edit->GetEventHandler()->ProcessEvent(lost);
    EXPECT_FALSE(edit->IsSelecting());
    EXPECT_FALSE(edit->IsMouseCaptive());
    const std::vector<int> kept = State(edit);
    Press(edit, wxEVT_MOTION, At(edit, 14), 0x1000);
    EXPECT_EQ(State(edit), kept) << "motion after the loss selects nothing";

    // The same for a drag of the scroll bar's tab.
    VornMultiEditScrollBar* bar = edit->GetScrollBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsShown());
    bar->SetSliderVal(0.0, true);
    const int tabMiddle = bar->GetTabTop() + bar->GetTabLength() / 2;
    SendMouse(bar, wxEVT_LEFT_DOWN, 5, tabMiddle);
    ASSERT_TRUE(bar->IsDragging());
    SendMouse(bar, wxEVT_MOTION, 5, tabMiddle + 10);
    EXPECT_GT(edit->GetFirstVisibleLine(), 0.0) << "dragging the tab scrolls the edit";
    static_cast<wxWindow*>(bar)->ReleaseMouse();
    wxMouseCaptureLostEvent barLost(bar->GetId());
    barLost.SetEventObject(bar);
    bar->GetEventHandler()->ProcessEvent(barLost);
    EXPECT_FALSE(bar->IsDragging());
    EXPECT_FALSE(bar->IsMouseCaptive());
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
}

TEST_F(VornMultiEditTest, WheelBarAndCaretKeepTheViewInStep)
{
    VornMultiEdit* edit = Edit();
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "row " + std::to_string(i) + "\n";
    Prime(edit, text);
    edit->CheckForScroll();
    VornMultiEditScrollBar* bar = edit->GetScrollBar();
    ASSERT_TRUE(bar->IsShown());
    EXPECT_EQ(edit->GetLayout().LineCount(), 21);
    // The wheel over the edit moves the bar, and the bar the view.
    Wheel(edit, false);
    const double afterWheel = edit->GetFirstVisibleLine();
    EXPECT_GT(afterWheel, 0.0);
    EXPECT_NEAR(bar->GetSliderVal(), afterWheel / (21 - 4), 1e-9);
    Wheel(edit, true);
    EXPECT_NEAR(edit->GetFirstVisibleLine(), 0.0, 1e-9);
    // The caret moving below the view scrolls it; the bar follows.
    for (int i = 0; i < 6; ++i)
        Key(edit, WXK_DOWN);
    EXPECT_EQ(edit->GetFirstVisibleLine(), 3.0);
    EXPECT_NEAR(bar->GetSliderVal(), 3.0 / 17.0, 1e-9);
    // The bar's down button then scrolls on from there, not from the top.
    bar->ScrollDown(1);
    EXPECT_GT(edit->GetFirstVisibleLine(), 3.0);
    // Scrolling by pixels stops at both ends.
    edit->SetScrollPos(1e6);
    EXPECT_EQ(edit->GetFirstVisibleLine(), 17.0);
    EXPECT_DOUBLE_EQ(bar->GetSliderVal(), 1.0);
    edit->SetScrollPos(-1e6);
    EXPECT_EQ(edit->GetFirstVisibleLine(), 0.0);
    edit->SetScrollPos(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(edit->GetFirstVisibleLine(), 0.0);
    // A click lands on the line drawn under the pointer when scrolled.
    edit->SetScrollPos(5.0 * lineHeight);
    Press(edit, wxEVT_LEFT_DOWN, wxPoint(SkinLeft + 1, SkinTop + 2));
    Press(edit, wxEVT_LEFT_UP, wxPoint(SkinLeft + 1, SkinTop + 2));
    EXPECT_EQ(edit->GetLayout().LineOf(edit->GetCaret()), 5);
    // Up on the first visible line scrolls one line, not to the top.
    Key(edit, WXK_UP);
    EXPECT_EQ(edit->GetLayout().LineOf(edit->GetCaret()), 4);
    EXPECT_EQ(edit->GetFirstVisibleLine(), 4.0);
}

TEST_F(VornMultiEditTest, WithoutScrollBarTheWheelDoesNothingButTheCaretScrolls)
{
    VornMultiEdit* edit = Edit(213, 4, VornMultiEdit::NoScrollBar);
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    edit->GetTextArea(left, top, width, height);
    EXPECT_EQ(width, 213);
    Prime(edit, "1\n2\n3\n4\n5\n6");
    edit->CheckForScroll();
    EXPECT_EQ(edit->GetScrollBar(), nullptr);
    EXPECT_EQ(edit->GetWindowStyleFlag() & wxVSCROLL, 0) << "no native bar either";
    Wheel(edit, false);
    EXPECT_EQ(edit->GetFirstVisibleLine(), 0.0);
    for (int i = 0; i < 5; ++i)
        Key(edit, WXK_DOWN);
    EXPECT_EQ(edit->GetFirstVisibleLine(), 2.0);
}

TEST_F(VornMultiEditTest, FocusLossReportsAChangeOnce)
{
    WordGroup group;
    VornMultiEdit* edit = Edit(213, 4, 0, &group);
    // Created modified: the first focus loss reports even an untouched text.
    SendFocus(edit, true);
    SendFocus(edit, false);
    EXPECT_EQ(group.words, (std::vector<std::string>{"selected", "value:"}));
    EXPECT_EQ(group.ids, (std::vector<unsigned>{edit->GetId(), 0}));
    group.words.clear();
    SendFocus(edit, true);
    Type(edit, "two\xE2\x82\xAC");
    Key(edit, WXK_RETURN);
    Type(edit, "lines");
    EXPECT_TRUE(group.words.empty()) << "nothing while typing";
    Key(edit, WXK_LEFT, WXK_NONE, wxMOD_SHIFT);
    SendFocus(edit, false);
    EXPECT_EQ(group.words, (std::vector<std::string>{"selected", "value:two\xE2\x82\xAC\nlines"}));
    EXPECT_EQ(State(edit), (std::vector<int>{9, 9, 9})) << "the selection collapses to the caret";
    group.words.clear();
    SendFocus(edit, true);
    SendFocus(edit, false);
    EXPECT_TRUE(group.words.empty()) << "a visit without a change";
    // SetText with notify reports at once; without, at the next focus loss.
    edit->SetText("set", true);
    EXPECT_EQ(group.words, (std::vector<std::string>{"selected", "program:set"}));
    group.words.clear();
    edit->SetText("quiet", false);
    EXPECT_TRUE(group.words.empty());
    SendFocus(edit, true);
    SendFocus(edit, false);
    EXPECT_EQ(group.words, (std::vector<std::string>{"selected", "value:quiet"}));
    EXPECT_EQ(State(edit), (std::vector<int>{3, 3, 3})) << "\"set\" brought the caret within it";
}

TEST_F(VornMultiEditTest, SelectionAndCaretAreDrawn)
{
    VornMultiEdit* edit = Edit();
    Prime(edit, "MMMM MMMM\nMM   ");
    Press(edit, wxEVT_LEFT_DCLICK, At(edit, 1));
    ASSERT_EQ(State(edit), (std::vector<int>{5, 0, 5}));
    const wxBitmap drawn = Painted(edit);
    EXPECT_EQ(Pixel(drawn, (At(edit, 0).x + At(edit, 1).x) / 2, SkinTop), Marker) << "selected";
    EXPECT_EQ(Pixel(drawn, (At(edit, 6).x + At(edit, 7).x) / 2, SkinTop), Paper) << "not selected";
    EXPECT_EQ(Pixel(drawn, SkinLeft + 1, SkinTop + lineHeight), Paper) << "second line not selected";
    // The caret at the end of the last line, clear of any letter.
    const wxPoint end(SkinLeft + 150, SkinTop + lineHeight + 2);
    Press(edit, wxEVT_LEFT_DOWN, end);
    Press(edit, wxEVT_LEFT_UP, end);
    ASSERT_EQ(edit->GetCaret(), 15);
    const int caretX = At(edit, 15).x;
    const int caretY = SkinTop + lineHeight + lineHeight / 2;
    const wxBitmap withCaret = Painted(edit);
    EXPECT_TRUE(Pixel(withCaret, caretX, caretY) == Ink || Pixel(withCaret, caretX - 1, caretY) == Ink);

    // Read-only: no caret, no selection drawn, keys and clicks ignored and
    // keys passed on to the parents.
    Ctrl(edit, 'a');
    edit->SetEditable(false);
    const wxBitmap plain = Painted(edit);
    EXPECT_EQ(Pixel(plain, (At(edit, 0).x + At(edit, 1).x) / 2, SkinTop), Paper) << "no selection";
    EXPECT_EQ(Pixel(plain, caretX, caretY), Paper) << "no caret";
    EXPECT_EQ(Pixel(plain, caretX - 1, caretY), Paper) << "no caret";
    int forwarded = 0;
    frame->Bind(VORN_EVT_KEY_PRESS, [&](VornWindowKeyEvent&) { ++forwarded; });
    Type(edit, "ab");
    Key(edit, WXK_LEFT);
    EXPECT_EQ(forwarded, 3);
    Press(edit, wxEVT_LEFT_DOWN, At(edit, 12));
    EXPECT_FALSE(edit->IsSelecting());
    EXPECT_EQ(Text(edit), "MMMM MMMM\nMM   ");
    EXPECT_FALSE(edit->IsTabbable());
}

TEST_F(VornMultiEditTest, TabMovesOnAndSelectsTheWholeText)
{
    VornMultiEdit* first = Edit();
    VornMultiEdit* second = Edit();
    second->SetText("all of it", false);
    VornTabbingMachine machine;
    machine.Register(first);
    machine.Register(second);
    Prime(first, "x");
    Key(first, WXK_TAB);
    EXPECT_EQ(State(second), (std::vector<int>{0, 0, 9}));
    EXPECT_EQ(Text(first), "x") << "Tab is not typed";
}

TEST_F(VornMultiEditTest, BadSizesAndPositionsAreRefused)
{
    struct Case
    {
        int left;
        int top;
        int width;
        int height;
    };
    for (const Case& c : std::vector<Case>{{4, 3, 0, 40}, {4, 3, 100, 0}, {4, 3, -5, 40}, {-1, 3, 100, 40},
                                           {4, -1, 100, 40}, {0, 0, std::numeric_limits<int>::max(), 40}})
    {
        VornEditInfo skin = Skin(c.width, c.height);
        skin.left = c.left;
        skin.top = c.top;
        auto* edit = new VornMultiEdit();
        EXPECT_FALSE(edit->Create(nullptr, skin, 0, 0, frame, wxID_ANY, true, nullptr, 0))
            << c.left << "," << c.top << " " << c.width << "x" << c.height;
        EXPECT_FALSE(edit->IsCreated());
        delete edit;
    }
    // An empty skin bitmap counts as none. A refused edit takes calls
    // without harm.
    VornEditInfo skin = Skin(0, 0);
    wxBitmap empty;
    VornMultiEdit refused(&empty, skin, 0, 0, frame, wxID_ANY, true, nullptr, 0);
    EXPECT_FALSE(refused.IsCreated());
    refused.SetFont(*wxNORMAL_FONT);
    refused.SetText("still\nkept", true);
    refused.UpdateCaretPos(3);
    refused.SetScrollPos(40.0);
    refused.CheckForScroll();
    refused.SetEditable(false);
    EXPECT_EQ(Text(&refused), "still\nkept");

    // Out-of-range positions are clamped to the text.
    VornMultiEdit* edit = Edit();
    Prime(edit, "short\ntext");
    edit->UpdateCaretPos(-7);
    EXPECT_EQ(edit->GetCaret(), 0);
    edit->UpdateCaretPos(1000);
    EXPECT_EQ(edit->GetCaret(), 10);
    int x = 0;
    int y = 0;
    edit->IndexToScreen(1000, x, y);
    EXPECT_EQ(y, lineHeight);
    for (const wxPoint& p : {wxPoint(-500, -500), wxPoint(5000, 5000), wxPoint(5000, -5), wxPoint(-5, 5000)})
    {
        int index = -1;
        EXPECT_TRUE(edit->ScreenToIndex(p.x, p.y, index));
        EXPECT_GE(index, 0);
        EXPECT_LE(index, 10);
    }
    // A size event of zero is ignored; a larger one widens the text area.
    wxSizeEvent zero(wxSize(0, 0), edit->GetId());
    edit->GetEventHandler()->ProcessEvent(zero);
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    edit->GetTextArea(left, top, width, height);
    EXPECT_EQ(width, 200);
    edit->SetSize(SkinLeft + 313, SkinTop + 4 * lineHeight);
    wxSizeEvent wider(wxSize(SkinLeft + 313, SkinTop + 4 * lineHeight), edit->GetId());
    edit->GetEventHandler()->ProcessEvent(wider);
    edit->GetTextArea(left, top, width, height);
    EXPECT_EQ(width, 300);
    // Shrinking the text leaves the caret and selection inside it.
    Ctrl(edit, 'a');
    edit->SetText("ab", false);
    EXPECT_EQ(State(edit), (std::vector<int>{2, 0, 2}));
    Key(edit, WXK_DELETE);
    EXPECT_EQ(Text(edit), "");
}

// The shipped skin through the asset manager: the edit takes the field's
// size and text area, and its scroll bar sits in the field's strip on the
// field's own colour.
TEST_F(VornMultiEditTest, ShippedSkinLoadsAndFramesTheScrollBar)
{
    AssetManager shipped;
    ASSERT_TRUE(assettest::LoadShippedAssets(shipped));
    ASSERT_TRUE(shipped.LoadColourData("vorn_colours.txt"));
    const wxBitmap* field = nullptr;
    VornEditInfo skin;
    ASSERT_TRUE(shipped.LoadEditWidgetCached("mui_textdialog_des_edit.sts", field, skin));
    ASSERT_TRUE(field->IsOk());
    VornMultiEdit edit(field, skin, 10, 10, frame, wxID_ANY, true, nullptr, 0);
    ASSERT_TRUE(edit.IsCreated());
    EXPECT_EQ(edit.GetSize(), field->GetSize());
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    edit.GetTextArea(left, top, width, height);
    EXPECT_EQ(wxRect(left, top, width, height), wxRect(6, 5, 248 - VornMultiEdit::ScrollStrip, 86));
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "line\n";
    edit.SetText(text, false);
    VornMultiEditScrollBar* bar = edit.GetScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_LE(bar->GetPosX() + bar->GetWidth(), left + 248);
    EXPECT_EQ(bar->GetHeight(), 86);
    const wxBitmap drawn = Painted(&edit);
    const wxImage fieldImage = field->ConvertToImage();
    const wxColour under(fieldImage.GetRed(7, 6), fieldImage.GetGreen(7, 6), fieldImage.GetBlue(7, 6));
    EXPECT_EQ(edit.GetBackgroundColour(), under);
    EXPECT_EQ(Pixel(drawn, 1, 1), Pixel(*field, 1, 1)) << "the frame is the skin's";
}

// The whole way from the X server: key presses through the GUI library.
TEST_F(VornMultiEditTest, RealKeyboardTypingThroughTheDisplay)
{
    VornMultiEdit* edit = Edit();
    frame->Raise();
    edit->SetFocus();
    Pump(50);
    ASSERT_EQ(wxWindow::FindFocus(), edit) << "the display gave the edit no keyboard focus";
    wxUIActionSimulator keys;
    keys.Text("ab");
    keys.Char(WXK_RETURN);
    keys.Text("cd");
    keys.Char(WXK_UP, wxMOD_SHIFT);
    keys.Char('x', wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil([edit] { return Text(edit) == "ab"; }));
    EXPECT_EQ(ClipboardText(), "\ncd");
}

// A real click on the scroll bar scrolls without taking the focus away, so
// the selection survives.
TEST_F(VornMultiEditTest, RealClickOnTheBarKeepsFocusAndSelection)
{
    VornMultiEdit* edit = Edit();
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "row " + std::to_string(i) + "\n";
    edit->SetText(text, false);
    frame->Raise();
    // The pointer enters the frame before the focus is set: without a window
    // manager the X server's focus follows the pointer between top-levels,
    // and crossing into the frame later would take the focus and the
    // selection away and back.
    wxUIActionSimulator mouse;
    const wxPoint inside = edit->ClientToScreen(wxPoint(edit->GetSize().x / 2, edit->GetSize().y / 2));
    mouse.MouseMove(inside);
    ASSERT_TRUE(PumpUntil([&] { return wxGetMousePosition() == inside; }));
    Pump(50);
    edit->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == edit; }));
    Pump(20);
    Key(edit, WXK_RIGHT, WXK_NONE, wxMOD_SHIFT);
    Key(edit, WXK_RIGHT, WXK_NONE, wxMOD_SHIFT);
    VornMultiEditScrollBar* bar = edit->GetScrollBar();
    ASSERT_TRUE(bar->IsShown());
    const wxPoint down = bar->ClientToScreen(wxPoint(5, bar->GetHeight() - 5));
    mouse.MouseMove(down);
    ASSERT_TRUE(PumpUntil([&] { return wxGetMousePosition() == down; }));
    mouse.MouseClick();
    EXPECT_TRUE(PumpUntil([&] { return edit->GetFirstVisibleLine() > 0.0; })) << "the down button scrolled";
    Pump(20);
    EXPECT_EQ(wxWindow::FindFocus(), edit);
    EXPECT_EQ(State(edit), (std::vector<int>{2, 0, 2}));
}

// A pasted text of many lines: the caret lands at its end in view, and
// keys and clicks still work on it.
TEST_F(VornMultiEditTest, LongPasteEndsInViewAndStaysEditable)
{
    VornMultiEdit* edit = Edit();
    std::string longText;
    for (int i = 0; i < 5000; ++i)
        longText += "ab\xC3\xA9 ";
    PutOnClipboard(longText);
    Prime(edit, "");
    Ctrl(edit, 'v');
    EXPECT_EQ(Text(edit), longText);
    EXPECT_EQ(edit->GetCaret(), 20000);
    const int lines = edit->GetLayout().LineCount();
    ASSERT_GT(lines, 100);
    EXPECT_EQ(edit->GetFirstVisibleLine(), lines - 4.0) << "scrolled all the way to the caret";
    EXPECT_DOUBLE_EQ(edit->GetScrollBar()->GetSliderVal(), 1.0);
    Key(edit, WXK_UP, WXK_NONE, wxMOD_SHIFT);
    int start = 0;
    int end = 0;
    edit->GetSelection(start, end);
    EXPECT_EQ(end, 20000);
    EXPECT_LT(start, end);
    Type(edit, "x");
    EXPECT_EQ(edit->GetLayout().LineOf(edit->GetCaret()), edit->GetLayout().LineCount() - 1);
    Ctrl(edit, 'a');
    Key(edit, WXK_DELETE);
    EXPECT_EQ(Text(edit), "");
    EXPECT_EQ(edit->GetFirstVisibleLine(), 0.0);
}
