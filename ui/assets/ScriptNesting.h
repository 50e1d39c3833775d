#pragma once

#include <string>
#include <vector>

// Marks a script as running for as long as the object lives. A script that
// is already running (reached again through its own image operands) or a
// chain nested deeper than MaxDepth throws ParseError instead, so that the
// outer run fails with placeholders rather than recursing.
class ScriptNesting
{
public:
    static constexpr size_t MaxDepth = 32;

    ScriptNesting(std::vector<std::string>& running, const char* name);
    ScriptNesting(const ScriptNesting&) = delete;
    ScriptNesting& operator=(const ScriptNesting&) = delete;
    ~ScriptNesting();

private:
    std::vector<std::string>& running;
};
