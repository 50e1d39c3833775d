// The library importer inside the running program under Xvfb: a folder of
// fixture files written with the program's own header writer, listed by the
// browser, picked with the real pointer, re-sorted through the real drop-down
// lists and accepted with OK, a double click or the file dialog button.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/dcmemory.h>
#include <wx/uiaction.h>

#include "DialogDriving.h"
#include "ProgramTest.h"
#include "VornCore/Core.h"
#include "VornCore/Satellite.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornOhNo/PathHelpers.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ModalSteps.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListBoxElement.h"
#include "VornUI/VornMomentBtn.h"
#include "VornUI/VornMultiEdit.h"
#include "VornUI/VornPushButton.h"
#include "VornUtil/VornOutputStream.h"
#include "edit/editors/EditorLibrarySave.h"
#include "libraryfiles/FileContents.h"
#include "libraryfiles/LastWorkingDirHolder.h"
#include "libraryfiles/LibraryHeaderFormat.h"
#include "libraryfiles/LibraryHome.h"
#include "libraryfiles/LibraryInputHandler.h"
#include "libraryfiles/LibraryTypes.h"
#include "shell/DirectoryNavigator.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/FileBrowser.h"
#include "shell/FileBrowserEntry.h"
#include "shell/FileBrowserSB.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/VornApp.h"
#include "shell/VornLibraryImport.h"

namespace
{
using Step = ModalSteps::Step;

constexpr int TextureCode = 1;

// A library file as the program writes it: the header, then a body.
std::string LibraryFile(const std::string& tag, const std::string& description, const wxImage* preview)
{
    std::ostringstream bytes;
    VornOutputStream out(bytes);
    EXPECT_TRUE(WriteLibraryHeader(out, tag, description, "", preview));
    bytes << "body of " << description;
    return bytes.str();
}

void Age(const std::string& path, int minutesAgo)
{
    const auto when = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(minutesAgo);
    std::filesystem::last_write_time(path, when);
}

wxImage Plain(int w, int h, unsigned char r, unsigned char g, unsigned char b)
{
    wxImage image(w, h);
    image.SetRGB(wxRect(0, 0, w, h), r, g, b);
    return image;
}

wxPoint Centre(const wxWindow* window, const wxRect& rect)
{
    return window->ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
}

wxPoint Centre(const wxWindow* window) { return Centre(window, wxRect(window->GetClientSize())); }

// What the window paints at a client point, drawn by its own painting code.
wxColour PaintedPixel(VornWindow* window, const wxPoint& at)
{
    const wxSize size = window->GetClientSize();
    wxBitmap shot(size.x, size.y, 24);
    {
        wxMemoryDC memory(shot);
        window->OnDraw(&memory);
    }
    const wxImage image = shot.ConvertToImage();
    return wxColour(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y));
}

class LibraryImport : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        // After the start, which installs the program's own services.
        installed.emplace(services);
        ASSERT_FALSE(folder.Path().empty());
        const wxImage red = Plain(40, 20, 200, 30, 30);
        const wxImage blue = Plain(150, 150, 30, 30, 200);
        beta = folder.Write("beta.pkz", LibraryFile(LibraryTypeTag(TextureCode), "Beta rock", &red));
        alpha = folder.Write("alpha.pkz", LibraryFile(LibraryTypeTag(TextureCode), "Alpha sand", nullptr));
        gamma = folder.Write("Gamma.PKZ", LibraryFile(LibraryTypeTag(TextureCode), "Gamma ice", &blue));
        folder.Write("moon.pkz", LibraryFile(LibraryTypeTag(6), "A moon", nullptr));
        folder.Write("notes.txt", LibraryFile(LibraryTypeTag(TextureCode), "Not a library file", nullptr));
        folder.Write("garbage.pkz", "\x01\x02\x03 this is no header at all");
        folder.Write("empty.pkz", "");
        // The preview record promises more pixels than the file holds.
        const std::string whole = LibraryFile(LibraryTypeTag(TextureCode), "Cut short", &blue);
        folder.Write("truncated.pkz", whole.substr(0, whole.size() / 2));
        std::filesystem::create_directory(folder.File("folder.pkz"));
        // Reading a pipe would wait for a writer for ever.
        ASSERT_EQ(mkfifo(folder.File("pipe.pkz").c_str(), 0600), 0);
        // Newest first by date: gamma, beta, alpha; by name: alpha, beta, gamma.
        Age(alpha, 30);
        Age(beta, 20);
        Age(gamma, 10);
        GetLastWorkingDirHolder()->SetDirectory(TextureCode, folder.Path() + "/");
    }

    void TearDown() override
    {
        wxUIActionSimulator().MouseUp();
        if (dialog != nullptr)
            dialog->Destroy();
        EmbeddedArvelle::Pump(50);
        EXPECT_EQ(app->GetBusyCount(), 0);
        EXPECT_EQ(app->GetLibraryImportActive(), 0);
    }

    VornLibraryImport* Make(int code)
    {
        dialog = app->GetMainWindow()->CreateLibraryImport(code);
        return dialog;
    }

    FileBrowser* Browser() const { return dialog->GetBrowser(); }

    std::vector<std::string> Listed() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < Browser()->GetCount(); ++i)
            names.push_back(Browser()->GetEntry(i)->GetFileName());
        return names;
    }

    int IndexOf(const std::string& name) const
    {
        for (int i = 0; i < Browser()->GetCount(); ++i)
            if (Browser()->GetEntry(i)->GetFileName() == name)
                return i;
        return -1;
    }

    // The real pointer to a point; the step ends a tick after the X server
    // has it there, so the windows have had the enter and motion events.
    static Step PointerTo(std::function<wxPoint()> where)
    {
        return [where, moved = false, seen = 0]() mutable {
            const wxPoint to = where();
            if (!moved)
            {
                wxUIActionSimulator().MouseMove(to);
                moved = true;
            }
            seen = wxGetMousePosition() == to ? seen + 1 : 0;
            return seen >= 2;
        };
    }

    // Press and release where the pointer is; twice for a double click.
    static Step Click(bool twice = false)
    {
        return ModalSteps::Do([twice] {
            wxUIActionSimulator pointer;
            if (twice)
                pointer.MouseDblClick();
            else
                pointer.MouseClick();
        });
    }

    std::vector<Step> ClickOnEntry(const std::string& name, bool twice = false)
    {
        return {PointerTo([this, name] { return Centre(Browser(), Browser()->CellRect(IndexOf(name))); }),
                Click(twice)};
    }

    static std::vector<Step> ClickOn(std::function<wxWindow*()> window)
    {
        return {PointerTo([window] { return Centre(window()); }), Click()};
    }

    // Opens a list's drop-down with the pointer and clicks its item.
    static std::vector<Step> Choose(VornListBox* list, int item)
    {
        std::vector<Step> steps = ClickOn([list] { return list; });
        steps.push_back(ModalSteps::Until([list] { return list->GetDropDown() != nullptr; }));
        steps.push_back(PointerTo([list, item] { return DropDownEntryPoint(list, item); }));
        // The pointer must be seen over the item before the press chooses it.
        steps.push_back(ModalSteps::Until([list, item] { return list->GetDropDown()->GetHighlighted() == item; }));
        steps.push_back(Click());
        steps.push_back(ModalSteps::Until(
            [list, item] { return list->GetDropDown() == nullptr && list->GetSelected() == item; }));
        return steps;
    }

    static std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts)
    {
        std::vector<Step> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    int Run(std::vector<Step> steps)
    {
        ModalSteps script(dialog, std::move(steps));
        const int code = dialog->ShowModal();
        EXPECT_TRUE(script.Finished()) << "stuck at step " << script.NextStep();
        return code;
    }

    VornLibraryImport* dialog = nullptr;
    ScratchFolder folder;
    RecordingUIServices services;
    std::optional<ScopedGlobalUIServices> installed;
    std::string alpha, beta, gamma;
};
} // namespace

// The browser lists only the files of its kind, damaged ones skipped, by
// name; the previewed file keeps the selection through both re-sortings, its
// cell keeps the highlight, and OK hands over that very file.
TEST_F(LibraryImport, SortingKeepsTheSelectionOnThePreviewedFile)
{
    Make(TextureCode);
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> byName, byDate, selectedAfterSort;
    wxColour highlightAfterSort, formerCellAfterSort;
    int formerIndex = -1;
    const int code = Run(Join({
        {ModalSteps::Do([&] { byName = Listed(); })},
        ClickOnEntry("alpha.pkz"),
        {ModalSteps::Until([&] { return dialog->GetPreviewBitmap() != nullptr; }),
         ModalSteps::Do([&] { formerIndex = Browser()->GetSelected(); })},
        Choose(dialog->GetSortList(), 1),
        {ModalSteps::Do([&] { byDate = Listed(); }),
         PointerTo([&] { return dialog->ClientToScreen(wxPoint(100, 20)); }),
         ModalSteps::Until([&] { return Browser()->GetHover() == -1; }),
         ModalSteps::Do([&] {
             const wxRect kept = Browser()->CellRect(Browser()->GetSelected());
             const wxRect former = Browser()->CellRect(formerIndex);
             highlightAfterSort = PaintedPixel(Browser(), kept.GetTopLeft() + wxPoint(3, 3));
             formerCellAfterSort = PaintedPixel(Browser(), former.GetTopLeft() + wxPoint(3, 3));
             selectedAfterSort.push_back(Browser()->GetSelectedPath());
         })},
        Choose(dialog->GetSortList(), 0),
        {ModalSteps::Do([&] { selectedAfterSort.push_back(Browser()->GetSelectedPath()); })},
        ClickOn([this] { return dialog->GetOkButton(); }),
    }));
    EXPECT_EQ(code, 1);
    EXPECT_EQ(byName, (std::vector<std::string>{"alpha.pkz", "beta.pkz", "Gamma.PKZ"}));
    EXPECT_EQ(byDate, (std::vector<std::string>{"Gamma.PKZ", "beta.pkz", "alpha.pkz"}));
    // alpha moved from the first cell to the last; the first cell is
    // gamma's now and must not look selected.
    EXPECT_EQ(formerIndex, 0);
    EXPECT_EQ(selectedAfterSort, (std::vector<std::string>{alpha, alpha}));
    EXPECT_EQ(highlightAfterSort, wxColour(50, 90, 200));
    EXPECT_NE(formerCellAfterSort, wxColour(50, 90, 200));
    EXPECT_EQ(Browser()->GetSortMode(), 1);

    EXPECT_TRUE(dialog->IsValidSelection());
    EXPECT_EQ(dialog->GetPath(), alpha);
    EXPECT_EQ(dialog->GetTypeTag(), LibraryTypeTag(TextureCode));
    EXPECT_EQ(dialog->GetPreviewTitle(), "alpha.pkz");
    std::string description;
    dialog->GetDescriptionBox()->GetText(description);
    EXPECT_EQ(description, "Alpha sand");
    // While the dialog holds the accepted item, files it names are looked
    // for beside it.
    EXPECT_EQ(app->GetCurrentFileName(), alpha);
    EXPECT_EQ(GetLastWorkingDirHolder()->GetDirectory(TextureCode), folder.Path() + "/");
    VornInputStream* body = dialog->GetInputStream();
    ASSERT_NE(body, nullptr);
}

// An item a user saves is titled with the name given to its file and
// carries a picture of the view it was saved from; the importer shows both.
TEST_F(LibraryImport, AnItemAUserSavesShowsItsTitleAndPreview)
{
    constexpr int SunCode = 8;
    Plugged* sun = nullptr;
    for (Satellite* satellite : globalCore->Satellites())
        if (satellite->ObjectID() == Sun::ID)
            sun = satellite;
    ASSERT_NE(sun, nullptr);
    const std::string saved = folder.File("My Red Sun.pkz");
    services.QueueFileChoice(saved);
    EditorLibrarySave::Run(nullptr, SunCode, {sun});
    ASSERT_TRUE(services.Dialogs().empty()) << services.Dialogs()[0].info.message;

    LibraryInputHandler handler(saved, LibraryTypeTag(SunCode));
    ASSERT_TRUE(handler.HoldsRequestedKind()) << handler.GetFailure();
    EXPECT_EQ(handler.GetTitle(), "My Red Sun");
    EXPECT_EQ(handler.GetDescription(), sun->Name());
    const wxImage* preview = handler.GetPreview();
    ASSERT_NE(preview, nullptr) << "a saved item has a picture";
    EXPECT_EQ(preview->GetSize(), wxSize(150, 150));
    const unsigned char* pixels = preview->GetData();
    EXPECT_FALSE(std::all_of(pixels, pixels + 150 * 150 * 3, [pixels](unsigned char c) { return c == pixels[0]; }))
        << "the picture shows the view, not one flat colour";

    GetLastWorkingDirHolder()->SetDirectory(SunCode, folder.Path() + "/");
    Make(SunCode);
    ASSERT_NE(dialog, nullptr);
    std::string title;
    bool pictured = false;
    Run(Join({
        ClickOnEntry("My Red Sun.pkz"),
        {ModalSteps::Until([&] { return dialog->GetPreviewBitmap() != nullptr; }),
         ModalSteps::Do([&] {
             title = dialog->GetPreviewTitle();
             const wxImage* listed = Browser()->GetEntry(IndexOf("My Red Sun.pkz"))->GetPreview();
             pictured = listed != nullptr && listed->GetSize() == preview->GetSize() &&
                        std::equal(pixels, pixels + 150 * 150 * 3, listed->GetData());
         })},
        ClickOn([this] { return dialog->GetCancelButton(); }),
    }));
    EXPECT_EQ(title, "My Red Sun");
    EXPECT_TRUE(pictured);
}

// Escape cancels the dialog, whichever of its parts has the keyboard.
TEST_F(LibraryImport, EscapeCancels)
{
    Make(TextureCode);
    ASSERT_NE(dialog, nullptr);
    // The second step never finishes: only Escape ends the run in time.
    ModalSteps script(dialog,
                      {ModalSteps::Do([this] {
                           Browser()->SetFocus();
                           wxUIActionSimulator().Char(WXK_ESCAPE);
                       }),
                       ModalSteps::Until([] { return false; })});
    const int code = dialog->ShowModal();
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(dialog->IsValidSelection());
}

// OK with nothing selected says so and stays; names only; a press on the line between
// two cells selects nothing; a double click on empty space accepts nothing;
// a double click on an entry is selecting it and pressing OK.
TEST_F(LibraryImport, ClicksBetweenCellsSelectNothingAndADoubleClickAccepts)
{
    Make(TextureCode);
    int afterBorder = -2;
    int afterEmpty = -2;
    bool previewAfterEmpty = true;
    int namesCellHeight = 0;
    const int code = Run(Join({
        ClickOn([this] { return dialog->GetOkButton(); }),
        {ModalSteps::Until([this] { return !services.Dialogs().empty(); })},
        Choose(dialog->GetViewList(), 1),
        {ModalSteps::Do([&] { namesCellHeight = Browser()->CellRect(0).height; })},
        ClickOnEntry("beta.pkz"),
        {PointerTo([this] { return Browser()->ClientToScreen(wxPoint(FileBrowserGrid::CellWidth, 40)); }), Click(),
         ModalSteps::Do([&] { afterBorder = Browser()->GetSelected(); })},
        ClickOnEntry("alpha.pkz"),
        {PointerTo([this] { return Browser()->ClientToScreen(wxPoint(50, Browser()->GetHeight() - 10)); }),
         Click(true), ModalSteps::Until([this] { return Browser()->GetSelected() == -1; }),
         ModalSteps::Do([&] {
             afterEmpty = Browser()->GetSelected();
             previewAfterEmpty = dialog->IsShowingPreview();
         })},
        ClickOnEntry("Gamma.PKZ", true),
    }));
    EXPECT_EQ(code, 1);
    ASSERT_GE(services.Dialogs().size(), 1u);
    EXPECT_EQ(services.Dialogs()[0].info.title, "No file selected");
    EXPECT_EQ(services.Dialogs()[0].info.message, "You must select a file");
    EXPECT_EQ(namesCellHeight, FileBrowserGrid::NameCellHeight);
    EXPECT_EQ(afterBorder, -1);
    EXPECT_EQ(afterEmpty, -1);
    EXPECT_FALSE(previewAfterEmpty);
    EXPECT_EQ(dialog->GetPath(), gamma);
    EXPECT_EQ(app->GetCurrentFileName(), gamma);
}

// The file dialog button: a file of another kind is refused with a message
// and the dialog stays; a planet ends the run without OK, and choosing a
// planet leaves the library-import state off.
TEST_F(LibraryImport, TheFileDialogButtonAcceptsOnlyFilesOfTheKind)
{
    const std::string planet = folder.Write("world.pkx", LibraryFile(LibraryTypeTag(16), "A world", nullptr));
    services.QueueFileChoice(beta);
    services.QueueFileChoice(planet);
    GetLastWorkingDirHolder()->SetDirectory(16, folder.Path() + "/");
    Make(16);
    const int code = Run(Join({
        ClickOn([this] { return dialog->GetNavigator()->GetFileButton(); }),
        {ModalSteps::Until([this] { return !services.Dialogs().empty(); }),
         PointerTo([this] { return Centre(Browser()); })},
        ClickOn([this] { return dialog->GetNavigator()->GetFileButton(); }),
    }));
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"world.pkx"}));
    ASSERT_EQ(services.FileDialogs().size(), 2u);
    EXPECT_EQ(services.FileDialogs()[0].info.title, "Choose Library File");
    EXPECT_EQ(services.FileDialogs()[0].info.defaultFolder, folder.Path() + "/");
    ASSERT_EQ(services.Dialogs().size(), 1u);
    EXPECT_EQ(services.Dialogs()[0].info.title, "File Type Incorrect");
    EXPECT_TRUE(dialog->IsValidSelection());
    EXPECT_EQ(dialog->GetPath(), planet);
    EXPECT_EQ(dialog->GetTypeTag(), LibraryTypeTag(16));
    EXPECT_EQ(app->GetLibraryImportActive(), 0);
    EXPECT_NE(dialog->GetInputStream(), nullptr);
}

// The home button shows only away from the kind's library folder and brings
// the listing back there; the folder button lists the folder chosen. Cancel
// leaves no accepted file.
TEST_F(LibraryImport, HomeAndFolderButtonsMoveTheListing)
{
    const std::string other = folder.File("other");
    std::filesystem::create_directory(other);
    std::filesystem::copy_file(beta, other + "/copied.pkz");
    services.QueueDirectoryChoice(other);
    Make(TextureCode);
    bool homeShownAway = false;
    bool homeShownAtHome = true;
    std::vector<std::string> inOther;
    std::string homeListed;
    const int code = Run(Join({
        {ModalSteps::Do([&] { homeShownAway = dialog->GetNavigator()->GetHomeButton()->IsShown(); })},
        ClickOn([this] { return dialog->GetNavigator()->GetDirectoryButton(); }),
        {ModalSteps::Until([this] { return Browser()->GetCount() == 1; }),
         ModalSteps::Do([&] { inOther = Listed(); })},
        ClickOn([this] { return dialog->GetNavigator()->GetHomeButton(); }),
        {ModalSteps::Until([this] { return !dialog->GetNavigator()->GetHomeButton()->IsShown(); }),
         ModalSteps::Do([&] {
             homeShownAtHome = dialog->GetNavigator()->GetHomeButton()->IsShown();
             homeListed = dialog->GetNavigator()->GetDirectory();
         })},
        ClickOn([this] { return dialog->GetCancelButton(); }),
    }));
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(homeShownAway);
    EXPECT_EQ(inOther, (std::vector<std::string>{"copied.pkz"}));
    EXPECT_FALSE(homeShownAtHome);
    EXPECT_TRUE(VornPathsEqual(homeListed, LibraryFolderPath(TextureCode)));
    ASSERT_EQ(services.DirectoryDialogs().size(), 1u);
    EXPECT_EQ(services.DirectoryDialogs()[0].info.title, "Choose Browsing Directory");
    EXPECT_FALSE(dialog->IsValidSelection());
    EXPECT_EQ(dialog->GetPath(), "");
    EXPECT_EQ(dialog->GetInputStream(), nullptr);
}

// More files than the window holds: the scroll bar shows, its end button
// scrolls the grid, and a click lands on the entry drawn under the pointer.
// Listing the folder already listed keeps the listing and the selection.
TEST_F(LibraryImport, TheScrollBarScrollsTheGridUnderThePointer)
{
    for (int i = 0; i < 14; ++i)
        folder.Write("many" + std::to_string(10 + i) + ".pkz",
                     LibraryFile(LibraryTypeTag(TextureCode), "Item " + std::to_string(i), nullptr));
    Make(TextureCode);
    bool barShown = false;
    double slider = 0.0;
    int selected = -2;
    int afterRelist = -2;
    const int code = Run(Join({
        {ModalSteps::Do([&] { barShown = dialog->GetScrollBar()->IsVisible(); })},
        {PointerTo([this] { return Centre(dialog->GetScrollBar()->GetDownButton()); }),
         ModalSteps::Do([] { wxUIActionSimulator().MouseDown(); }),
         ModalSteps::Until([this] { return dialog->GetScrollBar()->GetSliderVal() >= 1.0; }),
         ModalSteps::Do([&] {
             wxUIActionSimulator().MouseUp();
             slider = dialog->GetScrollBar()->GetSliderVal();
         })},
        ClickOnEntry("many23.pkz"),
        {ModalSteps::Do([&] {
             selected = Browser()->GetSelected();
             Browser()->SetDirectory(folder.Path());
             afterRelist = Browser()->GetSelected();
         })},
        ClickOn([this] { return dialog->GetCancelButton(); }),
    }));
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(barShown);
    EXPECT_EQ(slider, 1.0);
    EXPECT_EQ(selected, IndexOf("many23.pkz"));
    EXPECT_EQ(Browser()->GetCount(), 17);
    EXPECT_EQ(afterRelist, selected);
    // Scrolled to the end: the first row is above the window.
    EXPECT_EQ(Browser()->CellRect(0).y, Browser()->GetClientSize().y - Browser()->ContentHeight());
}

namespace
{
double Radius() { return globalCore->PlanetObject()->GetParam(0)->GetDouble(globalCore->BaseFunContext()); }

void SetRadius(double radius)
{
    globalCore->PlanetObject()->GetParam(0)->Set(radius, globalCore->BaseFunContext());
    globalCore->SetModified(true);
}

VornLibraryImport* OpenImporter()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* importer = dynamic_cast<VornLibraryImport*>(window); importer != nullptr && importer->IsModal())
            return importer;
    return nullptr;
}

class PlanetBrowser : public LibraryImport
{
protected:
    // From an unchanged planet: opening a changed one first asks to save it.
    void SetUp() override
    {
        LibraryImport::SetUp();
        globalCore->SetModified(false);
    }

    void TearDown() override
    {
        // The program made and destroyed its browsers itself.
        dialog = nullptr;
        LibraryImport::TearDown();
        globalCore->SetModified(false);
        app->LoadPlanetFile(GetApplicationPath() + "/vorndata/default.pkx");
        app->SetPlanetFileName("");
        app->UpdateWindowTitle();
        globalCore->SetModified(false);
    }

    // The open-with-browser menu command, the planet picked in the browser
    // with the pointer and accepted with OK.
    void OpenThroughBrowser(const std::string& name)
    {
        ModalSteps script([this] { return dialog = OpenImporter(); },
                          Join({ClickOnEntry(name), ClickOn([this] { return dialog->GetOkButton(); })}));
        ASSERT_TRUE(app->GetMainWindow()->PostCommand(CMD_OPEN_FROM_LIBRARY));
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return script.Finished() && OpenImporter() == nullptr; },
                                               EffectWaitMs));
        EmbeddedArvelle::Pump(50);
        dialog = nullptr;
    }

    std::string FrameTitle() const { return app->GetMainWindow()->GetFrame()->GetTitle().utf8_string(); }
};
} // namespace

// A planet opened through the library browser, changed, saved and opened
// again through the browser holds the change; the title follows the file.
TEST_F(PlanetBrowser, OpenChangeSaveAndReopen)
{
    std::string bytes;
    ASSERT_TRUE(ReadFileContents(GetApplicationPath() + "/vorndata/default.pkx", 1 << 24, bytes));
    const std::string mars = folder.Write("Mars.pkx", bytes);
    GetLastWorkingDirHolder()->SetDirectory(PlanetLibraryType, folder.Path() + "/");

    OpenThroughBrowser("Mars.pkx");
    ASSERT_EQ(app->GetPlanetFileName(), mars);
    EXPECT_EQ(FrameTitle(), "Arvelle - [Mars.pkx]");
    EXPECT_FALSE(globalCore->IsModified());

    SetRadius(4321000.0);
    ASSERT_TRUE(app->GetMainWindow()->PostCommand(CMD_SAVE));
    EmbeddedArvelle::PumpUntil([] { return !globalCore->IsModified(); }, 5000);
    EXPECT_FALSE(globalCore->IsModified());

    // Back to another planet, then the saved one again.
    app->NewPlanet();
    EXPECT_EQ(FrameTitle(), "Arvelle - [Default Planet]");
    EXPECT_NE(Radius(), 4321000.0);
    OpenThroughBrowser("Mars.pkx");
    EXPECT_DOUBLE_EQ(Radius(), 4321000.0);
    EXPECT_EQ(app->GetPlanetFileName(), mars);
    EXPECT_EQ(FrameTitle(), "Arvelle - [Mars.pkx]");
    EXPECT_EQ(app->GetBusyCount(), 0);
    EXPECT_TRUE(services.Dialogs().empty());
    EXPECT_TRUE(services.FileDialogs().empty()) << "chosen in the browser, not the file dialog";
}
