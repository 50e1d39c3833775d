#pragma once

#include <string>

#include "VornCore/CoreTypes.h"
#include "VornCore/TList.h"

class VornInputStream;
class VornOutputStream;

// Root of every object the core makes by plug-in id. Virtual operations are
// declared in the order plug-ins were built against; do not reorder them.
class Plugged
{
public:
    Plugged();
    Plugged(const Plugged&) = delete;
    Plugged& operator=(const Plugged&) = delete;

    // The plug-in id; equal to the id of the factory that makes the object.
    // The base answers 0, OT_FUNCTION and an empty name, so a viewer that asks
    // while the object is being destroyed gets an answer rather than a crash.
    virtual unsigned ObjectID() const;
    virtual OTYPE ObjectType() const;
    // Bit mask; 0 for nodes.
    virtual unsigned ObjectTypeFamily() const;
    // The type's name; new objects take it as their instance name.
    virtual std::string TypeName() const;
    // The instance name.
    virtual std::string Name() const;
    // Object-specific commands; 0 when the object has none.
    virtual int Execute(void* a, void* b, void* c, void* d);
    // The object's own record. Non-zero on success.
    virtual int Load(VornInputStream& in);
    virtual int Save(VornOutputStream& out);
    // Called by the core after a load with every object that load created.
    virtual int PostLoad(TList<Plugged*>* loaded);
    virtual int AdditionalPostLoad(TList<Plugged*>* loaded);
    virtual void SetLanguage(const char* first, const char* second);
    virtual ~Plugged();
    // A copy owned by the caller; null when the object cannot be copied.
    virtual Plugged* Clone(int a, int b);

    // Renames without telling anyone.
    void SetName(const std::string& newName) { name = newName; }
    const std::string& InstanceName() const { return name; }
    const std::string& LanguageFirst() const { return language[0]; }
    const std::string& LanguageSecond() const { return language[1]; }

protected:
    std::string name;
    std::string language[2];
};
