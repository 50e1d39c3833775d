#pragma once

#include <memory>
#include <string>
#include <vector>

class AssetManager;
class wxBitmap;
class wxImage;

// The start-up picture: a splash picture showing through the window of the
// splash artwork, the release printed on it and a text area on the right
// listing the latest start-up messages, newest at the bottom. Composed once;
// messages only redraw the text area.
class SplashBase
{
public:
    // Where the artwork puts the text area and the release text.
    static constexpr int TextAreaX = 767;
    static constexpr int TextAreaY = 96;
    static constexpr int TextAreaWidth = 152;
    static constexpr int TextAreaHeight = 219;
    static constexpr int ReleaseRight = 971;
    static constexpr int ReleaseBottom = 464;

    // The program's artwork and the next picture of its splash folder.
    SplashBase();
    // The artwork from these assets around that picture (none: black).
    SplashBase(AssetManager& assets, std::unique_ptr<wxImage> picture);
    virtual ~SplashBase();
    SplashBase(const SplashBase&) = delete;
    SplashBase& operator=(const SplashBase&) = delete;

    // 100 x 100 when there is no picture.
    void GetSize(int* width, int* height) const;
    // A message equal to the last one is not repeated.
    void AddText(std::string text);
    void RedrawText();

    const wxBitmap* GetBitmap() const { return composed.get(); }
    const std::vector<std::string>& GetMessages() const { return messages; }

private:
    void BuildImage(std::unique_ptr<wxImage> picture);
    void DrawRelease();

    AssetManager& assets;
    std::unique_ptr<wxBitmap> composed;
    // The text area as the artwork draws it; none when the picture is too
    // small to hold the text area (the fallback without artwork).
    std::unique_ptr<wxBitmap> textBackground;
    std::vector<std::string> messages;
};
