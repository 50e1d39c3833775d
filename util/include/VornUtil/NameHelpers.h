#pragma once

#include <iosfwd>
#include <string>

// Name and text helpers shared by every library. Character classes are
// those of the "C" locale whatever the process locale: only A-Z and a-z
// change case, and whitespace is space, \t, \n, \v, \f and \r.

std::string ToLower(const std::string& s);
std::string ToUpper(const std::string& s);
std::string Reverse(const std::string& s);

// Skips whitespace; the next read returns the first other character.
std::istream& eatwhite(std::istream& in);

// The next name of a numbered series: Planet7 -> Planet08,
// Planet99 -> Planet100, Planet -> Planet01. The first character never
// counts as part of the number.
std::string IncrementName(const std::string& name);

// The name itself the first time it is asked for, then name01, name02 ...
// Names are told apart by case; the table lives as long as the process.
// GUI thread only.
std::string ObjectBaseName(const std::string& name);

// The marker " [RAN]" at the end of randomly generated names.
std::string AddRandomExt(std::string name);
bool HasRandomExt(std::string name);
std::string RemoveRandomExt(std::string name);
