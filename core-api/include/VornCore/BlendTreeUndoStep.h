#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VornCore/CentralExchange.h"

class Function;
class Plugged;

// Undo of a structural change of a blend tree (a MUIMaterial or a
// MUITexture): Record is called just BEFORE the change and keeps the tree's
// structure as it is: its own record, the world objects its sharing
// sub-plugs and its parameters refer to (leaves), and copies of what its
// creating sub-plugs own (blends with their kinds, settings and curves).
// Undo puts that structure back (keeping the later one for Redo); the
// leaves are world objects and are only referred to. A step whose tree or
// leaves are destroyed is dropped.
class BlendTreeUndoStep : public UndoStep
{
public:
    // Records a step for tree in the core's CentralExchange; nothing without
    // a core or a tree.
    static void Record(ParamObj* tree);

    ~BlendTreeUndoStep() override;
    bool Undo() override;
    bool Redo() override;
    bool Needs(const ParamObj* obj) const override;
    bool GoesWithWorld() const override { return true; }
    // The tree's name and "layers".
    std::string Describe() const override;

    // What drives one parameter: a world function, or a function the tree
    // itself owns, named by the creating slots that lead to it from the tree.
    struct Driver
    {
        Function* world = nullptr;
        std::vector<int> path;
    };
    // The structure of one object: enough to make it again as it was.
    struct Shape
    {
        unsigned id = 0;
        // The object record (parameters, curves, gradients, own record).
        std::string record;
        // Per parameter.
        std::vector<Driver> drivers;
        // Per sub-plug: the referred object (sharing slot) or null.
        std::vector<Plugged*> shared;
        // Per sub-plug: the owned object's shape (creating slot) or null.
        std::vector<std::unique_ptr<Shape>> owned;
    };

private:
    explicit BlendTreeUndoStep(ParamObj& tree);
    std::unique_ptr<Shape> Capture() const;
    bool Apply(const Shape& shape);

    ParamObj& tree;
    std::unique_ptr<Shape> before;
    std::unique_ptr<Shape> after;
};
