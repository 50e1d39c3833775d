#include "VornCore/Core.h"
#include "VornCore/ImageFileHandler.h"

ImageFileHandler* Core::GetImageHandler(std::string) const { return nullptr; }
