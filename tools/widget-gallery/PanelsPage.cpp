/*
 * Builds a gallery page of live controls at fixed positions, then drives them into their display
 * states by feeding them mouse and focus events. The constructor makes the status line first and
 * then runs the Build methods, which keep pointers to the controls that the demo methods use
 * later. Where a section gives up because its skins are not available, its pointers stay null, and
 * the demo methods test for that before sending events. Reports come in through the two groups and
 * the table's marker and end in Report. Opening the pop-up menu is a step of its own, undone by
 * EndDemoPopUps.
 */
#include "PanelsPage.h"

#include "TableRowMarker.h"

#include "VornUI/AssetManager.h"
#include "VornUI/Utf8Positions.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMenu.h"
#include "VornUI/MonsterScrollBar.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornMultiEdit.h"
#include "VornUI/VornPanel.h"
#include "VornUI/VornPopSideButton.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornSizerButton.h"
#include "VornUI/VornTextPushButton.h"
#include "VornUI/VornTextRadioButton.h"
#include "VornUI/VornTitleBar.h"
#include "VornUI/VornWindowSplitSlider.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/stattext.h>

#include <cstring>

namespace
{
const wxColour PanelsBackground(58, 61, 66);
const wxColour LabelColour(230, 232, 236);
const wxColour CaptionColour(160, 164, 172);
const wxColour ButtonText(228, 231, 236);
const wxColour ButtonGlow(255, 214, 120);
constexpr int PanelsLabelX = 12;
constexpr int WidgetX = 230;
// Shared by two sections: the multi-line edit starts at this height, and BuildTable works out the
// table's maximum height from it, so the two cannot drift apart when the value changes.
constexpr int MultiEditY = 502;

// ProcessEvent runs the handlers before it returns, so successive calls act as a sequence in the
// order written. The real pointer does not move. The helper sends no matching leave or release,
// which is how a control can be left hovered or held. The position is relative to the window's own
// corner, and the default 5, 5 lies just inside it.
void SendMouseAt(wxWindow* window, wxEventType type, int x = 5, int y = 5)
{
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(x, y));
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// The divider's tabs come from the skin's off and off_mouse_over images.
class SkinnedSplitSlider : public VornWindowSplitSlider
{
public:
    explicit SkinnedSplitSlider(const VornwxBitmapCache* tabs) : skin(tabs) {}

protected:
    // Cuts the two tab pictures out of the skin's image strip. The skin is stored by the
    // constructor, before Create is called, so it is already set whenever the base class asks for
    // the tabs.
    void MakeTabImages() override
    {
        WallpaperImageInfo<wxBitmap> normal;
        WallpaperImageInfo<wxBitmap> hot;
        // Both pictures must be present or neither is set. The tests run from left to right, so a
        // null skin or bitmap ends the method before it is dereferenced.
        if (skin == nullptr || !skin->GetImageInfo(VORNIMAGE_OFF, normal) || normal.bitmap == nullptr
            || !skin->GetImageInfo(VORNIMAGE_OFF_MOUSE_OVER, hot) || hot.bitmap == nullptr)
            return;
        // GetSubBitmap needs the rectangle of the wanted state, since one bitmap can hold several
        // states side by side and x, y, width and height pick out one of them.
        SetTabImages(normal.bitmap->GetSubBitmap(wxRect(normal.x, normal.y, normal.width, normal.height)),
                     hot.bitmap->GetSubBitmap(wxRect(hot.x, hot.y, hot.width, hot.height)));
    }

private:
    // Borrowed, and may be null; the slider does not delete it.
    const VornwxBitmapCache* skin;
};

// The degree sign is written as its two UTF-8 bytes, so byte offsets and character positions
// differ from there on; ShowMultiEditSelection has to allow for that. That method also searches
// for "ridge" and "west", so both words must stay in the text, in this order.
const char* const MultiEditText =
    "Landfall on the northern continent at 51\xC2\xB0 N. The ridge line runs east to west for some "
    "four hundred kilometres, with snow above 3 200 m and a dry basin to its south.\n"
    "Cloud: thin cirrus over the sea; the terminator crosses the basin at dusk.\n"
    "Next: fly the coast at 800 m and record the river mouths, then the delta "
    "from the south-west at first light.";

// A namespace-scope object, so its constructor runs during static initialisation and hands over a
// function that makes the page. No page or control exists until that function is called.
const GalleryPageRegistration PanelsPageRegistration(20, "panels", "Buttons and panels",
                                           [](wxWindow* parent, AssetManager* assets) {
                                               return new PanelsPage(parent, assets);
                                           });
} // namespace

// The callbacks capture this, so the groups are tied to this page object and must not be used
// after it is gone.
PanelsPage::PanelsPage(wxWindow* parent, AssetManager* assetManager)
    : GalleryPage(parent), assets(assetManager), group([this](const std::string& text) { Report(text); }),
      radioGroup([this](const std::string& text) { Report(text); })
{
    SetBackgroundColour(PanelsBackground);
    // Made before the Build methods run, so that a report sent during building already has a line
    // to appear on.
    status = Label("Last report: none yet", PanelsLabelX, 560);
    BuildTextButtons();
    BuildMenuButtons();
    BuildPanel();
    BuildSplitSliders();
    BuildTable();
    BuildMultiEdit();
}

PanelsPage::~PanelsPage()
{
    // Has to come before DestroyChildren, because it calls through popUp, which is dangling once
    // the children are gone. The groups and tableOwner are members and outlive this body, so they
    // are still there while the controls go.
    EndDemoPopUps();
    // Controls report to the groups while they go; let them go first.
    DestroyChildren();
}

// Ordinary labels sit 4 lower than the given y, so a label and a button can be given the same y
// and still look level: a label asked for at 20 is placed at 24. Captions use y as given, in a
// smaller font. The page, as parent, owns the label.
wxStaticText* PanelsPage::Label(const wxString& text, int x, int y, bool caption)
{
    auto* label = new wxStaticText(this, wxID_ANY, text, wxPoint(x, y + (caption ? 0 : 4)));
    label->SetForegroundColour(caption ? CaptionColour : LabelColour);
    if (caption)
        label->SetFont(label->GetFont().Smaller());
    return label;
}

// Gives null both when there is no asset manager and when loading fails, so callers have one case
// to test. The images are borrowed from the asset manager and are never deleted here.
const VornwxBitmapCache* PanelsPage::Skin(const char* name)
{
    const VornwxBitmapCache* cache = nullptr;
    if (assets == nullptr || !assets->LoadImagesCached(name, cache))
        return nullptr;
    return cache;
}

void PanelsPage::Report(const std::string& text)
{
    // The text is joined first and converted as a whole from UTF-8, so names outside ASCII survive
    // in the status line.
    if (status != nullptr)
        status->SetLabel(wxString::FromUTF8("Last report: " + text));
}

void PanelsPage::BuildTextButtons()
{
    Label("Text push buttons", PanelsLabelX, 20);
    Label("text only; skinned: rest, hover, pressed", PanelsLabelX, 40, true);
    const wxFont font = GetFont().Bold();
    const VornwxBitmapCache* face = Skin("text_button.sts");
    // The order in pushes is relied on by ShowDemoStates: index 0 is this text-only button, 1
    // stays at rest, 2 is hovered and 3 is pressed.
    pushes.push_back(new VornTextPushButton("Output Control", 0, 0, font, ButtonText, wxColour(40, 43, 48),
                                            ButtonGlow, 112, 24, this, 501, &group, 0));
    pushes.back()->SetPosition(WidgetX, 20);
    const char* const captions[] = {"Render", "Preview", "Export"};
    // The skinned buttons step by 124 from the first one, giving x 354, 478 and 602 and ids 502 to
    // 504.
    for (int i = 0; i < 3; ++i)
        pushes.push_back(new VornTextPushButton(face, 14, 4, captions[i], WidgetX + 124 * (i + 1), 20, font,
                                                ButtonText, PanelsBackground, ButtonGlow, this, 502 + i, &group, 0));
    // The ids repeat those given to the constructors above; a changed id must be changed in both
    // places, or the name no longer belongs to the button.
    group.Name(501, "text-only push button");
    for (int i = 0; i < 3; ++i)
        group.Name(502 + i, std::string("push button \"") + captions[i] + "\"");

    Label("Text radio buttons", PanelsLabelX, 70);
    Label("selected, hovered, two captions, clipped", PanelsLabelX, 90, true);
    const wxColour kept = PanelsBackground;
    radios.push_back(new VornTextRadioButton("Surface", 14, 4, font, ButtonText, kept, ButtonGlow, face, WidgetX,
                                             70, this, 511, &radioGroup, 0));
    radios.push_back(new VornTextRadioButton("Clouds", 14, 4, font, ButtonText, kept, ButtonGlow, face,
                                             WidgetX + 124, 70, this, 512, &radioGroup, 0));
    // The second caption "F3" has an offset of its own, 84 and 4, beside the 14 and 4 of the
    // first.
    radios.push_back(new VornTextRadioButton("Sky", 14, 4, "F3", 84, 4, font, ButtonText, kept, face,
                                             WidgetX + 248, 70, this, 513, &radioGroup, 0));
    // This one is given a fixed size of 112 by 24, which its long caption does not fit, to show
    // the clipping.
    radios.push_back(new VornTextRadioButton("Atmospheric scattering", 14, 4, font, ButtonText, kept, face,
                                             WidgetX + 372, 70, 112, 24, this, 514, &radioGroup, 0));
    const char* const names[] = {"Surface", "Clouds", "Sky", "Atmospheric scattering"};
    for (int i = 0; i < 4; ++i)
        radioGroup.Name(511 + i, std::string("radio \"") + names[i] + "\"");
}

void PanelsPage::BuildMenuButtons()
{
    Label("Pop-up and pop-side menu buttons", PanelsLabelX, 130);
    Label("the pop-up opens below, right edges aligned;", PanelsLabelX, 150, true);
    Label("the pop-side opens to the right", PanelsLabelX, 164, true);
    std::vector<MENUITEM> items;
    const VornwxBitmapCache* dot = Skin("mui_frame_menu_dot.sts");
    // Leaving here keeps popUp and popSide null, which ShowDemoPopUps and EndDemoPopUps rely on.
    if (assets == nullptr || dot == nullptr || !assets->LoadMenuText("gallery_menu.mnu", items))
    {
        Label("(the menus could not be loaded)", WidgetX, 130, true);
        return;
    }
    // These are the colours used for names that GetColour does not fill in. The entries run in the
    // same order as colourNames, and the menus below take them by index.
    wxColour colours[4] = {wxColour(48, 50, 54), wxColour(70, 110, 160), wxColour(35, 37, 40),
                           wxColour(225, 225, 225)};
    const char* const colourNames[4] = {"mui_pp_bg", "mui_pp_selected", "mui_pp_heading", "mui_pp_textcol"};
    for (int i = 0; i < 4; ++i)
        assets->GetColour(colourNames[i], colours[i]);
    wxFont font = GetFont();
    assets->GetFont("menu_text", font);
    auto* downMenu = new VornMenu(items, dot, colours[0], colours[1], colours[2], colours[3], font, font, 0, 0,
                                  &group, nullptr, wxID_ANY, 0);
    downMenu->SetSelected(4);
    // The pop-up's menu arrives filled from the loaded items, while the pop-side's starts empty
    // and gets its entries through the button further down.
    popUp = new VornPopUpButton(Skin("mui_popup_button.sts"), downMenu, 0, 0, WidgetX + 200, 130, this, 521,
                                &group, 0);
    auto* sideMenu = new VornMenu(Skin("mui_frame_menu_dot.sts"), colours[0], colours[1], colours[2],
                                  colours[3], font, font, 0, 0, &group, nullptr, wxID_ANY, 0);
    popSide = new VornPopSideButton(Skin("mui_popside_button.sts"), sideMenu, 1, 0, WidgetX + 240, 130, this, 522,
                                    &group, 0);
    popSide->AppendSelectItem("Duplicate", 31, nullptr);
    popSide->AppendSelectItem("Rename", 32, nullptr);
    popSide->AppendLineBreak();
    popSide->AppendSelectItem("Delete", 33, nullptr);
    group.Name(522, "pop-side button");
}

void PanelsPage::BuildPanel()
{
    Label("Panel with title bar and sizer", PanelsLabelX, 300);
    Label("drag the bar to move the panel,", PanelsLabelX, 320, true);
    Label("the grip to size it", PanelsLabelX, 334, true);
    // The title bar, text and grip are children of the panel, so their positions count from its
    // corner and they travel with it when it is moved.
    auto* panel = new VornPanel(WidgetX, 300, 320, 150, this, wxID_ANY, 0);
    panel->SetBgColour(wxColour(44, 47, 52));
    auto* bar = new VornTitleBar("Render queue", 0, 0, 320, 20, panel, wxID_ANY, 0);
    bar->SetBackgroundColour(wxColour(70, 96, 132));
    bar->SetForegroundColour(wxColour(240, 242, 246));
    bar->SetFont(GetFont().Bold());
    bar->SetTitlePos(8, 2);
    auto* contents = new wxStaticText(panel, wxID_ANY, "3 frames waiting", wxPoint(10, 34));
    contents->SetForegroundColour(LabelColour);
    const VornwxBitmapCache* grip = Skin("mui_sizer_button.sts");
    // Placed 16 in from the right and bottom edges, at 304, 134 in the 320 by 150 panel. It is
    // kept in a member only so that ShowDemoStates can hover it.
    sizer = new VornSizerButton(grip, 320 - 16, 150 - 16, panel, wxID_ANY, nullptr, 0);
}

void PanelsPage::BuildSplitSliders()
{
    Label("Split sliders", PanelsLabelX, 480);
    Label("at 0.25 and at 0.70 (hovered)", PanelsLabelX, 500, true);
    const VornwxBitmapCache* tabs = Skin("mui_splitslidertab.sts");
    for (int i = 0; i < 2; ++i)
    {
        // Built in two steps: the constructor only stores the skin, and Create then makes the
        // window as a child of this page.
        auto* split = new SkinnedSplitSlider(tabs);
        split->Create(wxColour(120, 126, 136), PanelsBackground, wxColour(0, 0, 0), WidgetX, 480 + 24 * i, 320, this);
        // The value is a fraction of the slider's width of 320, so 0.7 lies at about x 224, the
        // point where ShowDemoStates puts the pointer.
        split->SetSliderVal(i == 0 ? 0.25 : 0.7, false);
        splits.push_back(split);
    }
}

void PanelsPage::BuildMultiEdit()
{
    // Below the table.
    constexpr int X = 590;
    constexpr int Y = MultiEditY;
    Label("Multi-line edit: wrapped text, a selection, more lines than fit", X, Y - 16, true);
    VornEditInfo skin;
    const wxBitmap* field = nullptr;
    // Tests assets first, so a page without an asset manager shows the message instead of calling
    // through null.
    if (assets == nullptr || !assets->LoadEditWidgetCached("mui_textdialog_des_edit.sts", field, skin))
    {
        Label("(the multi-line edit skin could not be loaded)", X, Y, true);
        return;
    }
    multiEdit = new VornMultiEdit(field, skin, X, Y, this, 541, true, &group, 0);
    // An edit that was not created is destroyed and the pointer cleared, so a non-null multiEdit
    // means a usable one for ShowMultiEditSelection.
    if (!multiEdit->IsCreated())
    {
        multiEdit->Destroy();
        multiEdit = nullptr;
        return;
    }
    group.Name(541, "multi-line edit");
    multiEdit->SetText(MultiEditText, false);
}

void PanelsPage::ShowMultiEditSelection()
{
    // The drag captures the mouse, which a window on a hidden page cannot.
    if (multiEdit == nullptr || !multiEdit->IsShownOnScreen())
        return;
    // The focus as the edit gets it, then a drag from "ridge" to past "west".
    wxFocusEvent gained(wxEVT_SET_FOCUS, multiEdit->GetId());
    // Only the edit's own handler sees this event; the keyboard focus of the application does not
    // move.
    gained.SetEventObject(multiEdit);
    multiEdit->GetEventHandler()->ProcessEvent(gained);
    const std::string text = MultiEditText;
    const auto at = [&](const char* word, bool after) {
        // With after set, the offset goes past the end of the word, so the drag covers "west" as
        // well instead of stopping in front of it.
        const std::size_t byte = text.find(word) + (after ? std::strlen(word) : 0);
        int x = 0;
        int y = 0;
        // find counts bytes, but the degree sign takes two: "ridge" starts at byte 50 and
        // character 49. The length of the text before the word is therefore measured with utf8pos
        // before it is used as an index.
        multiEdit->IndexToScreen(utf8pos::Length(text.substr(0, byte)), x, y);
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        multiEdit->GetTextArea(left, top, width, height);
        // The text area's corner is added to turn the position into one relative to the edit. The
        // extra 2 moves the point off the line's top edge, so it falls within the intended line.
        return wxPoint(left + x, top + y + 2);
    };
    const wxPoint from = at("ridge", false);
    const wxPoint to = at("west", true);
    // Press, move, release: the press fixes the start of the selection, the move extends it, and
    // the release ends the drag so the edit does not go on holding the mouse.
    SendMouseAt(multiEdit, wxEVT_LEFT_DOWN, from.x, from.y);
    SendMouseAt(multiEdit, wxEVT_MOTION, to.x, to.y);
    SendMouseAt(multiEdit, wxEVT_LEFT_UP, to.x, to.y);
}

void PanelsPage::ShowDemoStates()
{
    if (pushes.size() == 4)
    {
        SendMouseAt(pushes[2], wxEVT_ENTER_WINDOW);
        SendMouseAt(pushes[3], wxEVT_ENTER_WINDOW);
        // No release follows, so the button stays pressed.
        SendMouseAt(pushes[3], wxEVT_LEFT_DOWN);
    }
    if (radios.size() == 4)
    {
        // A full click followed by a leave at a point outside the button, so the first radio shows
        // as selected without also being hovered. The second is then hovered without being
        // selected.
        SendMouseAt(radios[0], wxEVT_ENTER_WINDOW);
        SendMouseAt(radios[0], wxEVT_LEFT_DOWN);
        SendMouseAt(radios[0], wxEVT_LEFT_UP);
        SendMouseAt(radios[0], wxEVT_LEAVE_WINDOW, -3, -3);
        SendMouseAt(radios[1], wxEVT_ENTER_WINDOW);
    }
    if (sizer != nullptr)
        SendMouseAt(sizer, wxEVT_ENTER_WINDOW);
    if (splits.size() == 2)
        SendMouseAt(splits[1], wxEVT_MOTION, static_cast<int>(0.7 * 320), 6);
    ShowTableDemo();
    ShowMultiEditSelection();
}

void PanelsPage::ShowDemoPopUps()
{
    if (popUp != nullptr)
    {
        // A whole click, release included, as opposed to the half clicks used for the pressed
        // looks.
        SendMouseAt(popUp, wxEVT_ENTER_WINDOW);
        SendMouseAt(popUp, wxEVT_LEFT_DOWN);
        SendMouseAt(popUp, wxEVT_LEFT_UP);
    }
}

void PanelsPage::EndDemoPopUps()
{
    // Runs from the destructor too, so it must be harmless when no menu was built or opened.
    if (popUp != nullptr)
        popUp->Reset();
}

void PanelsPage::BuildTable()
{
    constexpr int TableX = 590;
    constexpr int TableY = 180;
    constexpr int TableHeight = 240;
    // Works out as 502 - 22 - 180 = 300. A table at full height ends at 480, which leaves 6 free
    // above the edit's label at 486.
    constexpr int TableMaximumHeight = MultiEditY - 22 - TableY;
    Label("Multi-column table", TableX, TableY - 50);
    Label("click a row, Tab / Shift+Tab to move;", TableX, TableY - 30, true);
    Label("its bottom-right corner is a resize grip", TableX, TableY - 16, true);
    const VornwxBitmapCache* separators = Skin("mui_table_button_sep.sts");
    const VornwxBitmapCache* eyes = Skin("mui_table_eye.sts");
    const VornwxBitmapCache* checks = Skin("mui_table_check.sts");
    const VornwxBitmapCache* eyeHeading = Skin("mui_table_heading_eye.sts");
    const wxBitmap* separator = nullptr;
    const wxBitmap* eye = nullptr;
    // Leaving here keeps table and tableOwner unset, and ShowTableDemo then does nothing.
    if (separators == nullptr || eyes == nullptr || checks == nullptr || eyeHeading == nullptr
        || !separators->GetImage(VORNIMAGE_OFF, separator) || !eyeHeading->GetImage(VORNIMAGE_OFF, eye))
    {
        Label("(the table's skins could not be loaded)", TableX, TableY, true);
        return;
    }
    wxColour colours[6] = {wxColour(30, 32, 36),    wxColour(120, 126, 136), wxColour(50, 53, 59),
                           wxColour(220, 222, 228), wxColour(170, 176, 186), wxColour(54, 86, 128)};
    const char* const colourNames[6] = {"mui_table_bg",   "mui_table_frame",   "mui_table_line",
                                        "mui_table_text", "mui_table_heading", "mui_table_selected"};
    // assets needs no test of its own here: without it Skin would have returned null and the
    // method would have ended above.
    for (int i = 0; i < 6; ++i)
        assets->GetColour(colourNames[i], colours[i]);
    // The marker and the table refer to each other, so the marker is made first, handed to the
    // table as its owner, and told of the table afterwards. It gets the plain background and the
    // selected colour.
    tableOwner = std::make_unique<TableRowMarker>([this](const std::string& text) { Report(text); }, colours[0],
                                                  colours[5]);
    std::string name = "scene objects";
    table = new VornMonsterBox(separator, TableX, TableY, 360, TableHeight, name, this, 531, tableOwner.get(), 0);
    // The grip may grow the table only down to the multi-line edit's label.
    table->SetMaxSize(TableMaximumHeight);
    tableOwner->SetTable(table);
    table->SetColors(colours[0], colours[1], colours[2]);
    table->SetRowHeight(18);
    const wxFont headingFont = GetFont().Bold();
    // The order of these calls fixes the column numbers that AddEntry uses below: 0 the eye, 1 the
    // name, 2 the type, 3 the shadow and 4 the reflection. The widths add up to 310 of the table's
    // 360.
    table->AddColumn(eye, 24, true);
    table->AddColumn("Name", colours[4], headingFont, 98, false);
    table->AddColumn("Type", colours[4], 76, false);
    table->AddColumn("Shadow", colours[4], GetFont().Smaller(), 56, true);
    table->AddColumn("Reflect", colours[4], 56, true);
    static const char* const objects[][2] = {
        {"Planet", "Planet"},       {"Moon", "Planet"},         {"Sun", "Light"},
        {"Fill light", "Light"},    {"Atmosphere", "Atmosphere"}, {"Cirrus", "Cloud layer"},
        {"Cumulus", "Cloud layer"}, {"Ocean", "Water"},         {"Lake Ardel", "Water"},
        {"Ridge", "Terrain"},       {"Crater field", "Terrain"}, {"Desert", "Surface"},
        {"Ice caps", "Surface"},    {"Forest", "Surface"},      {"Camera", "Camera"},
        {"Flyby", "Camera"},        {"Ring", "Ring"},           {"Comet", "Object"},
        {"Station", "Object"},      {"Beacon", "Light"},        {"Haze", "Atmosphere"},
        {"Storm", "Cloud layer"},   {"Glacier", "Surface"},     {"Backdrop", "Sky"},
    };
    int row = 0;
    for (const auto& object : objects)
    {
        // The remainders only vary the pattern of images down the rows: the eye's flag is false at
        // rows 3, 10 and 17, the shadow's at 1, 4, 7 and so on, and the reflection's is true at
        // every fourth row from 0.
        table->AddEntry(0, eyes, row % 7 != 3);
        table->AddEntry(1, object[0], colours[3], false);
        table->AddEntry(2, object[1], colours[3], false);
        table->AddEntry(3, checks, row % 3 != 1);
        table->AddEntry(4, checks, row % 4 == 0);
        ++row;
    }
    // The two buttons report through group, unlike the rows, whose reports come from the marker.
    table->AddButton(Skin("mui_table_delete.sts"), 532, "Delete object", &group);
    table->AddButton(Skin("mui_table_duplicate.sts"), 533, "Duplicate entry", &group);
    group.Name(532, "table button \"Delete object\"");
    group.Name(533, "table button \"Duplicate entry\"");
    table->SetSize(360, TableHeight);
}

void PanelsPage::ShowTableDemo()
{
    if (table == nullptr)
        return;
    // Row 18 scrolled up to the table's foot, as a user would before
    // clicking its name, which makes it current.
    constexpr int Row = 17;
    // How far the list can scroll, in pixels: the height of the rows less the height that shows.
    // Zero or less means that everything fits, and the division below is then skipped.
    const int travel = table->GetScrollRowCount() * table->GetRowHeight() - table->GetListHeight();
    if (MonsterScrollBar* bar = table->GetScrollBar(); bar != nullptr && travel > 0)
        bar->SetSliderVal(static_cast<double>((Row + 1) * table->GetRowHeight() - table->GetListHeight()) / travel,
                          true);
    // Row 17 counts from zero and is "Comet"; column 1 is its name.
    if (VornControl* cell = table->GetRowColumn(Row, 1))
        SendMouseAt(cell, wxEVT_LEFT_DOWN);
}
