/*
 * Runs the rows of on/off switches that edit a private copy of a bit word. The first show copies
 * the word from LordPorts and binds each row to its mask; a tap flips the row's buttons and its
 * bit in the copy; hiding passes the copy to resetGameVar. A set bit means off, so a row's state
 * is the inverse of its bit.
 */
#include "player/lord/SystemAssetsPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "player/lord/LordPorts.h"

#include <charconv>

namespace Vek::Module::LordInfo {

void SystemAssetsPanel::Awake() {
    OnShow.Add([this] {
        if (!IsHadInited()) Init();
    });
    OnHide.Add([this] { toHide(); });
    MView::Awake();
}

void SystemAssetsPanel::Init() {
    MView::Init();
    gameVar = LordPorts::Current().gameVar();
    items_ = GetGameObject()->GetComponentsInChildren<SystemAssetsSetItem>(true);
    for (SystemAssetsSetItem* item : items_) item->Bind(*this);
}

void SystemAssetsPanel::toHide() {
    // Before Init the copy is still the default 0 and not the real word, so it must not be handed
    // back.
    if (IsHadInited()) LordPorts::Current().resetGameVar(gameVar);
}

void SystemAssetsSetItem::Bind(SystemAssetsPanel& owner) {
    panel = &owner;
    const std::string& name = GetGameObject()->Name();
    constexpr std::string_view kPrefix = "Bit";
    if (types == 0 && name.starts_with(kPrefix))
        std::from_chars(name.data() + kPrefix.size(), name.data() + name.size(), types);
    for (const char* path : {"On", "Off"})
        if (Engine::GameObject* button = GetGameObject()->FindChild(path))
            Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { BtnClick(); },
                                                             this, "BtnClick"};
    checkState((owner.gameVar & types) == 0);
}

void SystemAssetsSetItem::checkState(bool on) {
    state = on;
    if (Engine::GameObject* off = GetGameObject()->FindChild("Off")) off->SetActive(!on);
    if (Engine::GameObject* onButton = GetGameObject()->FindChild("On")) onButton->SetActive(on);
}

void SystemAssetsSetItem::BtnClick() {
    checkState(!state);
    if (!panel || types == 0) return;
    int bit = 0;
    // Halving counts the position of the mask's top bit: types 8 goes 4, 2, 1, giving bit 3 and
    // value 8.
    for (std::uint32_t mask = types; mask > 1; mask /= 2) ++bit;
    const std::uint32_t value = 1u << bit;
    if (state)
        panel->gameVar &= ~value;
    else
        panel->gameVar |= value;
}

} // namespace Vek::Module::LordInfo
