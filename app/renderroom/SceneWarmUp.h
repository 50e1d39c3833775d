#pragma once

#include <string>

class Camera;

// Steps shared by everything that puts a stored planet in place of the world
// (log entries, render jobs).

// Status text (none when empty) and progress of the current mode, without a
// yield, while the program runs; nothing in tools and plain tests.
void ReportRestoreStep(const std::string& status, float progress);

// Lets every scene object bring its detail up for the camera: once, then
// again while it answers that it is not done, at most 20 more times; the
// progress follows the objects.
void WarmUpSceneForCamera(Camera* camera);
