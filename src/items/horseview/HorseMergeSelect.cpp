#include "items/horseview/HorseMergeSelect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "items/horses/HorseSignals.h"

namespace Vek::Module::Horse {

namespace {
// A mode button: its selected ("Up") or plain ("Down") look, the star picture only when chosen.
void ShowButton(Engine::GameObject* button, bool chosen) {
    if (!button) return;
    for (const auto& [part, shown] :
         {std::pair{"Up", chosen}, std::pair{"Down", !chosen}, std::pair{"Star", chosen}})
        if (Engine::GameObject* look = button->FindChild(part)) look->SetActive(shown);
}
} // namespace

void HorseMergeSelect::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {
                                            {"Five", [this] { OnClickFive(); }},
                                            {"Four", [this] { OnClickFour(); }},
                                        });
    MView::Awake();
}

void HorseMergeSelect::OnClickFive() { RefershData(MergeHorseState::five); }
void HorseMergeSelect::OnClickFour() { RefershData(MergeHorseState::four); }

void HorseMergeSelect::RefershData(MergeHorseState s) {
    state = s;
    RefershBtn();
}

void HorseMergeSelect::RefershBtn() {
    const bool five = state == MergeHorseState::five;
    ShowButton(GetGameObject()->FindChild("Five"), five);
    ShowButton(GetGameObject()->FindChild("Four"), !five);
    HorseAwakeSignal::horseMergeStateChangeSignal.Dispatch(static_cast<int>(state));
}

} // namespace Vek::Module::Horse
