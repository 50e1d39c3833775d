#pragma once

class VornInputStream;
class VornOutputStream;

// The application's data chunks that follow the planet body in a planet
// file: u32 magic 0x8a8b8c8d, chunks (u32 id and payload), u32 0xffff.
// Reading reports damage under "File Loading", answers false and marks the
// planet modified, so a save cannot quietly drop what the file held.
bool ReadPlanetAppData(VornInputStream& in);
bool WritePlanetAppData(VornOutputStream& out);
// A new planet: no scene states, log entries, render jobs, camera path or author.
void ResetPlanetAppData();
