#include "TextWidgetTestSupport.h"

#include "VornUI/VornEdit.h"
#include "VornUI/TextFitting.h"
#include "VornUI/Utf8Positions.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornTabbingMachine.h"
#include "VornUI/VornWindowKeyEvent.h"

#include <wx/dcmemory.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

using namespace controltest;
using namespace texttest;

namespace
{
constexpr int Left = 4;
constexpr int Top = 3;

class VornEditTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        ShowFrame();
    }

    // A skinned box without backing bitmap: text area at (Left, Top).
    VornEdit* Box(int style = VornEdit::EDITSTYLE_STRING, VornControlGroup* group = nullptr,
                  int width = 200, bool editable = true)
    {
        VornEditInfo skin;
        skin.left = Left;
        skin.top = Top;
        skin.width = width;
        skin.height = 16;
        skin.textColour = *wxBLACK;
        skin.selectionColour = wxColour(80, 140, 220);
        skin.backgroundColour = *wxWHITE;
        auto* box = new VornEdit(nullptr, skin, 10, 10, frame, wxID_ANY, editable, style, group, 0);
        box->Show();
        return box;
    }

    // Gives the box the focus and a text, as a program does before typing.
    static void Prime(VornEdit* box, const std::string& text)
    {
        box->SetText(text, false);
        SendFocus(box, true);
    }

    static std::string Text(VornEdit* box)
    {
        std::string out;
        box->GetText(out);
        return out;
    }

    static std::vector<int> State(VornEdit* box)
    {
        int start = 0;
        int end = 0;
        box->GetSelection(start, end);
        return {box->GetCaret(), start, end};
    }

    // The pixel x of the boundary before character k, in window coordinates.
    static int Boundary(VornEdit* box, int k)
    {
        const wxString text = wxString::FromUTF8(Text(box));
        int w = 0;
        int h = 0;
        if (k > 0)
            box->GetTextExtent(text.Left(static_cast<size_t>(k)), &w, &h);
        return Left + box->GetScroll() + w;
    }
};
} // namespace

TEST_F(VornEditTest, TypingAndCaretByCharactersAndEnds)
{
    VornEdit* box = Box();
    Prime(box, "");
    Type(box, "hello");
    EXPECT_EQ(Text(box), "hello");
    EXPECT_EQ(State(box), (std::vector<int>{5, 5, 5}));
    Key(box, WXK_LEFT);
    Key(box, WXK_LEFT);
    Type(box, "X");
    EXPECT_EQ(Text(box), "helXlo");
    Key(box, WXK_HOME);
    Key(box, WXK_BACK); // nothing before the caret
    EXPECT_EQ(Text(box), "helXlo");
    EXPECT_TRUE(box->IsModified());
    Key(box, WXK_DELETE);
    Key(box, WXK_END);
    Key(box, WXK_DELETE); // nothing after the caret
    Key(box, WXK_BACK);
    EXPECT_EQ(Text(box), "elXl");
    EXPECT_EQ(box->GetCaret(), 4);
    // Up, Down, Escape and Page keys change nothing.
    for (const int key : {WXK_UP, WXK_DOWN, WXK_ESCAPE, WXK_PAGEUP})
        Key(box, key);
    EXPECT_EQ(Text(box), "elXl");
    EXPECT_EQ(box->GetCaret(), 4);
}

TEST_F(VornEditTest, Utf8CharactersAreNeverSplit)
{
    VornEdit* box = Box();
    Prime(box, "a\xC3\xB1" "b\xE2\x82\xAC"); // a ñ b €
    Key(box, WXK_END);
    EXPECT_EQ(box->GetCaret(), 4);
    Key(box, WXK_BACK);
    EXPECT_EQ(Text(box), "a\xC3\xB1" "b");
    Key(box, WXK_LEFT);
    Key(box, WXK_LEFT, WXK_NONE, wxMOD_SHIFT);
    EXPECT_EQ(State(box), (std::vector<int>{1, 1, 2}));
    Key(box, WXK_DELETE);
    EXPECT_EQ(Text(box), "ab");
    Type(box, "\xC3\xA9"); // é typed
    EXPECT_EQ(Text(box), "a\xC3\xA9" "b");
    EXPECT_EQ(box->GetCaret(), 2);
    // Control characters and Delete typed as characters are not inserted.
    Key(box, 0, wxUniChar(0x7F));
    Key(box, 0, wxUniChar(0x85));
    EXPECT_EQ(Text(box), "a\xC3\xA9" "b");
}

TEST_F(VornEditTest, SelectionByKeys)
{
    VornEdit* box = Box();
    Prime(box, "abcdef");
    // Shift+End after Home selects the whole text.
    Key(box, WXK_HOME);
    Key(box, WXK_END, WXK_NONE, wxMOD_SHIFT);
    EXPECT_EQ(State(box), (std::vector<int>{6, 0, 6}));
    // Shift+Left then Shift+Right from an empty selection ends empty.
    Key(box, WXK_LEFT);
    Key(box, WXK_LEFT);
    Key(box, WXK_LEFT, WXK_NONE, wxMOD_SHIFT);
    Key(box, WXK_RIGHT, WXK_NONE, wxMOD_SHIFT);
    EXPECT_EQ(State(box), (std::vector<int>{4, 4, 4}));
    // [2, 4) then Shift+End selects [4, n).
    Key(box, WXK_HOME);
    Key(box, WXK_RIGHT);
    Key(box, WXK_RIGHT);
    Key(box, WXK_RIGHT, WXK_NONE, wxMOD_SHIFT);
    Key(box, WXK_RIGHT, WXK_NONE, wxMOD_SHIFT);
    EXPECT_EQ(State(box), (std::vector<int>{4, 2, 4}));
    Key(box, WXK_END, WXK_NONE, wxMOD_SHIFT);
    EXPECT_EQ(State(box), (std::vector<int>{6, 4, 6}));
    // Typing replaces the selection; Control+A then a character leaves it alone.
    Type(box, "Z");
    EXPECT_EQ(Text(box), "abcdZ");
    Ctrl(box, 'a');
    EXPECT_EQ(State(box), (std::vector<int>{5, 0, 5}));
    Type(box, "q");
    EXPECT_EQ(Text(box), "q");
    // Backspace with a selection made by Shift+Right removes it.
    box->SetAllowChangeInFocus(true);
    box->SetText("wxyz", false);
    box->SetAllowChangeInFocus(false);
    Key(box, WXK_RIGHT);
    Key(box, WXK_RIGHT, WXK_NONE, wxMOD_SHIFT);
    Key(box, WXK_RIGHT, WXK_NONE, wxMOD_SHIFT);
    Key(box, WXK_BACK);
    EXPECT_EQ(Text(box), "wz");
    EXPECT_EQ(State(box), (std::vector<int>{1, 1, 1}));
    // A letter with Control is never inserted.
    Ctrl(box, 'q');
    EXPECT_EQ(Text(box), "wz");
}

TEST_F(VornEditTest, MouseClicksDragsAndDoubleClicks)
{
    VornEdit* box = Box();
    Prime(box, "alpha beta  gamma");
    // A click right of the text puts the caret at the end, one on the left
    // half of the first character at 0.
    Mouse(box, wxEVT_LEFT_DOWN, Left + 190, Top + 5);
    Mouse(box, wxEVT_LEFT_UP, Left + 190, Top + 5);
    EXPECT_EQ(box->GetCaret(), 17);
    Mouse(box, wxEVT_LEFT_DOWN, Left, Top + 5);
    Mouse(box, wxEVT_LEFT_UP, Left, Top + 5);
    EXPECT_EQ(box->GetCaret(), 0);
    // The middle of a character belongs to the boundary after it.
    const int middle = (Boundary(box, 2) + Boundary(box, 3)) / 2;
    Mouse(box, wxEVT_LEFT_DOWN, middle, Top + 5);
    Mouse(box, wxEVT_LEFT_UP, middle, Top + 5);
    EXPECT_EQ(box->GetCaret(), 3);
    // A drag from 5 to 8 and back to 3 selects [3, 8): the press anchors.
    Mouse(box, wxEVT_LEFT_DOWN, Boundary(box, 5), Top + 5);
    Mouse(box, wxEVT_MOTION, Boundary(box, 8), Top + 5, 0x1000);
    Mouse(box, wxEVT_MOTION, Boundary(box, 3), Top + 5, 0x1000);
    EXPECT_TRUE(box->IsMouseCaptive());
    Mouse(box, wxEVT_LEFT_UP, Boundary(box, 3), Top + 5);
    EXPECT_FALSE(box->IsMouseCaptive());
    EXPECT_EQ(State(box), (std::vector<int>{5, 3, 8}));
    // A double click in a word selects it with the spaces after it.
    Mouse(box, wxEVT_LEFT_DCLICK, Boundary(box, 7), Top + 5);
    EXPECT_EQ(State(box), (std::vector<int>{12, 6, 12}));
    // On the spaces between words: the word before them.
    Mouse(box, wxEVT_LEFT_DCLICK, Boundary(box, 11) + 1, Top + 5);
    EXPECT_EQ(State(box), (std::vector<int>{12, 6, 12}));
    // Right of the text: the last word.
    Mouse(box, wxEVT_LEFT_DCLICK, Left + 190, Top + 5);
    EXPECT_EQ(State(box), (std::vector<int>{17, 12, 17}));
}

TEST_F(VornEditTest, DragBesideTheTextScrollsEveryTimerStep)
{
    VornEdit* box = Box(VornEdit::EDITSTYLE_STRING, nullptr, 60);
    Prime(box, "the quick brown fox jumps over the lazy dog");
    Key(box, WXK_END);
    const int scrolled = box->GetScroll();
    ASSERT_LT(scrolled, -16);
    Mouse(box, wxEVT_LEFT_DOWN, Left + 30, Top + 5);
    Mouse(box, wxEVT_MOTION, Left + 2, Top + 5, 0x1000);
    EXPECT_EQ(box->GetScroll(), scrolled + 8);
    // The 50 ms step timer reposts the drag: one more step of 8 pixels.
    EXPECT_TRUE(texttest::PumpUntil([&] { return box->GetScroll() != scrolled + 8; }));
    EXPECT_EQ(box->GetScroll(), scrolled + 16);
    Mouse(box, wxEVT_LEFT_UP, Left + 2, Top + 5);
    wxMilliSleep(80);
    Pump();
    EXPECT_EQ(box->GetScroll(), scrolled + 16) << "no steps after the release";
}

TEST_F(VornEditTest, ClipboardCutCopyPaste)
{
    VornEdit* box = Box();
    Prime(box, "copy this");
    Ctrl(box, 'a');
    Ctrl(box, 'c');
    EXPECT_EQ(ClipboardText(), "copy this");
    EXPECT_EQ(Text(box), "copy this");
    // Paste over [2, 5) with the caret at 5: the caret lands after the paste.
    PutOnClipboard("\xC3\xBC" "XY");
    Key(box, WXK_HOME);
    Key(box, WXK_RIGHT);
    Key(box, WXK_RIGHT);
    for (int i = 0; i < 3; ++i)
        Key(box, WXK_RIGHT, WXK_NONE, wxMOD_SHIFT);
    Ctrl(box, 'v');
    EXPECT_EQ(Text(box), "co\xC3\xBC" "XYthis");
    EXPECT_EQ(State(box), (std::vector<int>{5, 5, 5}));
    // Cut takes the selection away and puts it on the clipboard.
    Key(box, WXK_END);
    for (int i = 0; i < 4; ++i)
        Key(box, WXK_LEFT, WXK_NONE, wxMOD_SHIFT);
    Ctrl(box, 'x');
    EXPECT_EQ(Text(box), "co\xC3\xBC" "XY");
    EXPECT_EQ(ClipboardText(), "this");

    // A password box neither copies nor cuts, but pastes.
    VornEdit* secret = Box(VornEdit::EDITSTYLE_PASSWORD);
    SendFocus(box, false);
    Prime(secret, "hidden");
    Ctrl(secret, 'a');
    Ctrl(secret, 'c');
    Ctrl(secret, 'x');
    EXPECT_EQ(ClipboardText(), "this");
    EXPECT_EQ(Text(secret), "hidden");
    Ctrl(secret, 'v');
    EXPECT_EQ(Text(secret), "this");
}

TEST_F(VornEditTest, CommitsReachTheGroupInOrder)
{
    WordGroup group;
    VornEdit* box = Box(VornEdit::EDITSTYLE_INT, &group);
    Prime(box, "");
    Type(box, " 42x");
    EXPECT_TRUE(group.words.empty()) << "nothing for single keys";
    Key(box, WXK_RETURN);
    EXPECT_EQ(group.words, (std::vector<std::string>{"selected", "value:42", "enter"}));
    EXPECT_EQ(group.ids, (std::vector<unsigned>{box->GetId(), 0, 0}));
    EXPECT_EQ(Text(box), "42");
    EXPECT_FALSE(box->IsModified());
    // Focus loss after a change commits without the Enter hint.
    group.words.clear();
    Type(box, "7");
    SendFocus(box, false);
    EXPECT_EQ(group.words, (std::vector<std::string>{"selected", "value:427"}));
    EXPECT_EQ(State(box), (std::vector<int>{0, 0, 0}));
    // A visit without a change sends nothing.
    group.words.clear();
    SendFocus(box, true);
    SendFocus(box, false);
    EXPECT_TRUE(group.words.empty());
    // SetText with notification: drag in a value group, then the program hint.
    box->SetText("9", true);
    EXPECT_EQ(group.words, (std::vector<std::string>{"drag", "program:9"}));
    // A receiver that sets the text during Enter keeps its value.
    group.words.clear();
    group.onUpdate = [box](VornControlHint* hint) {
        if (dynamic_cast<StringValChanged*>(hint) != nullptr && !static_cast<StringValChanged*>(hint)->setByProgram)
            box->SetText("100", false);
    };
    SendFocus(box, true);
    Type(box, "1");
    Key(box, WXK_RETURN);
    EXPECT_EQ(Text(box), "100");
    EXPECT_EQ(box->GetAllowChangeInFocus(), false);
}

TEST_F(VornEditTest, SetTextWhileFocusedNeedsPermissionAndNests)
{
    VornEdit* box = Box();
    Prime(box, "start");
    box->SetText("ignored", false);
    EXPECT_EQ(Text(box), "start");
    box->SetAllowChangeInFocus(true);
    box->SetAllowChangeInFocus(true);
    box->SetAllowChangeInFocus(false);
    EXPECT_TRUE(box->GetAllowChangeInFocus());
    box->SetText("taken", false);
    EXPECT_EQ(Text(box), "taken");
    EXPECT_EQ(State(box), (std::vector<int>{0, 0, 0}));
    box->SetAllowChangeInFocus(false);
    EXPECT_FALSE(box->GetAllowChangeInFocus());
    box->SetText("ignored", true);
    EXPECT_EQ(Text(box), "taken");
}

TEST_F(VornEditTest, StylesFormatAtCommit)
{
    struct Case
    {
        int style;
        bool editable;
        std::string typed;
        std::string committed;
    };
    const std::vector<Case> cases = {
        {VornEdit::EDITSTYLE_INT, true, "42", "42"},
        {VornEdit::EDITSTYLE_INT, true, " 42x", "42"},
        {VornEdit::EDITSTYLE_INT, true, "12.7", "12"},
        {VornEdit::EDITSTYLE_INT, true, "abc", "0"},
        {VornEdit::EDITSTYLE_INT, true, "", ""},
        {VornEdit::EDITSTYLE_INT, true, "99999999999", "2147483647"},
        {VornEdit::EDITSTYLE_INT, false, "12.7", "12.7"},
        {VornEdit::EDITSTYLE_REAL, true, "1e3", "1000.000000"},
        {VornEdit::EDITSTYLE_REAL, true, "-2,5", "-2.000000"},
        {VornEdit::EDITSTYLE_REAL, true, "x1", "0.000000"},
        {VornEdit::EDITSTYLE_REAL2, true, "3.14159", "3.14"},
        {VornEdit::EDITSTYLE_REAL2, true, "+.5", "0.50"},
        {VornEdit::EDITSTYLE_STRING, true, " as typed ", " as typed "},
        {VornEdit::EDITSTYLE_DEGREES, false, "", "0.00"},
        {VornEdit::EDITSTYLE_DIRECTORY, true, "a\\b", "a/b/"},
    };
    for (const Case& c : cases)
    {
        VornEdit* box = Box(c.style, nullptr, 200, c.editable);
        box->SetText(c.typed, false);
        EXPECT_EQ(Text(box), c.committed) << "style " << c.style << " text '" << c.typed << "'";
        box->Destroy();
    }
    // A real too large for any fixed buffer is written out whole.
    VornEdit* huge = Box(VornEdit::EDITSTYLE_REAL);
    huge->SetText("1" + std::string(300, '0'), false);
    EXPECT_EQ(Text(huge).size(), 301u + 7u);
    EXPECT_EQ(Text(huge).substr(0, 1), "1");
}

TEST_F(VornEditTest, ShortBoxKeepsFiveCharactersAndPasswordShowsStars)
{
    VornEdit* box = Box(VornEdit::EDITSTYLE_SHORT);
    Prime(box, "");
    Type(box, "abcdef");
    wxBitmap target(220, 30);
    {
        wxMemoryDC dc(target);
        box->OnDraw(&dc);
    }
    EXPECT_EQ(Text(box), "abcde");
    EXPECT_EQ(box->GetCaret(), 5);

    // The password box draws one star per character: its caret sits after
    // the stars, not after the (wider) letters.
    VornEdit* secret = Box(VornEdit::EDITSTYLE_PASSWORD);
    Prime(secret, "");
    Type(secret, "WWW");
    int starWidth = 0;
    int h = 0;
    secret->GetTextExtent("***", &starWidth, &h);
    wxBitmap drawn(220, 30);
    wxMemoryDC dc(drawn);
    secret->OnDraw(&dc);
    wxColour caretPixel;
    dc.GetPixel(Left + starWidth, Top + 8, &caretPixel);
    EXPECT_EQ(caretPixel, *wxBLACK);
}

TEST_F(VornEditTest, SelectionIsDrawnInTheSelectionColour)
{
    VornEdit* box = Box();
    Prime(box, "MMMM");
    Key(box, WXK_HOME);
    Key(box, WXK_RIGHT, WXK_NONE, wxMOD_SHIFT);
    Key(box, WXK_RIGHT, WXK_NONE, wxMOD_SHIFT);
    wxBitmap target(220, 30);
    wxMemoryDC dc(target);
    box->OnDraw(&dc);
    wxColour inside;
    wxColour after;
    // Top row of the text cell: background of the glyphs, not ink.
    dc.GetPixel((Boundary(box, 0) + Boundary(box, 2)) / 2, Top, &inside);
    dc.GetPixel(Boundary(box, 3), Top, &after);
    EXPECT_EQ(inside, wxColour(80, 140, 220));
    EXPECT_EQ(after, *wxWHITE);
}

TEST_F(VornEditTest, ReadOnlyBoxesReportClicksAndPassKeysOn)
{
    WordGroup group;
    VornEdit* box = Box(VornEdit::EDITSTYLE_STRING, &group, 200, false);
    box->SetText("fixed", false);
    int forwarded = 0;
    frame->Bind(VORN_EVT_KEY_PRESS, [&](VornWindowKeyEvent&) { ++forwarded; });
    SendFocus(box, true);
    Type(box, "ab");
    EXPECT_EQ(Text(box), "fixed");
    EXPECT_EQ(forwarded, 2);
    Mouse(box, wxEVT_LEFT_DOWN, Left + 5, Top + 5);
    Mouse(box, wxEVT_LEFT_DCLICK, Left + 5, Top + 5);
    EXPECT_EQ(group.words, (std::vector<std::string>{"selected", "double"}));
    box->SetEnabled(false);
    box->SetEditable(true);
    Type(box, "ab");
    EXPECT_EQ(Text(box), "fixed");
}

TEST_F(VornEditTest, TabMovesToTheNextEditableBoxSelectingAll)
{
    VornEdit* first = Box();
    VornEdit* readOnly = Box(VornEdit::EDITSTYLE_STRING, nullptr, 200, false);
    VornEdit* third = Box();
    third->SetText("abc", false);
    VornTabbingMachine machine;
    for (VornEdit* box : {first, readOnly, third})
        machine.Register(box);
    EXPECT_FALSE(readOnly->IsTabbable());
    Prime(first, "x");
    Key(first, WXK_TAB);
    EXPECT_EQ(State(third), (std::vector<int>{0, 0, 3}));
    EXPECT_EQ(Text(first), "x") << "Tab is not typed";
}

// The whole way from the X server: key presses through the GUI library,
// which must turn the keys the box lets through into characters.
TEST_F(VornEditTest, RealKeyboardTypingThroughTheDisplay)
{
    WordGroup group;
    VornEdit* box = Box(VornEdit::EDITSTYLE_STRING, &group);
    frame->Raise();
    box->SetFocus();
    Pump(50);
    ASSERT_EQ(wxWindow::FindFocus(), box) << "the display gave the box no keyboard focus";
    wxUIActionSimulator keys;
    keys.Text("Hi there");
    Pump(50);
    keys.Char(WXK_LEFT, wxMOD_SHIFT);
    keys.Char(WXK_LEFT, wxMOD_SHIFT);
    keys.Char('x', wxMOD_CONTROL);
    keys.Char(WXK_HOME);
    keys.Char('v', wxMOD_CONTROL);
    keys.Char(WXK_RETURN);
    EXPECT_TRUE(PumpUntil([box] { return Text(box) == "reHi the"; }));
    EXPECT_EQ(group.words, (std::vector<std::string>{"selected", "value:reHi the", "enter"}));
}

// The first click after the focus arrives lands on the shortened path the
// box showed: on the same character of the full path, kept under the mouse.
TEST_F(VornEditTest, FirstClickOnAShortenedPathMapsToTheFullPath)
{
    VornEdit* box = Box(VornEdit::EDITSTYLE_FILE, nullptr, 150);
    const std::string path = "/home/planets/textures/earth_night.png";
    box->SetText(path, false);
    const std::string shown = MakeUIDisplayFilePath(path, box->GetFont(), 150);
    ASSERT_NE(shown.find(".../"), std::string::npos) << shown;
    const std::size_t at = shown.find("night");
    ASSERT_NE(at, std::string::npos) << shown;
    int before = 0;
    int h = 0;
    box->GetTextExtent(wxString::FromUTF8(shown.substr(0, at)), &before, &h);
    SendFocus(box, true);
    Mouse(box, wxEVT_LEFT_DOWN, Left + before, Top + 5);
    Mouse(box, wxEVT_LEFT_UP, Left + before, Top + 5);
    EXPECT_EQ(box->GetCaret(), static_cast<int>(path.find("night")));
    EXPECT_EQ(Boundary(box, box->GetCaret()), Left + before) << "the character stays under the mouse";
    // The next click is taken on the full path.
    Key(box, WXK_END);
    Mouse(box, wxEVT_LEFT_DOWN, Left + 148, Top + 5);
    EXPECT_EQ(box->GetCaret(), static_cast<int>(path.size()));
}

// A pasted text far longer than the box: clicks, drags and keys still work
// on it (measuring stays linear in its length).
TEST_F(VornEditTest, OverLongTextStaysEditable)
{
    VornEdit* box = Box();
    std::string longText;
    for (int i = 0; i < 5000; ++i)
        longText += "ab\xC3\xA9 ";
    PutOnClipboard(longText);
    Prime(box, "");
    Ctrl(box, 'v');
    EXPECT_EQ(Text(box), longText);
    EXPECT_EQ(box->GetCaret(), 20000);
    EXPECT_LT(box->GetScroll(), -1000) << "the caret was scrolled into view";
    Mouse(box, wxEVT_LEFT_DOWN, Left + 100, Top + 5);
    Mouse(box, wxEVT_MOTION, Left + 20, Top + 5, 0x1000);
    Mouse(box, wxEVT_LEFT_UP, Left + 20, Top + 5);
    int start = 0;
    int end = 0;
    box->GetSelection(start, end);
    EXPECT_GT(end, start);
    EXPECT_GT(start, 19000);
    Key(box, WXK_HOME, WXK_NONE, wxMOD_SHIFT);
    Key(box, WXK_DELETE);
    EXPECT_LT(utf8pos::Length(Text(box)), 1000);
}

// A number typed past the box's end scrolls while it is typed; once the box
// loses the focus the text shows from its first digit again (it showed
// "0000.0000" for 30000).
TEST_F(VornEditTest, AScrolledNumberShowsFromItsFirstDigitAgain)
{
    VornEdit* box = Box(VornEdit::EDITSTYLE_REAL, nullptr, 50);
    Prime(box, "");
    Type(box, "30000.00000");
    ASSERT_LT(box->GetScroll(), 0) << "the caret was scrolled into view";
    Key(box, WXK_RETURN);
    SendFocus(box, false);
    EXPECT_EQ(box->GetScroll(), 0);
}

// Enter commits a number in its full form, and the box, which keeps the
// focus, shows it as it would without the focus: with the decimals that
// fit, from its first digit (it showed "6100000.0" cut mid-digit). The
// next key or click edits the stored text again.
TEST_F(VornEditTest, AfterEnterANumberShowsTheDecimalsThatFitUntilTheNextEdit)
{
    VornEdit* box = Box(VornEdit::EDITSTYLE_REAL, nullptr, 60);
    const auto fits = [box](const std::string& shown) {
        return box->GetTextExtent(wxString::FromUTF8(shown)).x <= 60;
    };
    Prime(box, "");
    Type(box, "6100000");
    Key(box, WXK_RETURN);
    EXPECT_EQ(Text(box), "6100000.000000") << "the stored value keeps its precision";
    std::string shown = box->GetShownText();
    EXPECT_EQ(shown.rfind("6100000", 0), 0u) << shown;
    EXPECT_TRUE(fits(shown)) << shown;

    Key(box, WXK_END);
    EXPECT_EQ(box->GetShownText(), "6100000.000000");
    EXPECT_EQ(box->GetCaret(), 14);
    EXPECT_LE(Boundary(box, 14), Left + 60) << "the caret was scrolled into view";

    Key(box, WXK_RETURN);
    EXPECT_TRUE(fits(box->GetShownText()));
    Mouse(box, wxEVT_LEFT_DOWN, Left + 2, Top + 5);
    Mouse(box, wxEVT_LEFT_UP, Left + 2, Top + 5);
    EXPECT_EQ(box->GetShownText(), "6100000.000000");
    EXPECT_EQ(box->GetCaret(), 0) << "the click lands on the text that was shown";
}

// A name wider than its box ends in an ellipsis without the focus, and
// shows whole, scrolled to the caret, while it is edited.
TEST_F(VornEditTest, ANameWiderThanItsBoxEndsInAnEllipsisWithoutTheFocus)
{
    const std::string name = "Mountain Fractal";
    VornEdit* box = Box(VornEdit::EDITSTYLE_STRING, nullptr, 100);
    const int width = box->GetTextExtent(wxString::FromUTF8(name)).x;
    ASSERT_GT(width, 100) << "the name must be wider than the box";
    box->SetText(name, false);
    const std::string shown = box->GetShownText();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...") << shown;
    EXPECT_EQ(shown.rfind("Moun", 0), 0u) << shown;
    EXPECT_LE(box->GetTextExtent(wxString::FromUTF8(shown)).x, 100) << shown;

    SendFocus(box, true);
    EXPECT_EQ(box->GetShownText(), name);
    Key(box, WXK_END);
    EXPECT_EQ(box->GetCaret(), utf8pos::Length(name));
    EXPECT_LT(box->GetScroll(), 0);
    EXPECT_LE(Boundary(box, box->GetCaret()), Left + 100) << "the end of the name is in view";
    SendFocus(box, false);
    EXPECT_EQ(box->GetShownText(), shown);
}

// A number longer than its box, being edited, shows only whole digits at
// both edges, at the start and after End, and the caret after the last
// digit stands whole inside the box (it showed "20000.0000" and a cut
// glyph, and after End the caret sat on the box's edge).
TEST_F(VornEditTest, AnEditedNumberWiderThanItsBoxShowsOnlyWholeDigits)
{
    // The box's edge falls in the middle of the tenth digit.
    const wxString number("20000.000000");
    VornEdit* measure = Box(VornEdit::EDITSTYLE_REAL);
    const int width = measure->GetTextExtent(number.Left(9)).x + measure->GetTextExtent("0").x / 2;
    measure->Destroy();
    VornEdit* box = Box(VornEdit::EDITSTYLE_REAL, nullptr, width);
    Prime(box, "20000.000000");
    const int n = utf8pos::Length(Text(box));
    ASSERT_GT(Boundary(box, n), Left + width) << "the number must be wider than the box";
    // The columns of the box that carry ink, drawn on white.
    const auto inked = [box, width]() {
        wxBitmap target(Left + width + 20, 30);
        wxMemoryDC dc(target);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        box->OnDraw(&dc);
        std::vector<bool> columns(static_cast<std::size_t>(Left + width), false);
        for (int x = Left; x < Left + width; ++x)
            for (int y = Top; y < Top + 16; ++y)
            {
                wxColour c;
                dc.GetPixel(x, y, &c);
                if (c.Red() < 128)
                    columns[static_cast<std::size_t>(x)] = true;
            }
        return columns;
    };
    // The boundaries of the glyphs shown whole, in window columns.
    const auto wholeSpan = [box, n, width](int& from, int& to) {
        from = Left + width;
        to = Left;
        for (int k = 0; k < n; ++k)
            if (Boundary(box, k) >= Left && Boundary(box, k + 1) <= Left + width)
            {
                from = std::min(from, Boundary(box, k));
                to = std::max(to, Boundary(box, k + 1));
            }
    };
    for (const int key : {WXK_HOME, WXK_END})
    {
        SCOPED_TRACE(key == WXK_HOME ? "at the start" : "after End");
        Key(box, key);
        int from = 0;
        int to = 0;
        wholeSpan(from, to);
        ASSERT_LT(from, to);
        const std::vector<bool> columns = inked();
        const int caretX = Boundary(box, box->GetCaret());
        for (int x = Left; x < Left + width; ++x)
            if (columns[static_cast<std::size_t>(x)] && (x < from || x > to + 1) && std::abs(x - caretX) > 1)
                ADD_FAILURE() << "ink of a cut glyph at column " << x << ", whole glyphs from " << from << " to "
                              << to;
        EXPECT_LE(caretX + TextBoxCore::CaretWidth, Left + width) << "the caret stands whole in the box";
        EXPECT_GE(caretX, Left);
    }
}
