// The status line a finished still leaves behind: the busy wheel of the
// render's last text must not come back over "Finished Rendering" while the
// driver gives the event loop its last turn.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/utils.h>

#include "BrowseModeTest.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/ImageFileHandler.h"
#include "VornUI/VornEdit.h"
#include "VornUtil/Bitmap.h"
#include "browse/panels/VornStatusWidget.h"
#include "renderroom/RenderImageWindow.h"
#include "renderroom/VornRenderEntry.h"
#include "view/MainGLWindow.h"

namespace
{
// Takes longer than a wheel step to write, as a big file on a slow disk.
class SlowWriter : public ImageFileHandler
{
public:
    unsigned ObjectID() const override { return 0xa00fe; }
    std::string TypeName() const override { return "Slow Writer"; }
    std::vector<VornFileType> GetFileTypes() const override { return {}; }
    int WriteImage(Bitmap*) override
    {
        wxMilliSleep(700);
        return 1;
    }
};

class StillStatusLine : public BrowseModeTest
{
};
} // namespace

TEST_F(StillStatusLine, FinishedRenderingStaysAfterASlowWrite)
{
    MainGLWindow* view = main->GetGLWindow();
    ASSERT_NE(view, nullptr);
    Camera* camera = globalCore->GetCurrentCamera();
    const int savedWidth = camera->imageWidth;
    const int savedHeight = camera->imageHeight;
    main->ShowCropWindow(false);
    VornRenderEntry settings;
    settings.SetSize(32, 24, true);
    auto* window = new RenderImageWindow(view, 0, 0, 32, 24);
    window->SetBufferSize(32, 24);
    window->Show();
    SlowWriter writer;

    EXPECT_TRUE(main->RenderStill(&settings, window, &writer, -1, false, false));

    std::string shown;
    browse->GetStatusWidget()->GetTextField()->GetText(shown);
    EXPECT_EQ(shown, "Finished Rendering");
    window->Destroy();
    camera->imageWidth = savedWidth;
    camera->imageHeight = savedHeight;
    camera->Invalidate();
}
