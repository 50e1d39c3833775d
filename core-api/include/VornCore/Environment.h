#pragma once

#include "VornCore/ParamObj.h"
#include "VornCore/RenderObject.h"

// The world's atmosphere (object type 7): the sky editor's object, a core
// member the editor sets and detaches. For now it holds its settings only.
class Atmosphere : public ParamObj
{
public:
    static constexpr unsigned ID = 0x20030;

    Atmosphere();
    ~Atmosphere() override;
    unsigned ObjectID() const override;
    OTYPE ObjectType() const override;
    std::string TypeName() const override;
};

// The star backdrop (object type 8), a core member of the stars editor.
class Backdrop : public ParamObj
{
public:
    static constexpr unsigned ID = 0x20031;

    Backdrop();
    ~Backdrop() override;
    unsigned ObjectID() const override;
    OTYPE ObjectType() const override;
    std::string TypeName() const override;
};

// A cloud layer (object type 24) at an altitude above the planet's radius;
// the world keeps its layers in the cloud-layer list.
class CloudLayer : public RenderObject
{
public:
    static constexpr unsigned ID = 0x20032;

    CloudLayer();
    ~CloudLayer() override;
    unsigned ObjectID() const override;
    OTYPE ObjectType() const override;
    std::string TypeName() const override;
};
