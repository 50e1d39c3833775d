#pragma once

#include <istream>
#include <string>
#include <vector>

// The small text forms of the preferences file: values, quoting, the
// number format of "controlstackprecision", tokens and lines. Numbers are
// read and written in the classic locale.

// The 14 value keys in the order missing ones are appended to the file.
std::vector<std::string> GetPreferenceKeys();

// First word of a don't-show-again line and the registry keys the program itself uses.
extern const char* const DontShowMeAgainKeyword;
extern const char* const SuppressStartupTutorialKey;
extern const char* const SuppressGLWarningKey;

// Lower-cases A-Z only: keys and bools compare without case whatever the locale.
std::string LowerCaseKey(std::string text);

bool IsBool(const std::string& text);
bool ToBool(const std::string& text);
std::string FromBool(bool value);

// Read as a stream reads an int: leading white space skipped, anything after the number ignored.
bool IsInt(const std::string& text);
int ToInt(const std::string& text); // 0 when no number can be read
std::string FromInt(int value);

bool IsDouble(const std::string& text);
double ToDouble(const std::string& text);
// The shortest text that reads back as the same double.
std::string FromDouble(double value);

// At least two characters, a double quote at each end.
bool IsQuoted(const std::string& text);
std::string Quote(const std::string& text);
std::string Unquote(const std::string& text); // empty when not IsQuoted

// "%.<n>f" with n clamped to 0..20.
std::string MakePrecisionFormat(int digits);
bool IsPrecisionFormat(const std::string& text);
// The digits of a precision format; 6 for anything else.
int ParsePrecisionFormat(const std::string& text);

// One white-space separated word; a word that opens a double quote runs on,
// white space included, until a token of two or more characters ends in one.
bool ReadToken(std::istream& in, std::string& token);

// Every line of the stream as written (a carriage return before the line feed dropped).
std::vector<std::string> ReadPreferenceLines(std::istream& in);
