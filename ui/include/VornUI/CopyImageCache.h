#pragma once

class VornBitmapACache;
class VornGLTextureCache;

// Uploads every state image of the source into the target, in ascending
// state order. False for a source without images, or at the first image the
// target refuses.
bool CopyImageCache(VornGLTextureCache& target, const VornBitmapACache& source);
