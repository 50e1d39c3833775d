#pragma once

#include <memory>

// Lets code that calls out (into a group, a receiver, a hook) learn afterwards
// whether the object it was running for has been destroyed meanwhile: take a
// Watch() before the call and test expired() after it. A copy of an object
// is a new life, so copying the token makes a fresh one.
class VornLifeToken
{
public:
    VornLifeToken() : token(std::make_shared<char>(0)) {}
    VornLifeToken(const VornLifeToken&) : VornLifeToken() {}
    VornLifeToken& operator=(const VornLifeToken&) { return *this; }

    std::weak_ptr<const char> Watch() const { return token; }

private:
    std::shared_ptr<const char> token;
};
