#pragma once

#include "VornCore/Core.h"

class Camera;
class FunContext;

// The running core's base context and current camera; null while no core
// exists (before start-up ends and after shut-down begins).
inline FunContext* BaseContext() { return globalCore != nullptr ? globalCore->BaseFunContext() : nullptr; }
inline Camera* CurrentCamera() { return globalCore != nullptr ? globalCore->GetCurrentCamera() : nullptr; }
