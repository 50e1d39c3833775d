// The changed mark, by a crawler: every window each mode shows, taken from
// the program's own registries and window tree, has each of its input
// controls changed once and each of its push buttons (and an editor's
// pop-up menu entries) pressed once through real input, on a planet holding
// one of everything, saved and unmarked before each change. Whenever the
// planet then differs from the one saved, it must be marked changed: else
// quitting loses the change without asking. After each window's inputs, a
// real Ctrl+S and a reopening must give back what their changes made.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "DialogDriving.h"
#include "EditModeTest.h"
#include "GestureChangeChecks.h"
#include "RealPointer.h"
#include "StraightCameraPath.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Environment.h"
#include "VornCore/Function.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/Param.h"
#include "VornCore/Plugin.h"
#include "VornCore/Satellite.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/VornButton.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornGLWindow.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListButton.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornMenuItem.h"
#include "VornUI/VornMenuOwnerButton.h"
#include "VornUI/VornMomentBtn.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornMultiEdit.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornRadioButton.h"
#include "VornUI/VornSlider.h"
#include "VornUI/VornTextPushButton.h"
#include "VornUI/VornThumbWheelControl.h"
#include "browse/BUIPanelControlGroup.h"
#include "browse/ButtonFrame.h"
#include "browse/MenuPanel.h"
#include "browse/VornStateEntry.h"
#include "browse/panels/VornGPS.h"
#include "browse/panels/VornGaugesPanelWidget.h"
#include "sceneeditors/VornMUIStateEdit.h"
#include "edit/editors/VornMUIBaseEditPanel.h"
#include "edit/panels/EditorCatalogue.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "materialeditors/VornMUIBaseDialogEdit.h"
#include "renderroom/VornUplinkEntry.h"
#include "shell/ApplicationData.h"
#include "shell/PlanetFileContent.h"
#include "services/App.h"

namespace
{
// A window of the program to crawl, found when its mode shows.
struct CrawledWindow
{
    std::string name;
    std::function<wxWindow*()> open;
};

bool IsCrawlInput(wxWindow* window)
{
    return dynamic_cast<VornTextBox*>(window) != nullptr || dynamic_cast<VornButtonToggle*>(window) != nullptr ||
           dynamic_cast<VornRadioButton*>(window) != nullptr || dynamic_cast<VornSlider*>(window) != nullptr ||
           dynamic_cast<VornThumbWheelControl*>(window) != nullptr || dynamic_cast<VornListBox*>(window) != nullptr ||
           dynamic_cast<VornListButton*>(window) != nullptr;
}

// A button that gives a command when pressed; a list button is an input,
// and a button that opens a menu is the command crawls'.
bool IsCrawlButton(wxWindow* window)
{
    return (dynamic_cast<VornPushButton*>(window) != nullptr && dynamic_cast<VornListButton*>(window) == nullptr) ||
           dynamic_cast<VornTextPushButton*>(window) != nullptr || dynamic_cast<VornMomentBtn*>(window) != nullptr;
}

// The controls of a kind under a window, in tree order: shown and enabled.
void CollectCrawled(wxWindow* window, bool (*kind)(wxWindow*), std::vector<wxWindow*>& found)
{
    if (window == nullptr || !window->IsShown())
        return;
    if (auto* control = dynamic_cast<VornControl*>(window); control != nullptr && !control->GetEnabled())
        return;
    if (kind(window))
    {
        auto* text = dynamic_cast<VornTextBox*>(window);
        if (text == nullptr || text->IsEditable())
            found.push_back(window);
        return;
    }
    for (wxWindow* child : window->GetChildren())
        CollectCrawled(child, kind, found);
}

std::vector<wxWindow*> CrawlInputs(wxWindow* window)
{
    std::vector<wxWindow*> found;
    CollectCrawled(window, IsCrawlInput, found);
    return found;
}

std::vector<wxWindow*> CrawlButtons(wxWindow* window)
{
    std::vector<wxWindow*> found;
    CollectCrawled(window, IsCrawlButton, found);
    return found;
}

bool IsCrawlMenuButton(wxWindow* window) { return dynamic_cast<VornMenuOwnerButton*>(window) != nullptr; }

// One press the crawl makes: a push button, or an entry of a menu button's
// pop-up menu.
struct CrawlPress
{
    wxWindow* control;
    int entry;
};

// The window's push buttons, then, in an editor, each entry of its pop-up
// menus: an editor's menu edits what the editor edits, while the main
// menus' commands (quitting among them) are the command crawls'.
std::vector<CrawlPress> CrawlPresses(wxWindow* window)
{
    std::vector<CrawlPress> presses;
    for (wxWindow* button : CrawlButtons(window))
        presses.push_back({button, -1});
    if (dynamic_cast<VornMUIBaseEditPanel*>(window) == nullptr)
        return presses;
    std::vector<wxWindow*> menuButtons;
    CollectCrawled(window, IsCrawlMenuButton, menuButtons);
    for (wxWindow* button : menuButtons)
        if (const VornMenu* menu = static_cast<VornMenuOwnerButton*>(button)->GetMenu())
            for (int position = 0; position < menu->GetCount(); ++position)
                if (const VornMenuItem* entry = menu->GetEntry(position);
                    entry != nullptr && entry->GetEnabled() && !entry->GetText().empty())
                    presses.push_back({button, position});
    return presses;
}

// The entry of a menu button's pop-up menu chosen with the real pointer, as
// a hand does: the button pressed and let go, then a click on the entry; the
// menu is left closed.
void CrawlChooseEntry(VornMenuOwnerButton* button, int position)
{
    VornMenu* menu = button->GetMenu();
    realpointer::PointerTo(realpointer::ScreenCentre(button));
    wxUIActionSimulator().MouseDown();
    const bool shown = EmbeddedArvelle::PumpUntil([menu] { return menu->IsShownOnScreen(); }, 5000);
    EmbeddedArvelle::Pump(shown ? 100 : 0);
    wxUIActionSimulator().MouseUp();
    if (!shown)
        return;
    EmbeddedArvelle::Pump(50);
    const wxWeakRef<VornMenuOwnerButton> alive(button);
    realpointer::ClickAt(MenuEntryCentre(*menu, position));
    EmbeddedArvelle::Pump(50);
    // An entry that closes nothing (a heading) leaves the menu open, where
    // the next press of its button would only close it: closed with the
    // button, as a hand does.
    if (alive && menu->IsShownOnScreen())
    {
        realpointer::ClickAt(realpointer::ScreenCentre(button));
        EmbeddedArvelle::PumpUntil([menu] { return !menu->IsShownOnScreen(); }, 5000);
    }
}

// The modal dialog in front, or null.
wxDialog* CrawlModalDialog()
{
    wxDialog* front = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog != nullptr && dialog->IsModal())
            front = dialog;
    return front;
}

// While it lives, closes each modal dialog a press shows as a user who
// changes their mind does: the skinned dialogs with their Cancel button
// through the real pointer, the others with Escape. One still open long
// after is ended as cancelled, and said.
class CrawlModalCloser : public wxTimer
{
public:
    CrawlModalCloser() { Start(60); }
    ~CrawlModalCloser() override { Stop(); }
    CrawlModalCloser(const CrawlModalCloser&) = delete;
    CrawlModalCloser& operator=(const CrawlModalCloser&) = delete;

    void Notify() override
    {
        wxDialog* dialog = CrawlModalDialog();
        if (busy || dialog == nullptr || !dialog->IsShownOnScreen() ||
            dialog->GetScreenPosition() != dialog->GetPosition())
        {
            settled = 0;
            return;
        }
        // A few ticks where it was put, so the X server has it placed.
        if (++settled < 3)
            return;
        busy = true;
        if (dialog == closing && std::chrono::steady_clock::now() - since > std::chrono::seconds(5))
        {
            const auto* skinned = dynamic_cast<VornMUIBaseDialogEdit*>(dialog);
            std::printf("[ crawl    ] the dialog \"%s\" did not close when cancelled; ended\n",
                        (skinned != nullptr ? skinned->GetTitleText() : dialog->GetTitle()).utf8_str().data());
            dialog->EndModal(wxID_CANCEL);
        }
        else if (dialog != closing)
        {
            closing = dialog;
            since = std::chrono::steady_clock::now();
            auto* skinned = dynamic_cast<VornMUIBaseDialogEdit*>(dialog);
            if (skinned != nullptr && skinned->GetCancelButton() != nullptr && skinned->GetCancelButton()->IsShown())
                realpointer::ClickAt(realpointer::ScreenCentre(skinned->GetCancelButton()));
            else
            {
                dialog->Raise();
                wxUIActionSimulator().Char(WXK_ESCAPE);
            }
        }
        busy = false;
    }

private:
    wxDialog* closing = nullptr;
    std::chrono::steady_clock::time_point since;
    int settled = 0;
    bool busy = false;
};

// A text a box does not show yet: a number moved, other text lengthened.
std::string CrawlChangedText(const std::string& shown)
{
    char* end = nullptr;
    const double value = std::strtod(shown.c_str(), &end);
    if (!shown.empty() && end != shown.c_str())
    {
        char text[64];
        std::snprintf(text, sizeof text, "%g", value == 0.0 ? 0.5 : value * 0.75);
        return text;
    }
    return shown.size() < 40 ? shown + "q" : "crawled";
}

std::string CrawlDescribe(wxWindow* control)
{
    std::string text;
    if (auto* box = dynamic_cast<VornTextBox*>(control))
    {
        if (auto* edit = dynamic_cast<VornEdit*>(box))
            edit->GetText(text);
        else if (auto* multi = dynamic_cast<VornMultiEdit*>(box))
            multi->GetText(text);
    }
    else if (auto* button = dynamic_cast<VornTextPushButton*>(control))
        text = button->GetText();
    std::string tip = control->GetToolTipText().utf8_string();
    return wxString(control->GetClassInfo()->GetClassName()).utf8_string() + " id " +
           std::to_string(control->GetId()) + (tip.empty() ? "" : " \"" + tip + "\"") +
           (text.empty() ? "" : " showing \"" + text + "\"");
}

// What a text box or toggle shows; empty for other controls.
std::string CrawlValue(wxWindow* control)
{
    std::string text;
    if (auto* edit = dynamic_cast<VornEdit*>(control))
        edit->GetText(text);
    else if (auto* multi = dynamic_cast<VornMultiEdit*>(control))
        multi->GetText(text);
    else if (auto* toggle = dynamic_cast<VornButtonToggle*>(control))
        text = toggle->GetOn() ? "on" : "off";
    return text;
}

// The last entry of a list's drop-down chosen with the real pointer; a list
// that opens no drop-down is left.
template <class List>
void CrawlChooseLast(List* list)
{
    const wxWeakRef<List> alive(list);
    realpointer::ClickAt(realpointer::ScreenCentre(list));
    if (!EmbeddedArvelle::PumpUntil([&alive] { return !alive || alive->GetDropDown() != nullptr; }, 1000) || !alive)
        return;
    const int item = list->GetCount() - 1;
    realpointer::PointerTo(DropDownEntryPoint(list, item));
    EmbeddedArvelle::PumpUntil([&alive, item] { return !alive || alive->GetDropDown() == nullptr ||
                                                       alive->GetDropDown()->GetHighlighted() == item; },
                               1000);
    wxUIActionSimulator().MouseClick();
    EmbeddedArvelle::PumpUntil([&alive] { return !alive || alive->GetDropDown() == nullptr; }, 2000);
    if (alive && alive->GetDropDown() != nullptr)
        wxUIActionSimulator().Char(WXK_ESCAPE);
}

// Whether the pointer at the control's centre is over the control: there
// the pointer is on the display, and no window in front takes its input.
bool CrawlInReach(wxWindow* control)
{
    const wxPoint centre = realpointer::ScreenCentre(control);
    if (!wxRect(wxGetDisplaySize()).Contains(centre))
        return false;
    for (wxWindow* hit = wxFindWindowAtPoint(centre); hit != nullptr; hit = hit->GetParent())
        if (hit == control)
            return true;
    return false;
}

void CollectCrawlTables(wxWindow* window, std::vector<VornMonsterBox*>& found)
{
    if (window == nullptr || !window->IsShown())
        return;
    if (auto* table = dynamic_cast<VornMonsterBox*>(window))
        found.push_back(table);
    for (wxWindow* child : window->GetChildren())
        CollectCrawlTables(child, found);
}

// The first row of each table under the window clicked with the real
// pointer, on its first cell that is no toggle: a selected row shows the
// controls that edit it (a log entry's title, a setting's values), which the
// crawl then visits, and is what the table's buttons act on.
void CrawlSelectFirstRows(wxWindow* window)
{
    std::vector<VornMonsterBox*> tables;
    CollectCrawlTables(window, tables);
    for (VornMonsterBox* table : tables)
        for (int column = 0; table->GetRowCount() > 0 && column < table->GetColumnCount(); ++column)
            if (VornControl* cell = table->GetRowColumn(0, column);
                cell != nullptr && dynamic_cast<VornButton*>(cell) == nullptr && CrawlInReach(cell))
            {
                realpointer::ClickAt(realpointer::ScreenCentre(cell));
                EmbeddedArvelle::Pump(30);
                break;
            }
}

// A changed control whose value Ctrl+S and reopening must give back, found
// again by its place in its window.
struct CrawlSample
{
    wxRect place;
    std::string value;
};

wxRect CrawlPlace(const wxWindow* control, const wxWindow* window)
{
    return wxRect(control->GetScreenPosition() - window->GetScreenPosition(), control->GetSize());
}

// One change of the control through real input.
void CrawlChange(wxWindow* control, wxWindow* window)
{
    if (auto* edit = dynamic_cast<VornEdit*>(control))
    {
        std::string shown;
        edit->GetText(shown);
        realpointer::TypeInto(edit, CrawlChangedText(shown));
        return;
    }
    if (auto* multi = dynamic_cast<VornMultiEdit*>(control))
    {
        realpointer::ClickOn(multi);
        EmbeddedArvelle::PumpUntil([multi] { return wxWindow::FindFocus() == multi; }, 2000);
        wxUIActionSimulator keys;
        keys.Char(WXK_END, wxMOD_CONTROL);
        keys.Text(" crawled");
        EmbeddedArvelle::Pump(30);
        // The box hands its text on when the keyboard leaves it.
        realpointer::ClickAt(window->GetScreenPosition() + wxPoint(2, 2));
        return;
    }
    if (auto* list = dynamic_cast<VornListBox*>(control))
    {
        CrawlChooseLast(list);
        return;
    }
    if (auto* list = dynamic_cast<VornListButton*>(control))
    {
        CrawlChooseLast(list);
        return;
    }
    const wxPoint centre = realpointer::ScreenCentre(control);
    const wxSize size = control->GetSize();
    if (dynamic_cast<VornThumbWheelControl*>(control) != nullptr)
    {
        realpointer::DragOn(control, centre, centre + (size.x >= size.y ? wxPoint(12, 0) : wxPoint(0, -12)));
        return;
    }
    if (dynamic_cast<VornSlider*>(control) != nullptr)
    {
        const wxPoint at = size.x >= size.y ? wxPoint(size.x * 3 / 4, size.y / 2) : wxPoint(size.x / 2, size.y / 4);
        realpointer::ClickAt(control->GetScreenPosition() + at);
        return;
    }
    realpointer::ClickOn(control);
}

// What the crawled controls change that the planet file does not hold: how
// the views draw, the navigation mode, the crop window and the gauges'
// globe. Reopening the planet before the crawl leaves them
// as the crawl left them, so the suites after it would start on a
// wireframe view or a held globe; they are put back as they were found.
class CrawlProgramState
{
public:
    CrawlProgramState(VornApp& app, MainWindow& main, VornGaugesPanelWidget* gauges)
        : app(app), main(main), gauges(gauges), wireframe(GlobalAppState.WireframeViewFlag),
          navMode(main.GetNavMode()), crop(main.IsCropWindowShown()),
          globePaused(gauges != nullptr && gauges->GetGlobe()->IsPaused()),
          shading(gauges != nullptr ? gauges->GetShadingList()->GetSelected() : -1)
    {
    }

    void PutBack() const
    {
        GlobalAppState.WireframeViewFlag = wireframe;
        main.SetNavMode(navMode);
        app.ShowCropWindow(crop);
        if (gauges == nullptr)
            return;
        gauges->GetPauseToggle()->SetOn(globePaused);
        gauges->GetGlobe()->SetPaused(globePaused);
        if (shading >= 0 && gauges->GetShadingList()->GetSelected() != shading)
            gauges->GetShadingList()->SetSelected(shading, true);
    }

private:
    VornApp& app;
    MainWindow& main;
    VornGaugesPanelWidget* const gauges;
    const std::int32_t wireframe;
    const int navMode;
    const bool crop;
    const bool globePaused;
    const int shading;
};

class ChangedMarkCrawl : public EditModeTest, public ::testing::WithParamInterface<int>
{
public:
    // The windows are dealt out over this many tests, so CI's shards share them.
    static constexpr int Shards = 12;

protected:

    void SetUp() override
    {
        EditModeTest::SetUp();
        if (HasFatalFailure())
            return;
        main->SetMode(AM_BUI);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->GetMode() == AM_BUI; }, 5000));
        programState.emplace(*app, *main,
                             dynamic_cast<VornGaugesPanelWidget*>(browse->GetMenuPanel()->GetPanel(MenuPanel::Gauges)));
        scoped.emplace(ui);
        const std::string stem = (std::filesystem::temp_directory_path() /
                                  ("arvelle-crawl-" + std::to_string(::getpid()) + "-")).string();
        before = stem + "before.pkx";
        crawled = stem + "crawled.pkx";
        fileName = app->GetPlanetFileName();
        wasModified = globalCore->IsModified();
        std::string error;
        ASSERT_TRUE(app->WritePlanetFile(before, error)) << error;
        ASSERT_NO_FATAL_FAILURE(FillWithOneOfEverything());
        ASSERT_TRUE(app->WritePlanetFile(crawled, error)) << error;
        ASSERT_TRUE(app->LoadPlanetFile(crawled));
        app->SetPlanetFileName(crawled);
        ASSERT_FALSE(globalCore->IsModified());
    }

    void TearDown() override
    {
        if (!before.empty() && std::filesystem::exists(before))
        {
            if (main->GetMUIHQ() != nullptr && main->GetMode() == AM_MUI)
                main->GetMUIHQ()->CloseEditorsExcept(nullptr);
            main->SetMode(AM_BUI);
            EmbeddedArvelle::Pump(30);
            EXPECT_TRUE(app->LoadPlanetFile(before));
            app->SetPlanetFileName(fileName);
            std::filesystem::remove(before);
            std::filesystem::remove(crawled);
        }
        if (programState)
            programState->PutBack();
        scoped.reset();
        EditModeTest::TearDown();
    }

    // A recorded path, log entries of both kinds, a scene state and a
    // setting of it, render jobs of each kind, a moon, a ring, a cloud
    // layer, an output node with its curve and gradient, and a graph of two
    // curve nodes.
    void FillWithOneOfEverything()
    {
        for (const unsigned kind : {Moon::ID, PRing::ID, CloudLayer::ID, OutputControl::ID})
            ASSERT_NE(globalCore->Create(kind), nullptr) << kind;
        const Devidarezid& registry = globalCore->Registry();
        Plugin* curvePlugin = nullptr;
        for (int i = 0; i < registry.NumPlugins() && curvePlugin == nullptr; ++i)
            if (registry.GetByIndex(i)->Name() == "Curve")
                curvePlugin = registry.GetByIndex(i);
        ASSERT_NE(curvePlugin, nullptr) << "the function plug-in is not loaded";
        auto* fed = dynamic_cast<Function*>(curvePlugin->Create());
        auto* feeding = dynamic_cast<Function*>(curvePlugin->Create());
        ASSERT_TRUE(fed != nullptr && feeding != nullptr && fed->GetParam(0) != nullptr);
        globalCore->Add(fed);
        globalCore->Add(feeding);
        ASSERT_NE(fed->GetParam(0)->SetFunction(feeding), 0);

        ASSERT_NO_FATAL_FAILURE(SetStraightCameraPath(*app));

        ASSERT_TRUE(globalCore->AppendSceneState(SceneState{"Crawled", 0, 0.5}));
        auto setting = std::make_unique<VornStateEntry>();
        setting->id = app->GetApplicationData().TakeSceneStateId();
        setting->label = VornMUIStateEdit::NumberText(setting->id);
        setting->title = "Crawled setting";
        setting->description = "A setting to crawl";
        setting->values.push_back(SceneState{"Crawled", 0, 0.5});
        app->GetApplicationData().SceneStates().push_back(std::move(setting));

        ASSERT_TRUE(browse->LogCurrentView(100));
        ASSERT_TRUE(browse->LogCurrentView(101));
        ASSERT_TRUE(browse->QueueCurrentView(0));
        ASSERT_TRUE(browse->QueueCurrentView(1));
        app->GetApplicationData().RenderJobs().back()->SetKind(VornUplinkEntry::Movie);
        ASSERT_TRUE(browse->QueueCurrentView(0));
        app->GetApplicationData().RenderJobs().back()->SetKind(VornUplinkEntry::CubicPanorama);
    }

    // Each control of the window changed once, on a planet unmarked just
    // before; the window's changes then saved with Ctrl+S and read back.
    int Crawl(const CrawledWindow& target)
    {
        SCOPED_TRACE(target.name);
        int visited = 0;
        const auto start = std::chrono::steady_clock::now();
        std::optional<CrawlSample> sampled;
        for (std::size_t index = 0;; ++index)
        {
            wxWindow* window = target.open();
            if (window == nullptr)
                break;
            if (index == 0)
                CrawlSelectFirstRows(window);
            const std::vector<wxWindow*> inputs = CrawlInputs(window);
            if (index >= inputs.size())
                break;
            wxWindow* control = inputs[index];
            const std::string what = CrawlDescribe(control);
            SCOPED_TRACE(what);
            // A user can't reach it either: said, and not waited out.
            if (!CrawlInReach(control))
            {
                ADD_FAILURE() << target.name << ": " << what << " is off the display or behind another window";
                continue;
            }
            globalCore->SetModified(false);
            EmbeddedArvelle::Pump(5);
            CrawlChange(control, window);
            EmbeddedArvelle::Pump(40);
            ++visited;
            if (globalCore->IsModified())
            {
                // The last marked change of a text box or toggle is the
                // window's sample; a toggle that set a camera path recording
                // or playing shows what is under way, not what is saved.
                const std::vector<wxWindow*> now = CrawlInputs(window);
                if (index < now.size() && now[index] == control && !CrawlValue(control).empty() &&
                    !app->GetShowRecording() && !app->IsPathPlaying())
                {
                    sampled = CrawlSample{CrawlPlace(control, window), CrawlValue(control)};
                }
            }
            else
            {
                const std::string change = GestureChangeChecks::UnmarkedChange();
                EXPECT_TRUE(change.empty()) << target.name << ": " << what
                                            << " changed the planet without marking it: " << change;
            }
        }
        if (sampled)
            ExpectSaveGivesItBack(target, *sampled);
        const int pressed = PressEach(target);
        std::printf("[ crawl    ] %s: %d controls, %d buttons and menu entries in %.1f s\n", target.name.c_str(),
                    visited, pressed,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        return visited;
    }

    // Each push button of the window and each entry of an editor's menus
    // pressed once, on a planet unmarked just before, with the dialogs it
    // shows cancelled. A press that changed the planet, or put another in
    // its place, is undone by reopening the crawled file, so each press finds
    // the world the window edits whole.
    int PressEach(const CrawledWindow& target)
    {
        int pressed = 0;
        bool reopened = true;
        bool putAway = false;
        for (std::size_t index = 0;; ++index)
        {
            wxWindow* window = target.open();
            if (window == nullptr)
                break;
            if (reopened)
            {
                // The reopened planet's rows come on the idle step.
                EmbeddedArvelle::Pump(50);
                CrawlSelectFirstRows(window);
            }
            reopened = false;
            const std::vector<CrawlPress> presses = CrawlPresses(window);
            if (index >= presses.size())
                break;
            const CrawlPress press = presses[index];
            auto* menuButton = dynamic_cast<VornMenuOwnerButton*>(press.control);
            const std::string what =
                CrawlDescribe(press.control) +
                (menuButton != nullptr
                     ? " menu entry \"" + menuButton->GetMenu()->GetEntry(press.entry)->GetText().utf8_string() + "\""
                     : std::string());
            SCOPED_TRACE(what);
            if (!CrawlInReach(press.control))
            {
                // A press before may have put the window away (a window
                // manager minimises a stowed editor): it is opened anew once.
                if (!putAway && ReopenCrawled())
                {
                    putAway = true;
                    reopened = true;
                    --index;
                    continue;
                }
                ADD_FAILURE() << target.name << ": " << what << " is off the display or behind another window";
                continue;
            }
            putAway = false;
            globalCore->SetModified(false);
            EmbeddedArvelle::Pump(5);
            {
                CrawlModalCloser closer;
                if (menuButton != nullptr)
                    CrawlChooseEntry(menuButton, press.entry);
                else
                    realpointer::ClickAt(realpointer::ScreenCentre(press.control));
                EmbeddedArvelle::Pump(40);
                EmbeddedArvelle::PumpUntil([] { return CrawlModalDialog() == nullptr; }, EffectWaitMs);
            }
            ++pressed;
            // Playing a path flies on by itself: stopped, as a user would.
            if (app->IsPathPlaying())
                app->StopPathPlayback();
            if (app->GetShowRecording())
                app->SetPathRecording(false);
            EmbeddedArvelle::Pump(5);
            std::string change;
            if (!globalCore->IsModified())
            {
                change = GestureChangeChecks::UnmarkedChange();
                EXPECT_TRUE(change.empty()) << target.name << ": pressing " << what
                                            << " changed the planet without marking it: " << change;
            }
            if (globalCore->IsModified() || !change.empty() || app->GetPlanetFileName() != crawled)
            {
                if (!ReopenCrawled())
                {
                    ADD_FAILURE() << target.name << ": the crawled planet could not be reopened after " << what;
                    break;
                }
                reopened = true;
            }
        }
        return pressed;
    }

    // The crawled file read again, in the mode the program was in; its
    // windows are found anew by the crawled window's open.
    bool ReopenCrawled()
    {
        const int mode = main->GetMode();
        if (mode == AM_MUI)
            main->GetMUIHQ()->CloseEditorsExcept(nullptr);
        main->SetMode(AM_BUI);
        EmbeddedArvelle::Pump(20);
        if (!app->LoadPlanetFile(crawled))
            return false;
        app->SetPlanetFileName(crawled);
        if (mode != AM_BUI)
            main->PostCommand(mode == AM_MUI ? CMD_EDIT_MODE : CMD_RENDER_ROOM);
        return EmbeddedArvelle::PumpUntil([this, mode] { return main->GetMode() == mode; }, 5000);
    }

    // Ctrl+S writes the planet, and reopening it gives back the value the
    // sampled control was given.
    void ExpectSaveGivesItBack(const CrawledWindow& target, const CrawlSample& sample)
    {
        globalCore->SetModified(true);
        main->GetFrame()->Raise();
        main->SetGLFocus();
        wxUIActionSimulator().Char('s', wxMOD_CONTROL);
        if (!EmbeddedArvelle::PumpUntil([] { return !globalCore->IsModified(); }, 5000))
        {
            ADD_FAILURE() << target.name << ": Ctrl+S did not save";
            return;
        }
        ASSERT_TRUE(ReopenCrawled());
        wxWindow* window = target.open();
        if (window != nullptr)
            CrawlSelectFirstRows(window);
        const std::vector<wxWindow*> inputs = window != nullptr ? CrawlInputs(window) : std::vector<wxWindow*>();
        // The sample is the control in the same place of the window; one
        // that shows other controls for the reopened planet (a screen whose
        // lists start closed, a tree whose rows start folded) has none.
        const auto same = std::find_if(inputs.begin(), inputs.end(), [&sample, window](wxWindow* control) {
            return CrawlPlace(control, window) == sample.place;
        });
        if (same == inputs.end() || CrawlValue(*same).empty())
        {
            std::printf("[ crawl    ] %s: no sample after reopening\n", target.name.c_str());
            return;
        }
        EXPECT_EQ(CrawlValue(*same), sample.value)
            << target.name << ": " << CrawlDescribe(*same) << " lost its value through Ctrl+S and reopening";
    }

    std::vector<VornControl*> PanelTabs() const
    {
        std::vector<VornControl*> tabs;
        wxWindow* strip = browse->GetButtonFrame();
        if (strip == nullptr)
            return tabs;
        for (wxWindow* child : strip->GetChildren())
            if (auto* control = dynamic_cast<VornControl*>(child);
                control != nullptr && dynamic_cast<BUIPanelControlGroup*>(control->GetGroup()) != nullptr)
                tabs.push_back(control);
        return tabs;
    }

    // The program in the mode, switched to by its command if need be.
    bool InMode(int mode, int command)
    {
        if (main->GetMode() != mode)
            main->PostCommand(command);
        return EmbeddedArvelle::PumpUntil([this, mode] { return main->GetMode() == mode; }, 5000);
    }

    bool Mine(std::size_t index) const { return static_cast<int>(index % Shards) == GetParam(); }

    void CrawlAll(const std::vector<CrawledWindow>& windows)
    {
        for (std::size_t i = 0; i < windows.size(); ++i)
            if (Mine(i) && Crawl(windows[i]) == 0)
                ADD_FAILURE() << windows[i].name << " has no input control the crawler reached";
    }

    RecordingUIServices ui;
    std::optional<CrawlProgramState> programState;
    std::optional<ScopedGlobalUIServices> scoped;
    std::string before;
    std::string crawled;
    std::string fileName;
    bool wasModified = false;
};

// Browse mode: each panel its tabs show and the strips around the view;
// and the render room's screen: its job table, details and settings.
TEST_P(ChangedMarkCrawl, BrowseModeAndRenderRoom)
{
    std::vector<CrawledWindow> windows;
    const std::size_t tabs = PanelTabs().size();
    for (std::size_t tab = 0; tab < tabs; ++tab)
        windows.push_back({"browse panel of tab " + std::to_string(tab) + " (" + PanelTabs()[tab]->GetToolTipText().utf8_string() + ")", [this, tab, shown = static_cast<wxWindow*>(nullptr)]() mutable -> wxWindow* {
                               if (!InMode(AM_BUI, CMD_BROWSE_MODE))
                                   return nullptr;
                               MenuPanel* menu = browse->GetMenuPanel();
                               if (menu == nullptr)
                                   return nullptr;
                               if (shown == nullptr || menu->GetCurrent() != shown)
                               {
                                   const std::vector<VornControl*> all = PanelTabs();
                                   if (tab >= all.size())
                                       return nullptr;
                                   realpointer::ClickOn(all[tab]);
                                   EmbeddedArvelle::Pump(30);
                                   shown = menu->GetCurrent();
                               }
                               return shown;
                           }});
    windows.push_back({"browse tool strip", [this]() -> wxWindow* {
                           return InMode(AM_BUI, CMD_BROWSE_MODE) ? static_cast<wxWindow*>(browse->GetButtonFrame()) : nullptr;
                       }});
    windows.push_back({"render room", [this]() -> wxWindow* {
                           return InMode(AM_RENDERROOM, CMD_RENDER_ROOM) ? main->GetClientWindow() : nullptr;
                       }});
    CrawlAll(windows);
}

// Edit mode: each editor its catalogue has, one per kind of the world's
// objects, and the screen around them.
TEST_P(ChangedMarkCrawl, EditMode)
{
    main->PostCommand(CMD_EDIT_MODE);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->GetMode() == AM_MUI; }, 5000));
    std::vector<CrawledWindow> windows;
    // An object editor is opened on the world's object at that place, found
    // again each time: reopening the planet makes new objects.
    const auto editor = [this](int id, int place) {
        return [this, id, place]() -> wxWindow* {
            VornMUIHQ* edit = main->GetMUIHQ();
            if (!InMode(AM_MUI, CMD_EDIT_MODE) || (edit = main->GetMUIHQ()) == nullptr)
                return nullptr;
            // A window a change opened (a linked graph, a picker) is closed
            // again: in front of the crawled editor it would take its clicks.
            if (VornMUIBaseEditPanel* open = edit->FindEditor(id))
            {
                edit->CloseEditorsExcept(open);
                return open;
            }
            edit->CloseEditorsExcept(nullptr);
            Plugged* object = place >= 0 && place < globalCore->WorldObjects().Count()
                                  ? globalCore->WorldObjects().GetAt(place)
                                  : nullptr;
            VornMUIBaseEditPanel* made =
                place >= 0 ? (object != nullptr && EditorCatalogue::EditorIdFor(object) == id ? edit->OpenEditorFor(object) : nullptr)
                           : edit->OpenEditor(id, nullptr, -1, -1);
            EmbeddedArvelle::Pump(50);
            return made;
        };
    };
    for (int id = 100; id < EditorCatalogue::FirstObjectEditor; ++id)
        if (EditorCatalogue::IsBuilt(id) && EditorCatalogue::CanOpen(id))
            windows.push_back({"editor " + std::to_string(id), editor(id, -1)});
    std::vector<int> kinds;
    const TList<Plugged*>& world = globalCore->WorldObjects();
    for (int i = 0; i < world.Count(); ++i)
    {
        const int id = EditorCatalogue::EditorIdFor(world.GetAt(i));
        // The camera has its own editor among the catalogue's.
        if (world.GetAt(i)->ObjectID() == Camera::ID)
            continue;
        if (id >= EditorCatalogue::FirstObjectEditor && std::find(kinds.begin(), kinds.end(), id) == kinds.end())
        {
            kinds.push_back(id);
            windows.push_back({"editor " + std::to_string(id) + " of " + world.GetAt(i)->TypeName(), editor(id, i)});
        }
    }
    windows.push_back({"edit-mode screen", [this]() -> wxWindow* {
                           VornMUIHQ* edit = nullptr;
                           if (!InMode(AM_MUI, CMD_EDIT_MODE) || (edit = main->GetMUIHQ()) == nullptr)
                               return nullptr;
                           edit->CloseEditorsExcept(nullptr);
                           return main->GetClientWindow();
                       }});
    CrawlAll(windows);
}

INSTANTIATE_TEST_SUITE_P(Shards, ChangedMarkCrawl, ::testing::Range(0, ChangedMarkCrawl::Shards));
} // namespace
