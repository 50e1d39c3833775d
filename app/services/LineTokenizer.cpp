/*
 * Answers questions about one line by reading it afresh through ReadToken for each token question,
 * so no position is kept between calls and a quoted stretch counts as one token.
 */
#include "services/LineTokenizer.h"

#include <sstream>

#include "services/PreferenceValues.h"

LineTokenizer::LineTokenizer(std::string line) : line(std::move(line)) {}

LineTokenizer::~LineTokenizer() = default;

int LineTokenizer::CountTokens() const
{
    std::istringstream in(line);
    std::string token;
    int count = 0;
    while (ReadToken(in, token))
        ++count;
    return count;
}

std::string LineTokenizer::GetToken(int index) const
{
    std::istringstream in(line);
    std::string token;
    for (int i = 0; ReadToken(in, token); ++i)
        if (i == index)
            return token;
    return "";
}

std::string LineTokenizer::GetKey() const { return LowerCaseKey(GetToken(0)); }

bool LineTokenizer::IsBlank() const { return line.find_first_not_of(' ') == std::string::npos; }

// A # joined to a word is no comment: "#tooltips true" passes IsCommand with the key "#tooltips".
bool LineTokenizer::IsComment() const { return line == "#" || line.compare(0, 2, "# ") == 0; }

bool LineTokenizer::IsCommand() const { return !IsComment() && !IsBlank() && CountTokens() > 1; }
