// Values moved between parameter-tree rows and core parameters: the old
// value's conversions, clamping to the parameter's range, refusal of values
// that are not numbers, and rows written only when their value differs.
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "VornCore/CentralExchange.h"
#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornUI/MUITreeValueStore.h"
#include "VornUI/VornMUIControl.h"
#include "VornUI/VornNode.h"
#include "VornUtil/ComponentCount.h"
#include "VornUtil/ParamObjUICallback.h"
#include "edit/binding/DirectTransfer.h"
#include "edit/binding/LiveTransfer.h"
#include "edit/binding/SavedValue.h"

namespace
{
// Comparisons with a NaN are false, so it counts as neither below nor above a limit and a range
// check by comparison alone would not catch it.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A row control that is never shown.
class UnshownRow : public VornMUIControl
{
public:
    int GetAllignmentPt() override { return 0; }
    int GetMaxWidth() override { return 0; }
    int GetMaxHeight() override { return 0; }
};

// A row that keeps what is written into it and counts the writes.
class CountingRow : public UnshownRow, public MUITreeValueStore
{
public:
    using MUITreeValueStore::SetValue;
    // Counts first and then hands the value to the store, so a later GetValue still returns what
    // was written. The store's version is named in full, or the method would call itself.
    void SetValue(double v) override
    {
        ++writes;
        MUITreeValueStore::SetValue(v);
    }
    void SetValue(Color v) override
    {
        ++writes;
        MUITreeValueStore::SetValue(v);
    }
    void SetValue(std::string v) override
    {
        ++writes;
        MUITreeValueStore::SetValue(std::move(v));
    }
    // Only double, Color and string writes are counted; the other types reach the store through
    // its own overloads and leave this number alone.
    int writes = 0;
};

// A row that offers no value at all.
using SilentRow = UnshownRow;

// The link between a transfer and a row: the transfer is given the node and gets the control from
// it. The layout answers are dummies. The node keeps a plain pointer, so the row must outlive it.
class RowNode : public VornNode
{
public:
    explicit RowNode(VornMUIControl* row) : row(row) {}
    int GetWidth() override { return 0; }
    int GetHeight() override { return 0; }
    int GetAllignmentPoint() override { return 0; }
    void SetDisplay(int, int, int, int) override {}
    VornMUIControl* GetVornMUIControl() override { return row; }
    void Refresh() override {}

private:
    VornMUIControl* row;
};

// An object that counts its updates.
class CountingObject : public ParamObj
{
public:
    // The base update still runs after the count, so the object behaves as an ordinary ParamObj.
    void Update(int index, FunContext* ctx) override
    {
        ++updates;
        ParamObj::Update(index, ctx);
    }
    int updates = 0;
};

// A viewer that counts what it hears of the object's parameters.
class HearingViewer : public ParamObjUICallback
{
public:
    void HaveChanged(int) override { ++heard; }
    int heard = 0;
};

// Gives each test a fresh core and an object with three parameters: a real of 3 with range 0 to
// 10, a grey colour with range 0 to 1 in each channel, and a text without a range. The row and its
// node take the place of the parameter tree.
class ValueTransfer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        core = VornInitialize(std::string());
        object.SetNumParams(3);
        object.SetParam(0, new SParam<double>(&object, 3.0, 0.0, 10.0));
        object.SetParam(1, new SParam<Color>(&object, Color(0.5, 0.5, 0.5), Color(0.0, 0.0, 0.0),
                                             Color(1.0, 1.0, 1.0)));
        object.SetParam(2, new SParam<std::string>(&object, std::string("granite")));
    }
    void TearDown() override { VornUninitialize(core); }

    Param* Real() { return object.GetParam(0); }
    double RealValue() { return Real()->GetDouble(core->BaseFunContext()); }
    const std::deque<CentralExchange::LogEntry>& Messages() { return core->Exchange().Log(); }

    Core* core = nullptr;
    CountingObject object;
    CountingRow row;
    // Declared after row, because members are built in order of declaration and this one takes the
    // row's address.
    RowNode node{&row};
};
} // namespace

// Conversions between types of different size follow fixed rules for which components are filled,
// dropped or repeated. The cases below pin down the ones that are easy to get wrong.
TEST(SavedValueConversion, OldValueConvertsByTheTable)
{
    const SavedValue quaternion{Quaternion(0.0, 0.0, 0.0, 1.0)};
    EXPECT_DOUBLE_EQ(quaternion.AsDouble(), 0.7853981633974483);
    EXPECT_EQ(quaternion.AsVec3d(), Vec3d(0.0, 0.0, 0.0));

    const SavedValue white{Color(1.0, 1.0, 1.0)};
    EXPECT_EQ(white.AsInt(), 254) << "3 x 84.99999999999915 lies just below 255 and is truncated";
    // The missing fourth component depends on the target: a ColorA gets alpha 1, a Vec4d gets 0.
    EXPECT_EQ(white.AsColorA(), ColorA(1.0, 1.0, 1.0, 1.0));
    EXPECT_EQ(white.AsVec4d(), Vec4d(1.0, 1.0, 1.0, 0.0));

    // A whole number is read as a grey level out of 255, so 51 gives 51 / 255 = 0.2 in each
    // channel. As a quaternion it goes unscaled into the last component.
    const SavedValue level{51};
    const Color grey = level.AsColor();
    EXPECT_DOUBLE_EQ(grey.r, 0.2);
    EXPECT_DOUBLE_EQ(grey.b, 0.2);
    EXPECT_EQ(level.AsQuaternion(), Quaternion(0.0, 0.0, 0.0, 51.0));

    // The first number fills the three colour channels and the second becomes alpha. The
    // quaternion takes only the first, in its last component, and 0.75 is lost.
    const SavedValue pair{Vec2d(0.25, 0.75)};
    EXPECT_EQ(pair.AsColorA(), ColorA(0.25, 0.25, 0.25, 0.75));
    EXPECT_EQ(pair.AsQuaternion(), Quaternion(0.0, 0.0, 0.0, 0.25));

    const SavedValue translucent{ColorA(1.0, 1.0, 1.0, 0.5)};
    // Alpha scales the result: 3 x 84.99999999999915 x 0.5 is just under 127.5, and truncation
    // gives 127.
    EXPECT_EQ(translucent.AsInt(), 127);
    EXPECT_DOUBLE_EQ(translucent.AsDouble(), 3.0 * 0.3333333333333 * 0.5);
}

TEST(SavedValueConversion, TextParsesAndPrintsInTheClassicForm)
{
    const SavedValue text{std::string("1.5 -2 4")};
    EXPECT_EQ(text.AsVec3d(), Vec3d(1.5, -2.0, 4.0));
    // A single number is taken from the start of the text, so 1.5 is read and truncated to 1, and
    // the rest is ignored.
    EXPECT_EQ(text.AsInt(), 1);

    const SavedValue vector{Vec2d(1.5, -2.0)};
    // Reals print with six decimals and a blank between components, whole numbers without
    // decimals.
    EXPECT_EQ(vector.AsString(), "1.500000 -2.000000");
    const SavedValue number{-7};
    EXPECT_EQ(number.AsString(), "-7");
}

TEST_F(ValueTransfer, SaveKeepsTheParameterValueInItsOwnType)
{
    SavedValue saved;
    saved.Save(object.GetParam(1));
    EXPECT_EQ(saved.Type(), PT_COLOR);
    EXPECT_EQ(std::get<Color>(saved.value), Color(0.5, 0.5, 0.5));
    // Saving again replaces the earlier value and its type, so one SavedValue can serve one
    // parameter after another.
    saved.Save(Real());
    EXPECT_EQ(saved.Type(), PT_DOUBLE);
    EXPECT_EQ(std::get<double>(saved.value), 3.0);
}

TEST_F(ValueTransfer, RowIsWrittenOnlyWhenItShowsAnotherValue)
{
    // The flag given to a transfer call sets the direction: false loads the parameter into the
    // row, true stores the row into the parameter. The constructor's last flag asks for the stored
    // value to be written back to the row.
    DirectTransfer load(&node, Real(), false);
    EXPECT_TRUE(load.TransferDouble(false));
    EXPECT_EQ(row.writes, 1);
    EXPECT_TRUE(load.Transfer(false));
    EXPECT_EQ(row.writes, 1) << "the row already shows 3";

    DirectTransfer text(&node, object.GetParam(2), false);
    EXPECT_TRUE(text.Transfer(false));
    EXPECT_TRUE(text.Transfer(false));
    // One write for the real and one for the text; the second text load found the same text and
    // added none.
    EXPECT_EQ(row.writes, 2);
}

TEST_F(ValueTransfer, ValuesAreClampedToTheRangeAndShownClampedOnlyWithWriteBack)
{
    static_cast<RealVal&>(row).SetValue(12.0);
    // Without write-back the parameter gets 10, the top of its range, while the row goes on
    // showing the 12 that was entered.
    DirectTransfer quiet(&node, Real(), false);
    EXPECT_TRUE(quiet.TransferDouble(true));
    EXPECT_EQ(RealValue(), 10.0);
    double shown = 0.0;
    static_cast<RealVal&>(row).GetValue(shown);
    EXPECT_EQ(shown, 12.0);

    static_cast<RealVal&>(row).SetValue(-4.0);
    // With write-back, -4 is stored as 0 and the row then shows 0 as well.
    DirectTransfer store(&node, Real(), true);
    EXPECT_TRUE(store.TransferDouble(true));
    EXPECT_EQ(RealValue(), 0.0);
    static_cast<RealVal&>(row).GetValue(shown);
    EXPECT_EQ(shown, 0.0);

    // Channels are clamped one by one: 1.2 becomes 1.0, 0.3 stays and -0.1 becomes 0.0.
    static_cast<ColorVal&>(row).SetValue(Color(1.2, 0.3, -0.1));
    DirectTransfer colour(&node, object.GetParam(1), true);
    EXPECT_TRUE(colour.TransferColor(true));
    EXPECT_EQ(object.GetParam(1)->GetColor(core->BaseFunContext()), Color(1.0, 0.3, 0.0));

    // Text has no range, so all 300 characters must arrive uncut.
    static_cast<VornStringVal&>(row).SetValue(std::string(300, 'z'));
    DirectTransfer text(&node, object.GetParam(2), true);
    EXPECT_TRUE(text.TransferString(true));
    EXPECT_EQ(object.GetParam(2)->GetString(core->BaseFunContext()), std::string(300, 'z'));
}

// Refusing a NaN is not a failure of the transfer: it still returns true, keeps the parameter's
// value and, with write-back on, puts that value back into the row.
TEST_F(ValueTransfer, NotANumberNeverReachesTheParameter)
{
    SavedValue saved;
    saved.Save(Real());
    for (const bool live : {false, true})
    {
        static_cast<RealVal&>(row).SetValue(NaN);
        if (live)
        {
            LiveTransfer transfer(&node, &object, 0, true, true, &saved);
            EXPECT_TRUE(transfer.TransferDouble(true));
        }
        else
        {
            DirectTransfer transfer(&node, Real(), true);
            EXPECT_TRUE(transfer.TransferDouble(true));
        }
        EXPECT_EQ(RealValue(), 3.0);
        double shown = 0.0;
        static_cast<RealVal&>(row).GetValue(shown);
        EXPECT_EQ(shown, 3.0) << "the row shows the kept value again";
    }
    // One bad channel refuses the whole colour; the two good 0.1 values must not slip in either.
    static_cast<ColorVal&>(row).SetValue(Color(0.1, NaN, 0.1));
    LiveTransfer colour(&node, &object, 1, true, true, &saved);
    EXPECT_TRUE(colour.TransferColor(true));
    EXPECT_EQ(object.GetParam(1)->GetColor(core->BaseFunContext()), Color(0.5, 0.5, 0.5));
    EXPECT_TRUE(Messages().empty()) << "a refused value sends nothing to the undo system";
}

TEST_F(ValueTransfer, LiveTransferSendsOneMessageWithTheSavedOldValue)
{
    SavedValue saved;
    saved.Save(Real());
    static_cast<RealVal&>(row).SetValue(7.5);
    // An intermediate change, as while a value is still being moved: it reaches the parameter but
    // is not recorded for undo.
    LiveTransfer step(&node, &object, 0, false, false, &saved);
    EXPECT_TRUE(step.Transfer(true));
    static_cast<RealVal&>(row).SetValue(8.0);
    LiveTransfer last(&node, &object, 0, true, true, &saved);
    EXPECT_TRUE(last.Transfer(true));

    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0].newValue, "7.500000");
    EXPECT_EQ(Messages()[0].oldValue, "3.000000");
    EXPECT_FALSE(Messages()[0].record);
    EXPECT_EQ(Messages()[1].newValue, "8.000000");
    // The old value is the saved 3, not the 7.5 set in between, so the one recorded change spans
    // the whole way from 3 to 8.
    EXPECT_EQ(Messages()[1].oldValue, "3.000000");
    EXPECT_TRUE(Messages()[1].record);
    EXPECT_EQ(RealValue(), 8.0);
    EXPECT_EQ(core->Exchange().UndoCount(), 1u);
}

// The core's message is the one update: a parameter that asks to update on
// change gets no second one from the transfer, and its viewers hear once.
TEST_F(ValueTransfer, EachTransferUpdatesTheObjectOnceWhateverTheParameterAsks)
{
    SavedValue saved;
    saved.Save(Real());
    HearingViewer viewer;
    object.RegisterCallback(&viewer);
    // Goes up by one before each transfer, giving 5, 6, 7 and 8: a new value in each round and
    // still inside the range that ends at 10.
    double typed = 4.0;
    for (const int updateOnChange : {0, 1})
        for (const bool undoable : {false, true})
        {
            SCOPED_TRACE(testing::Message() << "updateOnChange " << updateOnChange << ", undoable " << undoable);
            Real()->SetUpdateOnChange(updateOnChange);
            // Cleared after SetUpdateOnChange, so that only what the transfer causes is counted.
            object.updates = 0;
            viewer.heard = 0;
            typed += 1.0;
            static_cast<RealVal&>(row).SetValue(typed);
            EXPECT_TRUE(LiveTransfer(&node, &object, 0, undoable, undoable, &saved).TransferDouble(true));
            EXPECT_EQ(RealValue(), typed);
            EXPECT_EQ(object.updates, 1);
            EXPECT_EQ(viewer.heard, 1);
        }
    // The viewer is local and the object is not, so it must be taken off before it goes out of
    // scope.
    object.DeRegisterCallback(&viewer);
}

TEST_F(ValueTransfer, RowsWithoutTheInterfaceAndMissingParametersChangeNothing)
{
    SilentRow silent;
    RowNode silentNode(&silent);
    DirectTransfer direct(&silentNode, Real(), true);
    EXPECT_FALSE(direct.TransferDouble(true));
    EXPECT_FALSE(direct.Transfer(false));
    SavedValue saved;
    // The object has parameters 0 to 2, so index 9 finds none. The row is a working one here,
    // which leaves the missing parameter as the only reason for the refusal.
    LiveTransfer outOfRange(&node, &object, 9, true, true, &saved);
    EXPECT_EQ(outOfRange.GetParam(), nullptr);
    EXPECT_FALSE(outOfRange.Transfer(true));
    EXPECT_FALSE(outOfRange.TransferDouble(true));
    EXPECT_EQ(RealValue(), 3.0);
    EXPECT_TRUE(Messages().empty());
}

// Every type goes the same way: loaded into the row, stored back, a value
// that is not a number in its last component refused, and a live change
// undone to the saved value.
TEST_F(ValueTransfer, EveryTypeLoadsStoresRefusesNotANumberAndUndoes)
{
    ParamObj holder;
    // One slot for each type number up to PT_STRING, as check stores each parameter under the
    // number of its own type.
    holder.SetNumParams(PT_STRING + 1);
    FunContext* ctx = core->BaseFunContext();
    // T comes from the first argument, so both must have the same type. The two values must
    // differ, or a transfer that did nothing would pass.
    const auto check = [&](auto first, auto second) {
        using T = decltype(first);
        const int index = ParamTypeOf<T>;
        SCOPED_TRACE(testing::Message() << "type " << index);
        holder.SetParam(index, new SParam<T>(&holder, first));
        Param* param = holder.GetParam(index);
        // Picks the one interface of the row that belongs to T, the same one the transfer has to
        // find by the parameter's type.
        ValInterface<T>& shown = row;
        T value{};

        DirectTransfer direct(&node, param, true);
        EXPECT_TRUE(direct.Transfer(false));
        shown.GetValue(value);
        EXPECT_EQ(value, first);
        shown.SetValue(second);
        EXPECT_TRUE(direct.Transfer(true));
        EXPECT_EQ(param->Get<T>(ctx), second);
        // The test must be made at compile time, since indexing an int or a double in the block
        // would not compile.
        if constexpr (ComponentCount<T> > 0)
        {
            // The other components come from first while the parameter holds second, so a transfer
            // that let the good components through would be noticed.
            T broken = first;
            broken[ComponentCount<T> - 1] = NaN;
            shown.SetValue(broken);
            EXPECT_TRUE(direct.Transfer(true));
            EXPECT_EQ(param->Get<T>(ctx), second);
            shown.GetValue(value);
            EXPECT_EQ(value, second);
        }

        SavedValue saved;
        // The parameter holds second at this point. The live transfer sets first, and Undo has to
        // bring second back from this saved value.
        saved.Save(param);
        shown.SetValue(first);
        EXPECT_TRUE(LiveTransfer(&node, &holder, index, true, true, &saved).Transfer(true));
        EXPECT_EQ(param->Get<T>(ctx), first);
        ASSERT_TRUE(core->Exchange().Undo());
        EXPECT_EQ(param->Get<T>(ctx), second);
    };
    check(4, -9);
    check(0.25, 0.75);
    check(Vec2d(0.1, 0.2), Vec2d(0.3, 0.4));
    check(Vec3d(0.1, 0.2, 0.3), Vec3d(0.4, 0.5, 0.6));
    check(Vec4d(0.1, 0.2, 0.3, 0.4), Vec4d(0.5, 0.6, 0.7, 0.8));
    check(Quaternion(0.1, 0.2, 0.3, 0.4), Quaternion(0.5, 0.6, 0.7, 0.8));
    check(Color(0.1, 0.2, 0.3), Color(0.4, 0.5, 0.6));
    check(ColorA(0.1, 0.2, 0.3, 0.4), ColorA(0.5, 0.6, 0.7, 0.8));
    // Built as std::string on purpose: a bare literal would make T a character pointer.
    check(std::string("basalt"), std::string("granite"));
}
