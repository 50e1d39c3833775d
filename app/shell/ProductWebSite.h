#pragma once

#include <string>

// Opens a page of the product's web site ("" for its home page) in the
// desktop's browser; the user is told when none could be started. True when
// a browser took the page.
bool OpenProductWebPage(const std::string& path);
