#pragma once

#include <string>
#include <vector>

#include "VornCore/Function.h"

class OutputControl;

// A leaf of a texture tree: a world function listed in Core::TextureLeaves()
// (or, while the library-save bracket is open, in LibrarySaveLeaves) that
// trees and blends share. Its value is its output function's value: a
// number for value leaves, a colour for colour leaves.
class MUITextureFunction : public Function
{
public:
    MUITextureFunction();
    ~MUITextureFunction() override;

    virtual bool IsProcedural() const;
    virtual bool IsStackLeaf() const;
    // The function that forms the leaf's value (the leaf's own function).
    virtual Function* GetOutputFunction() const;
    virtual Function* GetFractal() const;

    bool IsColor() const { return colour; }
    void SetIsColor(bool c);
    // The leaf's name is its instance name.
    std::string GetName() const { return InstanceName(); }
    void SetName(const std::string& n) { Plugged::SetName(n); }

    // The value through the output function; 0 (black) without one.
    void Eval(Color& result, FunContext* ctx) override;
    void Eval(double& result, FunContext* ctx) override;
    void SIMDEval(Color* results, FunContext* block, int nx, int ny) override;
    void SIMDEval(double* results, FunContext* block, int nx, int ny) override;

    // Function's record, then a u32 of flags (bit 0 colour, bit 1 converted).
    int Load(VornInputStream& in) override;
    int Save(VornOutputStream& out) override;

    // Puts a new leaf where a leaf made now belongs: into the world (and so
    // Core::TextureLeaves()), or into LibrarySaveLeaves while the
    // library-save bracket is open. Nothing without a core.
    static void PlaceNewLeaf(MUITextureFunction* leaf);

protected:
    bool colour = false;
    bool converted = false;
};

// A texture leaf. Procedural: coordinates (never null) -> distortion (a
// fractal whose value displaces the coordinates, may be null) -> fractal
// (may be null: 0) -> output control (id 23: curve holder 0 maps the value,
// gradient 0 colours it for colour leaves). Converted: a general function
// (a world function) gives the value instead.
//
// Creating sub-plugs: 0 "Fractal", 1 "Distortion", 2 "Coordinates",
// 3 "Output Control"; sharing sub-plug 4 "General Function" (converted
// leaves). Walking the leaf's sub-plugs reaches every function its value
// uses. Parameter 0 "Distortion Amount": how far (in position units) a
// distortion value of 1 moves the point. A fractal with a vector parameter 0
// (the fractal plug-in's "Position", the driver fractal's) has it driven by
// the coordinates function.
class MUITextureLeaf : public MUITextureFunction
{
public:
    static constexpr unsigned ID = 0x1A;
    enum Slot : int
    {
        SlotFractal = 0,
        SlotDistortion = 1,
        SlotCoordinates = 2,
        SlotOutput = 3,
        SlotGeneral = 4
    };

    // A procedural leaf with Planet Coordinates (0x70001), a default output
    // control and no fractal or distortion.
    MUITextureLeaf();
    ~MUITextureLeaf() override;
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    std::string Category() const override;

    bool IsProcedural() const override;
    // A stack of fractal, distortion and coordinates until converted.
    bool IsStackLeaf() const override;
    Function* GetOutputFunction() const override;
    Function* GetFractal() const override;
    Function* GetDistortion() const;
    Function* GetCoordinates() const;

    // Replace a part by a new function made by the registry from id (out of
    // the world, owned by the leaf). Unknown ids change nothing.
    virtual void SetDistortion(unsigned id);
    virtual void ClearDistortion();
    // Takes 9 and 10 as the names of 0x70009 and 0x7000A.
    virtual void SetCoordinates(unsigned id);
    // Carries the old fractal's basis (sub-plug 0 of type 16) over.
    virtual void SetFractal(unsigned id);
    virtual void ClearFractal();
    virtual ParamObj* GetOutputControl();

    // A new leaf with copies of this leaf's parts, name and kind, placed as
    // PlaceNewLeaf places it; a converted leaf's copy shares the general
    // function.
    MUITextureLeaf* Clone() const;
    // Makes the leaf converted with f as its general function (f stays a
    // world function; null makes the leaf procedural again).
    void SetGeneralFunction(Function* f);
    // Detaches the general function (nothing deleted); the leaf then gives 0.
    void ClearGeneralFunc();
    Function* GetGeneralFunction() const;

    bool IsRegistered() const { return registered; }
    void SetRegistered(bool r) { registered = r; }

    // ParamObj::Clone: a deep copy (parts copied, placed as Clone() places).
    Plugged* Clone(int a, int b) override;
    int SubPlugCreate(int slot) const override;
    void SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const override;
    // Parts are functions other than texture leaves, slot 3 an output
    // control; anything else is refused (0).
    int SetSubPlug(int slot, Plugged* obj) override;

    // The leaf's raw value at ctx before output control: the fractal at the
    // (distorted) coordinates. Thread-safe.
    double RawValue(FunContext* ctx) const;
    // The same for a block of nx * ny contexts, through the parts' block
    // evaluation.
    void RawBlock(double* out, FunContext* block, int nx, int ny) const;
    // Whether the fractal gives colours of its own (usage bit
    // UsageBits::ColourSource, as the bitmap node has): a colour leaf then
    // shows them as they are rather than its raw value through the output
    // control's gradient.
    bool HasOwnColours() const;
    // The fractal's own colour at the (distorted) coordinates, and the same
    // for a block. Thread-safe.
    Color RawColour(FunContext* ctx) const;
    void RawColourBlock(Color* out, FunContext* block, int nx, int ny) const;

private:
    // The contexts moved by the distortion (unmoved without one).
    FunContext Distorted(FunContext* ctx) const;
    // The block itself when there is no distortion, else a shifted copy in
    // scratch.
    FunContext* DistortedBlock(FunContext* block, int nx, int ny, std::vector<FunContext>& scratch) const;
    // The fractal's and the distortion's position parameter (parameter 0)
    // follow the coordinates; the output control reads this leaf.
    void Relink();
    bool registered = false;
};
