#pragma once

#include <map>
#include <string>

// The answers of the "Do not show this message in the future" boxes, by
// message key (keys are case-blind). Kept for the program's run.
class DontShowAnswers
{
public:
    // False for a key never stored.
    bool Get(const std::string& key) const;
    void Set(const std::string& key, bool dontShow);

private:
    std::map<std::string, bool> answers;
};
