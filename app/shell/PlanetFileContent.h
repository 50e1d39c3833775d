#pragma once

#include <string>

class ApplicationData;
class Core;
class wxImage;

// The parts of a planet file before compression: the header, the core's
// planet body and the application data chunks.
struct PlanetFileParts
{
    std::string header;
    std::string body;
    std::string appData;
};

// The current world and application data as planet file parts; false, with
// a reason as a sentence, when the core cannot write its body.
bool CurrentPlanetParts(Core& core, const ApplicationData& data, const std::string& description,
                        const wxImage* preview, PlanetFileParts& parts, std::string& error);
// The bytes of a planet file: the parts as one zlib stream.
std::string PlanetFileBytes(const PlanetFileParts& parts);
// Reads the planet file at path as the open command would, without taking
// anything in: why it would be refused, as a sentence; empty when sound.
std::string PlanetFileProblem(Core& core, const std::string& path);
