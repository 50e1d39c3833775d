#include "iso8211/sio_8211DDRField.h"

#include "iso8211/sio_Utils.h"

namespace
{
// The unit at the cursor, up to a unit terminator or the end; the cursor
// moves one past it.
std::string TakeUnit(const sio_8211Field& field, long& cursor)
{
    const long end = field.Length();
    if (cursor < 0 || cursor >= end)
        return std::string();
    const long start = cursor;
    while (cursor < end && field.Data()[cursor] != sio_UnitTerminator)
        ++cursor;
    std::string unit(field.Data() + start, static_cast<std::size_t>(cursor - start));
    ++cursor;
    return unit;
}
} // namespace

sio_8211DDRField::sio_8211DDRField(const sio_8211DDRLeader& leader, const sio_8211Field& field)
{
    if (field.Length() > 0)
        dataStructureCode = field.Data()[0];
    if (field.Length() > 1)
        dataTypeCode = field.Data()[1];
    fieldControlLength = leader.FieldControlLength();
    long cursor = fieldControlLength;
    name = TakeUnit(field, cursor);
    arrayDescriptor = TakeUnit(field, cursor);
    formatControls = TakeUnit(field, cursor);
}

sio_8211DDRField::~sio_8211DDRField() = default;
