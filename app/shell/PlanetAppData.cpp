/*
 * Writes and reads a frame of two values, the magic and the end mark, with no chunks between them.
 * The reader accepts just that sequence and sends each failure through one function that reports
 * it and marks the planet modified.
 */
#include "shell/PlanetAppData.h"

#include "VornCore/Core.h"
#include "VornOhNo/UIServices.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

namespace
{
constexpr unsigned kMagic = 0x8a8b8c8d;
constexpr unsigned kEnd = 0xffff;

bool Refuse(const char* message)
{
    if (UIServices* ui = GetGlobalUIServices())
        ui->ShowDialog(UIDialogInfo::OkDialog(message, "File Loading", 0), false, "");
    if (globalCore != nullptr)
        globalCore->SetModified(true);
    return false;
}
} // namespace

// Until the application's lists exist, a planet carries no chunk of its own.
bool ReadPlanetAppData(VornInputStream& in)
{
    if (in.Read32() != kMagic || !in.good())
        return Refuse("Old file format, or corrupt file");
    // The stream is tested before the value is used, so a short file is not reported as an unknown
    // chunk.
    const unsigned chunk = in.Read32();
    if (!in.good())
        return Refuse("The planet's application data ends early");
    if (chunk != kEnd)
        return Refuse("Unknown Application Data Chunk");
    return true;
}

bool WritePlanetAppData(VornOutputStream& out)
{
    out << kMagic << kEnd;
    return out.good();
}

void ResetPlanetAppData() {}
