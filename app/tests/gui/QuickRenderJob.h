#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VornCore/Core.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornCore/Param.h"
#include "renderroom/VornRenderEntry.h"
#include "renderroom/VornUplinkEntry.h"
#include "shell/ApplicationData.h"
#include "shell/SettingsFile.h"
#include "shell/VornApp.h"

// A user render setting under that id, which wins over the preset of the
// id: a small size (96 x 44) and the quickest quality unless more samples
// are asked for, so a render of the view is fast.
inline VornRenderEntry* AddQuickRenderSetting(int id, int antialiasing = 1)
{
    auto entry = std::make_unique<VornRenderEntry>();
    entry->SetName("Test quality");
    entry->SetId(id);
    entry->SetSize(96, 44, true);
    FunContext* ctx = globalCore->BaseFunContext();
    entry->GetParam(VornRenderEntry::AntialiasingParam)->Set(antialiasing, ctx);
    entry->GetParam(VornRenderEntry::GeometryDetailParam)->Set(VornRenderEntry::SliderFromDetail(0.1), ctx);
    entry->Update(-1, ctx);
    std::vector<std::unique_ptr<VornRenderEntry>>& settings = GetVornApp()->GetSettings().renderSettings;
    settings.push_back(std::move(entry));
    return settings.back().get();
}

// Queues a job of the planet as it is now in the application's render
// queue: a small size and the quickest quality unless more samples are
// asked for, writing folder/file.
inline VornUplinkEntry* QueueQuickRenderJob(int kind, const std::filesystem::path& folder, const std::string& file,
                                            int width, int height, int antialiasing = 1)
{
    ApplicationData& data = GetVornApp()->GetApplicationData();
    auto job = std::make_unique<VornUplinkEntry>();
    job->SetId(data.TakeRenderJobId());
    job->SetKind(kind);
    job->SetSize(width, height, true);
    FunContext* ctx = globalCore->BaseFunContext();
    job->GetParam(VornRenderEntry::AntialiasingParam)->Set(antialiasing, ctx);
    job->GetParam(VornRenderEntry::GeometryDetailParam)->Set(VornRenderEntry::SliderFromDetail(0.1), ctx);
    job->Update(-1, ctx);
    job->SetOutputPath((folder / file).string());
    job->SetFileName(file);
    data.RenderJobs().push_back(std::move(job));
    return data.RenderJobs().back().get();
}

// Queues a job (a still unless told) whose size fields hold width x height,
// past every check of the settings themselves: a job queued before sizes
// were checked, or read from a file as stored.
inline VornUplinkEntry* QueueOversizedRenderJob(const std::filesystem::path& folder, const std::string& file,
                                                int width, int height, int kind = VornUplinkEntry::Still)
{
    struct OversizedJob : VornUplinkEntry
    {
        void Force(int w, int h)
        {
            this->width = w;
            this->height = h;
        }
    };
    ApplicationData& data = GetVornApp()->GetApplicationData();
    auto job = std::make_unique<OversizedJob>();
    job->SetId(data.TakeRenderJobId());
    job->SetKind(kind);
    job->SetOutputPath((folder / file).string());
    job->SetFileName(file);
    job->Force(width, height);
    data.RenderJobs().push_back(std::move(job));
    return data.RenderJobs().back().get();
}

// A job no image of the program can hold, and the size named in the word
// that refuses it. A panorama renders squares of its longer side: sides
// that fit can still make a square that does not.
struct TooLargeJob
{
    int kind;
    int width;
    int height;
    const char* rendered;
};

inline const std::vector<TooLargeJob>& TooLargeJobs()
{
    static const std::vector<TooLargeJob> jobs = {
        {VornUplinkEntry::Still, 65536, 65536, "65536 x 65536"},
        {VornUplinkEntry::CubicPanorama, 65536, 65536, "65536 x 65536"},
        {VornUplinkEntry::CubicPanorama, 40000, 100, "40000 x 40000"}};
    return jobs;
}

// Files of an earlier render, "<name>.png" in folder, each with a quick
// still queued to write it again; the question a queue run asks first.
struct EarlierOutputs
{
    EarlierOutputs(const std::filesystem::path& where, std::vector<std::string> named, int width, int height)
        : folder(where), names(std::move(named))
    {
        for (const std::string& name : names)
        {
            {
                std::ofstream earlier(folder / (name + ".png"));
                earlier << "earlier " << name;
            }
            sizes.push_back(std::filesystem::file_size(folder / (name + ".png")));
            jobs.push_back(QueueQuickRenderJob(VornUplinkEntry::Still, folder, name + ".png", width, height));
        }
    }
    // Whether the file still holds the earlier render.
    bool Kept(std::size_t i) const { return std::filesystem::file_size(folder / (names[i] + ".png")) == sizes[i]; }
    std::string Question() const
    {
        return "The output \"" + names.front() +
               "\" already exists. Do you want to replace it?\nThe answer holds for the other outputs of this run "
               "that are there already.";
    }

    std::filesystem::path folder;
    std::vector<std::string> names;
    std::vector<std::uintmax_t> sizes;
    std::vector<VornUplinkEntry*> jobs;
};

// A queue run (start) over earlier outputs asks once, whatever their
// number; No keeps them all and their jobs queued, Yes replaces them all.
inline void ExpectEarlierOutputsReplacedOnlyWhenTheUserSaysSo(const std::filesystem::path& folder, int width,
                                                              int height, RecordingUIServices& ui,
                                                              const std::function<void()>& start)
{
    const EarlierOutputs earlier(folder, {"kept", "also kept"}, width, height);
    ui.QueueButton(1);
    start();
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.message, earlier.Question());
    for (std::size_t i = 0; i < earlier.jobs.size(); ++i)
    {
        EXPECT_TRUE(earlier.Kept(i)) << i;
        EXPECT_TRUE(earlier.jobs[i]->IsQueued() && !earlier.jobs[i]->IsRendered()) << i;
    }

    ui.QueueButton(0);
    start();
    EXPECT_EQ(ui.Dialogs().size(), 2u);
    for (std::size_t i = 0; i < earlier.jobs.size(); ++i)
        EXPECT_TRUE(!earlier.Kept(i) && earlier.jobs[i]->IsRendered()) << i;
}
