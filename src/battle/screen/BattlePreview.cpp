#include "battle/screen/BattlePreview.h"

#include "battle/core/record/BattleVO.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ModuleManager.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Battle {

void BattlePreview::Awake() {
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* result = self->FindChild(kResultPath))
        result_ = result->GetComponent<Engine::UILabel>();
    if (Engine::GameObject* close = self->FindChild(kClosePath))
        Engine::UIEventListener::Get(close)->onClick = {[this](Engine::GameObject*) { OnCloseClick(); }, this,
                                                        "OnCloseClick"};
    Window::Awake();
}

void BattlePreview::SetPlayers(BattleVO& battle) {
    battle_ = &battle;
    if (result_ != nullptr)
        result_->text(Utils::Localized::Instance().Replace(battle.resultVO.isWin ? kWinText : kLossText));
}

void BattlePreview::OnCloseClick() {
    BattleVO* battle = battle_;
    battle_ = nullptr;
    if (UI::ModuleManager* modules = UI::ModuleManager::instance; modules != nullptr && modules->menuManager)
        modules->menuManager->CloseMenu(kMenuId);
    if (battle != nullptr && battle->OnPreviewClose) battle->OnPreviewClose();
}

} // namespace Vek::Module::Battle
