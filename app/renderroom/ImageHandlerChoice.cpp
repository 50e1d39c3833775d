/*
 * Finds the handler for an extension or, if there is none, asks whether to use PNG instead; the
 * caller owns the result.
 */
#include "renderroom/ImageHandlerChoice.h"

#include "VornCore/Core.h"
#include "VornCore/ImageFileHandler.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"

std::unique_ptr<ImageFileHandler> ImageHandlerOrPng(const std::string& ext, const std::string& question)
{
    std::unique_ptr<ImageFileHandler> handler(globalCore->GetImageHandler(ext));
    if (handler)
        return handler;
    UIServices* services = GetGlobalUIServices();
    // Only the answer 0 goes on to PNG; without UI services the result is null.
    if (services == nullptr ||
        services->ShowDialog(UIDialogInfo::OkCancelDialog(question, "File Format Error", 0), true, "") != 0)
        return nullptr;
    return std::unique_ptr<ImageFileHandler>(globalCore->GetImageHandler("png"));
}
