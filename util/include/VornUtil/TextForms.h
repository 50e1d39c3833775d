#ifndef VORNUTIL_TEXTFORMS_H
#define VORNUTIL_TEXTFORMS_H

#include <string>

// Texts of the planet's clock and of a camera's place, and the parsers of
// what the user types back. Numbers are read and written in the "C" locale;
// the degree sign is UTF-8. Latitudes are positive north, longitudes
// positive west. Minutes and seconds that round up to 60 carry over.

// Time of day from a fraction of a day: "Midnight", "Noon", "6:05 am".
std::string MakeTime(double dayFraction);
// Date in a 365-day year from a fraction of a year: "July 2nd".
std::string MakeDate(double yearFraction);

// Display forms from radians: 28° 39' N, 10° 30' W.
std::string MakeLat(double latitude);
std::string MakeLong(double longitude);
// Input forms from radians: 28,38,52,N.
std::string MakeInputTextLat(double latitude);
std::string MakeInputTextLong(double longitude);
// Radians from "degrees,minutes,seconds,letter"; positive only for N (W).
double GetLatFromInputText(std::string text);
double GetLongFromInputText(std::string text);

// Degrees, unconverted: "12.50°", "12.50", and the number read back.
std::string MakeDeg(double degrees);
std::string MakeInuptTextDeg(double degrees);
double GetDegFromInputText(std::string text);

// Distances in metres shown with m, Km, Mm, Gm, Tm or Pm: "2.50 Km".
std::string MakeAltDisplay(double metres);
double GetUnitFromNum(double metres);
std::string GetUnitTextFromNum(double metres);
double GetAltFromDisplayText(std::string text);
// The one or two letters of the unit in a display text; "m" when none.
std::string GetUnitFromDisplayText(std::string text);
// The factor of a unit text; unknown units count as metres.
double GetUnitFromText(std::string unit);
// The number at the start of the text; 0 when there is none.
double GetNumFromDisplayText(std::string text);

#endif
