#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ComponentEditorTest.h"
#include "VornCore/Core.h"
#include "VornCore/CoreTypes.h"
#include "VornCore/Environment.h"
#include "VornTesting/EffectWait.h"
#include "VornUI/VornLeafNode.h"
#include "VornUI/VornListBox.h"
#include "edit/editors/VornMUIBaseEditPanel.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "shell/EmbeddedArvelle.h"

// The component editors' start with a sky of the test's own: the world's
// atmosphere, backdrop and cloud layers are put aside while a test runs and
// given back after it, and every sky object the test left is deleted.
class SkyEditorsTest : public ComponentEditorTest
{
protected:
    void SetUp() override
    {
        ComponentEditorTest::SetUp();
        if (HasFatalFailure())
            return;
        keptAtmosphere = globalCore->GetAtmosphere();
        keptBackdrop = globalCore->GetBackdrop();
        globalCore->SetAtmosphere(nullptr);
        globalCore->SetBackdrop(nullptr);
        TList<CloudLayer*>& layers = globalCore->CloudLayers();
        while (layers.Count() > 0)
        {
            keptLayers.push_back(layers.GetAt(0));
            layers.RemoveAt(0);
        }
        before = SkyObjects();
    }

    void TearDown() override
    {
        if (stow != nullptr)
            stow->CloseAllEditors(nullptr);
        EmbeddedArvelle::Pump(30);
        for (Plugged* object : SkyObjects())
            if (std::find(before.begin(), before.end(), object) == before.end())
                globalCore->Delete(object);
        globalCore->SetAtmosphere(keptAtmosphere);
        globalCore->SetBackdrop(keptBackdrop);
        for (CloudLayer* layer : keptLayers)
            globalCore->CloudLayers().Add(layer);
        ComponentEditorTest::TearDown();
    }

    // Every world object of the sky's kinds but those the planet had, which
    // wait out of the world's members and lists.
    std::vector<Plugged*> SkyObjects() const
    {
        std::vector<Plugged*> found;
        const TList<Plugged*>& world = globalCore->WorldObjects();
        for (int i = 0; i < world.Count(); ++i)
        {
            Plugged* object = world.GetAt(i);
            const OTYPE type = object->ObjectType();
            const bool kept = object == keptAtmosphere || object == keptBackdrop ||
                              std::find(keptLayers.begin(), keptLayers.end(), object) != keptLayers.end();
            if (!kept && (type == OT_ATMOSPHERE || type == OT_BACKDROP || type == OT_CLOUD_LAYER))
                found.push_back(object);
        }
        return found;
    }

    template <class T>
    static T* Make(unsigned id, const std::string& name)
    {
        auto* made = dynamic_cast<T*>(globalCore->Create(id));
        EXPECT_NE(made, nullptr);
        if (made != nullptr)
            made->SetName(name);
        return made;
    }

    static std::vector<std::string> LayerNames()
    {
        std::vector<std::string> names;
        const TList<CloudLayer*>& layers = globalCore->CloudLayers();
        for (int i = 0; i < layers.Count(); ++i)
            names.push_back(layers.GetAt(i)->Name());
        return names;
    }

    // The texts of a list; a separator is "".
    static std::vector<std::string> Items(VornListBox* list)
    {
        std::vector<std::string> items;
        for (int i = 0; i < list->GetCount(); ++i)
            items.push_back(list->GetItemText(i));
        return items;
    }

    // Opened by the edit-stow panel's factory, on the screen where it was put.
    template <class Editor>
    Editor* Open(int editorId)
    {
        auto* editor = dynamic_cast<Editor*>(stow->OpenEditor(editorId, nullptr));
        EXPECT_NE(editor, nullptr);
        if (editor == nullptr)
            return nullptr;
        editor->Raise();
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->IsShownOnScreen(); }, EffectWaitMs));
        EmbeddedArvelle::PumpUntil([editor] { return editor->GetScreenPosition() == editor->GetPosition(); },
                                   2000);
        EmbeddedArvelle::Pump(50);
        return editor;
    }

private:
    Atmosphere* keptAtmosphere = nullptr;
    Backdrop* keptBackdrop = nullptr;
    std::vector<CloudLayer*> keptLayers;
    std::vector<Plugged*> before;
};
