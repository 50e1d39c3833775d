/*
 * Compares two layouts by tying their fields into tuples. A field added to WindowLayout takes no
 * part until it is listed in Fields.
 */
#include "shell/WindowLayout.h"

#include <tuple>

namespace
{
auto Fields(const WindowLayout& l)
{
    // The tuple holds references into the argument, so it must not outlive the layout.
    return std::tie(l.valid, l.frameX, l.frameY, l.frameWidth, l.frameHeight, l.frameStyle, l.clientExists,
                    l.clientX, l.clientY, l.clientWidth, l.clientHeight, l.viewExists, l.viewX, l.viewY,
                    l.viewWidth, l.viewHeight);
}
} // namespace

bool WindowLayoutDiffers(const WindowLayout& a, const WindowLayout& b) { return Fields(a) != Fields(b); }
