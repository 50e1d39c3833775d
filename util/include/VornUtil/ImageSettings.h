#ifndef VORNUTIL_IMAGESETTINGS_H
#define VORNUTIL_IMAGESETTINGS_H

// Settings of an image save.
class ImageSettings
{
public:
    int quality = 90; // handed to the encoder (JPEG, ...)
};

#endif
