#include "LoadSTDSDEM.h"

#include <algorithm>
#include <vector>

#include "ElevationFiles.h"
#include "iso8211/sio_Reader.h"

namespace
{
const sio_8211Converter_BI16 converterBI16;
const sio_8211Converter_BI32 converterBI32;

struct TransferDamage
{
    std::string what;
};

struct ModuleNames
{
    std::string ddom;
    std::string ldef;
    std::string rsdf;
    std::string cel0;
};

// Reads every record of one module, handing the visitor the subfields that
// carry one of the labels; after each record the visitor may refuse it.
template <class Visitor>
void ReadModule(ModuleOpener& opener, const std::string& name, const sio_ConverterDictionary& converters,
                const std::vector<std::string>& labels, Visitor& visitor)
{
    std::string error;
    const std::unique_ptr<ByteStream> stream = name.empty() ? nullptr : opener.Open(name, error);
    if (!stream)
        throw TransferDamage{"Unable to open the file " + name};
    sio_Reader reader(*stream, &converters);
    const sio_LabelMap map(reader, labels);
    sio_8211RecordIterator record(reader);
    for (; record.IsValid(); record.Next())
    {
        if (!record.Visit(map, visitor))
            break;
        visitor.RecordDone();
    }
    if (record.Failed() && record.Untaken())
        throw TransferDamage{"The module file " + name + " uses a layout this reader does not take: " +
                             record.Failure() + "."};
    if (record.Failed())
        throw TransferDamage{"The module file " + name + " is damaged: " + record.Failure() + "."};
}

// Nothing wanted: the module is only read through.
struct AnyModule
{
    void Field() {}
    void Subfield(int, const sio_SubfieldBytes&) {}
    void RecordDone() {}
};

std::string TextOf(const sio_SubfieldBytes& bytes)
{
    sc_Subfield subfield;
    bytes.Decode(subfield);
    std::string text;
    if (subfield.Type() == sc_A)
        subfield.GetA(text);
    return text;
}

// NAME then FILE within each field: the file of the module named.
struct CatalogueEntries : AnyModule
{
    enum Label
    {
        Name,
        File
    };
    static const std::vector<std::string>& Labels()
    {
        static const std::vector<std::string> labels = {"NAME", "FILE"};
        return labels;
    }

    // Each field names its own module.
    void Field() { module.clear(); }
    void Subfield(int label, const sio_SubfieldBytes& subfield)
    {
        if (label == Name)
        {
            module = TextOf(subfield);
            return;
        }
        std::string* slot = module == "DDOM"   ? &names.ddom
                            : module == "LDEF" ? &names.ldef
                            : module == "RSDF" ? &names.rsdf
                            : module == "CEL0" ? &names.cel0
                                               : nullptr;
        if (slot)
            *slot = TextOf(subfield);
    }

    ModuleNames names;
    std::string module;
};

// NROW and NCOL, the last of each winning.
struct GridSize : AnyModule
{
    static const std::vector<std::string>& Labels()
    {
        static const std::vector<std::string> labels = {"NROW", "NCOL"};
        return labels;
    }
    void Subfield(int label, const sio_SubfieldBytes& bytes)
    {
        sc_Subfield subfield;
        bytes.Decode(subfield);
        subfield.GetI(label == 0 ? rows : columns);
    }

    long rows = -1;
    long columns = -1;
};

// Any other converter, as the reader decodes it: a 16-bit integer or nothing.
// Kept apart so that the grid's counters stay out of memory the converter
// could reach.
[[gnu::noinline]] bool DecodedElevation(const sio_SubfieldBytes& bytes, long& elevation)
{
    sc_Subfield subfield;
    bytes.Decode(subfield);
    return subfield.GetBI16(elevation);
}

// Every ELEVATION, in module order, into the grid up to its size.
struct Elevations : AnyModule
{
    static const std::vector<std::string>& Labels()
    {
        static const std::vector<std::string> labels = {"ELEVATION"};
        return labels;
    }
    void Subfield(int, const sio_SubfieldBytes& bytes)
    {
        long elevation = 0;
        // This reader's own converter is decoded here, as it decodes: millions
        // of values go no further than this.
        if (bytes.Format().Converter() == &converterBI16 && converterBI16.DecodedLength(bytes.Length()) > 0)
            elevation = sio_8211Converter_BI16::Value(bytes.Data());
        else if (!DecodedElevation(bytes, elevation))
            refused = true;
        if (stored < cells && !refused)
            values[stored++] = static_cast<float>(elevation);
    }
    // Runs of this reader's own converter go straight into the grid, the
    // counters kept out of memory meanwhile; any other runs value by value.
    void Run(int label, const sio_SubfieldRun& run)
    {
        if (run.Format().Converter() != &converterBI16)
        {
            for (long i = 0; i < run.Count(); ++i)
                Subfield(label, run.At(i));
            return;
        }
        if (refused)
            return;
        const std::size_t take = std::min(static_cast<std::size_t>(run.Count()), cells - stored);
        float* const out = values + stored;
        const char* const in = run.Data();
        const long stride = run.Stride();
        if (stride == 2)
            for (std::size_t i = 0; i < take; ++i)
                out[i] = static_cast<float>(sio_8211Converter_BI16::Value(in + 2 * i));
        else
            for (std::size_t i = 0; i < take; ++i)
                out[i] = static_cast<float>(sio_8211Converter_BI16::Value(in + i * stride));
        stored += take;
    }
    // Refused only once the record converted: a damaged record says so first.
    void RecordDone()
    {
        if (refused)
            throw TransferDamage{"The cell module " + *module + " holds an elevation that is not a 16-bit integer."};
    }

    const std::string* module = nullptr;
    float* values = nullptr;
    std::size_t cells = 0;
    std::size_t stored = 0;
    bool refused = false;
};

ModuleNames ReadCatalogue(ModuleOpener& opener, const std::string& name, const sio_ConverterDictionary& converters)
{
    CatalogueEntries catalogue;
    ReadModule(opener, name, converters, CatalogueEntries::Labels(), catalogue);
    return catalogue.names;
}

void ReadTransfer(ModuleOpener& opener, const std::string& catalogue, HeightGrid& grid)
{
    const sio_ConverterDictionary converters = {
        {"X", &converterBI32}, {"Y", &converterBI32}, {"ELEVATION", &converterBI16}, {"DVAL", &converterBI16}};
    const ModuleNames names = ReadCatalogue(opener, catalogue, converters);
    AnyModule domain;
    ReadModule(opener, names.ddom, converters, {}, domain);

    GridSize size;
    ReadModule(opener, names.ldef, converters, GridSize::Labels(), size);
    const long rows = size.rows;
    const long columns = size.columns;
    if (rows < 1 || columns < 1)
        throw TransferDamage{"The layer definition " + names.ldef + " gives no grid size."};
    if (static_cast<unsigned long long>(rows) * static_cast<unsigned long long>(columns) > HeightGrid::kMaxValues)
        throw TransferDamage{"The grid of " + std::to_string(rows) + " x " + std::to_string(columns) +
                             " cells in " + names.ldef + " is too large."};

    const std::size_t cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
    // Filled below: every cell CEL0 gives, then zeros for any it leaves out.
    std::unique_ptr<float[]> values(new float[cells]);
    Elevations elevations;
    elevations.module = &names.cel0;
    elevations.values = values.get();
    elevations.cells = cells;
    ReadModule(opener, names.cel0, converters, Elevations::Labels(), elevations);
    std::fill(values.get() + elevations.stored, values.get() + cells, 0.0f);
    RepairBorder(values.get(), static_cast<int>(rows), static_cast<int>(columns));
    grid.values = std::move(values);
    grid.width = static_cast<int>(columns);
    grid.height = static_cast<int>(rows);
}
} // namespace

void RepairBorder(float* cells, int rows, int columns)
{
    if (rows < 3 || columns < 3)
        return;
    const int R = rows;
    const int C = columns;
    auto at = [&](int r, int c) -> float& { return cells[static_cast<std::size_t>(r) * C + c]; };
    auto mend = [&](int r, int c, int sr, int sc) {
        if (at(r, c) < 0.0f)
            at(r, c) = at(sr, sc);
    };
    // The second ring from the third.
    mend(1, 1, 2, 2);
    mend(1, C - 2, 2, C - 3);
    for (int c = 1; c <= C - 3; ++c)
        mend(1, c, 2, c);
    mend(R - 2, 1, R - 3, 2);
    mend(R - 2, C - 2, R - 3, C - 3);
    for (int c = 2; c <= C - 3; ++c)
        mend(R - 2, c, R - 3, c);
    for (int r = 2; r <= R - 3; ++r)
        mend(r, 1, r, 2);
    for (int r = 2; r <= R - 3; ++r)
        mend(r, C - 2, r, C - 3);
    // The outer ring from the second.
    mend(0, 0, 1, 1);
    mend(0, C - 1, 1, C - 2);
    for (int c = 1; c <= C - 2; ++c)
        mend(0, c, 1, c);
    mend(R - 1, 0, R - 2, 1);
    mend(R - 1, C - 1, R - 2, C - 2);
    for (int c = 1; c <= C - 2; ++c)
        mend(R - 1, c, R - 2, c);
    for (int r = 1; r <= R - 2; ++r)
        mend(r, 0, r, 1);
    for (int r = 1; r <= R - 2; ++r)
        mend(r, C - 1, r, C - 2);
}

bool ReadSdtsTransfer(ModuleOpener& opener, const std::string& catalogueName, HeightGrid& grid, std::string& error)
{
    try
    {
        HeightGrid read;
        ReadTransfer(opener, catalogueName, read);
        grid = std::move(read);
        return true;
    }
    catch (const TransferDamage& damage)
    {
        error = damage.what;
    }
    catch (const std::bad_alloc&)
    {
        error = "There is not enough memory to read the transfer " + catalogueName + ".";
    }
    return false;
}

namespace
{
// The catalogue comes by its full path; the modules from its folder.
class CatalogueFolderOpener : public FolderModuleOpener
{
public:
    CatalogueFolderOpener(std::string folder, std::string catalogue)
        : FolderModuleOpener(std::move(folder)), catalogue(std::move(catalogue))
    {
    }
    std::unique_ptr<ByteStream> Open(const std::string& name, std::string& error) override
    {
        return name == catalogue ? OpenPath(name, error) : FolderModuleOpener::Open(name, error);
    }

private:
    std::string catalogue;
};
} // namespace

bool LoadSTDSDEM(const std::string& path, HeightGrid& grid)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : slash == 0 ? "/" : path.substr(0, slash);
    CatalogueFolderOpener opener(folder, path);
    std::string error;
    if (ReadSdtsTransfer(opener, path, grid, error))
        return true;
    ReportElevationFailure(error);
    return false;
}
