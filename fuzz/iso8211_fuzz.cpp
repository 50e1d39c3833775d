// Reads one input as an ISO 8211 module: its DDR, then every data record
// converted with the binary converters an SDTS reader hands in.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ByteStream.h"
#include "iso8211/sio_Reader.h"

namespace
{
const sio_8211Converter_BI16 bi16;
const sio_8211Converter_BI32 bi32;
const sio_ConverterDictionary converters = {{"X", &bi32}, {"Y", &bi32}, {"ELEVATION", &bi16}, {"DVAL", &bi16}};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteStream in(std::string(reinterpret_cast<const char*>(data), size));
    sio_Reader reader(in, &converters);
    sio_8211RecordIterator record(reader);
    sc_FieldList fields;
    for (; record.IsValid(); record.Next())
        if (!record.Get(fields))
            break;
    return 0;
}
