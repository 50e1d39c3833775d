#pragma once

// The preferences dialog's size, from which its tree's first size follows.
struct PrefDialogDefaultSize
{
    static int width;
    static int height;
};
