#pragma once

#include "images/CoreImageWriter.h"

// Writes a movie as numbered PNG frames, <name>_0000.png on, with as many
// digits beyond four as the frame count needs. "Frame Rate" is kept for the
// job; the frames themselves carry no timing. A lone picture is written as
// frame 0 of a one-frame movie.
class MovieFrameWriter : public CoreImageWriter
{
public:
    static constexpr unsigned ID = MovieWriterID;
    MovieFrameWriter();

    unsigned ObjectID() const override;
    std::string TypeName() const override;
    std::vector<VornFileType> GetFileTypes() const override;
    bool WritesMovies() const override;

    // Kept within 1 to 1000 frames a second.
    void SetFrameRate(int rate) override;
    int GetFrameRate() const override;

    int WriteImage(Bitmap* buffer) override;
    int WriteFrame(Bitmap* buffer, int frame) override;

    // The file name of a frame.
    std::string FrameName(int frame) const;
};
