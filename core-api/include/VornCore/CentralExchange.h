#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "VornCore/ParamValue.h"

class Core;
class Param;
class ParamObj;

// One undoable change, already done when it is recorded.
class UndoStep
{
public:
    virtual ~UndoStep() = default;
    // Take the change back, or make it again. False when it can no longer be
    // applied (the step is then passed over).
    virtual bool Undo() = 0;
    virtual bool Redo() = 0;
    // Whether the step reaches obj, which is being destroyed; such a step is
    // dropped, never replayed.
    virtual bool Needs(const ParamObj* obj) const = 0;
    // Whether the step belongs to the world and goes when it is replaced.
    virtual bool GoesWithWorld() const { return false; }
    // What the step changes, in the user's words: the object's name and
    // what of it changed. Empty when it cannot say.
    virtual std::string Describe() const { return std::string(); }
};

// The core's undo system. Every user change of a parameter value arrives as
// a message carrying the new and the old value. A message sets the parameter
// (Param::Set, then ParamObj::Update of its index, which tells the viewers);
// a recorded one also stores an undo step from the old to the new value,
// unless the two are the same (such a step would undo nothing).
// A drag arrives as unrecorded messages, each with the value from before the
// drag as old value, then one recorded message: one step for the whole drag.
// Other changes (deleting a function from a graph) record an UndoStep of
// their own through Record.
class CentralExchange
{
public:
    // Undo steps kept; the oldest go first.
    static constexpr std::size_t StoreBound = 4096;
    // Entries of the message log kept; the oldest go first.
    static constexpr std::size_t LogBound = 4096;

    using Value = ParamValue;

    // One message received, its values as text.
    struct LogEntry
    {
        std::string newValue;
        std::string oldValue;
        bool record = false;
        ParamObj* object = nullptr;
        int paramIndex = -1;
    };

    // Values are read and set at the core's base context; every message,
    // undo and redo marks the core's world modified.
    explicit CentralExchange(Core& core) : core(core) {}
    ~CentralExchange();
    CentralExchange(const CentralExchange&) = delete;
    CentralExchange& operator=(const CentralExchange&) = delete;

    // A parameter the object does not list is still set, but no step is
    // recorded for it and no update is sent. Null object or parameter: ignored.
    void ProcessMessage(int newValue, int oldValue, ParamObj* obj, Param* param, bool record);
    void ProcessMessage(double newValue, double oldValue, ParamObj* obj, Param* param, bool record);
    void ProcessMessage(const Vec2d& newValue, const Vec2d& oldValue, ParamObj* obj, Param* param, bool record);
    void ProcessMessage(const Vec3d& newValue, const Vec3d& oldValue, ParamObj* obj, Param* param, bool record);
    void ProcessMessage(const Vec4d& newValue, const Vec4d& oldValue, ParamObj* obj, Param* param, bool record);
    void ProcessMessage(const Quaternion& newValue, const Quaternion& oldValue, ParamObj* obj, Param* param,
                        bool record);
    void ProcessMessage(const Color& newValue, const Color& oldValue, ParamObj* obj, Param* param, bool record);
    void ProcessMessage(const ColorA& newValue, const ColorA& oldValue, ParamObj* obj, Param* param, bool record);
    void ProcessMessage(const std::string& newValue, const std::string& oldValue, ParamObj* obj, Param* param,
                        bool record);

    // Takes a change that has just been made: it becomes the latest step and
    // the steps that could be redone go.
    void Record(std::unique_ptr<UndoStep> step);

    // Sets the parameter of the latest step back to its old value (Undo) or
    // the latest undone step forward to its new value (Redo), through the
    // same set-and-notify path. False when there is nothing to do.
    bool Undo();
    bool Redo();
    // What the last Undo or Redo that did something changed (its step's
    // Describe); empty when none has yet.
    const std::string& LastChange() const { return lastChange; }
    bool CanUndo() const { return cursor > 0; }
    bool CanRedo() const { return cursor < steps.size(); }
    std::size_t UndoCount() const { return cursor; }
    std::size_t RedoCount() const { return steps.size() - cursor; }

    // Steps name their object by an id: an undo step that takes an object
    // out of the world and later reads it back as a new object gives the new
    // one the id again, so the steps made on the object before stay good.
    using ObjectId = std::uint64_t;
    // The object's id, given at the first ask.
    ObjectId IdOf(ParamObj* obj);
    // The object bearing the id; null while it is out or once it is gone.
    ParamObj* Live(ObjectId id) const;
    // The object is about to leave the world to come back later: steps that
    // name it by id stay when it is destroyed.
    void Unbind(ObjectId id);
    // obj is the object back: it bears the id from now on.
    void Rebind(ObjectId id, ParamObj* obj);

    // Drops every step that needs the object (it is being destroyed); its
    // id goes with it unless it was unbound first.
    void ForgetObject(const ParamObj* obj);
    // Drops the steps that go with the world (it is being replaced).
    void ForgetWorld();
    // Drops every step.
    void Clear();

    // The test hook: every message received, oldest first.
    const std::deque<LogEntry>& Log() const { return log; }
    void ClearLog() { log.clear(); }

private:
    using Steps = std::deque<std::unique_ptr<UndoStep>>;

    // The typed ProcessMessage overloads are faces of this one.
    void Receive(Value newValue, Value oldValue, ParamObj* obj, Param* param, bool record);
    // Steps are let go only once the list is whole again: ending a step can
    // destroy objects, whose destructors come back through ForgetObject.
    static void Release(Steps dropped);
    // Takes out the steps for which drop answers true, keeping the cursor
    // on the same step, and lets them go.
    template <class Pred>
    void DropIf(Pred drop);

    Core& core;
    Steps steps;
    // Steps before the cursor can be undone, steps from it on redone.
    std::size_t cursor = 0;
    std::string lastChange;
    std::deque<LogEntry> log;
    std::map<const ParamObj*, ObjectId> ids;
    std::map<ObjectId, ParamObj*> bearers;
    ObjectId nextId = 1;
};
