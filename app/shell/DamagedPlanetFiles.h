#pragma once

#include <string>
#include <vector>

#include "shell/PlanetFileContent.h"

// Damaged copies of a good planet file, for the refusal tests, the fuzz
// seeds and the fixture tool: cut short in every section, wrong tags and
// magics, and counts and sizes far beyond the data.
struct DamagedPlanetFile
{
    // Which part the damage lies in; a file damaged in its header or body is
    // refused whole, one damaged in its application data keeps its body.
    enum class Section
    {
        Header,
        Body,
        AppData
    };

    std::string name;
    Section section;
    std::string bytes;
};

std::vector<DamagedPlanetFile> MakeDamagedPlanetFiles(const PlanetFileParts& good);
