/*
 * Joins path directly to the site's address, so a page's path must begin with its own slash.
 */
#include "shell/ProductWebSite.h"

#include "VornOhNo/PathHelpers.h"

namespace
{
const char* const ProductWebSite = "https://www.arvelle.example";
} // namespace

bool OpenProductWebPage(const std::string& path) { return LaunchURLBrowser(ProductWebSite + path); }
