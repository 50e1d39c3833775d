/*
 * Gives AssetLoader its defaulted destructor, defined here outside the class.
 */
#include "VornUI/AssetLoader.h"

AssetLoader::~AssetLoader() = default;
