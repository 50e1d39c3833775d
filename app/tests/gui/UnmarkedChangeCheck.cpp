// Fails every test that leaves the planet, as a save would write it,
// otherwise than when it was last saved, loaded or made, without marking it
// changed: quitting then loses the change without a question. The program
// tells when its planet is what its file holds (VornApp's planet file
// listener); the check runs after each input gesture and each test of the
// suite.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/eventfilter.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Plugged.h"
#include "VornUtil/VornOutputStream.h"
#include "shell/ApplicationData.h"
#include "shell/MainWindow.h"
#include "shell/PlanetFileContent.h"
#include "shell/VornApp.h"
#include "browse/VornLogEntry.h"
#include "browse/panels/VornGPS.h"
#include "browse/panels/VornGaugesPanelWidget.h"
#include "edit/editors/NavPanel.h"
#include "edit/panels/VornMUINavPanel.h"
#include "renderroom/VornUplinkEntry.h"
#include "view/CameraPathRecorder.h"
#include "view/VornGLCanvas.h"

#include "GestureChangeChecks.h"

namespace
{
std::uint32_t BodyU32(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// One object of a planet body: its plug-in id and where its record lies.
struct BodyRecord
{
    unsigned plugin;
    std::size_t begin;
    std::size_t end;
};

// The records of a planet body (magic, version, count, then per object its
// id, length and record).
std::vector<BodyRecord> BodyRecords(const std::string& body)
{
    std::vector<BodyRecord> records;
    if (body.size() < 12)
        return records;
    const std::uint32_t count = BodyU32(body, 8);
    std::size_t at = 12;
    for (std::uint32_t i = 0; i < count && body.size() - at >= 8; ++i)
    {
        const unsigned plugin = BodyU32(body, at);
        const std::size_t length = BodyU32(body, at + 4);
        at += 8;
        if (length > body.size() - at)
            break;
        records.push_back({plugin, at, at + length});
        at += length;
    }
    return records;
}

// Bytes [from, to) of a planet body or application data; empty when they
// lack the part.
struct ByteSpan
{
    std::size_t from = 0;
    std::size_t to = 0;
};

// A camera's record ends with its eye (30 bytes), rotation (40), aspect
// (10), fields of view (20), clip planes (20), image size (8) and view-plane
// scales (20): the part length bytes long that starts fromEnd bytes before
// the end.
ByteSpan CameraPart(const BodyRecord& record, std::size_t fromEnd, std::size_t length)
{
    if (record.plugin != Camera::ID || record.end - record.begin < fromEnd)
        return {};
    return {record.end - fromEnd, record.end - fromEnd + length};
}

// A function's editor x and y: in its graph members (section bit 2), after
// the flags, three tagged strings, the section mask and the placement (bit
// 0) and render switch (bit 1) sections it has.
ByteSpan GraphPlace(const std::string& body, const BodyRecord& record)
{
    std::size_t at = record.begin + 4;
    for (int i = 0; i < 3; ++i)
    {
        if (at > record.end || record.end - at < 8)
            return {};
        at += 8 + BodyU32(body, at + 4);
    }
    if (at > record.end || record.end - at < 4)
        return {};
    const std::uint32_t sections = BodyU32(body, at);
    at += 4 + ((sections & 1u) != 0 ? 160 : 0) + ((sections & 2u) != 0 ? 12 : 0);
    if ((sections & 4u) == 0 || at > record.end || record.end - at < 16)
        return {};
    return {at + 8, at + 16};
}

// The current times of the camera paths in the application data (the
// planet's and its movie log entries'): a path's record ends with it (10
// bytes) and the frame rate (4).
std::vector<ByteSpan> PathTimes(const std::string& appData, VornApp& app)
{
    // In the order the application data holds them, each looked for after
    // the one before: a planet may hold a hundred thousand entries, often
    // with the same path.
    std::vector<const CameraPathRecorder*> paths;
    for (const auto& entry : app.GetApplicationData().LogEntries())
        paths.push_back(&entry->cameraPath);
    paths.push_back(&app.GetCameraPath());
    std::vector<ByteSpan> spans;
    std::size_t from = 0;
    // Bytes not found after one place are not found after a later one: a
    // hundred thousand entries with the same missing path scan the data once.
    std::set<std::string> missing;
    for (const CameraPathRecorder* recorder : paths)
    {
        std::ostringstream s(std::ios::binary);
        VornOutputStream out(s);
        recorder->Write(out);
        const std::string path = s.str();
        if (path.size() < 14 || missing.count(path) != 0)
            continue;
        const std::size_t at = appData.find(path, from);
        if (at == std::string::npos)
        {
            missing.insert(path);
            continue;
        }
        spans.push_back({at + path.size() - 14, at + path.size() - 4});
        from = at + path.size();
    }
    return spans;
}

// The paths that deliberately change what a save writes without marking
// the planet: flying over it (navigation, and playing or seeking a camera
// path), resizing the view's window, rendering (the camera takes the
// image's size), the graph editor placing the nodes it opens, and going to
// the planet a job or a log entry holds, with its times and camera path (the
// file keeps the user's; a render run's giving back the user's planet goes
// that way too). A change of the same bytes by any other path (a value
// typed into the camera editor) must mark it.
enum UnmarkedPath : unsigned
{
    Flying = 1u,
    Resizing = 2u,
    Rendering = 4u,
    PlacingNodes = 8u,
    Jumping = 16u,
    // What a test's own code may do as those paths do; a jump is looked for.
    AnyUnmarkedPath = Flying | Resizing | Rendering | PlacingNodes
};

// What those paths write, each with why; left out on both sides of a
// comparison when one of its paths ran.
struct Unmarked
{
    const char* part;
    const char* why;
    unsigned paths;
    // Where it lies in an object's record of the planet body, or in the
    // application data; one of the two is null.
    ByteSpan (*inBody)(const std::string& body, const BodyRecord& record);
    std::vector<ByteSpan> (*inAppData)(const std::string& appData, VornApp& app);
};

const Unmarked kUnmarked[] = {
    {"the camera's eye and rotation", "flying over the planet changes where it is seen from, not the planet", Flying,
     [](const std::string&, const BodyRecord& r) { return CameraPart(r, 148, 70); }, nullptr},
    {"the camera's aspect", "follows the size of the view's window", Resizing | Rendering,
     [](const std::string&, const BodyRecord& r) { return CameraPart(r, 78, 10); }, nullptr},
    {"the camera's clip planes", "follow the navigation step, that is where the eye is", Flying,
     [](const std::string&, const BodyRecord& r) { return CameraPart(r, 48, 20); }, nullptr},
    {"the camera's image size", "the view gives it its own size, and each render the size of its image",
     Resizing | Rendering,
     [](const std::string&, const BodyRecord& r) { return CameraPart(r, 28, 8); }, nullptr},
    {"a function's place in the graph editor", "the editor places the nodes it shows as it opens them", PlacingNodes,
     GraphPlace, nullptr},
    {"the camera paths' current times", "playing and seeking a path move it, as flying moves the eye", Flying, nullptr,
     PathTimes},
};

// A span of the saved bytes that a deliberately unmarked path writes.
struct PathSpan
{
    unsigned paths;
    ByteSpan span;
};

// A planet as a save would write it. Where the unmarked paths write is found
// only when two forms differ: a snapshot is taken at each input gesture.
struct SavedForm
{
    std::string body;
    std::string appData;

    static std::optional<SavedForm> Now(VornApp& app)
    {
        PlanetFileParts parts;
        std::string error;
        if (globalCore == nullptr || !CurrentPlanetParts(*globalCore, app.GetApplicationData(), "", nullptr, parts, error))
            return std::nullopt;
        return SavedForm{std::move(parts.body), std::move(parts.appData)};
    }

    // Where now, the planet as the running program holds it, differs from
    // this form but for what the paths that ran wrote, as words; empty when
    // it does not.
    std::string Difference(const SavedForm& now, unsigned paths, VornApp& app) const
    {
        // A jump brings a whole other planet, its times and camera path; a
        // render run that reads back the user's planet from its snapshot
        // at its end must give back what it took.
        if ((body == now.body && appData == now.appData) || ((paths & Jumping) != 0 && (paths & Rendering) == 0))
            return std::string();
        // The camera paths are found in the bytes by what the program holds
        // now; the paths' times change no length, so where they lie in now
        // is where they lay before, when the rest is the same.
        const std::vector<PathSpan> inAppData = now.AppDataSpans(app);
        return Without(paths, inAppData).RawDifference(now.Without(paths, inAppData));
    }

private:
    std::vector<PathSpan> BodySpans() const
    {
        std::vector<PathSpan> spans;
        const std::vector<BodyRecord> records = BodyRecords(body);
        for (const Unmarked& unmarked : kUnmarked)
            if (unmarked.inBody != nullptr)
                for (const BodyRecord& record : records)
                    spans.push_back({unmarked.paths, unmarked.inBody(body, record)});
        return spans;
    }

    std::vector<PathSpan> AppDataSpans(VornApp& app) const
    {
        std::vector<PathSpan> spans;
        for (const Unmarked& unmarked : kUnmarked)
            if (unmarked.inAppData != nullptr)
                for (const ByteSpan& span : unmarked.inAppData(appData, app))
                    spans.push_back({unmarked.paths, span});
        return spans;
    }

    // The form with the bytes of the paths that ran zeroed.
    SavedForm Without(unsigned paths, const std::vector<PathSpan>& inAppData) const
    {
        const auto zero = [paths](std::string& bytes, const std::vector<PathSpan>& spans) {
            for (const PathSpan& written : spans)
                if ((written.paths & paths) != 0 && written.span.to <= bytes.size())
                    bytes.replace(written.span.from, written.span.to - written.span.from,
                                  written.span.to - written.span.from, '\0');
        };
        SavedForm form{body, appData};
        zero(form.body, BodySpans());
        zero(form.appData, inAppData);
        return form;
    }

    std::string RawDifference(const SavedForm& other) const
    {
        if (body != other.body)
            return "in its planet body, " + DifferentObject(other);
        if (appData != other.appData)
        {
            const std::size_t at = FirstDifference(appData, other.appData);
            return "in its application data (scene states, time, log, camera path, render jobs or author) from byte " +
                   std::to_string(at) + " (" + Hex(appData, at) + " became " + Hex(other.appData, at) + ")";
        }
        return std::string();
    }

    // Up to eight bytes from at, as hex.
    static std::string Hex(const std::string& bytes, std::size_t at)
    {
        std::string text;
        for (std::size_t i = at; i < bytes.size() && i < at + 8; ++i)
        {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(bytes[i]));
            text += hex;
        }
        return text.empty() ? "nothing" : text;
    }

    static std::size_t FirstDifference(const std::string& a, const std::string& b)
    {
        std::size_t i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i])
            ++i;
        return i;
    }

    std::string DifferentObject(const SavedForm& other) const
    {
        const std::vector<BodyRecord> was = BodyRecords(body);
        const std::vector<BodyRecord> is = BodyRecords(other.body);
        if (was.size() != is.size())
            return "which held " + std::to_string(was.size()) + " objects and now holds " + std::to_string(is.size());
        for (std::size_t i = 0; i < is.size(); ++i)
        {
            const std::string before = body.substr(was[i].begin, was[i].end - was[i].begin);
            const std::string after = other.body.substr(is[i].begin, is[i].end - is[i].begin);
            if (before != after)
            {
                char plugin[16];
                std::snprintf(plugin, sizeof plugin, "0x%x", is[i].plugin);
                const Plugged* object = globalCore->WorldObjects().GetAt(static_cast<int>(i));
                const std::string kind = object != nullptr ? " (" + object->TypeName() + ")" : std::string();
                return "object " + std::to_string(i) + ", plug-in " + plugin + kind + ", " +
                       std::to_string(after.size() - FirstDifference(before, after)) + " bytes before the end of its record";
            }
        }
        return "outside its objects' records";
    }
};

// When the planet is not marked changed, it must be as it was last saved,
// loaded or made. Two checks tell that: each input gesture (from a key or
// button pressed to its release, or a wheel turn) begun on an unmarked
// planet that ends with it unmarked must leave it as it found it, a failure
// of the test that made it, before its fixture's TearDown can put anything
// back; and after each test, the planet must be as last saved unless it is
// marked. A test or fixture that clears the mark hands the planet on as
// saved from there, as a save, a load or a new planet does (VornApp's planet
// file listener).
class UnmarkedChangeCheck : public ::testing::EmptyTestEventListener, public wxEventFilter
{
public:
    void OnTestStart(const ::testing::TestInfo& test) override
    {
        if (!listening)
            VornApp::SetPlanetFileListener([this] {
                if (VornApp* app = RunningApp())
                {
                    TakeAsSaved(*app);
                    inFile = saved;
                    pathsSinceInFile = 0;
                    // A gesture that saved, opened or made a planet goes
                    // on from it.
                    if (gestureStart)
                        gestureStart = saved;
                }
            });
        listening = true;
        testName = std::string(test.test_suite_name()) + "." + test.name();
        gestureStart.reset();
        gestureEnded = false;
        marked = globalCore != nullptr && globalCore->IsModified();
        markedInTest = marked;
        savedAtStart.reset();
        if (!marked && saved)
            savedAtStart = saved;
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        gestureStart.reset();
        VornApp* app = RunningApp();
        if (app == nullptr)
            return;
        if (globalCore->IsModified())
        {
            // A test that found the planet unmarked and put back all it
            // changed (a fixture deleting the objects it made) hands it on
            // unmarked, so the next test finds it as a fresh start would.
            const std::optional<SavedForm> now = savedAtStart ? Snapshot(*app) : std::nullopt;
            if (now && savedAtStart->Difference(*now, AnyUnmarkedPath | (pathsSinceSaved & Jumping), *app).empty())
            {
                globalCore->SetModified(false);
                TakeAsSaved(*app);
            }
            return;
        }
        // A test that marked the planet may take its changes back in its
        // fixture's TearDown unmarked, after clearing the mark itself: it
        // hands the planet on as saved. Its input gestures were looked at.
        if (marked || markedInTest || !saved)
        {
            TakeAsSaved(*app);
            return;
        }
        // A test's own code may place the camera, resize or render as the
        // paths that leave the mark alone do.
        std::optional<SavedForm> now = Snapshot(*app);
        if (Differs(*saved, now, AnyUnmarkedPath | (pathsSinceSaved & Jumping), *app, "left the planet"))
            saved = std::move(now);
    }

    void OnTestProgramEnd(const ::testing::UnitTest&) override { wxEvtHandler::RemoveFilter(this); }

    std::string UnmarkedChange()
    {
        VornApp* app = RunningApp();
        if (app == nullptr || globalCore->IsModified())
            return std::string();
        if (marked || !saved)
        {
            TakeAsSaved(*app);
            return std::string();
        }
        const std::optional<SavedForm> now = Snapshot(*app);
        return now ? saved->Difference(*now, pathsSinceSaved | PlacingNodes, *app) : std::string();
    }

    std::string ChangeSinceSaved()
    {
        VornApp* app = RunningApp();
        if (app == nullptr || globalCore->IsModified() || !inFile)
            return std::string();
        const std::optional<SavedForm> now = Snapshot(*app);
        return now ? inFile->Difference(*now, pathsSinceInFile | PlacingNodes, *app) : std::string();
    }

    void ProgramStarted()
    {
        VornApp* app = RunningApp();
        // Its start marks the planet while reading it, then clears the mark.
        if (app == nullptr || savedAtStart || globalCore->IsModified())
            return;
        TakeAsSaved(*app);
        inFile = saved;
        savedAtStart = saved;
        markedInTest = false;
    }

    int FilterEvent(wxEvent& event) override
    {
        VornApp* app = RunningApp();
        if (app == nullptr || checking)
            return Event_Skip;
        const bool markedNow = globalCore->IsModified();
        if (!markedNow && marked)
            TakeAsSaved(*app);
        marked = markedNow;
        const wxEventType type = event.GetEventType();
        const bool busy = LongOperationUnderWay(*app);
        // A gesture begun while an ended one waits to be looked at (a render
        // or a load under way, or no idle time came between) joins it.
        const bool starts = IsGestureStart(type);
        const bool joins = starts && gestureEnded && gestureStart;
        if (starts && !joins)
            gesturePaths = 0;
        const unsigned ran = PathsRunBy(event, *app);
        gesturePaths |= ran;
        pathsSinceSaved |= ran;
        pathsSinceInFile |= ran;
        markedInTest = markedInTest || marked;
        // A gesture that marked the planet, even if the test cleared the
        // mark before its end, is not looked at.
        if (marked)
            gestureStart.reset();
        // Once idle, the handlers of the gesture's last event are done; while
        // a render or a load is under way (a half-read planet, or a render
        // job's) not yet.
        if (gestureEnded && type == wxEVT_IDLE && !busy)
        {
            gestureEnded = false;
            if (gestureStart && !marked)
                Differs(*gestureStart, Snapshot(*app), gesturePaths | PlacingNodes, *app,
                        "changed the planet through real input, making it");
            gestureStart.reset();
        }
        if (starts)
        {
            gestureEnded = false;
            // Begun during one, it finds a planet that is not the one saved.
            if (!joins)
                gestureStart = !marked && !busy ? Snapshot(*app) : std::nullopt;
        }
        if (IsGestureEnd(type))
            gestureEnded = true;
        return Event_Skip;
    }

private:
    // The deliberately unmarked paths the event shows running: input to or a
    // new size of the 3-D view (also one it takes up after a busy spell), a
    // camera path played or seeked, a render done. Recording a path is an
    // edit: it marks the planet.
    unsigned PathsRunBy(const wxEvent& event, VornApp& app)
    {
        unsigned ran = 0;
        for (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject()); window != nullptr;
             window = window->GetParent())
            if (dynamic_cast<VornGLCanvas*>(window) != nullptr)
            {
                ran |= event.GetEventType() == wxEVT_SIZE ? Resizing : Flying;
                break;
            }
            else if (FliesTheCamera(window))
            {
                ran |= Flying;
                break;
            }
        const CameraPathRecorder& path = app.GetCameraPath();
        if (path.GetCurrentTime() != pathTime || path.IsPlaying())
            ran |= Flying;
        pathTime = path.GetCurrentTime();
        if (app.GetLastRender() != lastRender ||
            (app.GetMainWindow() != nullptr && app.GetMainWindow()->IsRenderUnderWay()))
            ran |= Rendering;
        lastRender = app.GetLastRender();
        // A planet read back from a snapshot has a camera of its own; one read
        // from its file is taken as saved.
        const Camera* camera = globalCore->GetCurrentCamera();
        if (camera != lastCamera)
            ran |= Jumping;
        lastCamera = camera;
        const wxSize image = camera != nullptr ? wxSize(camera->imageWidth, camera->imageHeight) : wxSize();
        if (image != imageSize && app.GetMainWindow() != nullptr && image == app.GetMainWindow()->GetGLWindowSize())
            ran |= Resizing;
        imageSize = image;
        return ran;
    }

    // The windows that move the camera as the view's navigation does: the
    // browse navigation panel, the edit-mode navigation console and editor,
    // and their globes.
    static bool FliesTheCamera(wxWindow* window)
    {
        return dynamic_cast<VornGaugesPanelWidget*>(window) != nullptr || dynamic_cast<VornMUINavPanel*>(window) != nullptr ||
               dynamic_cast<NavPanel*>(window) != nullptr || dynamic_cast<VornGPS*>(window) != nullptr;
    }

    // A render, or an operation that holds the program busy beyond what
    // the render room and the planet wizard hold while they are shown (a
    // planet loading).
    static bool LongOperationUnderWay(VornApp& app)
    {
        const MainWindow* main = app.GetMainWindow();
        if (main == nullptr)
            return false;
        const int mode = main->GetMode();
        const int held = mode == AM_RENDERROOM || mode == AM_PLANETWIZARD ? 1 : 0;
        return main->IsRenderUnderWay() || app.GetBusyCount() > held;
    }

    static bool IsGestureStart(wxEventType type)
    {
        return type == wxEVT_KEY_DOWN || type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN ||
               type == wxEVT_MIDDLE_DOWN || type == wxEVT_LEFT_DCLICK || type == wxEVT_MOUSEWHEEL;
    }

    static bool IsGestureEnd(wxEventType type)
    {
        return type == wxEVT_KEY_UP || type == wxEVT_LEFT_UP || type == wxEVT_RIGHT_UP || type == wxEVT_MIDDLE_UP ||
               type == wxEVT_MOUSEWHEEL;
    }

    static VornApp* RunningApp()
    {
        VornApp* app = dynamic_cast<VornApp*>(wxTheApp);
        return app != nullptr && globalCore != nullptr && !app->HasQuit() ? app : nullptr;
    }

    std::optional<SavedForm> Snapshot(VornApp& app)
    {
        checking = true;
        std::optional<SavedForm> form = SavedForm::Now(app);
        checking = false;
        return form;
    }

    // Fails the running test when now differs from was but for what the
    // paths wrote.
    bool Differs(const SavedForm& was, const std::optional<SavedForm>& now, unsigned paths, VornApp& app,
                 const char* what) const
    {
        const std::string where = now ? was.Difference(*now, paths, app) : std::string();
        if (where.empty())
            return false;
        ADD_FAILURE() << testName << " " << what << " different from the one last saved, loaded or made " << where
                      << ", yet it is not marked changed: quitting would lose that without asking.";
        return true;
    }

    void TakeAsSaved(VornApp& app)
    {
        saved = Snapshot(app);
        marked = globalCore->IsModified();
        pathsSinceSaved = 0;
        lastCamera = globalCore->GetCurrentCamera();
    }

    bool listening = false;
    bool marked = false;
    bool markedInTest = false;
    bool gestureEnded = false;
    bool checking = false;
    // The unmarked paths run in the gesture under way, and since the planet
    // was last taken as saved.
    unsigned gesturePaths = 0;
    unsigned pathsSinceSaved = 0;
    unsigned pathsSinceInFile = 0;
    double pathTime = 0.0;
    const Bitmap* lastRender = nullptr;
    const Camera* lastCamera = nullptr;
    wxSize imageSize;
    std::string testName;
    std::optional<SavedForm> saved;
    // The planet as the program last saved, loaded or made it: what its
    // file holds.
    std::optional<SavedForm> inFile;
    // The planet as the running test found it unmarked.
    std::optional<SavedForm> savedAtStart;
    // The planet as the gesture under way found it unmarked.
    std::optional<SavedForm> gestureStart;
};

UnmarkedChangeCheck* theUnmarkedChangeCheck = nullptr;
const bool unmarkedChangeCheckInstalled = [] {
    auto* check = new UnmarkedChangeCheck;
    theUnmarkedChangeCheck = check;
    wxEvtHandler::AddFilter(check);
    // The test framework owns it from here.
    ::testing::UnitTest::GetInstance()->listeners().Append(check);
    return true;
}();
} // namespace

std::string GestureChangeChecks::UnmarkedChange() { return theUnmarkedChangeCheck->UnmarkedChange(); }

std::string GestureChangeChecks::ChangeSinceSaved() { return theUnmarkedChangeCheck->ChangeSinceSaved(); }

void GestureChangeChecks::ProgramStarted() { theUnmarkedChangeCheck->ProgramStarted(); }
