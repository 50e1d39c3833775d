#pragma once

#include <string>

// Whether the OpenGL strings name a driver without hardware acceleration.
bool IsSoftwareOpenGL(const std::string& vendor, const std::string& renderer);
// The text of the warning about such a driver.
std::string SoftwareOpenGLMessage(const std::string& vendor, const std::string& version,
                                  const std::string& renderer);
// Warns once through the UI services when the current context's driver is
// a software one, unless the user chose not to see it again.
void WarnAboutSoftwareOpenGL();
