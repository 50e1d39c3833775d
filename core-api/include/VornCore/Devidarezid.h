#pragma once

#include <memory>
#include <string>
#include <vector>

class Plugged;
class Plugin;

// The plug-in registry: the core's own factories first (ascending id), then
// the factories of the plug-in libraries of one folder, libraries in file-name
// order and factories in export order. A library is taken only when dlopen
// (RTLD_NOW) succeeds, Version answers 2.0 and NumPlugs lies in 0 to
// MaxFactoriesPerLibrary; otherwise it is reported once through
// WarningMessage and skipped. A factory whose id is already registered is
// reported and dropped: the first one wins.
class Devidarezid
{
public:
    static constexpr int MaxFactoriesPerLibrary = 1024;

    Devidarezid();
    // Frees the factories, then closes the libraries. Objects made by a
    // plug-in must be gone by then.
    ~Devidarezid();
    Devidarezid(const Devidarezid&) = delete;
    Devidarezid& operator=(const Devidarezid&) = delete;

    // The folder of the running program + "/plugins".
    static std::string DefaultPluginFolder();

    // Loads every "*.so" of the folder; answers the number of libraries taken.
    // A missing folder loads nothing and says nothing.
    int LoadPluginFolder(const std::string& folder);

    // Adds a factory made in the program (or a test) at the end; a duplicate
    // id is reported and refused.
    bool Register(std::unique_ptr<Plugin> factory);

    int NumPlugins() const { return static_cast<int>(factories.size()); }
    // Null outside 0 .. NumPlugins() - 1.
    Plugin* GetByIndex(int i) const;
    Plugin* GetByID(unsigned id) const;
    // A new object owned by the caller and not in the world; null for an
    // unknown id.
    Plugged* Create(unsigned id) const;

    // Files of the folders loaded so far, in load order, and those refused.
    const std::vector<std::string>& LoadedLibraries() const { return loadedPaths; }
    const std::vector<std::string>& RefusedLibraries() const { return refusedPaths; }

private:
    struct Library;
    void AddBuiltins();
    bool AddFactory(std::unique_ptr<Plugin> factory, const std::string& source);
    bool LoadLibrary(const std::string& path);

    std::vector<std::unique_ptr<Library>> libraries;
    std::vector<std::unique_ptr<Plugin>> factories;
    std::vector<std::string> loadedPaths;
    std::vector<std::string> refusedPaths;
};
