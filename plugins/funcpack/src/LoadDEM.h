#pragma once

#include <cstddef>
#include <string>

#include "VornUtil/HeightGrid.h"

// USGS ASCII DEM: a type A header, then one type B record per profile. The
// grid holds one profile per row in file order (west to east), each
// profile's elevations from south to north along the row. A profile shorter
// than the longest starts at the row's left unless its first elevation lies
// north of the first corner by six cells or more, when it ends at the right;
// the rest of the row is 0. Elevations are the stored integers: no scaling,
// and void markers stay as the negative numbers they are.

// Reads the bytes of a DEM file into grid; on damage answers false with a
// message and leaves grid untouched.
bool ReadUsgsDem(const char* data, std::size_t size, HeightGrid& grid, std::string& error);

// Reads the DEM file at path into grid, telling the user when it cannot.
bool LoadDEM(const std::string& path, HeightGrid& grid);
