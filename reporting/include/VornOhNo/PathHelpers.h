#pragma once

#include <string>

// Path helpers on std::string paths. The separator is '/'. Input may use '/'
// or '\' (paths in planet files come from other machines); a leading drive
// letter such as "C:" is dropped; any other colon is an ordinary character.
// Functions taking std::string& change the path in place.

// Backslashes become '/', a leading drive letter goes, separator runs become
// one '/'. Always true.
bool EnsureCorrectPlatformPath(std::string& path);

// Replaces / \ : * ? " < > | by '_' so the text can be one file name. Always true.
bool EnsureCorrectPlatformFile(std::string& name);

// Appends '/' unless the path is empty or already ends in '/' or '\'. Always true.
bool EnsureEndingSlash(std::string& path);

// Normalises the path, then removes every separator at its start. Always true.
bool RemoveLeadingSlash(std::string& path);

// An absolute path stays as it is (false). A relative one becomes
// "<working directory>/<path>", normalised (true); false and unchanged when
// the working directory cannot be read.
bool EnsureFullPath(std::string& path);

// An absolute path becomes its file-name part (true); a relative one stays (false).
bool StripPathAway(std::string& path);

// Becomes the folder part with an ending '/' (true); false and empty when the
// path names no folder.
bool ToPathOnly(std::string& path);

// Becomes the file-name part; false when that is empty (a path ending in a separator).
bool ToFileNameOnly(std::string& path);

// Becomes the text after the last '.', answering that dot's position in the
// path as it was. Without a dot, or when the dot belongs to a folder name, the
// path becomes empty and the answer is -1 (std::string::npos as int).
int StripToExtension(std::string& path);

// Folder of the running executable without an ending '/'; "./" when unknown.
std::string GetApplicationPath();

// Equal after an ending separator is ensured on both, letters A-Z compared
// without case and '/' matching '\'. Paths of different length never match.
bool VornPathsEqual(std::string first, std::string second);

// The three queries below normalise a copy of the name as
// EnsureCorrectPlatformPath does before asking the file system.

// Something (file or folder) exists under that name; false for an empty path.
bool FileExist(std::string path);

// The path names an existing folder (an ending separator is allowed).
bool VornDirExist(std::string path);

// Seconds since 1970 of the last change; -1 when the file cannot be queried.
long GetFileModificationTime(std::string path);

// Whether LaunchURLBrowser accepts the address: an http, https or file URL
// without spaces or control characters.
bool IsLaunchableURL(const std::string& address);

// Opens the address with the desktop's default browser (no shell involved).
// Answers false, opening nothing, for addresses IsLaunchableURL refuses and
// for text that is not UTF-8. When no browser can be started it tells the
// user with WarningMessage and answers false.
bool LaunchURLBrowser(const std::string& address);

// Asks the user for an image file through the installed UIServices
// ("Find Bitmap", any file, `name` proposed). True with `result` set to the
// chosen path; false and `result` unchanged on cancel or without UIServices.
bool FindBitmap(const std::string& name, std::string& result);
