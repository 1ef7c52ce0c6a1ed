/*
 * Builds the object trees that the head icon and formation window tests run on, without loading a
 * shipped window. Parts are plain children identified by name, and the tests look many of them up
 * by path, so a renamed part breaks those lookups. MakeFormationWindow places a head template from
 * MakeHeadTemplate under its scroll row. The window comes without a view component: the test adds
 * the one it needs and then initialises it.
 */
#pragma once
// A head icon template as the window templates hold it (content and overlay templates of
// style 0 with their widgets), a formation window over it, and heroes of the small hero
// table (ids 1 to 4) in a roster.

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/formationview/FormationAvatar.h"
#include "heroes/formationview/FormationHeadIcon.h"
#include "heroes/formationview/HeadIconParts.h"
#include "widgets/icons/UIImage.h"

#include <string>

namespace Vek::Module::UIFormation::Testing {

using Engine::GameObject;

// The sizes given here are only starting values; a component that lays out its parts may overwrite
// them.
inline void Sprite(GameObject* parent, const std::string& name, int w, int h) {
    auto* sprite = GameObject::Create(name, parent)->AddComponent<Engine::UISprite>();
    sprite->width(w);
    sprite->height(h);
}

// An inactive icon template under `parent`.
inline GameObject* MakeHeadTemplate(GameObject* parent, const std::string& name = "headTemplate") {
    GameObject* head = GameObject::Create(name, parent);
    GameObject* content = GameObject::Create("content0", head);
    content->AddComponent<HeadIconContent>();
    Sprite(content, "border", 10, 10);
    GameObject::Create("icon", content)->AddComponent<CommonUI::UIImage>();
    // Names run from star0 and follow kStars, so the template keeps pace with that constant.
    for (int k = 0; k < HeadIconContent::kStars; ++k) Sprite(content, "star" + std::to_string(k), 14, 14);
    Sprite(content, "namebg", 10, 10);
    GameObject::Create("nameLabel", content)->AddComponent<Engine::UILabel>();
    Sprite(content, "jobicon", 10, 10);
    Sprite(content, "shadow", 10, 10);
    content->SetActive(false);
    GameObject* select = GameObject::Create("select0", head);
    select->AddComponent<HeadIconSelect>();
    Sprite(select, "check", 30, 30);
    select->SetActive(false);
    // These four carry no widget; the icon test only reads whether they are active.
    for (const char* part : {"background", "glow", "reinforce", "chief"}) GameObject::Create(part, head);
    // Added last, when the content, overlay and marker children already exist.
    head->AddComponent<FormationHeadIcon>();
    head->SetActive(false);
    return head;
}

// The formation window's parts by their template names.
inline GameObject* MakeFormationWindow() {
    GameObject* window = GameObject::Create("FormationView");
    for (const char* part : {"arrowLeft", "arrowRight", "btndis", "confirm"})
        GameObject::Create(part, window);
    for (const char* part : {"labelName", "labelBP"})
        GameObject::Create(part, window)->AddComponent<Engine::UILabel>();
    GameObject* field = GameObject::Create("field", window);
    // Each index ties together an avatar, its place and its appearance effect, as in hero0, place0
    // and appear0.
    for (int i = 0; i < 5; ++i) {
        GameObject* hero = GameObject::Create("hero" + std::to_string(i), field);
        hero->AddComponent<FormationAvatar>();
        // The fade test reads this sprite's alpha to follow an avatar appearing.
        Sprite(hero, "figure", 80, 120);
        GameObject::Create("place" + std::to_string(i), field);
        GameObject::Create("appear" + std::to_string(i), field);
    }
    GameObject::Create("reinforce", field)->AddComponent<FormationAvatar>();
    GameObject::Create("siege", field)->AddComponent<FormationAvatar>();
    // Head icons are later found under this same scroll object, by the path "scroll/" plus the
    // head name.
    MakeHeadTemplate(GameObject::Create("scroll", window));
    return window;
}

} // namespace Vek::Module::UIFormation::Testing
