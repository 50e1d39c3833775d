#include "VornCore/ImageFileHandler.h"

ImageFileHandler::~ImageFileHandler() = default;

OTYPE ImageFileHandler::ObjectType() const { return OT_IMAGE_HANDLER; }

bool ImageFileHandler::WritesPanoramas() const { return false; }

bool ImageFileHandler::WritesMovies() const { return false; }

bool ImageFileHandler::WritesStills() const { return false; }

int ImageFileHandler::WritesTiles() const { return 0; }

bool ImageFileHandler::IsUsable() const { return true; }
