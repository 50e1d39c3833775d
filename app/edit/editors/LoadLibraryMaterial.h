#pragma once

class Material;
class VornInputStream;

// The material of an ocean library item; the loaded ocean itself is deleted
// again. Null without a stream or for anything but an ocean.
Material* LoadLibraryMaterial(VornInputStream* in);
