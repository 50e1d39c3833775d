#pragma once

#include <string>

// One line of the preferences file and the questions asked about it. Tokens
// come back as written: only keys and bools are compared without case, so a
// value keeps its case.
class LineTokenizer
{
public:
    explicit LineTokenizer(std::string line);
    virtual ~LineTokenizer();

    int CountTokens() const;
    // Token at index (from 0), quotes included; empty past the last token.
    std::string GetToken(int index) const;
    // Token 0 lower-cased, for comparing with the keys.
    std::string GetKey() const;
    // Empty or spaces only (a tab makes a line not blank).
    bool IsBlank() const;
    // "# " at the start, or a lone "#".
    bool IsComment() const;
    // Neither blank nor comment, with more than one token.
    bool IsCommand() const;

private:
    std::string line;
};
