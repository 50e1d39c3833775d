#include "VornCore/Light.h"

Light::Light() = default;

Light::~Light() = default;

OTYPE Light::ObjectType() const { return OT_LIGHT; }
