// The undo step of a handle drag: undo and redo put the placement back
// exactly (matrix and inverse), the step names the object and what the drag
// changed, and it goes when its object is deleted.
#include <memory>

#include <gtest/gtest.h>

#include "MaterialWorld.h"
#include "VornCore/CentralExchange.h"
#include "VornCore/Primitive.h"
#include "view/PlacementUndoStep.h"

namespace
{
Matrix Unit()
{
    Matrix m;
    m.SetIdentity();
    return m;
}
} // namespace

using PlacementUndo = MaterialWorld;

TEST_F(PlacementUndo, UndoAndRedoPutThePlacementBackAndNameTheDrag)
{
    auto* sphere = Make<SpherePrimitive>(SpherePrimitive::ID);
    ASSERT_NE(sphere, nullptr);
    sphere->SetName("Boulder");
    sphere->SetTranslation(Vec3d(10.0, -4.0, 2.5));
    sphere->RecomputeInverse();
    const PlacementUndoStep::Placement before{sphere->transform, sphere->inverse};
    // Undo and redo bring back the inverse with the matrix: the view picks
    // and draws with both.
    sphere->Rotate(Vec3d(0.0, 0.0, 1.0), 0.75, Unit(), Unit());
    sphere->Scale(Vec3d(1e-9, 2.0, 1.0), Unit(), Unit());
    sphere->FinishTransform();
    const PlacementUndoStep::Placement after{sphere->transform, sphere->inverse};
    CentralExchange& exchange = core->Exchange();
    exchange.Record(std::make_unique<PlacementUndoStep>(*sphere, before, "Scale"));

    ASSERT_TRUE(exchange.Undo());
    EXPECT_TRUE(sphere->transform == before.transform);
    EXPECT_TRUE(sphere->inverse == before.inverse);
    EXPECT_EQ(exchange.LastChange(), "Boulder Scale");
    ASSERT_TRUE(exchange.Redo());
    EXPECT_TRUE(sphere->transform == after.transform);
    EXPECT_TRUE(sphere->inverse == after.inverse);

    ASSERT_EQ(core->Delete(sphere), 1);
    EXPECT_FALSE(exchange.CanUndo()) << "no step outlives its object";
    EXPECT_FALSE(exchange.CanRedo());
}
