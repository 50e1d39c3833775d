// The render room's job settings editor as a real frame under Xvfb: jobs
// with real image writers shown one after another, rows typed into with the
// real keyboard and the settings list chosen with the real pointer; the
// jobs' values, the rows and the tree's shape checked after each.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include "BrowseModeTest.h"
#include "DialogDriving.h"
#include "RealPointer.h"
#include "RenderRoomTest.h"
#include "VornCore/Core.h"
#include "VornCore/ImageFileHandler.h"
#include "VornCore/Param.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/ValInterface.h"
#include "VornUI/VornBlobbyControl.h"
#include "VornUI/VornBranchNode.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMUIControlNode.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeRootNode.h"
#include "edit/binding/MUITreeBuilder.h"
#include "renderroom/VornMUIUplinkSettingsEdit.h"
#include "renderroom/UplinkJobTable.h"
#include "renderroom/VornMovieBranchNode.h"
#include "renderroom/VornRenderLBBranchNode.h"
#include "renderroom/VornUplinkEntry.h"
#include "shell/MainAppWindow.h"
#include "shell/SettingsFile.h"

namespace
{
// Counts the notices to the render room instead of giving them, noting the
// shown job's width and source as the room would read them.
class CountingSettingsEdit : public VornMUIUplinkSettingsEdit
{
public:
    using VornMUIUplinkSettingsEdit::VornMUIUplinkSettingsEdit;
    // Returns true without calling the base, so the tests with this editor need no open room. The
    // job is read inside the call, which lets a test tell whether an edit was stored before the
    // notice went out: a notice sent too early would leave the old width in seenWidth.
    bool NotifyRenderRoom() override
    {
        ++notices;
        if (const VornUplinkEntry* job = GetShownJob())
        {
            seenWidth = job->GetWidth();
            seenSource = job->GetSourceSettingsId();
        }
        return true;
    }
    int notices = 0;
    int seenWidth = -1;
    // Starts at -2 because -1 is a real answer here: a preset job edited by hand has source -1,
    // and a start of -1 would let that check pass with no notice given.
    int seenSource = -2;
};

// Owns the jobs it hands out as raw pointers and follows the editor through a weak reference. The
// editor and its rows point into those jobs, so the jobs have to outlive the editor; TearDown
// keeps that order.
class UplinkSettingsEdit : public BrowseModeTest
{
protected:
    void SetUp() override
    {
        BrowseModeTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it is asked for
        // here before the application's objects are used.
        if (HasFatalFailure())
            return;
        modified = globalCore->IsModified();
        // savedUser is still empty, so the swap leaves the application with no user settings. The
        // list tests count on this: they compare the listed names and indexes exactly. TearDown
        // swaps the settings back.
        savedUser.swap(app->GetSettings().renderSettings);
    }
    void TearDown() override
    {
        // Destroying a frame is deferred in wxWidgets: the object goes later, from the event loop.
        // The pump below therefore waits for the weak reference to turn null before jobs.clear()
        // deletes what the rows may still point at.
        if (editor != nullptr)
            editor->Destroy();
        EmbeddedArvelle::PumpUntil([this] { return !editor; }, 2000);
        jobs.clear();
        // TearDown runs after a failed SetUp too; without a main window there is nothing to put
        // back.
        if (main == nullptr)
            return;
        app->GetSettings().renderSettings.swap(savedUser);
        globalCore->SetModified(modified);
    }

    // A job of its own (not in the application's queue) with a writer for
    // the extension; ids far from the presets'.
    VornUplinkEntry* MakeJob(int kind, const char* extension)
    {
        auto job = std::make_unique<VornUplinkEntry>();
        // Numbered by position: the first job of a test gets 9001, the second 9002. The list test
        // relies on 9001 for its single job.
        job->SetId(9001 + static_cast<int>(jobs.size()));
        job->SetKind(kind);
        // The handler is wrapped in a unique_ptr at once, so the job owns its writer and replacing
        // or clearing it deletes the old one.
        job->SetImageHandler(std::unique_ptr<ImageFileHandler>(globalCore->GetImageHandler(extension)));
        jobs.push_back(std::move(job));
        // The raw pointer stays good while the vector grows, since growing moves the unique_ptrs
        // and not the jobs. It ends when its element is erased or jobs is cleared.
        return jobs.back().get();
    }

    // The range is set last, from the duration and rate given: 10.0 seconds at 30 gives frames 0
    // to 300. The cast drops a part frame.
    VornUplinkEntry* MakeMovie(double seconds, int rate)
    {
        VornUplinkEntry* job = MakeJob(VornUplinkEntry::Movie, "mov");
        job->SetMovieDuration(seconds);
        job->SetFrameRate(rate);
        job->SetStartFrame(0);
        job->SetEndFrame(static_cast<int>(seconds * rate));
        return job;
    }

    // Made as the render room makes it, or the counting kind, and shown.
    void Open(bool counting = false)
    {
        VornMUIUplinkSettingsEdit* made =
            counting ? new CountingSettingsEdit(main->GetFrame(), -1, "Render Settings", true, wxPoint(100, 100))
                     : main->CreateUplinkSettingsEdit(-1, nullptr, "Render Settings", true, wxPoint(100, 100),
                                                      wxSize(10, 10));
        ASSERT_NE(made, nullptr);
        editor = made;
        editor->Show();
        editor->Raise();
        // Real key strokes and clicks need the frame on the screen, so this waits for it to be
        // shown; the further 100 ms lets events still queued from showing and raising it run.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return editor->IsShownOnScreen(); }, EffectWaitMs));
        EmbeddedArvelle::Pump(100);
    }

    VornTreeRootNode* Root() const { return editor->GetTreePanel()->GetTreeRoot(); }
    VornRenderLBBranchNode* RenderBranch() const { return editor->GetRenderBranch(); }
    VornMovieBranchNode* Movie() const { return editor->GetMovieBranch(); }
    // The cast is unchecked, so this may be called only after Open(true); after a plain Open() the
    // editor is of another class.
    CountingSettingsEdit& Counting() const { return *static_cast<CountingSettingsEdit*>(editor.get()); }

    // The builder's row of a parameter of the object.
    static VornMUIControl* RowOf(const MUITreeBuilder* builder, const Param* param)
    {
        // Rows are matched by the address of the parameter. When the builder is turned to another
        // object, its rows answer to that object's parameters, so look them up with the object
        // shown now. A parameter without a row gives null.
        for (const MUITreeBuilder::ParamRow& row : builder->GetParamRows())
            if (row.param == param)
                return row.node->GetVornMUIControl();
        return nullptr;
    }
    static int IntShown(VornMUIControl* row)
    {
        // Stays at this unlikely number when the row is null or holds no integer, so a missing row
        // fails the comparison instead of crashing the test.
        int value = -12345;
        if (auto* ints = dynamic_cast<IntVal*>(row))
            ints->GetValue(value);
        return value;
    }
    static double RealShown(MUITreeTextEdits* row)
    {
        double value = -1.0;
        row->GetValue(value);
        return value;
    }

    // Types into the row's first box, then pumps briefly so that work queued by the edit has run
    // before the caller compares values. The row must not be null.
    void Type(MUITreeTextEdits* row, const std::string& text)
    {
        realpointer::TypeInto(row->GetBox(0), text);
        EmbeddedArvelle::Pump(30);
    }

    // Reads the names afresh on each call, as choosing or editing can refill the list. A separator
    // comes out as an empty string and takes up an index like other items.
    std::vector<std::string> Listed() const
    {
        std::vector<std::string> names;
        VornListBox* list = RenderBranch()->GetListBox();
        for (int i = 0; i < list->GetCount(); ++i)
            names.push_back(list->GetItemText(i));
        return names;
    }

    std::vector<std::unique_ptr<VornUplinkEntry>> jobs;
    // Turns null by itself once the window is deleted, which is what TearDown waits for.
    wxWeakRef<VornMUIUplinkSettingsEdit> editor;
    std::vector<std::unique_ptr<VornRenderEntry>> savedUser;
    bool modified = false;
};

// Uses the editor that the render room opens and owns, unlike the fixture above, so a change can
// be followed through to the room's own fields.
class UplinkSettingsEditInRoom : public RenderRoomTest
{
protected:
    // The room's own editor on the job's row, as a double click opens it.
    VornMUIUplinkSettingsEdit* OpenOnRow(int row)
    {
        room->SelectRow(row);
        room->OpenJobSettings(row, UplinkJobTable::NameColumn);
        // May be null if the room opened nothing; the wait is then skipped and null is returned
        // for the test to assert on.
        VornMUIUplinkSettingsEdit* editor = room->GetJobEditor();
        if (editor != nullptr)
            EmbeddedArvelle::PumpUntil([editor] { return editor->IsShownOnScreen(); }, EffectWaitMs);
        EmbeddedArvelle::Pump(100);
        return editor;
    }
    std::string Detail(VornRRHQ::DetailEdit which) const
    {
        std::string text;
        room->GetDetailEdit(which)->GetText(text);
        return text;
    }
};
} // namespace

TEST_F(UplinkSettingsEdit, BuildsFiveTopRowsWithTheStowButtonOffAndMaximiseOn)
{
    Open();
    EXPECT_EQ(editor->GetEditorID(), -1);
    // Open() passes "Render Settings", yet the title reads back empty.
    EXPECT_EQ(editor->GetTitle(), "");
    EXPECT_FALSE(editor->GetMinimiseButton()->IsEnabled());
    EXPECT_TRUE(editor->GetMaximiseButton()->IsEnabled());
    // Open() asks for 10 x 10 here, so this size is the editor's own and not the one requested.
    EXPECT_EQ(editor->GetSize(), wxSize(650, 470));
    // Fatal, because the lines below index positions 0 to 4. The order matters to the other tests
    // as well: they expect the writer's branch at position 2 after it has been rebuilt.
    ASSERT_EQ(Root()->GetSize(), 5);
    EXPECT_NE(dynamic_cast<VornBlobbyControl*>(Root()->GetAtPos(0)->GetVornMUIControl()), nullptr);
    EXPECT_EQ(Root()->GetAtPos(1), RenderBranch());
    EXPECT_EQ(Root()->GetAtPos(2), editor->GetHandlerBranch());
    EXPECT_EQ(Root()->GetAtPos(3), Movie());
    EXPECT_NE(dynamic_cast<VornTerminatorControl*>(Root()->GetAtPos(4)->GetVornMUIControl()), nullptr);
    EXPECT_FALSE(RenderBranch()->GetListBox()->IsShown()) << "no job yet";

    // Without a job neither branch opens.
    RenderBranch()->Exp();
    Movie()->Exp();
    EXPECT_FALSE(RenderBranch()->IsExpanded());
    EXPECT_FALSE(Movie()->IsExpanded());
}

TEST_F(UplinkSettingsEdit, HandlersOfOneTypeShareTheRowsAnotherTypeRebuildsTheBranchInPlace)
{
    VornUplinkEntry* first = MakeJob(VornUplinkEntry::Still, "png");
    VornUplinkEntry* second = MakeJob(VornUplinkEntry::Still, "jpg");
    VornUplinkEntry* movie = MakeMovie(10.0, 30);
    ImageFileHandler* firstWriter = first->GetImageHandler();
    ImageFileHandler* secondWriter = second->GetImageHandler();
    // These two checks hold up the rest of the test: png and jpg writers must share an ObjectID
    // for their rows to be reused, and the mov writer must differ for the branch to be rebuilt.
    ASSERT_EQ(firstWriter->ObjectID(), secondWriter->ObjectID());
    ASSERT_NE(firstWriter->ObjectID(), movie->GetImageHandler()->ObjectID());
    FunContext* ctx = globalCore->BaseFunContext();
    // Two different values, 40 and 85, so that the number in the row tells which writer it is
    // bound to.
    firstWriter->GetParam(0)->Set(40, ctx);
    secondWriter->GetParam(0)->Set(85, ctx);
    Open();

    editor->SetJob(first, firstWriter);
    MUITreeBuilder* rows = editor->GetHandlerBuilder();
    ASSERT_NE(rows, nullptr);
    VornBranchNode* branch = editor->GetHandlerBranch();
    VornMUIControl* qualityRow = RowOf(rows, firstWriter->GetParam(0));
    ASSERT_NE(qualityRow, nullptr);
    EXPECT_EQ(IntShown(qualityRow), 40);

    editor->SetJob(second, secondWriter);
    EXPECT_EQ(editor->GetHandlerBuilder(), rows) << "same rows";
    EXPECT_EQ(editor->GetHandlerBranch(), branch);
    EXPECT_EQ(rows->GetParamObj(), secondWriter);
    // The second writer's parameter now leads to the very control that showed the first one's: the
    // row was turned to another object, not made again.
    EXPECT_EQ(RowOf(rows, secondWriter->GetParam(0)), qualityRow);
    EXPECT_EQ(IntShown(qualityRow), 85);
    EXPECT_EQ(editor->GetShownHandler(), secondWriter);
    EXPECT_EQ(firstWriter->GetParam(0)->GetInt(ctx), 40) << "the first writer kept its value";

    editor->SetJob(movie, movie->GetImageHandler());
    // The saved rows pointer is not used from here on, because a rebuilt branch has a new builder;
    // it is asked of the editor again.
    ASSERT_NE(editor->GetHandlerBuilder(), nullptr);
    EXPECT_EQ(editor->GetHandlerBuilder()->GetParamObj(), movie->GetImageHandler());
    EXPECT_NE(editor->GetHandlerBranch(), branch) << "a fresh branch";
    ASSERT_EQ(Root()->GetSize(), 5);
    EXPECT_EQ(Root()->GetAtPos(1), RenderBranch());
    EXPECT_EQ(Root()->GetAtPos(2), editor->GetHandlerBranch()) << "still third";
    EXPECT_EQ(Root()->GetAtPos(3), Movie());
    EXPECT_GT(editor->GetHandlerBranch()->GetTree()->GetSize(), 0);
}

TEST_F(UplinkSettingsEdit, MovieBranchOpensOnlyForMovieJobs)
{
    VornUplinkEntry* still = MakeJob(VornUplinkEntry::Still, "png");
    VornUplinkEntry* panorama = MakeJob(VornUplinkEntry::CubicPanorama, "qtvr");
    VornUplinkEntry* movie = MakeMovie(10.0, 30);
    Open();

    // The movie comes first so that the branch is open when the still is shown. SetJob then has to
    // close it, and Exp() must also refuse to open it again.
    editor->SetJob(movie, movie->GetImageHandler());
    Movie()->Exp();
    EXPECT_TRUE(Movie()->IsExpanded());
    EXPECT_DOUBLE_EQ(RealShown(Movie()->GetDurationRow()), 10.0);
    EXPECT_EQ(IntShown(Movie()->GetFrameRateRow()), 30);
    EXPECT_EQ(IntShown(Movie()->GetEndFrameRow()), 300);

    for (VornUplinkEntry* job : {still, panorama})
    {
        editor->SetJob(job, job->GetImageHandler());
        EXPECT_FALSE(Movie()->IsExpanded()) << job->GetKind();
        Movie()->Exp();
        EXPECT_FALSE(Movie()->IsExpanded()) << job->GetKind();
    }
}

TEST_F(UplinkSettingsEdit, MovieRowsCorrectWhatTheJobCannotTake)
{
    VornUplinkEntry* movie = MakeMovie(10.0, 30);
    Open(true);
    editor->SetJob(movie, movie->GetImageHandler());
    Movie()->Exp();
    EmbeddedArvelle::Pump(50);

    struct Step
    {
        MUITreeTextEdits* row;
        const char* typed;
        double duration;
        int rate, start, end;
    };
    MUITreeTextEdits* duration = Movie()->GetDurationRow();
    MUITreeTextEdits* rate = Movie()->GetFrameRateRow();
    MUITreeTextEdits* start = Movie()->GetStartFrameRow();
    MUITreeTextEdits* end = Movie()->GetEndFrameRow();
    // The steps run in order, each starting from the values the one before left. At 10 seconds,
    // rate 25 gives 10 x 25 = 250 as the end, and rate 30 gives 300. Typing the end 1000 also
    // moves the start from 0 to 1. The end 20 is not after the start 50, so it becomes 300. Rate 0
    // becomes 1, giving 10 x 1 = 10 frames, and 4.5 seconds at rate 1 ends at frame 4, the half
    // dropped.
    const std::vector<Step> steps = {
        {rate, "25", 10.0, 25, 0, 250}, // a new rate starts the range over
        {duration, "0", 10.0, 25, 0, 250}, // refused
        {rate, "30", 10.0, 30, 0, 300},
        {end, "1000", 10.0, 30, 1, 300}, // past the movie: its length
        {end, "200", 10.0, 30, 1, 200},
        {start, "400", 10.0, 30, 1, 200}, // after the end: 1
        {start, "50", 10.0, 30, 50, 200},
        {end, "20", 10.0, 30, 50, 300}, // not after the start: the length
        {rate, "0", 10.0, 1, 0, 10}, // below 1 becomes 1
        {duration, "4.5", 4.5, 1, 0, 4},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.typed);
        const int notices = Counting().notices;
        Type(step.row, step.typed);
        // Greater, not exactly one more: a single typed value may give several notices. A refused
        // value has to give one too.
        EXPECT_GT(Counting().notices, notices) << "the room shows the new frame count";
        EXPECT_DOUBLE_EQ(movie->GetMovieDuration(), step.duration);
        EXPECT_EQ(movie->GetFrameRate(), step.rate);
        EXPECT_EQ(movie->GetStartFrame(), step.start);
        EXPECT_EQ(movie->GetEndFrame(), step.end);
        // All four rows are compared, not just the one typed into, since a change of rate or
        // duration also alters the range and its rows must follow.
        EXPECT_DOUBLE_EQ(RealShown(duration), step.duration);
        EXPECT_EQ(IntShown(rate), step.rate);
        EXPECT_EQ(IntShown(start), step.start);
        EXPECT_EQ(IntShown(end), step.end);
    }
}

TEST_F(UplinkSettingsEdit, EditingARenderRowMakesAPresetJobCustomAndTellsTheRoom)
{
    const VornRenderEntry& high = *app->GetRenderPresets()[3];
    VornUplinkEntry* job = MakeJob(VornUplinkEntry::Still, "png");
    job->CopySettingsFrom(high);
    Open(true);
    editor->SetJob(job, job->GetImageHandler());
    RenderBranch()->Exp();
    EmbeddedArvelle::Pump(50);
    ASSERT_TRUE(RenderBranch()->GetListBox()->IsShown());
    std::vector<std::string> presets;
    for (const auto& preset : app->GetRenderPresets())
        presets.push_back(preset->Name());
    // The job matches a preset, so there is no "Custom" entry, and the preset's index in the
    // application's list is also its index here.
    EXPECT_EQ(Listed(), presets);
    EXPECT_EQ(RenderBranch()->GetListBox()->GetSelected(), 3);

    auto* width = dynamic_cast<MUITreeTextEdits*>(
        RowOf(RenderBranch()->GetBuilder(), job->GetParam(VornRenderEntry::WidthParam)));
    ASSERT_NE(width, nullptr);
    Type(width, "321");
    EXPECT_EQ(job->GetWidth(), 321);
    EXPECT_EQ(job->GetSourceSettingsId(), -1);
    // An edited job puts "Custom" and a separator in front, which moves each preset down by two:
    // the one at index 3 is now at 5.
    std::vector<std::string> custom = {"Custom", ""};
    custom.insert(custom.end(), presets.begin(), presets.end());
    EXPECT_EQ(Listed(), custom);
    EXPECT_EQ(RenderBranch()->GetListBox()->GetItemData(1), nullptr) << "a separator";
    EXPECT_EQ(RenderBranch()->GetListBox()->GetSelected(), 0);
    EXPECT_EQ(Counting().seenWidth, 321) << "the room reads the stored value";
    EXPECT_EQ(Counting().seenSource, -1);

}

// A size the job cannot be rendered at is pulled back, and the editor says
// why in the words of the edit mode's render settings.
TEST_F(UplinkSettingsEdit, SizesBeyondWhatCanBeRenderedArePulledBackAndSaidSo)
{
    // Declared before the object that installs it, so it is destroyed after it and is never left
    // installed while dead. Dialogs are recorded here, and the test reads them back from it.
    RecordingUIServices ui;
    const ScopedGlobalUIServices installed(ui);
    VornUplinkEntry* job = MakeJob(VornUplinkEntry::Still, "png");
    // Pulled into range before the editor shows the job: not the editor's to tell.
    job->SetSize(0, 100, true);
    job->SetSize(100, 100, true);
    Open();
    editor->SetJob(job, job->GetImageHandler());
    RenderBranch()->Exp();
    EmbeddedArvelle::Pump(50);
    const auto row = [&](int index) {
        return dynamic_cast<MUITreeTextEdits*>(RowOf(RenderBranch()->GetBuilder(), job->GetParam(index)));
    };
    ASSERT_NE(row(VornRenderEntry::WidthParam), nullptr);
    ASSERT_NE(row(VornRenderEntry::HeightParam), nullptr);

    // With the height still 100 this is 65536 x 100 = 6,553,600 pixels and is accepted. Typing the
    // same height next would make 4,294,967,296 pixels, which is refused, so the product is tested
    // and not one side alone.
    Type(row(VornRenderEntry::WidthParam), "65536");
    EXPECT_EQ(job->GetWidth(), 65536);
    EmbeddedArvelle::Pump(50);
    // The message after << is built only when the check fails, and then there is a first dialog to
    // read.
    EXPECT_TRUE(ui.Dialogs().empty()) << ui.Dialogs()[0].info.message;
    Type(row(VornRenderEntry::HeightParam), "65536");
    // The dialog need not be up when the typing returns, so the test pumps until it has been
    // recorded.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&ui] { return ui.Dialogs().size() == 1; }, EffectWaitMs));
    EXPECT_EQ(ui.Dialogs()[0].info.title, "Render Settings");
    const std::string& told = ui.Dialogs()[0].info.message;
    EXPECT_EQ(told.rfind("An image of 65536 x 65536 pixels is more than the program can hold", 0), 0u) << told;
    // Built from what the job holds now: the test fixes no limit of its own, but the text, the job
    // and the row must agree on the size kept.
    const std::string kept =
        "The size is " + std::to_string(job->GetWidth()) + " x " + std::to_string(job->GetHeight()) + ".";
    EXPECT_NE(told.find(kept), std::string::npos) << told;
    EXPECT_LT(job->GetHeight(), 65536);
    EXPECT_EQ(IntShown(row(VornRenderEntry::HeightParam)), job->GetHeight());
    // Gives a second dialog time to appear before they are counted.
    EmbeddedArvelle::Pump(50);
    EXPECT_EQ(ui.Dialogs().size(), 1u) << "said once";
}

TEST_F(UplinkSettingsEdit, ChoosingFromTheListCopiesSettingsAndRecordsTheSource)
{
    RecordingUIServices ui;
    const ScopedGlobalUIServices installed(ui);
    // A user setting without a size of its own.
    auto sizeless = std::make_unique<VornRenderEntry>();
    sizeless->SetName("Sizeless");
    sizeless->SetId(777);
    sizeless->SetShadows(1);
    sizeless->SetWidth(-1, false);
    // SetUp emptied this list, so the new entry is the only user setting and comes right after the
    // presets. TearDown's swap takes it out of the application again.
    app->GetSettings().renderSettings.push_back(std::move(sizeless));
    VornUplinkEntry* job = MakeJob(VornUplinkEntry::Still, "png");
    job->SetSize(200, 100, true);
    job->SetSourceSettingsId(-1);
    Open(true);
    editor->SetJob(job, job->GetImageHandler());
    RenderBranch()->Exp();
    EmbeddedArvelle::Pump(50);
    const int presetCount = static_cast<int>(app->GetRenderPresets().size());
    // The three extra items are "Custom", its separator and "Sizeless".
    ASSERT_EQ(static_cast<int>(Listed().size()), presetCount + 3);

    // "Custom" keeps the job's settings and names the job itself; the list
    // then offers the job under its own name after the settings.
    const int antialiasing = job->GetAntialiasing();
    ChooseListItem(RenderBranch()->GetListBox(), 0);
    EXPECT_EQ(job->GetSourceSettingsId(), job->GetId());
    EXPECT_EQ(job->GetAntialiasing(), antialiasing);
    EXPECT_EQ(job->GetWidth(), 200);
    RenderBranch()->UpDateData(RenderBranch()->GetListBox());
    // "Custom" and the separator are gone; "Sizeless" and the job's own name follow the presets.
    // Counting from 0, the last preset is at presetCount - 1, "Sizeless" at presetCount and the
    // job at presetCount + 1.
    ASSERT_EQ(static_cast<int>(Listed().size()), presetCount + 2);
    EXPECT_EQ(Listed().back(), job->Name());
    EXPECT_EQ(RenderBranch()->GetListBox()->GetSelected(), presetCount + 1);

    // The last preset: its quality, its id; the rows show it.
    const VornRenderEntry& last = *app->GetRenderPresets().back();
    ChooseListItem(RenderBranch()->GetListBox(), presetCount - 1);
    EXPECT_EQ(job->GetSourceSettingsId(), last.GetId());
    EXPECT_EQ(job->GetAntialiasing(), last.GetAntialiasing());
    EXPECT_EQ(job->Name(), last.Name());
    EXPECT_EQ(job->GetId(), 9001) << "the job keeps its id";
    EXPECT_EQ(IntShown(RowOf(RenderBranch()->GetBuilder(), job->GetParam(VornRenderEntry::AntialiasingParam))),
              last.GetAntialiasing());
    EXPECT_EQ(Counting().seenSource, last.GetId()) << "the room shows the new settings";

    // A setting without a width leaves the job's size as it was.
    job->SetSize(200, 100, true);
    ChooseListItem(RenderBranch()->GetListBox(), presetCount);
    EXPECT_EQ(job->GetSourceSettingsId(), 777);
    EXPECT_EQ(job->GetShadows(), 1);
    EXPECT_EQ(job->GetWidth(), 200);
    EXPECT_EQ(job->GetHeight(), 100);
    EmbeddedArvelle::Pump(50);
    EXPECT_TRUE(ui.Dialogs().empty()) << "the job kept its size: nothing to tell";
}

TEST_F(UplinkSettingsEdit, ForgottenJobsAndHandlersAreNeverTouchedAgain)
{
    VornUplinkEntry* movie = MakeMovie(10.0, 30);
    VornUplinkEntry* other = MakeJob(VornUplinkEntry::Still, "png");
    VornUplinkEntry* bare = MakeJob(VornUplinkEntry::Still, "png");
    // A job may have no writer at all; SetJob is then given null for it.
    bare->SetImageHandler(nullptr);
    Open(true);

    // A job without a writer shows an empty writer branch, not the rows of
    // the writer shown before.
    editor->SetJob(other, other->GetImageHandler());
    ASSERT_NE(editor->GetHandlerBuilder(), nullptr);
    editor->SetJob(bare, nullptr);
    EXPECT_EQ(editor->GetHandlerBuilder(), nullptr);
    EXPECT_EQ(editor->GetShownHandler(), nullptr);
    EXPECT_EQ(editor->GetHandlerBranch()->GetTree()->GetSize(), 0);
    EXPECT_EQ(Root()->GetAtPos(2), editor->GetHandlerBranch());
    EXPECT_EQ(RenderBranch()->GetEntry(), bare);

    // Another job forgotten: nothing changes.
    editor->SetJob(movie, movie->GetImageHandler());
    editor->ForgetJob(other);
    EXPECT_EQ(editor->GetShownJob(), movie);
    ASSERT_NE(editor->GetHandlerBuilder(), nullptr);

    // The shown job goes: rows let go of it and of its writer before both die.
    editor->ForgetJob(movie);
    EXPECT_EQ(editor->GetShownJob(), nullptr);
    EXPECT_EQ(editor->GetHandlerBuilder(), nullptr);
    EXPECT_EQ(RenderBranch()->GetEntry(), nullptr);
    EXPECT_EQ(Movie()->GetEntry(), nullptr);
    // The render rows stay in place after the job is forgotten, so their builder must have been
    // turned away from it or it would point at a deleted object.
    EXPECT_NE(RenderBranch()->GetBuilder()->GetParamObj(), movie);
    EXPECT_EQ(Root()->GetSize(), 5);
    // The movie was made first, so this deletes it. The other pointers stay valid, as only their
    // unique_ptrs move down.
    jobs.erase(jobs.begin());
    // The user goes on in the same rows: nothing reaches the deleted job.
    RenderBranch()->Exp();
    Movie()->Exp();
    EXPECT_FALSE(RenderBranch()->IsExpanded());
    EXPECT_FALSE(Movie()->IsExpanded());

    // A job whose writer is replaced: forgotten first, then shown again.
    editor->SetJob(other, other->GetImageHandler());
    // Replacing the writer deletes the old one while the editor's rows would still be bound to it,
    // so the job is forgotten before SetImageHandler and shown again after it.
    editor->ForgetJob(other);
    other->SetImageHandler(std::unique_ptr<ImageFileHandler>(globalCore->GetImageHandler("mov")));
    editor->SetJob(other, other->GetImageHandler());
    ASSERT_NE(editor->GetHandlerBuilder(), nullptr);
    EXPECT_EQ(editor->GetHandlerBuilder()->GetParamObj(), other->GetImageHandler());
    RenderBranch()->Exp();
    EXPECT_TRUE(RenderBranch()->IsExpanded());
}

TEST_F(UplinkSettingsEdit, AWriterDeletedWithoutNoticeIsNeverReboundThroughItsOldAddress)
{
    // Both writers are of one type, the case in which rows are normally reused. A later writer
    // could also be given a deleted one's address, so an old pointer cannot tell whether the rows
    // are still good; the builder's object has to be null.
    VornUplinkEntry* first = MakeJob(VornUplinkEntry::Still, "png");
    VornUplinkEntry* second = MakeJob(VornUplinkEntry::Still, "png");
    Open();
    editor->SetJob(first, first->GetImageHandler());
    // The writer dies behind the editor's back; its rows hear of it as its
    // viewer, so showing another writer builds fresh rows.
    first->SetImageHandler(nullptr);
    EXPECT_EQ(editor->GetHandlerBuilder()->GetParamObj(), nullptr);
    editor->SetJob(second, second->GetImageHandler());
    ASSERT_NE(editor->GetHandlerBuilder(), nullptr);
    EXPECT_EQ(editor->GetHandlerBuilder()->GetParamObj(), second->GetImageHandler());
    EXPECT_EQ(Root()->GetAtPos(2), editor->GetHandlerBranch());
}

TEST_F(UplinkSettingsEditInRoom, ARenderRowChangeShowsInTheRoomAtOnceAndTheCloseButtonClosesTheEditor)
{
    VornUplinkEntry* job = AddJob(VornUplinkEntry::Still, "still.png");
    // Puts the added job into the room's list, so that row 0 exists when it is opened.
    room->RebuildList();
    VornMUIUplinkSettingsEdit* editor = OpenOnRow(0);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetShownJob(), job);
    EXPECT_EQ(editor->GetShownHandler(), job->GetImageHandler());
    ASSERT_EQ(Detail(VornRRHQ::WidthEdit), "48");

    editor->GetRenderBranch()->Exp();
    EmbeddedArvelle::Pump(50);
    MUITreeBuilder* rows = editor->GetRenderBranch()->GetBuilder();
    MUITreeTextEdits* width = nullptr;
    // Finds the width row by the address of the job's parameter, as the rows carry no other key
    // used here.
    for (const MUITreeBuilder::ParamRow& row : rows->GetParamRows())
        if (row.param == job->GetParam(VornRenderEntry::WidthParam))
            width = dynamic_cast<MUITreeTextEdits*>(row.node->GetVornMUIControl());
    ASSERT_NE(width, nullptr);
    realpointer::TypeInto(width->GetBox(0), "64");
    EXPECT_EQ(job->GetWidth(), 64);
    // Read straight after typing, with no pump and no rebuilding of the list in between: the edit
    // itself must have brought the room's field up to date.
    EXPECT_EQ(Detail(VornRRHQ::WidthEdit), "64");

    // The frame's own close button: the room lets the editor go.
    realpointer::ClickAt(realpointer::ScreenCentre(editor->GetCloseButton()));
    // Asks the room and not the editor, because the local pointer may already be dangling once the
    // close button has been clicked.
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return room->GetJobEditor() == nullptr; }, EffectWaitMs));
}
