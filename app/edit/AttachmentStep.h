#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VornCore/CentralExchange.h"

class ObjectPresenceStep;
class ParamObj;
class Plugged;

// A library load that put its object where another one, or none, was: a
// body's material, the function on a parameter, a sharing slot. Undo puts
// the old one back and takes out what the load brought; redo brings that
// back and puts it in again. Objects are named by their exchange ids, so
// the step stays good while other steps take them out and bring them back.
class AttachmentStep : public UndoStep
{
public:
    enum class Slot
    {
        Material,
        Function,
        SubPlug
    };

    // The holder's slot (a parameter or sharing slot index; none for a
    // material) held previous and now holds loaded, which the load just
    // made with the rest of made. Null when the load cannot be kept for an
    // undo: the load then stands without a step.
    static std::unique_ptr<AttachmentStep> Attached(ParamObj& holder, Slot slot, int index, ParamObj* previous,
                                                    ParamObj& loaded, const std::vector<Plugged*>& made);
    ~AttachmentStep() override;

    // A value the load set with the attachment, such as the planet radius a
    // texture was made for.
    void AlsoSet(ParamObj& object, int paramIndex, double before, double after);

    bool Undo() override;
    bool Redo() override;
    bool Needs(const ParamObj* obj) const override;
    bool GoesWithWorld() const override { return true; }
    // "<previous> replaced by <loaded>".
    std::string Describe() const override;

private:
    struct ValueChange
    {
        CentralExchange::ObjectId object;
        int paramIndex;
        double before;
        double after;
    };

    AttachmentStep(Slot slot, int index);
    // Puts the object bearing the id (none for id 0) in the holder's slot.
    bool Put(CentralExchange::ObjectId target) const;
    void SetValues(bool after) const;

    Slot slot;
    int index;
    CentralExchange::ObjectId holder = 0;
    CentralExchange::ObjectId previous = 0;
    CentralExchange::ObjectId loaded = 0;
    std::string previousName;
    std::unique_ptr<ObjectPresenceStep> brought;
    std::vector<ValueChange> values;
};
