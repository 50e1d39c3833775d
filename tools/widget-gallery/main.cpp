// The widget gallery: one window with a page for each family of controls of
// the control library, each showing its widgets in their states. With
// --screenshot it drives the chosen page into its demonstration states,
// saves a PNG of the window and exits.
#include "GalleryFrame.h"
#include "GalleryPage.h"

#include "VornUI/AssetManager.h"
#include "VornUI/FileAssetLoader.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/stdpaths.h>
#include <wx/uiaction.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

namespace
{
void Usage(std::FILE* out)
{
    std::fprintf(out,
                 "Usage: widget-gallery [--page NAME] [--screenshot FILE.png]\n"
                 "Shows the controls of the control library, one page per family.\n"
                 "  --page NAME        start on that page (default: the first)\n"
                 "  --screenshot FILE  put the page's widgets into their demonstration\n"
                 "                     states, save a PNG of the window to FILE and exit\n"
                 "  --help             this text\n"
                 "Pages:\n");
    for (const GalleryPageKind& kind : GalleryPageKinds())
        std::fprintf(out, "  %-18s %s\n", kind.name.c_str(), kind.title.c_str());
}

// Lets the event loop run for a while so the window is mapped and painted.
void Settle(int rounds)
{
    for (int i = 0; i < rounds; ++i)
    {
        wxYieldIfNeeded();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Reads the window's client area back from the display and writes it as a
// PNG, through a temporary file so that a failure leaves nothing half made.
bool SaveScreenshot(wxWindow* window, const wxString& path)
{
    const wxSize size = window->GetClientSize();
    const wxPoint origin = window->ClientToScreen(wxPoint(0, 0));
    wxBitmap shot(size.x, size.y, 24);
    {
        wxMemoryDC target(shot);
        wxScreenDC screen;
        if (!target.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y))
            return false;
    }
    const wxString temporary = path + ".part";
    if (!shot.SaveFile(temporary, wxBITMAP_TYPE_PNG))
        return false;
    if (!wxRenameFile(temporary, path, true))
    {
        wxRemoveFile(temporary);
        return false;
    }
    return true;
}

class GalleryApp : public wxApp
{
public:
    GalleryApp(std::string firstPage, std::string shotPath)
        : page(std::move(firstPage)), screenshot(std::move(shotPath))
    {
    }

    bool OnInit() override
    {
        std::setlocale(LC_NUMERIC, "C");
        wxImage::AddHandler(new wxPNGHandler);
        LoadAssets();
        frame = new GalleryFrame(assets.get(), page);
        frame->Show();
        CallAfter([this] { Start(); });
        return true;
    }

    int OnExit() override
    {
        if (assets)
            assets->Clear();
        return wxApp::OnExit();
    }

    int OnRun() override
    {
        const int code = wxApp::OnRun();
        return failed ? 1 : code;
    }

private:
    void LoadAssets()
    {
        const wxFileName program(wxStandardPaths::Get().GetExecutablePath());
        auto loader = std::make_unique<FileAssetLoader>();
        loader->Init((program.GetPath() + "/resources/").utf8_string());
        assets = std::make_unique<AssetManager>();
        assets->SetLanguage("English", "American");
        assets->SetPlatform("Windows");
        assets->SetAssetLoader(std::move(loader));
        if (assets->LoadAssets())
        {
            assets->LoadColourData("vorn_colours.txt");
            assets->LoadFontData("vorn_fonts.txt");
        }
    }

    void Start()
    {
        if (screenshot.empty())
        {
            for (GalleryPage* each : frame->Pages())
                each->ShowDemoStates();
            return;
        }
        // Keep the pointer off the widgets so no real mouse event changes
        // the states shown.
        wxUIActionSimulator pointer;
        pointer.MouseMove(wxGetDisplaySize().x - 1, wxGetDisplaySize().y - 1);
        Settle(30);
        GalleryPage* shown = frame->CurrentPage();
        for (GalleryPage* each : frame->Pages())
            each->ShowDemoStates();
        frame->Refresh(false);
        frame->Update();
        Settle(30);
        if (shown != nullptr)
            shown->ShowDemoPopUps();
        Settle(30);
        if (!SaveScreenshot(frame, wxString::FromUTF8(screenshot)))
        {
            std::fprintf(stderr, "widget-gallery: cannot save the screenshot to %s\n", screenshot.c_str());
            failed = true;
        }
        if (shown != nullptr)
            shown->EndDemoPopUps();
        frame->Destroy();
        ExitMainLoop();
    }

    std::string page;
    std::string screenshot;
    std::unique_ptr<AssetManager> assets;
    GalleryFrame* frame = nullptr;
    bool failed = false;
};
} // namespace

int main(int argc, char** argv)
{
    std::string page;
    std::string screenshot;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
        {
            Usage(stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc)
            screenshot = argv[++i];
        else if (std::strcmp(argv[i], "--page") == 0 && i + 1 < argc)
        {
            page = argv[++i];
            if (FindGalleryPage(page) == nullptr)
            {
                std::fprintf(stderr, "widget-gallery: no page named %s\n", page.c_str());
                Usage(stderr);
                return 2;
            }
        }
        else
        {
            Usage(stderr);
            return 2;
        }
    }
    // Pop-up frames, absolute placement and reading the screen back need X11.
    setenv("GDK_BACKEND", "x11", 0);
    wxApp::SetInstance(new GalleryApp(page, screenshot));
    int wxArgc = 1;
    return wxEntry(wxArgc, argv);
}
