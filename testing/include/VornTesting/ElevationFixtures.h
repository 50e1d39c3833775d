#pragma once

// Builders of small elevation files for tests, fuzz seeds, benchmarks and
// the elevation-fixtures tool: USGS ASCII DEM text and ISO 8211 modules
// (SDTS raster transfers) laid out byte by byte from their record formats.
// Header-only so that tools and benchmarks can use them without the test
// libraries.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ElevationFixtures
{
// ---- ISO 8211

constexpr char kFieldTerminator = '\x1e';
constexpr char kUnitTerminator = '\x1f';

// One field of a record: its tag and its data without the field terminator.
struct Iso8211Field
{
    std::string tag;
    std::string data;
};

inline std::string ZeroFilled(long long value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

inline int DigitsOf(long long value) { return static_cast<int>(std::to_string(value).size()); }

// A record: the 24-byte leader, the directory and the field area. The DDR
// leader carries interchange level 3 and six field-control characters; a DR
// leader carries leaderId ('D', or 'R' for records that share the directory).
inline std::string Iso8211Record(bool descriptive, char leaderId, const std::vector<Iso8211Field>& fields)
{
    std::string area;
    std::vector<std::pair<long long, long long>> places;
    for (const Iso8211Field& field : fields)
    {
        places.emplace_back(static_cast<long long>(field.data.size()) + 1, static_cast<long long>(area.size()));
        area += field.data;
        area += kFieldTerminator;
    }
    int lengthSize = 1;
    int positionSize = 1;
    for (const auto& place : places)
    {
        lengthSize = std::max(lengthSize, DigitsOf(place.first));
        positionSize = std::max(positionSize, DigitsOf(place.second));
    }
    const int tagSize = 4;
    std::string directory;
    for (std::size_t i = 0; i < fields.size(); ++i)
        directory += fields[i].tag + ZeroFilled(places[i].first, lengthSize) + ZeroFilled(places[i].second, positionSize);
    directory += kFieldTerminator;
    const long long base = 24 + static_cast<long long>(directory.size());
    const long long length = base + static_cast<long long>(area.size());
    std::string leader = ZeroFilled(length, 5);
    if (descriptive)
        leader += std::string("3LE1 06");
    else
        leader += std::string(" ") + leaderId + "     ";
    leader += ZeroFilled(base, 5) + (descriptive ? " ! " : "   ");
    leader += std::to_string(lengthSize) + std::to_string(positionSize) + "0" + std::to_string(tagSize);
    return leader + directory + area;
}

// How the DDR describes one field tag.
struct Iso8211Description
{
    std::string tag;
    std::string controls;  // structure code, type code and four more, e.g. "1600;&"
    std::string name;
    std::string labels;    // array descriptor, e.g. "MODN!RCID!NAME"
    std::string formats;   // format controls, e.g. "(A(4),I(6),A)"
};

inline std::string Iso8211DescriptionData(const Iso8211Description& d)
{
    return d.controls + d.name + kUnitTerminator + d.labels + kUnitTerminator + d.formats;
}

// A DDR with the file control field 0000 and the record identifier 0001
// followed by the given descriptions.
inline std::string Iso8211DDR(const std::vector<Iso8211Description>& descriptions)
{
    std::vector<Iso8211Field> fields = {{"0000", "0000;&   MODULE"}, {"0001", std::string("0000;&DDF RECORD IDENTIFIER")}};
    for (const Iso8211Description& d : descriptions)
        fields.push_back({d.tag, Iso8211DescriptionData(d)});
    return Iso8211Record(true, 'L', fields);
}

// A whole module: DDR, then one data record per entry of records, each with
// a 0001 record-number field in front.
inline std::string Iso8211Module(const std::vector<Iso8211Description>& descriptions,
                                 const std::vector<std::vector<Iso8211Field>>& records)
{
    std::string module = Iso8211DDR(descriptions);
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        std::vector<Iso8211Field> fields = {{"0001", std::to_string(i + 1)}};
        fields.insert(fields.end(), records[i].begin(), records[i].end());
        module += Iso8211Record(false, 'D', fields);
    }
    return module;
}

inline std::string BigEndian16(int value)
{
    const auto bits = static_cast<std::uint16_t>(value);
    return std::string{static_cast<char>(bits >> 8), static_cast<char>(bits & 0xff)};
}

inline std::string BigEndian32(long value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    return std::string{static_cast<char>(bits >> 24), static_cast<char>((bits >> 16) & 0xff),
                       static_cast<char>((bits >> 8) & 0xff), static_cast<char>(bits & 0xff)};
}

// The module files of an SDTS raster transfer of rows x columns elevations
// (row after row), by file name: the catalogue is prefix + "CATD.DDF".
inline std::map<std::string, std::string> SdtsTransfer(int rows, int columns, const std::vector<int>& elevations,
                                                       const std::string& prefix = "TEST")
{
    std::map<std::string, std::string> files;
    const std::vector<Iso8211Description> catalogue = {
        {"CATD", "1600;&", "CATALOG/DIRECTORY", "MODN!RCID!NAME!TYPE!FILE", "(A(4),I(6),3A)"}};
    std::vector<std::vector<Iso8211Field>> entries;
    int id = 1;
    for (const char* module : {"CATD", "DDOM", "LDEF", "RSDF", "CEL0"})
    {
        const std::string data = std::string("CATD") + ZeroFilled(id++, 6) + module + kUnitTerminator +
                                 "Module" + kUnitTerminator + prefix + module + ".DDF" + kUnitTerminator;
        entries.push_back({{"CATD", data}});
    }
    files[prefix + "CATD.DDF"] = Iso8211Module(catalogue, entries);

    files[prefix + "DDOM.DDF"] = Iso8211Module(
        {{"DDOM", "1600;&", "DATA DICTIONARY/DOMAIN", "MODN!RCID!ATLB!AUTH!ATYP!ADSC!RAVA!DVAL", "(A(4),I(6),5A,B(16))"}},
        {{{"DDOM", std::string("DDOM000001ELEVATION") + kUnitTerminator + "USGS" + kUnitTerminator + "INTEGER" +
                       kUnitTerminator + "MIN" + kUnitTerminator + "MIN" + kUnitTerminator + BigEndian16(-32767)}}});

    files[prefix + "LDEF.DDF"] = Iso8211Module(
        {{"LDEF", "1600;&", "LAYER DEFINITION", "MODN!RCID!CMNM!NROW!NCOL", "(A(4),I(6),A,2I(6))"}},
        {{{"LDEF", std::string("LDEF000001") + "ELEVATIONS" + kUnitTerminator + ZeroFilled(rows, 6) +
                       ZeroFilled(columns, 6)}}});

    files[prefix + "RSDF.DDF"] = Iso8211Module(
        {{"RSDF", "1600;&", "RASTER DEFINITION", "MODN!RCID!OBRP", "(A(4),I(6),A(2))"}},
        {{{"RSDF", "RSDF000001G2"}}});

    std::vector<std::vector<Iso8211Field>> cells;
    for (int r = 0; r < rows; ++r)
    {
        std::string row;
        for (int c = 0; c < columns; ++c)
        {
            const std::size_t i = static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + c;
            row += BigEndian16(i < elevations.size() ? elevations[i] : 0);
        }
        cells.push_back({{"CELL", "CEL0" + ZeroFilled(r + 1, 6) + ZeroFilled(r + 1, 6) + ZeroFilled(1, 6)},
                         {"CVLS", row}});
    }
    files[prefix + "CEL0.DDF"] = Iso8211Module(
        {{"CELL", "1600;&", "CELL", "MODN!RCID!ROWI!COLI", "(A(4),3I(6))"},
         {"CVLS", "2600;&", "CELL VALUES", "*ELEVATION", "(B(16))"}},
        cells);
    return files;
}

// ---- USGS ASCII DEM

// A real in the format's 24-character D24.15 form, e.g. "   0.298720000000000D+05".
inline std::string DemReal(double value)
{
    std::string body;
    if (value == 0.0)
    {
        body = "0.000000000000000D+00";
    }
    else
    {
        char text[64];
        const auto done = std::to_chars(text, text + sizeof text, value < 0 ? -value : value,
                                        std::chars_format::scientific, 14);
        const std::string s(text, done.ptr);
        const std::size_t e = s.find('e');
        const int exponent = std::stoi(s.substr(e + 1)) + 1;
        std::string mantissa = s.substr(0, 1) + s.substr(2, e - 2);
        body = std::string(value < 0 ? "-" : "") + "0." + mantissa + "D" + (exponent < 0 ? "-" : "+") +
               ZeroFilled(exponent < 0 ? -exponent : exponent, 2);
    }
    return std::string(body.size() < 24 ? 24 - body.size() : 0, ' ') + body;
}

inline std::string DemInt(long long value, int width = 6)
{
    std::string text = std::to_string(value);
    return std::string(text.size() < static_cast<std::size_t>(width) ? width - text.size() : 0, ' ') + text;
}

// One profile: its first elevation's ground position and its elevations.
struct DemProfile
{
    double x = 0.0;
    double y = 0.0;
    std::vector<int> elevations;
};

// A DEM of the given profiles: record A (1024 characters, corners south-west,
// north-west, north-east, south-east), then one type B record per profile,
// each padded to a multiple of 1024 characters. With lineBreaks each record
// ends with a line feed, as many files do.
inline std::string UsgsDem(const double (&corners)[8], const std::vector<DemProfile>& profiles, bool lineBreaks,
                           int planimetricSystem = 0)
{
    auto block = [&](std::string record) {
        record.resize((record.size() + 1023) / 1024 * 1024, ' ');
        if (lineBreaks)
            record += '\n';
        return record;
    };
    std::string a = std::string("ARVELLE TEST QUADRANGLE");
    a.resize(144, ' ');
    a += DemInt(1) + DemInt(1) + DemInt(planimetricSystem) + DemInt(planimetricSystem ? 13 : 0);
    for (int i = 0; i < 15; ++i)
        a += DemReal(0.0);
    a += DemInt(planimetricSystem ? 2 : 3) + DemInt(2) + DemInt(4);
    for (double corner : corners)
        a += DemReal(corner);
    int low = 0;
    int high = 0;
    for (const DemProfile& p : profiles)
        for (int e : p.elevations)
        {
            low = std::min(low, e);
            high = std::max(high, e);
        }
    a += DemReal(low) + DemReal(high) + DemReal(0.0);
    a += DemInt(0);
    a += "0.300000E+020.300000E+020.100000E+01";
    a += DemInt(1) + DemInt(static_cast<long long>(profiles.size()));
    std::string dem = block(a);
    int column = 1;
    for (const DemProfile& p : profiles)
    {
        std::string b = DemInt(1) + DemInt(column++) + DemInt(static_cast<long long>(p.elevations.size())) + DemInt(1);
        b += DemReal(p.x) + DemReal(p.y) + DemReal(0.0) + DemReal(low) + DemReal(high);
        for (int e : p.elevations)
            b += DemInt(e);
        dem += block(b);
    }
    return dem;
}
} // namespace ElevationFixtures
