// Fails every test that leaves the planet, as a save would write it,
// otherwise than when it was last saved, loaded or made, without marking it
// changed: quitting then loses the change without a question. The program
// tells when its planet is what its file holds (VornApp's planet file
// listener); the check runs after each test of the suite.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/eventfilter.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Plugged.h"
#include "VornUtil/VornOutputStream.h"
#include "shell/ApplicationData.h"
#include "shell/PlanetFileContent.h"
#include "shell/VornApp.h"
#include "view/CameraPathRecorder.h"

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

// The camera path's current time in the application data: the path's
// record ends with it (10 bytes) and the frame rate (4).
ByteSpan PathTime(const std::string& appData, VornApp& app)
{
    std::ostringstream s(std::ios::binary);
    VornOutputStream out(s);
    app.GetCameraPath().Write(out);
    const std::string path = s.str();
    const std::size_t at = path.size() >= 14 ? appData.find(path) : std::string::npos;
    if (at == std::string::npos)
        return {};
    return {at + path.size() - 14, at + path.size() - 4};
}

// What a save writes but the program deliberately leaves unmarked, each
// with why; left out on both sides of the comparison.
struct Unmarked
{
    const char* part;
    const char* why;
    // Where it lies in an object's record of the planet body, or in the
    // application data; one of the two is null.
    ByteSpan (*inBody)(const std::string& body, const BodyRecord& record);
    ByteSpan (*inAppData)(const std::string& appData, VornApp& app);
};

const Unmarked kUnmarked[] = {
    {"the camera's eye and rotation", "flying over the planet changes where it is seen from, not the planet",
     [](const std::string&, const BodyRecord& r) { return CameraPart(r, 148, 70); }, nullptr},
    {"the camera's aspect", "follows the size of the view's window",
     [](const std::string&, const BodyRecord& r) { return CameraPart(r, 78, 10); }, nullptr},
    {"the camera's clip planes", "follow the navigation step, that is where the eye is",
     [](const std::string&, const BodyRecord& r) { return CameraPart(r, 48, 20); }, nullptr},
    {"the camera's image size", "each render sets it to the size of its own image",
     [](const std::string&, const BodyRecord& r) { return CameraPart(r, 28, 8); }, nullptr},
    {"a function's place in the graph editor", "the editor places the nodes it shows as it opens them",
     GraphPlace, nullptr},
    {"the camera path's current time", "playing and seeking the path move it, as flying moves the eye", nullptr,
     PathTime},
};

// A planet as a save would write it, the unmarked parts zeroed.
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
        const auto zero = [](std::string& bytes, const ByteSpan& span) {
            bytes.replace(span.from, span.to - span.from, span.to - span.from, '\0');
        };
        const std::vector<BodyRecord> records = BodyRecords(parts.body);
        for (const Unmarked& unmarked : kUnmarked)
        {
            if (unmarked.inAppData != nullptr)
                zero(parts.appData, unmarked.inAppData(parts.appData, app));
            for (const BodyRecord& record : records)
                if (unmarked.inBody != nullptr)
                    zero(parts.body, unmarked.inBody(parts.body, record));
        }
        return SavedForm{std::move(parts.body), std::move(parts.appData)};
    }

    // Where other differs, as words; empty when it does not.
    std::string Difference(const SavedForm& other) const
    {
        if (body != other.body)
            return "in its planet body, " + DifferentObject(other);
        if (appData != other.appData)
            return "in its application data (scene states, time, log, camera path, render jobs or author) from byte " +
                   std::to_string(FirstDifference(appData, other.appData));
        return std::string();
    }

private:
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

// After each test: when the planet is not marked changed, it must be as it
// was last saved, loaded or made. A test or fixture that takes back what it
// changed and clears the flag those changes raised hands the planet on as
// saved; the flag is looked at with every event to tell that.
class UnmarkedChangeCheck : public ::testing::EmptyTestEventListener, public wxEventFilter
{
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        if (!listening)
            VornApp::SetPlanetFileListener([this] {
                if (VornApp* app = RunningApp())
                    TakeAsSaved(*app);
            });
        listening = true;
        markedSinceSaved = globalCore != nullptr && globalCore->IsModified();
    }

    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        VornApp* app = RunningApp();
        if (app == nullptr || globalCore->IsModified())
            return;
        if (!saved || markedSinceSaved)
        {
            TakeAsSaved(*app);
            return;
        }
        std::optional<SavedForm> now = SavedForm::Now(*app);
        const std::string where = now ? saved->Difference(*now) : std::string();
        if (where.empty())
            return;
        // Named here: the test's own result is already written out.
        ADD_FAILURE() << test.test_suite_name() << "." << test.name()
                      << " left the planet different from the one last saved, loaded or made " << where
                      << ", yet it is not marked changed: quitting would lose that without asking.";
        // The next test is checked from here.
        saved = std::move(now);
    }

    void OnTestProgramEnd(const ::testing::UnitTest&) override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent&) override
    {
        if (globalCore != nullptr && globalCore->IsModified())
            markedSinceSaved = true;
        return Event_Skip;
    }

private:
    static VornApp* RunningApp()
    {
        VornApp* app = dynamic_cast<VornApp*>(wxTheApp);
        return app != nullptr && globalCore != nullptr && !app->HasQuit() ? app : nullptr;
    }

    void TakeAsSaved(VornApp& app)
    {
        saved = SavedForm::Now(app);
        markedSinceSaved = false;
    }

    bool listening = false;
    bool markedSinceSaved = false;
    std::optional<SavedForm> saved;
};

const bool unmarkedChangeCheckInstalled = [] {
    auto* check = new UnmarkedChangeCheck;
    wxEvtHandler::AddFilter(check);
    // The test framework owns it from here.
    ::testing::UnitTest::GetInstance()->listeners().Append(check);
    return true;
}();
} // namespace
