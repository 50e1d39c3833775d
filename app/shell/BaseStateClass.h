#pragma once

#include <memory>
#include <vector>

class BaseStartUpButton;
class VornStartUpScreenDialog;
class wxBitmap;

// A page of the start-up screen: its 720 x 540 picture and the buttons
// drawn on it. The dialog owns the pages; a page owns its buttons.
class BaseStateClass
{
public:
    explicit BaseStateClass(VornStartUpScreenDialog* dialog);
    virtual ~BaseStateClass();
    BaseStateClass(const BaseStateClass&) = delete;
    BaseStateClass& operator=(const BaseStateClass&) = delete;

    virtual void Enter() {}
    virtual void Leave() {}
    // A button of the page was clicked.
    virtual void OnButton(int id) = 0;
    // Null before the page made its picture.
    virtual const wxBitmap* GetBitmap() const { return bitmap.get(); }

    void SetBitmap(std::unique_ptr<wxBitmap> picture);
    void AddButton(std::unique_ptr<BaseStartUpButton> button);
    const std::vector<std::unique_ptr<BaseStartUpButton>>& GetButtons() const { return buttons; }
    // The button with that id; null when the page has none.
    BaseStartUpButton* GetButton(int id) const;

protected:
    VornStartUpScreenDialog* dialog;

private:
    std::unique_ptr<wxBitmap> bitmap;
    std::vector<std::unique_ptr<BaseStartUpButton>> buttons;
};
