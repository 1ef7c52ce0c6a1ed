#pragma once
// A small window stack drawn on a 400 × 300 screen: a full-screen window with a dark
// blue background, a popup with an atlas frame (red top, green bottom) and a
// markup title, a clipped panel with a yellow bar, and a half-transparent stick
// window. Shared by the renderer's and the screenshot tool's tests.

#include "engine/scene/GameObject.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <memory>

namespace Vek::Engine::Testing {

inline const Color kBackground{0.1f, 0.2f, 0.5f, 1.f};
inline const Color kYellow{1.f, 1.f, 0.f, 1.f};

inline UIPanel* AddPanel(GameObject* parent, const char* name, int depth, Vector3 position = {}) {
    GameObject* o = GameObject::Create(name, parent);
    o->SetLocalPosition(position);
    UIPanel* panel = o->AddComponent<UIPanel>();
    panel->depth(depth);
    return panel;
}

inline UISprite* AddSprite(GameObject* parent, const char* name, int w, int h, int depth, Color color,
                           Vector3 position = {}) {
    GameObject* o = GameObject::Create(name, parent);
    o->SetLocalPosition(position);
    UISprite* s = o->AddComponent<UISprite>();
    s->SetDimensions(w, h);
    s->depth(depth);
    s->color = color;
    return s;
}

// Builds the stack under a new "UIRoot-Mix" and returns the root object.
inline GameObject* BuildWindowStack() {
    UIRoot::SetScreenSize({400.f, 300.f});
    GameObject* root = GameObject::Create("UIRoot-Mix");
    root->AddComponent<UIRoot>()->manualHeight = 300;
    root->AddComponent<UIPanel>();

    UIPanel* full = AddPanel(root, "FullWindow", 1);
    AddSprite(full->GetGameObject(), "bg", 400, 300, 0, kBackground);
    // Widget depth never lifts a widget over a deeper panel.
    AddSprite(full->GetGameObject(), "hidden", 20, 20, 999, {1.f, 0.f, 1.f, 1.f}, {50.f, 30.f, 0.f});

    UIPanel* popup = AddPanel(root, "Popup", 201);
    auto atlas = std::make_shared<UIAtlas>();
    atlas->name = "common";
    atlas->texture = std::make_shared<Texture2D>(4, 4, Color{0.f, 1.f, 0.f, 1.f});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) atlas->texture->SetPixel(x, y, {1.f, 0.f, 0.f, 1.f});
    atlas->AddSprite({"frame", 0, 0, 4, 4});
    UISprite* frame = AddSprite(popup->GetGameObject(), "frame", 200, 150, 1, Color::White());
    frame->atlas = atlas;
    frame->spriteName = "frame";
    GameObject* titleObject = GameObject::Create("title", popup->GetGameObject());
    titleObject->SetLocalPosition({0.f, -120.f, 0.f});
    UILabel* title = titleObject->AddComponent<UILabel>();
    title->SetDimensions(200, 30);
    title->fontSize = 24;
    title->depth(5);
    title->text("[ff0000]RED[-][00ff00]GREEN[-]");

    UIPanel* clip = AddPanel(root, "Clip", 250, {-140.f, 0.f, 0.f});
    clip->clipping = UIPanel::Clipping::SoftClip;
    clip->baseClipRegion = {0.f, 0.f, 80.f, 80.f};
    AddSprite(clip->GetGameObject(), "bar", 300, 40, 0, kYellow);

    UIPanel* stick = AddPanel(root, "Stick", 401);
    stick->alpha = 0.5f;
    AddSprite(stick->GetGameObject(), "badge", 60, 60, 0, Color::White(), {160.f, 110.f, 0.f});
    return root;
}

} // namespace Vek::Engine::Testing
