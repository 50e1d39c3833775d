#pragma once

// One OpenGL texture name, deleted with its owner; the owner's context must
// be current then, as when it was made.
class GLTextureName
{
public:
    GLTextureName() = default;
    ~GLTextureName();
    GLTextureName(const GLTextureName&) = delete;
    GLTextureName& operator=(const GLTextureName&) = delete;
    GLTextureName(GLTextureName&& other) noexcept : name(other.name) { other.name = 0; }
    GLTextureName& operator=(GLTextureName&& other) noexcept;

    // Makes the name on first use.
    unsigned Get();
    bool Made() const { return name != 0; }

private:
    unsigned name = 0;
};
