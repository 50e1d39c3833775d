#pragma once

#include "VornUI/VornEdit.h"

#include <gtest/gtest.h>

#include <string>

// Whether a box shows a text whole: the text's extent in the box's own font
// against the text area the box draws into, which must lie inside the box,
// and the box inside its parent.
namespace textfit
{
inline ::testing::AssertionResult ShowsWhole(VornEdit* box, const std::string& text)
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    box->GetTextArea(left, top, width, height);
    const int needed = box->GetTextExtent(wxString::FromUTF8(text)).x;
    const int client = box->GetClientSize().x;
    const wxWindow* parent = box->GetParent();
    if (parent != nullptr && !wxRect(parent->GetClientSize()).Contains(box->GetRect()))
        return ::testing::AssertionFailure() << "the box for \"" << text << "\" reaches past its parent's edge";
    if (needed <= width && left + width <= client)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << '"' << text << "\" needs " << needed << " px; the box draws text into "
                                         << width << " px from " << left << " of its " << client;
}

} // namespace textfit
