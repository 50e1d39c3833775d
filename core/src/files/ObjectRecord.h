#pragma once

#include <string>

#include "BodyFormat.h"

class Plugged;

// One object's record inside a body frame: flags, name and language pair,
// the sections its class has (placement, render switches, graph members),
// curve holders, gradients, then the object's own record (Plugged::Save) to
// the end. See core-api/README.md.
namespace ObjectRecord
{
// False when the object's own record or a holder could not be written.
bool Write(Plugged& object, unsigned flags, std::string& out);
// Reads a record of a body of the given version into a new object of the
// right kind and answers its flags. Throws BodyError with the reason on
// anything unsound.
unsigned Read(Plugged& object, const std::string& record, unsigned version = BodyFormat::Version);
} // namespace ObjectRecord
