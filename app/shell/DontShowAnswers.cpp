/*
 * Keeps yes/no answers under lower-cased keys, so "Tip" and "TIP" share one entry.
 */
#include "shell/DontShowAnswers.h"

#include <algorithm>

namespace
{
std::string Lower(std::string key)
{
    // Only A to Z change, whatever the locale; other bytes, such as those of UTF-8 letters, stay.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return key;
}
} // namespace

bool DontShowAnswers::Get(const std::string& key) const
{
    const auto it = answers.find(Lower(key));
    return it != answers.end() && it->second;
}

void DontShowAnswers::Set(const std::string& key, bool dontShow) { answers[Lower(key)] = dontShow; }
