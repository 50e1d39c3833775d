/*
 * Defines RayEngine's destructor out of line with the default behaviour.
 */
#include "VornCore/RayEngine.h"

RayEngine::~RayEngine() = default;
