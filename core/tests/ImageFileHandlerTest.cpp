/*
 * Checks that the registry supplies the three image writers and that each answers for one kind of
 * output and its own file extensions. Handlers are made by ID as plain plug-ins and then narrowed
 * to the handler type; nothing is written to disk.
 */
#include <memory>

#include <gtest/gtest.h>

#include "VornCore/Devidarezid.h"
#include "VornCore/ImageFileHandler.h"
#include "VornCore/Plugin.h"

namespace
{
// Ownership moves to the result only when the cast succeeds. An object of another type is
// destroyed with its first owner, and null is returned for it as for an ID that creates nothing.
std::unique_ptr<ImageFileHandler> Make(const Devidarezid& registry, unsigned id)
{
    std::unique_ptr<Plugged> made(registry.Create(id));
    auto* handler = dynamic_cast<ImageFileHandler*>(made.get());
    if (handler != nullptr)
        made.release();
    return std::unique_ptr<ImageFileHandler>(handler);
}

std::vector<std::string> Extensions(const ImageFileHandler& handler)
{
    return GetAllExtentions(handler.GetFileTypes());
}
} // namespace

TEST(ImageFileHandler, TheThreeWritersAreRegisteredAsImageHandlers)
{
    const Devidarezid registry;
    for (unsigned id : {StillImageWriterID, PanoramaWriterID, MovieWriterID})
    {
        SCOPED_TRACE(id);
        ASSERT_NE(registry.GetByID(id), nullptr);
        EXPECT_EQ(registry.GetByID(id)->ObjectType(), OT_IMAGE_HANDLER);
        const auto handler = Make(registry, id);
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->ObjectID(), id);
        EXPECT_EQ(handler->ObjectType(), OT_IMAGE_HANDLER);
        EXPECT_TRUE(handler->IsUsable());
        EXPECT_EQ(handler->WritesTiles(), 0);
    }
}

TEST(ImageFileHandler, EachWriterAnswersForItsOwnKind)
{
    const Devidarezid registry;
    const auto still = Make(registry, StillImageWriterID);
    const auto panorama = Make(registry, PanoramaWriterID);
    const auto movie = Make(registry, MovieWriterID);
    EXPECT_TRUE(still->WritesStills());
    // Either answer being true fails the check, so a writer cannot claim a second kind.
    EXPECT_FALSE(still->WritesMovies() || still->WritesPanoramas());
    EXPECT_TRUE(panorama->WritesPanoramas());
    EXPECT_FALSE(panorama->WritesStills() || panorama->WritesMovies());
    EXPECT_TRUE(movie->WritesMovies());
    EXPECT_FALSE(movie->WritesStills() || movie->WritesPanoramas());

    // The lists are compared in order, so moving an extension fails the test too.
    EXPECT_EQ(Extensions(*still), (std::vector<std::string>{"png", "bmp", "jpg", "jpeg", "tga", "tif", "tiff"}));
    EXPECT_EQ(still->GetFileTypes()[0].description, "PNG files (*.png)");
    EXPECT_EQ(Extensions(*movie), std::vector<std::string>{"mov"});
    EXPECT_EQ(Extensions(*panorama), std::vector<std::string>{"qtvr"});
}
