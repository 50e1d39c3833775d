/*
 * Carries a message from a failed script command to its handler.
 */
#include "VornUI/ParseError.h"

#include <utility>

ParseError::ParseError(std::string text) : message(std::move(text)) {}

ParseError::~ParseError() = default;
