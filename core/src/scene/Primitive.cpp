#include "VornCore/Primitive.h"

SpherePrimitive::SpherePrimitive() { SetName(TypeName()); }

SpherePrimitive::~SpherePrimitive() = default;

unsigned SpherePrimitive::ObjectID() const { return ID; }

std::string SpherePrimitive::TypeName() const { return "Sphere"; }
