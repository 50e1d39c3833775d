#include "images/MovieFrameWriter.h"

MovieFrameWriter::MovieFrameWriter() { SetName(TypeName()); }

unsigned MovieFrameWriter::ObjectID() const { return ID; }

std::string MovieFrameWriter::TypeName() const { return "Movie Writer"; }

std::vector<VornFileType> MovieFrameWriter::GetFileTypes() const
{
    return {VornFileType("mov", "Movies as numbered PNG frames (*.mov)")};
}

bool MovieFrameWriter::WritesMovies() const { return true; }
