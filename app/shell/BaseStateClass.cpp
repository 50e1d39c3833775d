/*
 * Keeps a start-up page's picture and buttons, owning both, and finds a button by its id.
 */
#include "shell/BaseStateClass.h"

#include <wx/bitmap.h>

#include "shell/BaseStartUpButton.h"

BaseStateClass::BaseStateClass(VornStartUpScreenDialog* owner) : dialog(owner) {}

BaseStateClass::~BaseStateClass() = default;

// The previous picture is destroyed here, so pointers obtained earlier from GetBitmap become
// invalid.
void BaseStateClass::SetBitmap(std::unique_ptr<wxBitmap> picture) { bitmap = std::move(picture); }

void BaseStateClass::AddButton(std::unique_ptr<BaseStartUpButton> button) { buttons.push_back(std::move(button)); }

BaseStartUpButton* BaseStateClass::GetButton(int id) const
{
    // With duplicate ids the button added first wins.
    for (const auto& button : buttons)
        if (button->GetId() == id)
            return button.get();
    return nullptr;
}
