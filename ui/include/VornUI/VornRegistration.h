#pragma once

#include <cstdint>

// A number that tells one registration in a control group from every other
// for the whole run. Members are not told apart by address: a member
// destroyed inside a broadcast and a new one built meanwhile may share an
// address, but never a serial.
using VornRegistrationSerial = std::uint64_t;

VornRegistrationSerial NextRegistrationSerial();

// One member of a control group's list, with the serial of its registration.
template <class T>
struct VornListed
{
    T* member = nullptr;
    VornRegistrationSerial serial = 0;
};
