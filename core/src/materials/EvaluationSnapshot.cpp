#include "VornCore/EvaluationSnapshot.h"

#include <sstream>

#include "DetachedDestruction.h"
#include "files/BodyFormat.h"
#include "files/BodyReader.h"
#include "files/BodyWriter.h"
#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

EvaluationSnapshot::~EvaluationSnapshot()
{
    DetachedDestruction detached;
    // Functions go last: the parameters they drive let go of them first.
    for (auto& obj : objects)
        if (obj && !dynamic_cast<Function*>(obj.get()))
            obj.reset();
    objects.clear();
}

std::unique_ptr<EvaluationSnapshot> EvaluationSnapshot::Take(ParamObj* object)
{
    if (object == nullptr || globalCore == nullptr)
        return nullptr;
    // The copy is the object's library item read back: the same records and
    // links a save keeps, so nothing the evaluation reaches is left shared.
    std::stringstream bytes(std::ios::in | std::ios::out | std::ios::binary);
    VornOutputStream out(bytes);
    std::string error;
    if (!BodyWriter::ForLibrary({object}).Write(out, error))
        return nullptr;
    const int wasLoading = globalCore->IsLoading();
    globalCore->SetLoading(1);
    VornInputStream in(bytes);
    BodyReader reader(globalCore->Registry());
    const bool read = reader.Read(in, BodyFormat::LibraryMagic);
    globalCore->SetLoading(wasLoading);
    if (!read || reader.Roots().empty())
        return nullptr;
    std::unique_ptr<EvaluationSnapshot> snapshot(new EvaluationSnapshot());
    snapshot->root = dynamic_cast<ParamObj*>(reader.Roots().front());
    const std::vector<Plugged*> made = reader.Objects();
    for (Plugged* obj : reader.TakeFree())
        snapshot->objects.emplace_back(obj);
    TList<Plugged*> list;
    for (Plugged* obj : made)
        list.Add(obj);
    for (Plugged* obj : made)
        obj->PostLoad(&list);
    for (Plugged* obj : made)
        obj->AdditionalPostLoad(&list);
    return snapshot->root != nullptr ? std::move(snapshot) : nullptr;
}
