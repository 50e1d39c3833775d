#pragma once

#include "VornCore/ImageFileHandler.h"

// The core's own writers of rendered images. With no media library here, a
// movie is its numbered PNG frames (name_0000.png, ...) and a cubic panorama
// its six face images (name_0.png to name_5.png).
class CoreImageWriter : public ImageFileHandler
{
public:
    enum class Kind
    {
        Still,
        Panorama,
        Movie
    };

    ~CoreImageWriter() override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    std::vector<VornFileType> GetFileTypes() const override;
    bool WritesPanoramas() const override;
    bool WritesMovies() const override;
    bool WritesStills() const override;

protected:
    CoreImageWriter(unsigned id, Kind kind);

private:
    unsigned id;
    Kind kind;
};

// PNG first, then the other whitelisted formats.
class StillImageWriter : public CoreImageWriter
{
public:
    static constexpr unsigned ID = StillImageWriterID;
    StillImageWriter() : CoreImageWriter(ID, Kind::Still) {}
};

class PanoramaWriter : public CoreImageWriter
{
public:
    static constexpr unsigned ID = PanoramaWriterID;
    PanoramaWriter() : CoreImageWriter(ID, Kind::Panorama) {}
};

class MovieFrameWriter : public CoreImageWriter
{
public:
    static constexpr unsigned ID = MovieWriterID;
    MovieFrameWriter() : CoreImageWriter(ID, Kind::Movie) {}
};
