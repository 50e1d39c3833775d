/*
 * Keeps the list of running scripts, adding a name on construction and removing it on destruction,
 * so that loops and overlong chains are caught before they recurse.
 */
#include "ScriptNesting.h"

#include "VornUI/ParseError.h"
#include "VornUtil/NameHelpers.h"

#include <algorithm>

ScriptNesting::ScriptNesting(std::vector<std::string>& names, const char* name) : running(names)
{
    // Asset names are looked up lower-cased, so two spellings are one script.
    const std::string key = ToLower(name);
    // Both checks come before the push: a constructor that throws gets no destructor call, so
    // nothing would take the name off again.
    if (std::find(running.begin(), running.end(), key) != running.end())
        throw ParseError("Image script uses itself => " + std::string(name));
    if (running.size() >= MaxDepth)
        throw ParseError("Image scripts nested too deeply => " + std::string(name));
    running.push_back(key);
}

ScriptNesting::~ScriptNesting()
{
    // This removes the last entry, not a named one, so objects sharing a list must end in reverse
    // order of their creation.
    running.pop_back();
}
