/*
 * Builds a page of edit boxes, list boxes, list buttons and a pop-up menu, and plays synthetic
 * events into them so that hover, focus, selection and open lists can be seen without a user. The
 * constructor lays everything out at fixed positions, and the widgets report to one shared group
 * whose callback writes the status line. ShowDemoStates sets the quiet states, ShowDemoPopUps
 * opens the list and then the menu, and EndDemoPopUps closes them in the reverse order. A skin or
 * menu that fails to load leaves its member pointers null or its vectors empty, and the demo steps
 * test for that.
 */
#include "TextWidgetsPage.h"

#include "VornUI/AssetManager.h"
#include "VornUI/ExpandedVornListBox.h"
#include "VornUI/StringValChanged.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornEnterPushedHint.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListButton.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornMenuItem.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/stattext.h>

namespace
{
const wxColour TextBackground(58, 61, 66);
const wxColour TextLabelColour(230, 232, 236);
const wxColour CaptionColour(160, 164, 172);
constexpr int TextLabelX = 12;
constexpr int FirstColumn = 230;
constexpr int ColumnStep = 180;

// Bases for window ids. Edit and List add the column and the y position: the edit box in column 2
// at y 44 gets 100 + 2 + 44 = 146, and the list box in column 3 at y 164 gets 200 + 3 + 164 = 367.
// A new row must be checked against the other bases, since the sums can run past the next one.
enum Ids
{
    EditIds = 100,
    ListIds = 200,
    ButtonIds = 300,
    OpenerId = 400
};

const std::vector<std::string> Planets = {"Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"};
const std::vector<std::string> Bodies = {"Mercury", "Venus", "Earth", "Moon", "Mars", "Phobos", "Deimos",
                                         "Jupiter", "Io", "Europa", "Ganymede", "Callisto", "Saturn", "Titan",
                                         "Uranus", "Neptune", "Triton", "Pluto"};

// A key as the GUI library delivers it: key down, then the character
// unless the key-down handler took the key.
void SendKey(wxWindow* window, int code, bool shift = false)
{
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = code;
    down.m_shiftDown = shift;
    down.SetEventObject(window);
    // ProcessEvent returns true when a handler took the key without skipping it, and then no
    // character may follow.
    if (window->GetEventHandler()->ProcessEvent(down))
        return;
    // Copies the key code and the Shift state from the key-down event, so both handlers see the
    // same key.
    wxKeyEvent typed(wxEVT_CHAR, down);
    window->GetEventHandler()->ProcessEvent(typed);
}

// Runs the window's handler directly, before this call returns. The real pointer does not move,
// and x and y are passed on as the event's position in the window.
void SendMouse(wxWindow* window, wxEventType type, int x = 5, int y = 5)
{
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(x, y));
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// Built during static initialization. It only hands over the lambda, so no page or window exists
// until the lambda is called with a parent.
const GalleryPageRegistration TextWidgetsPageRegistration(10, "text", "Text and lists",
                                                 [](wxWindow* parent, AssetManager* assets) {
                                                     return new TextWidgetsPage(parent, assets);
                                                 });
} // namespace

// The gallery's stand-in for a pop-up button: a press opens the menu below
// it with the mouse captured into the menu; Reset closes it again.
class MenuOpenerButton : public VornPushButton
{
public:
    MenuOpenerButton(const VornwxBitmapCache* skin, int x, int y, wxWindow* parent, int id)
        : VornPushButton(skin, x, y, parent, id, nullptr, 0)
    {
    }

    void SetMenu(VornMenu* popUp) { menu = popUp; }

    // Does nothing without a menu or while the menu is already up, so a second press neither moves
    // it nor takes the pointer again.
    void Open()
    {
        if (menu == nullptr || menu->IsShown())
            return;
        menu->SetPopUpButton(this);
        // Two pixels below the button's lower edge, converted from the button's own coordinates to
        // screen coordinates.
        menu->Move(ClientToScreen(wxPoint(0, GetHeight() + 2)));
        menu->Show(true);
        menu->Raise();
        menu->TakePointer();
    }

    // Works on a button that was never pressed and on one without a menu; then only the button
    // itself is set to its raised state and redrawn.
    void Reset() override
    {
        SetButtonDown(false);
        if (menu != nullptr)
        {
            menu->Show(false);
            menu->ShowMenu(false);
        }
        Refresh(false);
    }

protected:
    void OnMouseButton() override
    {
        // The base class has to handle the event first, as GetMouseDown is read after it to tell a
        // press from a release.
        VornPushButton::OnMouseButton();
        if (GetMouseDown())
            Open();
    }

private:
    // Stays null when the menu could not be loaded. The button does not own it; the page destroys
    // it.
    VornMenu* menu = nullptr;
};

// Finds out by cast which widget sent the choice and reads the chosen text back from it. A control
// of another kind is passed over without a report.
void TextWidgetsPage::Reports::ControlSelected(unsigned id, VornControl* control)
{
    if (auto* box = dynamic_cast<VornListBox*>(control))
        report("list box " + std::to_string(id) + ": chose \"" + box->GetItemText(box->GetSelected()) + "\"");
    else if (auto* button = dynamic_cast<VornListButton*>(control))
        report("list button " + std::to_string(id) + ": chose \"" + button->GetItemText(button->GetSelected()) + "\"");
}

void TextWidgetsPage::Reports::ControlSelected(unsigned id, VirtualControl* control)
{
    auto* entry = dynamic_cast<VornMenuItem*>(control);
    // Without a VornMenuItem behind the control, only the id is reported. The text is turned into
    // UTF-8 because the page's callback decodes its argument as UTF-8.
    report("menu: chose id " + std::to_string(id) + (entry != nullptr ? " \"" + entry->GetText().utf8_string() + "\"" : ""));
    SetOnAll(control, false, nullptr);
}

// Reports committed text and the Enter key, naming the box by the source's own id and falling back
// to the id argument when there is no source.
void TextWidgetsPage::Reports::Update(unsigned id, VornControl* source, VornControlHint* hint)
{
    if (auto* value = dynamic_cast<StringValChanged*>(hint))
        report("edit box " + std::to_string(source != nullptr ? source->GetId() : id) + ": committed \"" + value->value + "\"");
    else if (dynamic_cast<VornEnterPushedHint*>(hint) != nullptr)
        report("edit box " + std::to_string(source != nullptr ? source->GetId() : id) + ": Enter");
    // Every hint goes on to the base class, including those that produced no report.
    VornControlGroup1ofN::Update(id, source, hint);
}

TextWidgetsPage::TextWidgetsPage(wxWindow* parent, AssetManager* manager)
    : GalleryPage(parent), assets(manager), group([this](const std::string& text) {
          if (status != nullptr)
              status->SetLabel(wxString::FromUTF8("Last report: " + text));
      })
{
    SetBackgroundColour(TextBackground);
    auto* title = Label("VornUI text and choice widgets", TextLabelX, 6);
    title->SetFont(title->GetFont().Bold().Larger());
    title->SetSize(wxSize(700, title->GetBestSize().y + 4));
    BuildEdits();
    BuildLists();
    BuildMenu();
    // Created last. Until then status is null and the group's callback drops whatever the widgets
    // report while they are being built and filled.
    status = Label("Last report: none yet", TextLabelX, 560);
}

TextWidgetsPage::~TextWidgetsPage()
{
    // Needs the opener and the list box alive, so it comes before DestroyChildren. The children
    // are destroyed by hand because group is a member: it would be gone by the time the base class
    // destroyed them.
    EndDemoPopUps();
    // Controls report to the group while they go; let them go first.
    DestroyChildren();
    // The menu was not created with this page as its parent, so DestroyChildren does not reach it.
    if (menu != nullptr)
        menu->Destroy();
}

wxStaticText* TextWidgetsPage::Label(const wxString& text, int x, int y, bool caption)
{
    // A row label is given the same y as its widgets and moved down 9 pixels to sit beside them: y
    // 44 puts it at 53. A caption is placed exactly where asked.
    auto* label = new wxStaticText(this, wxID_ANY, text, wxPoint(x, y + (caption ? 0 : 9)));
    label->SetForegroundColour(caption ? CaptionColour : TextLabelColour);
    if (caption)
        label->SetFont(label->GetFont().Smaller());
    return label;
}

// Needs the skin that BuildEdits loads, as editSkin is dereferenced here. Column 3 starts at 230 +
// 3 * 180 = 770, and the caption goes 25 pixels below the top of the box.
VornEdit* TextWidgetsPage::Edit(int column, int y, int style, const std::string& text, const std::string& caption,
                                bool editable, long windowStyle)
{
    const int x = FirstColumn + column * ColumnStep;
    auto* box = new VornEdit(editBacking, *editSkin, x, y, this, EditIds + column + y, editable, style, &group,
                             windowStyle);
    box->SetText(text, false);
    Label(wxString::FromUTF8(caption), x + 2, y + 25, true);
    return box;
}

void TextWidgetsPage::BuildEdits()
{
    editSkin = std::make_unique<VornEditInfo>();
    // Without the skin no box is made and focused stays null, which makes ShowDemoPopUps skip the
    // keyboard part.
    if (assets == nullptr || !assets->LoadEditWidgetCached("mui_edit_box.sts", editBacking, *editSkin))
    {
        Label("(the edit-box skin could not be loaded)", FirstColumn, 44);
        editBacking = nullptr;
        return;
    }
    Label("Edit box (VornEdit)", TextLabelX, 44);
    Edit(0, 44, VornEdit::EDITSTYLE_STRING, "", "empty");
    Edit(1, 44, VornEdit::EDITSTYLE_STRING, "Mercator projection", "filled");
    // ShowDemoPopUps counts characters in this text; a different text needs different key counts
    // there.
    focused = Edit(2, 44, VornEdit::EDITSTYLE_STRING, "Sea level rises", "focused, word selected");
    Edit(3, 44, VornEdit::EDITSTYLE_REAL2, "3.14159", "number, 2 decimals");

    Label("Edit box styles", TextLabelX, 104);
    Edit(0, 104, VornEdit::EDITSTYLE_PASSWORD, "hunter2", "password");
    Edit(1, 104, VornEdit::EDITSTYLE_LATITUDE, "51,28,40,N", "latitude, shown unfocused");
    Edit(2, 104, VornEdit::EDITSTYLE_FILE, "/home/planets/textures/earth_night_lights.png",
         "file path, shortened");
    Edit(3, 104, VornEdit::EDITSTYLE_INT, "1024", "read-only, right-aligned", false, 0x200);
}

VornListBox* TextWidgetsPage::List(int column, int y, const std::vector<std::string>& items, int selected,
                                   const std::string& caption)
{
    const int x = FirstColumn + column * ColumnStep;
    wxFont font = GetFont();
    if (assets != nullptr)
        assets->GetFont("mui_listbox_text", font);
    auto* box = new VornListBox(listSkin, x, y, this, font, ListIds + column + y, &group, 0);
    for (const std::string& item : items)
        box->Append(item, nullptr);
    // The choice is an index into the items just appended, so it follows the loop: 2 in Planets is
    // "Earth", and -1 means no choice.
    box->SetSelected(selected, false);
    Label(wxString::FromUTF8(caption), x + 2, y + 25, true);
    return box;
}

void TextWidgetsPage::BuildLists()
{
    // One missing skin gives up the whole section: hoveredBoxes and buttons stay empty and opened
    // stays null.
    if (assets == nullptr || !assets->LoadListBoxCached("mui_list_box.lbs", listSkin)
        || !assets->LoadListBoxCached("mui_list_button.lbs", buttonSkin))
    {
        Label("(the list skins could not be loaded)", FirstColumn, 164);
        return;
    }
    Label("List box (VornListBox)", TextLabelX, 164);
    List(0, 164, Planets, 2, "a choice");
    List(1, 164, Planets, -1, "no choice");
    hoveredBoxes.push_back(List(2, 164, Planets, 5, "pointer over it"));
    VornListBox* separated = List(3, 164, {"Linear", "Cubic"}, 1, "with a separator");
    // Added behind the existing items, so the choice made in List, index 1, is still "Cubic".
    separated->Append();
    separated->Append("Custom curve", nullptr);

    Label("List button (VornListButton)", TextLabelX, 224);
    wxFont font = GetFont();
    if (assets != nullptr)
        assets->GetFont("mui_listbox_text", font);
    const char* const captions[] = {"at rest", "pointer over it", "disabled"};
    // The position in this loop fixes the state: ShowDemoStates puts the pointer over button 1 and
    // disables button 2, matching the captions. The step is 120 pixels here, giving x 230, 350 and
    // 470.
    for (int i = 0; i < 3; ++i)
    {
        const int x = FirstColumn + i * 120;
        auto* button = new VornListButton(buttonSkin, x, 224, this, font, ButtonIds + i, &group, 0);
        for (const char* mode : {"Walk", "Fly", "Orbit", "Follow the terrain"})
            button->Append(mode, nullptr);
        button->SetSelected(1, false);
        buttons.push_back(button);
        Label(captions[i], x, 249, true);
    }

    Label("Drop-down list (open)", TextLabelX, 420);
    Label("the choice under the box, the highlight", TextLabelX, 444, true);
    Label("following the pointer, a scroll bar when", TextLabelX, 458, true);
    Label("the items do not fit", TextLabelX, 472, true);
    // Index 9 is "Europa". ShowDemoPopUps highlights row 11, "Callisto", so that choice and
    // highlight can be told apart.
    opened = List(0, 420, Bodies, 9, "");
}

void TextWidgetsPage::BuildMenu()
{
    Label("Pop-up menu (VornMenu)", 540, 300);
    // Made before the menu is loaded, so the button is there even if loading fails; it then has no
    // menu and a press opens nothing.
    opener = new MenuOpenerButton(buttonSkin.imageCache, 780, 300, this, OpenerId);
    std::vector<MENUITEM> items;
    const VornwxBitmapCache* dot = nullptr;
    if (assets == nullptr || !assets->LoadMenuText("gallery_menu.mnu", items)
        || !assets->LoadImagesCached("mui_frame_menu_dot.sts", dot))
    {
        Label("(the menu could not be loaded)", 540, 330, true);
        return;
    }
    // Entry i belongs to names[i], and the menu takes the four colours in this same order, so both
    // arrays must be changed together.
    wxColour colours[4] = {wxColour(48, 50, 54), wxColour(70, 110, 160), wxColour(35, 37, 40), wxColour(225, 225, 225)};
    const char* const names[4] = {"mui_pp_bg", "mui_pp_selected", "mui_pp_heading", "mui_pp_textcol"};
    for (int i = 0; i < 4; ++i)
        assets->GetColour(names[i], colours[i]);
    wxFont font = GetFont();
    assets->GetFont("menu_text", font);
    menu = new VornMenu(items, dot, colours[0], colours[1], colours[2], colours[3], font, font, 0, 0, &group,
                        nullptr, wxID_ANY, 0);
    menu->SetSelected(4);
    opener->SetMenu(menu);
    Label("title, choices, radio entries and lines;", 540, 324, true);
    Label("a choice reports its id to the group", 540, 338, true);
}

void TextWidgetsPage::ShowDemoStates()
{
    for (VornListBox* box : hoveredBoxes)
        SendMouse(box, wxEVT_ENTER_WINDOW);
    // The vector is empty if the list skins failed to load; the indices below need all three
    // buttons.
    if (buttons.size() == 3)
    {
        SendMouse(buttons[1], wxEVT_ENTER_WINDOW);
        buttons[2]->SetEnabled(false);
    }
}

void TextWidgetsPage::ShowDemoPopUps()
{
    if (focused != nullptr)
    {
        // The focus as the box gets it, then a word selected from the keyboard.
        wxFocusEvent gained(wxEVT_SET_FOCUS, focused->GetId());
        gained.SetEventObject(focused);
        focused->GetEventHandler()->ProcessEvent(gained);
        SendKey(focused, WXK_HOME);
        // From the start of "Sea level rises", four steps pass "Sea " and the five with Shift then
        // cover "level".
        for (int i = 0; i < 4; ++i)
            SendKey(focused, WXK_RIGHT);
        for (int i = 0; i < 5; ++i)
            SendKey(focused, WXK_RIGHT, true);
    }
    if (opened != nullptr)
    {
        SendMouse(opened, wxEVT_LEFT_DOWN);
        if (ExpandedVornListBox* list = opened->GetDropDown())
        {
            const int row = opened->Items()[0]->GetHeight();
            // Aims at the middle of row 11, counted from 0, taking the first item's height for
            // every row. With 18-pixel rows, 11 * 18 + 9 = 207 is added to the scroll offset.
            SendMouse(list, wxEVT_MOTION, 40, list->GetScrollOffset() + 11 * row + row / 2);
        }
    }
    // Both are tested because the opener exists even when the menu does not.
    if (opener != nullptr && menu != nullptr)
    {
        opener->Open();
        // Two and a half line heights down, the middle of the third line if all lines are equally
        // high.
        SendMouse(menu, wxEVT_MOTION, 40, menu->GetLineHeight() * 2 + menu->GetLineHeight() / 2);
    }
}

// The destructor calls this too, so it can run when ShowDemoPopUps never did.
void TextWidgetsPage::EndDemoPopUps()
{
    // The menu took the mouse last: it gives it back first.
    if (opener != nullptr)
        opener->Reset();
    if (opened != nullptr)
        opened->HideExpandedBox();
}
