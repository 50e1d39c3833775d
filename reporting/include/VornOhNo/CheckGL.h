#pragma once

#include <string>

// Ends the process through ErrorMessage when OpenGL holds an error; returns
// when there is none or when no OpenGL context is current.
void CheckGL();

// The same, naming a place in the calling code; either pointer may be null.
void CheckGL(const char* text, const char* file, int line);

// The report texts of both forms for an OpenGL error code.
std::string CheckGLMessage(unsigned int errorCode);
std::string CheckGLMessage(unsigned int errorCode, const char* text, const char* file, int line);

// Title of the report CheckGL shows.
extern const char* const CheckGLTitle;
