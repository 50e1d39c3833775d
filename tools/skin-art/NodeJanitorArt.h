#pragma once

#include <string>

// The node janitor's art: the rubbish-bin push button beside each cleaner
// and the dialog's title icon; false after reporting a failure.
bool WriteNodeJanitorArt(const std::string& folder);
