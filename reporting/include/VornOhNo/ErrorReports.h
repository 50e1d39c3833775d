#pragma once

#include <string>

// Shows the report (installed UIServices, else a plain wx message box, else
// standard error when no GUI application runs) and ends the process with
// exit(-1): static destructors and atexit handlers run, nothing unwinds.
[[noreturn]] void ErrorMessage(const std::string& title, const std::string& message);

// ErrorMessage under the name the application shell uses.
[[noreturn]] void FatalError(const std::string& title, const std::string& message);

// Shows the report the same way and returns.
void WarningMessage(const std::string& title, const std::string& message);

// Debug-print hook: prints nothing, returns 0. An overload beside the C
// library's dprintf(int, const char*, ...); a string literal first picks this.
int dprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

bool InMacOSX();
