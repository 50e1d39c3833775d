/*
 * Checks a node whose value parameter is rebuilt whenever its type choice changes. Choose writes
 * the choice and then calls Update, which is what triggers the rebuild, and Value fetches the
 * parameter anew because an earlier pointer may no longer be the current one. The tests follow the
 * value and its driving function through such changes, and make sure that unusable choices and
 * refused loads leave the old parameter in place.
 */
#include "FConstant.h"
#include "FuncTestSupport.h"
#include "VornUtil/EnumStringParser.h"

namespace
{
// Builds the choice text from the node's own item names. The tests pair item 0 with an integer, 1
// with a real, 3 with Vec3d, 4 with Vec4d and 5 with a colour.
std::string TypeChoice(int item)
{
    EnumStringParser list;
    for (const char* name : FConstant::TypeItems)
        list.Append(name);
    list.SetSelection(item);
    return list.GetEnumString();
}
} // namespace

class FConstantTest : public FuncNodeTest
{
protected:
    void Choose(const std::string& choice)
    {
        node.GetParam(FConstant::TypeIndex)->Set(choice, Base());
        node.Update(FConstant::TypeIndex, Base());
    }
    Param* Value() const { return node.GetParam(FConstant::ValueIndex); }

    FConstant node;
};

TEST_F(FConstantTest, StartsAsARealValue)
{
    const Param* type = node.GetParam(FConstant::TypeIndex);
    ASSERT_NE(nullptr, type);
    EXPECT_EQ(PT_STRING, type->Type());
    EXPECT_EQ(0, type->IsVisible());
    EXPECT_EQ(WIDGET_ENUM_LIST, type->GetWidget());
    EXPECT_EQ(TypeChoice(1), type->GetString(Base()));
    ASSERT_NE(nullptr, Value());
    EXPECT_EQ(PT_DOUBLE, Value()->Type());
    EXPECT_EQ(WIDGET_ASK_PARAM, Value()->GetWidget());
    EXPECT_EQ(1, node.Reserved());
    EXPECT_EQ(0x23, node.UsageFlags());

    Value()->Set(0.75, Base());
    ExpectPointAndBlock(node, 0.75);
    ExpectPointAndBlock(node, Color(0.75));
    // The integer is the truncated value, 0.75 to 0, neither rounded to 1 nor scaled to bytes.
    ExpectPointAndBlock(node, 0);
}

TEST_F(FConstantTest, ChoosingATypeRemakesTheValueKeepingItAndItsDriver)
{
    Value()->Set(0.5, Base());
    Choose(TypeChoice(3));
    EXPECT_EQ(PT_VEC3D, Value()->Type());
    // A single number is spread over all three components when the type widens.
    EXPECT_EQ(Vec3d(0.5), Value()->GetVec3d(Base()));

    Value()->Set(Vec3d(1, 2, 3), Base());
    Choose(TypeChoice(5));
    EXPECT_EQ(PT_COLOR, Value()->Type());
    // Components carry over one by one, and values above 1 are not clamped for a colour.
    EXPECT_EQ(Color(1.0, 2.0, 3.0), Value()->GetColor(Base()));
    ExpectPointAndBlock(node, Color(1.0, 2.0, 3.0));

    // The same choice again keeps the very parameter.
    const Param* before = Value();
    Choose(TypeChoice(5));
    EXPECT_EQ(before, Value());

    RampSource driver;
    ASSERT_TRUE(Value()->SetFunction(&driver));
    Choose(TypeChoice(0));
    EXPECT_EQ(PT_INT, Value()->Type());
    // The driver must move to the rebuilt parameter, otherwise changing the type would silently
    // disconnect it.
    EXPECT_EQ(&driver, Value()->GetFunction());
    EXPECT_EQ(EvalAs<int>(driver), EvalAs<int>(node));
}

TEST_F(FConstantTest, AChoiceOutsideTheListKeepsTheValue)
{
    Value()->Set(0.25, Base());
    const Param* before = Value();
    Choose("not an enumeration");
    EXPECT_EQ(before, Value());
    EXPECT_EQ(PT_DOUBLE, Value()->Type());

    // A well-formed list of eight items with the last one, index 7, selected: the text parses, so
    // it is the selection itself that must be refused.
    EnumStringParser seven;
    for (int i = 0; i < 8; ++i)
        seven.Append("Item " + std::to_string(i));
    seven.SetSelection(7);
    Choose(seven.GetEnumString());
    EXPECT_EQ(before, Value());

    // A text whose lengths are damaged names no choice either.
    Choose(std::string("\x69\x24\0\0\x10\0\0\0_VORNENUM_START_\x69\x24\0\0\xFF\xFF\0\0", 32));
    EXPECT_EQ(before, Value());

    // Only a change of "Type" reads it.
    node.GetParam(FConstant::TypeIndex)->Set(TypeChoice(2), Base());
    node.Update(FConstant::ValueIndex, Base());
    EXPECT_EQ(PT_DOUBLE, Value()->Type());
}

TEST_F(FConstantTest, DefaultParameterMakesTheValueOnly)
{
    node.CreateDefaultParameter(FConstant::ValueIndex, PT_VEC3D);
    EXPECT_EQ(PT_VEC3D, Value()->Type());
    EXPECT_EQ(WIDGET_ASK_PARAM, Value()->GetWidget());
    const Param* type = node.GetParam(FConstant::TypeIndex);
    // Asking for the type parameter is ignored: the same object stays, since its type is fixed.
    node.CreateDefaultParameter(FConstant::TypeIndex, PT_VEC3D);
    EXPECT_EQ(type, node.GetParam(FConstant::TypeIndex));
}

TEST_F(FConstantTest, LoadRemakesTheStoredTypeAndARefusedLoadKeepsTheValue)
{
    Choose(TypeChoice(4));
    Value()->Set(Vec4d(1, 2, 3, 4), Base());
    const std::string saved = SavedRecord(node);

    FConstant loaded;
    ASSERT_TRUE(LoadRecord(loaded, saved));
    ASSERT_NE(nullptr, loaded.GetParam(FConstant::ValueIndex));
    // The fresh node starts with a real value, so the stored type has to be applied before the
    // four numbers can be read.
    EXPECT_EQ(PT_VEC4D, loaded.GetParam(FConstant::ValueIndex)->Type());
    EXPECT_EQ(Vec4d(1, 2, 3, 4), EvalAs<Vec4d>(loaded));

    FConstant refused;
    refused.GetParam(FConstant::ValueIndex)->Set(0.5, Base());
    // The record loses its last five bytes, after the type choice has already been stored in it.
    // The old value may therefore be replaced only once the whole record has been read.
    EXPECT_FALSE(LoadRecord(refused, saved.substr(0, saved.size() - 5)));
    ASSERT_NE(nullptr, refused.GetParam(FConstant::ValueIndex));
    EXPECT_EQ(0.5, EvalAs<double>(refused));
}
