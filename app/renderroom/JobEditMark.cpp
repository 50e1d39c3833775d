/*
 * Keeps the bytes a save would write of the job at construction and compares them with a fresh
 * write at destruction, so the job has to outlive the mark.
 */
#include "renderroom/JobEditMark.h"

#include <sstream>

#include "VornCore/Core.h"
#include "VornUtil/VornOutputStream.h"
#include "renderroom/VornUplinkEntry.h"

JobEditMark::JobEditMark(const VornUplinkEntry* job) : job(job), before(job != nullptr ? Saved(*job) : std::string())
{
}

JobEditMark::~JobEditMark()
{
    if (job != nullptr && globalCore != nullptr && Saved(*job) != before)
        globalCore->SetModified(true);
}

std::string JobEditMark::Saved(const VornUplinkEntry& job)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    job.Write(out);
    return bytes.str();
}
