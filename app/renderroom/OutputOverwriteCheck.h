#pragma once

#include <optional>
#include <string>
#include <utility>

// Asks, once in a queue run, before a render job writes over files of an
// earlier render: the answer holds for every later job of the run whose
// files are there, so a long queue never asks once per job. The writers add
// their own endings to a base name: "name.png" for a still, "name_0.png"
// for a panorama face, "name_0000.png" for a movie frame.
class OutputOverwriteCheck
{
public:
    explicit OutputOverwriteCheck(std::string title) : title(std::move(title)) {}

    // Whether a file a writer makes for that base name (a path without
    // extension) is there already.
    static bool Exists(const std::string& base);
    // True when nothing is there, or the user agrees to replace it; false
    // (the job is skipped) on No or without UI services to ask.
    bool MayWrite(const std::string& base);

private:
    std::string title;
    std::optional<bool> answer;
};
