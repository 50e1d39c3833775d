#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dir.h>

#include "VornCore/Core.h"
#include "VornCore/CurveHolder.h"
#include "VornOhNo/PathHelpers.h"
#include "VornUtil/Gradient.h"
#include "files/LibraryHome.h"
#include "files/LibraryInputHandler.h"
#include "files/LibraryTypes.h"
#include "shell/ApplicationData.h"

namespace
{
// The files the planet-files tool wrote into the program's data: every one
// must still be read by the current readers.
class ShippedFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetLibraryHomeChoice();
        core = VornInitialize();
        core->Initialize(nullptr);
    }
    void TearDown() override { VornUninitialize(core); }

    Core* core = nullptr;
};

std::string SamplePath(int code)
{
    const char* extension = code == PlanetLibraryType ? ".pkx" : code == TransportLibraryType ? ".pkq" : ".pkz";
    return LibraryFolderPath(code) + "Sample " + LibraryDisplayName(code) + extension;
}
} // namespace

TEST_F(ShippedFiles, DefaultPlanetLoads)
{
    LibraryInputHandler handler(GetApplicationPath() + "/vorndata/default.pkx", LibraryTypeTag(PlanetLibraryType));
    ASSERT_TRUE(handler.HoldsRequestedKind()) << handler.GetFailure();
    VornInputStream* body = handler.OpenStream();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(core->LoadTheFile(*body), 0) << core->FileError();
    ApplicationData data;
    EXPECT_TRUE(data.ReadAppData(*body)) << data.LastError();
    EXPECT_NE(core->GetCurrentCamera(), nullptr);
    EXPECT_NE(core->PlanetObject(), nullptr);
}

TEST_F(ShippedFiles, SampleOfEveryLibraryType)
{
    for (int code = FirstLibraryType; code <= LastLibraryType; ++code)
    {
        SCOPED_TRACE(SamplePath(code));
        LibraryInputHandler handler(SamplePath(code), LibraryTypeTag(code));
        ASSERT_TRUE(handler.HoldsRequestedKind()) << handler.GetFailure();
        EXPECT_EQ(handler.GetDescription(), "Sample " + LibraryDisplayName(code));
        VornInputStream* body = handler.OpenStream();
        ASSERT_NE(body, nullptr);
        if (code == PlanetLibraryType || code == TransportLibraryType)
            EXPECT_NE(core->LoadTheFile(*body), 0) << core->FileError();
        else if (code == 14)
            EXPECT_NE(CurveHolder().Load(*body), 0);
        else if (code == 15)
        {
            Gradient gradient;
            EXPECT_TRUE(Gradient::LoadFromStream(*body, gradient));
        }
        else
            EXPECT_NE(core->LoadFromLibrary(*body), nullptr) << core->FileError();
    }
}

// Every item in the folders the planet wizard lists is of its folder's kind
// and reads, so no choice of the wizard's dice fails.
TEST_F(ShippedFiles, EveryWizardItemLoads)
{
    for (int code : {1, 2, 6, 7, 8, 10, 11, 13})
    {
        wxDir dir(wxString::FromUTF8(LibraryFolderPath(code)));
        ASSERT_TRUE(dir.IsOpened()) << LibraryFolderPath(code);
        std::vector<std::string> items;
        wxString name;
        for (bool found = dir.GetFirst(&name, "*.pkz", wxDIR_FILES); found; found = dir.GetNext(&name))
        {
            const std::string path = LibraryFolderPath(code) + name.utf8_str().data();
            LibraryInputHandler handler(path, LibraryTypeTag(code));
            if (handler.GetTypeTag() != LibraryTypeTag(code))
                continue;
            SCOPED_TRACE(path);
            items.push_back(path);
            VornInputStream* body = handler.OpenStream();
            ASSERT_NE(body, nullptr);
            EXPECT_NE(core->LoadFromLibrary(*body), nullptr) << core->FileError();
        }
        EXPECT_GE(items.size(), 2u) << "the dice of kind " << code << " has a choice";
    }
}
