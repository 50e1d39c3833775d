#pragma once

#include <memory>
#include <string>

class ImageFileHandler;

// The writer for an extension or, when there is none and the user agrees to
// the question, the PNG writer; null when the user declines, when there is
// no one to ask, or when no writer exists.
std::unique_ptr<ImageFileHandler> ImageHandlerOrPng(const std::string& ext, const std::string& question);
