#pragma once

#include <cstdint>

// The planet body and library item frame (core-api/README.md, "Planet bodies
// and library items"). Both use one layout; only the magic differs.
namespace BodyFormat
{
constexpr unsigned PlanetMagic = 0x59444F42;    // "BODY"
constexpr unsigned LibraryMagic = 0x4D455449;   // "ITEM"
// Written: version 2. Still read: version 1, without the scene-state
// section, the shadow switches and the light section.
constexpr unsigned Version = 2;
constexpr unsigned FirstVersion = 1;
constexpr unsigned EndTag = 0x444E4542;         // "BEND"
constexpr unsigned NoIndex = 0xFFFFFFFF;

// Caps; every count is also checked against the bytes left.
constexpr unsigned MaxObjects = 1u << 16;
constexpr unsigned MaxRecordBytes = 1u << 28;
constexpr unsigned MaxLinks = 1u << 20;
constexpr unsigned MaxMembers = 64;
constexpr unsigned MaxCurves = 64;
constexpr unsigned MaxGradients = 64;
// Owners above an object, up to a free one.
constexpr unsigned MaxOwnedDepth = 256;
// Smallest possible object frame (id, length) and record (flags, three
// strings of four-byte tags and lengths, section mask, two counts).
constexpr std::uint64_t MinFrameBytes = 8;
constexpr std::uint64_t LinkBytes = 16;
constexpr std::uint64_t MemberBytes = 8;
// Scene-state section: named states, objects with morph states, the states
// of one object and the values of one state.
constexpr unsigned MaxSceneStates = 4096;
constexpr unsigned MaxStateValues = 4096;
// A state (name tag, length, at least one byte, weight); an object (index,
// base flag, two counts); a named state (name, value count); a value (index,
// type, the shortest value).
constexpr std::uint64_t SceneStateBytes = 19;
constexpr std::uint64_t MorphObjectBytes = 16;
constexpr std::uint64_t MorphStateBytes = 13;
constexpr std::uint64_t MorphValueBytes = 12;

// Object record flags.
constexpr unsigned FlagFree = 0x1;    // not owned by another object of the body
constexpr unsigned FlagRoot = 0x2;    // a saved object of a library item
constexpr unsigned KnownFlags = FlagFree | FlagRoot;

// Object record sections, present when the object's class has them.
constexpr unsigned SectionPlacement = 0x1;
constexpr unsigned SectionRender = 0x2;
constexpr unsigned SectionFunction = 0x4;
constexpr unsigned SectionLight = 0x8;   // from version 2

enum LinkKind : unsigned
{
    LinkParameter = 1,   // object, parameter index, driving function
    LinkSubPlug = 2,     // holder, slot, plugged object
    LinkMaterial = 3,    // render object, material, 0
    LinkMinder = 4       // object, parameter index, minding function
};

// One link: its kind and three words whose meaning the kind gives.
struct Link
{
    unsigned kind, a, b, c;
};

enum MemberRole : unsigned
{
    RoleCamera = 1,   // the current camera
    RolePlanet = 2,
    RoleOcean = 3,
    RoleSky = 4,
    RoleAtmosphere = 5,
    RoleBackdrop = 6
};
} // namespace BodyFormat
