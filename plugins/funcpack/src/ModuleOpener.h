#pragma once

#include <map>
#include <memory>
#include <string>

#include "ByteStream.h"

// Serves the module files of an SDTS transfer by the names its catalogue
// gives them.
class ModuleOpener
{
public:
    virtual ~ModuleOpener();
    // The module's bytes as a stream, or null with a message.
    virtual std::unique_ptr<ByteStream> Open(const std::string& name, std::string& error) = 0;
};

// Modules are files in the catalogue's own folder: a name the catalogue
// gives is reduced to its file-name part, looked for as written, then once
// more ignoring case. Only regular files are read.
class FolderModuleOpener : public ModuleOpener
{
public:
    explicit FolderModuleOpener(std::string folder);
    std::unique_ptr<ByteStream> Open(const std::string& name, std::string& error) override;

    // Opens a file by its full path (the catalogue itself).
    static std::unique_ptr<ByteStream> OpenPath(const std::string& path, std::string& error);

private:
    std::string folder;
};

// Modules held in memory by name (fuzzing, tests, benchmarks); the streams
// it opens share the bytes rather than copy them.
class MemoryModuleOpener : public ModuleOpener
{
public:
    explicit MemoryModuleOpener(const std::map<std::string, std::string>& modules);
    std::unique_ptr<ByteStream> Open(const std::string& name, std::string& error) override;

private:
    std::map<std::string, std::shared_ptr<const std::string>> modules;
};
