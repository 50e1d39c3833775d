#ifndef VORNUTIL_IMAGEFILES_H
#define VORNUTIL_IMAGEFILES_H

#include <string>
#include <vector>

#include "VornOhNo/VornFileType.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"
#include "VornUtil/ImageSettings.h"

// Reading image files into 8-bit bitmaps and writing bitmaps back.
//
// Files are read and written by us; the image library only ever decodes or
// encodes bytes in memory, with the coder chosen from PNG, BMP, JPEG, TGA
// and TIFF by the file's leading bytes (TGA, which has none, by its name).
// A read puts the picture's top row into bitmap row 0; a write puts the
// bitmap's last row at the top of the picture.
//
// Failures answer false. Unless quiet, they are shown through the installed
// UI services, or as a warning when none is installed; nothing here ends
// the process.

// The five types offered in file dialogs; the list is emptied first.
void GetUtilImageReadTypes(std::vector<VornFileType>& types);
void GetUtilImageWriteTypes(std::vector<VornFileType>& types);

// The bitmap is remade through its virtual Create(width, height, 3, 0). A
// BitmapA receives alpha 255 where the picture is opaque.
bool LoadBitmapA(const std::string& name, Bitmap& bitmap, bool quiet);
bool LoadBitmapA(const char* name, Bitmap& bitmap, bool quiet);
bool LoadBitmapA(const std::string& name, BitmapA& bitmap, bool quiet);
bool LoadBitmapA(const char* name, BitmapA& bitmap, bool quiet);

// The same for an encoded picture of length bytes held in memory.
bool LoadBitmapDecode(const unsigned char* data, int length, Bitmap& bitmap, bool quiet);
bool LoadBitmapADecode(const unsigned char* data, int length, BitmapA& bitmap, bool quiet);

// Saves a three-channel bitmap. A name ending in ".png" (and longer than
// that) goes through our own PNG writer, which reports a file it cannot
// create even when quiet; any other name is encoded by its extension (BMP,
// JPEG at settings.quality, TGA, TIFF, PNG). The file is written beside its
// final name and renamed into place, so a failure leaves no partial file.
bool SaveBitmap(const std::string& name, const Bitmap& bitmap, ImageSettings settings, bool quiet);
bool SaveBitmap(const char* name, const Bitmap& bitmap, ImageSettings settings, bool quiet);

// Bitmaps with alpha are not saved: always false, nothing written.
bool SaveBitmap(const std::string& name, const BitmapA& bitmap, bool quiet);
bool SaveBitmap(const char* name, const BitmapA& bitmap, bool quiet);

#endif
