#pragma once

// Holds the core's texture work back for as long as it lives: texture
// updates off when made, on again when it goes, so every drag that holds
// them is balanced however it ends.
class TextureUpdateHold
{
public:
    TextureUpdateHold();
    ~TextureUpdateHold();
    TextureUpdateHold(const TextureUpdateHold&) = delete;
    TextureUpdateHold& operator=(const TextureUpdateHold&) = delete;
};
