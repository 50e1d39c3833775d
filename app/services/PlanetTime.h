#pragma once

// The planet's time of day (its rotation, a fraction of a turn) and time of
// year (its place on its orbit), as the user sets them. Both are saved with
// the planet, so a new value marks it changed as any other edit does; the
// value it already holds does not. Without a core nothing happens.
namespace planettime
{
void SetTimeOfDay(float turn);
void SetTimeOfYear(float turn);
} // namespace planettime
