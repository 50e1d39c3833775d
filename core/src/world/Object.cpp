#include "VornCore/Object.h"

Object::Object() = default;

Object::~Object() = default;
