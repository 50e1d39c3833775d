#pragma once

#include <new>
#include <string>

#include "FHeterofractal.h"
#include "FMonofractal.h"
#include "FMountainFrac.h"
#include "FMultifractal.h"
#include "FNewMultiFrac.h"
#include "VornCore/Plugin.h"

// The factory of one fractal node type; it holds nothing but its type.
template <class Node>
class FractalPlug : public Plugin
{
public:
    unsigned ObjectID() override { return Node::ID; }
    OTYPE ObjectType() override { return OT_FUNCTION; }
    unsigned ObjectTypeFamily() override { return OTF_NONE; }
    Plugged* Create() override
    {
        try
        {
            return new Node;
        }
        catch (const std::bad_alloc&)
        {
            return nullptr;
        }
    }
    int Reserved() override { return 0; }
};

class FMonofractalPlug : public FractalPlug<FMonofractal>
{
public:
    std::string Name() override;
};

class FHeterofractalPlug : public FractalPlug<FHeterofractal>
{
public:
    std::string Name() override;
};

class FMultifractalPlug : public FractalPlug<FMultifractal>
{
public:
    std::string Name() override;
};

class FMountainFracPlug : public FractalPlug<FMountainFrac>
{
public:
    std::string Name() override;
};

class FNewMultiFracPlug : public FractalPlug<FNewMultiFrac>
{
public:
    std::string Name() override;
};

// The library's exports. The factory export shares its name with the factory
// class, which is therefore spelt "class Plugin" after these declarations.
extern "C" {
float Version();
int NumPlugs();
class Plugin* Plugin(int index);
}
