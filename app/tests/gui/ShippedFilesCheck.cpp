// A listener on the program's GUI suite: after every test, the files the
// program ships beside itself (the default planet, libraries, skins, help
// pages) are as they were when the suite began. In a build those folders
// lead back into the source tree, and a test that saves over one of them
// changes what every later run and every user starts from.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "VornOhNo/PathHelpers.h"

namespace
{
namespace fs = std::filesystem;

class ShippedFilesCheck : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        if (!taken)
            shipped = Now();
        taken = true;
    }

    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        std::map<std::string, Stamp> now = Now();
        if (now == shipped)
            return;
        std::string changed;
        for (const auto& [path, stamp] : shipped)
            if (const auto at = now.find(path); at == now.end() || !(at->second == stamp))
                changed += "\n  " + path + (at == now.end() ? " (gone)" : " (written)");
        for (const auto& [path, stamp] : now)
            if (shipped.count(path) == 0)
                changed += "\n  " + path + " (new)";
        // Named here: the test's own result is already written out.
        ADD_FAILURE() << test.test_suite_name() << "." << test.name()
                      << " changed files the program ships:" << changed;
        // The next test is checked from here.
        shipped = std::move(now);
    }

private:
    struct Stamp
    {
        std::uintmax_t size = 0;
        fs::file_time_type written;
        bool operator==(const Stamp& other) const { return size == other.size && written == other.written; }
    };

    static std::map<std::string, Stamp> Now()
    {
        std::map<std::string, Stamp> files;
        const fs::path home = GetApplicationPath();
        for (const char* folder : {"vorndata", "Libraries", "resources", "HelpPages"})
        {
            std::error_code error;
            fs::recursive_directory_iterator it(home / folder, fs::directory_options::follow_directory_symlink, error);
            for (; !error && it != fs::recursive_directory_iterator(); it.increment(error))
                if (it->is_regular_file(error))
                    files[it->path().string()] = Stamp{it->file_size(error), it->last_write_time(error)};
        }
        return files;
    }

    bool taken = false;
    std::map<std::string, Stamp> shipped;
};

const bool shippedFilesCheckInstalled = [] {
    // The test framework owns it from here.
    ::testing::UnitTest::GetInstance()->listeners().Append(new ShippedFilesCheck);
    return true;
}();
} // namespace
