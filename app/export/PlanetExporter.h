#pragma once

#include <string>

struct PlanetExportRequest;

// Samples the whole planet and writes it in the requested format, with the
// texture image beside it when asked. A file is written beside its final
// name and renamed into place, so a failure leaves no partial file and an
// existing file untouched.
class PlanetExporter
{
public:
    // False with a message for the user when nothing (or not everything)
    // was written.
    static bool Export(const PlanetExportRequest& request, std::string& error);
};
