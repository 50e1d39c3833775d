#pragma once

#include <string>

#include "ModuleOpener.h"
#include "VornUtil/HeightGrid.h"

// SDTS raster elevation transfer: a catalogue module names the data
// dictionary (DDOM), layer definition (LDEF: NROW x NCOL) and cell (CEL0:
// 16-bit ELEVATION values, row after row) modules, all ISO 8211 files. The
// grid is filled in module order; cells of the two outer rings that hold a
// negative (void) elevation take their inner neighbour's value.

// Reads the transfer whose catalogue the opener serves under catalogueName
// (modules by the names the catalogue gives); on failure answers false with
// a message and leaves grid untouched.
bool ReadSdtsTransfer(ModuleOpener& opener, const std::string& catalogueName, HeightGrid& grid, std::string& error);

// Reads the transfer whose catalogue module is the file at path, its modules
// from the catalogue's folder, telling the user when it cannot.
bool LoadSTDSDEM(const std::string& path, HeightGrid& grid);

// Replaces negative cells of the two outer rings from the next ring in;
// grids smaller than 3 x 3 have no inner ring to draw on and stay as they are.
void RepairBorder(float* cells, int rows, int columns);
