#pragma once
// The objects of a city-battle stage built in code under `root`: two sides of three rows,
// anchor a of row r on side s at x = (s ? 1 : -1) * (a + 1), y = 2r; a unit template
// "unit" with its name plate, marker, effect container and two soldiers; the sort layer
// on the root. The stage component itself is the caller's; `figure` puts the figure on the
// unit and on each soldier (a bare one unless given).

#include "battle/view/AvatarSprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "nationwar/citybattle/SiegePlaces.h"
#include "nationwar/citybattle/SiegeSoldierGroup.h"
#include "nationwar/citybattle/SiegeUnit.h"
#include "widgets/effects/SceneSortLayer.h"
#include "widgets/icons/PlayerWidgets.h"
#include "widgets/icons/UIColorLabel.h"

#include <string>

namespace Vek::Module::NationWar::Testing {

inline void AddBareFigure(Engine::GameObject& node) { node.AddComponent<Battle::AvatarSprite>(); }

inline void BuildSiegeStageObjects(Engine::GameObject* root,
                                   void (*figure)(Engine::GameObject&) = &AddBareFigure) {
    for (int s = 0; s < 2; ++s) {
        Engine::GameObject* side = Engine::GameObject::Create("side" + std::to_string(s), root);
        for (int r = 0; r < 3; ++r) {
            Engine::GameObject* row = Engine::GameObject::Create("row" + std::to_string(r), side);
            for (int a = 0; a < 4; ++a)
                Engine::GameObject::Create("anchor" + std::to_string(a), row)
                    ->SetLocalPosition({float((s ? 1 : -1) * (a + 1)), float(2 * r), 0});
            row->AddComponent<SiegeRow>();
        }
        side->AddComponent<SiegeSide>();
    }
    Engine::GameObject* unit = Engine::GameObject::Create("unit", root);
    Engine::GameObject* plate = Engine::GameObject::Create("playerAvatar", unit);
    plate->AddComponent<CommonUI::PlayerAvatar>();
    Engine::GameObject::Create("nameLabel", plate)->AddComponent<CommonUI::UIColorLabel>();
    Engine::GameObject::Create("factionSprite", plate)->AddComponent<Engine::UISprite>();
    Engine::GameObject::Create("circleEffect", unit)->SetActive(false);
    Engine::GameObject::Create(SiegeUnit::kFxPath, unit);
    Engine::GameObject* soldiers = Engine::GameObject::Create("soldiers", unit);
    for (const char* name : {"soldier0", "soldier1"}) figure(*Engine::GameObject::Create(name, soldiers));
    soldiers->AddComponent<SiegeSoldierGroup>();
    figure(*unit);
    unit->AddComponent<SiegeUnit>();
    root->AddComponent<Effects::SceneSortLayer>();
}

} // namespace Vek::Module::NationWar::Testing
