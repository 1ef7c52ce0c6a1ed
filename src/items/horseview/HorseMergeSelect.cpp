/*
 * Turns a click, or a direct call from the merge window, into one path: store the mode, redraw
 * both buttons, then dispatch the mode as an int. The stored mode and the buttons are therefore up
 * to date by the time the listeners run.
 */
#include "items/horseview/HorseMergeSelect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UISprite.h"
#include "items/horses/HorseSignals.h"

namespace Vek::Module::Horse {

// The plain look takes the opposite of the other two, so Show(true) turns the up sprite and the
// star on and the down sprite off. A sprite that was not found is skipped.
void ShowBtn::Show(bool chosen) const {
    for (const auto& [look, shown] :
         {std::pair{&upBtn, chosen}, std::pair{&downBtn, !chosen}, std::pair{&imageStar, chosen}})
        if (Engine::UISprite* sprite = look->Get()) sprite->GetGameObject()->SetActive(shown);
}

void HorseMergeSelect::Awake() {
    for (auto& [button, path] : {std::pair{&fiveBtn, "Five/"}, std::pair{&fourBtn, "Four/"}}) {
        const std::string at = path;
        button->upBtn = GetGameObject()->GetComponentAt<Engine::UISprite>(at + "Up");
        button->downBtn = GetGameObject()->GetComponentAt<Engine::UISprite>(at + "Down");
        button->imageStar = GetGameObject()->GetComponentAt<Engine::UISprite>(at + "Star");
    }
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
    fiveBtn.Show(five);
    fourBtn.Show(!five);
    // Mode five goes out as 1 and four as 0; HorseMergeView casts the number back, so both sides
    // rely on the enum's values.
    HorseAwakeSignal::horseMergeStateChangeSignal.Dispatch(static_cast<int>(state));
}

} // namespace Vek::Module::Horse
