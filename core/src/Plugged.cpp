/*
 * Supplies neutral defaults for pluggable objects: zero ids, an empty type name, and load and save
 * hooks that report success without touching the stream.
 */
#include "VornCore/Plugged.h"

Plugged::Plugged() = default;

Plugged::~Plugged() = default;

unsigned Plugged::ObjectID() const { return 0; }

OTYPE Plugged::ObjectType() const { return OT_FUNCTION; }

unsigned Plugged::ObjectTypeFamily() const { return OTF_NONE; }

std::string Plugged::TypeName() const { return std::string(); }

std::string Plugged::Name() const { return name; }

int Plugged::Execute(void*, void*, void*, void*) { return 0; }

int Plugged::Load(VornInputStream&) { return 1; }

int Plugged::Save(VornOutputStream&) { return 1; }

int Plugged::PostLoad(TList<Plugged*>*) { return 1; }

int Plugged::AdditionalPostLoad(TList<Plugged*>*) { return 1; }

void Plugged::SetLanguage(const char* first, const char* second)
{
    // A null argument is stored as empty text.
    language[0] = first ? first : "";
    language[1] = second ? second : "";
}

// Makes no copy and answers null, so callers must check the result.
Plugged* Plugged::Clone(int, int) { return nullptr; }
