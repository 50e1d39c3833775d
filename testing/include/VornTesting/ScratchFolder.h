#pragma once

#include <string>

// A fresh folder under the test temp directory for one test, removed with
// everything in it when the object goes.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Absolute, without an ending '/'; empty when the folder could not be made.
    const std::string& Path() const { return path; }
    std::string File(const std::string& name) const { return path + "/" + name; }
    // Writes bytes to a file of the folder; its path.
    std::string Write(const std::string& name, const std::string& bytes) const;

private:
    std::string path;
};
