#pragma once

#include "VornCore/ImageFileHandler.h"

// The movie writer: with no media library, a movie is its numbered PNG
// frames, name_0000.png, name_0001.png, ...
class MovieFrameWriter : public ImageFileHandler
{
public:
    static constexpr unsigned ID = MovieWriterID;

    MovieFrameWriter();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    std::vector<VornFileType> GetFileTypes() const override;
    bool WritesMovies() const override;
};
