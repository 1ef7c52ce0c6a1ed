#include "battle/screen/BattleUIPanelView.h"

#include "battle/core/legion/Legion.h"
#include "battle/core/record/BattleVO.h"
#include "battle/core/scene/BattleWorld.h"
#include "battle/screen/BattleStopView.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/MenuManager.h"

#include <string>

namespace Vek::Module::Battle {

namespace {
Engine::UILabel* Label(Engine::GameObject* self, const char* path) {
    Engine::GameObject* child = self->FindChild(path);
    return child ? child->GetComponent<Engine::UILabel>() : nullptr;
}
} // namespace

void BattleUIPanelView::Awake() {
    Engine::GameObject* self = GetGameObject();
    ratText = Label(self, kWavePath);
    timerText = Label(self, kTimerPath);
    exitBtn = self->FindChild(kExitPath);
    if (exitBtn != nullptr)
        Engine::UIEventListener::Get(exitBtn)->onClick = {[this](Engine::GameObject*) { OnExitClick(); },
                                                          this, "OnExitClick"};
    Window::Awake();
}

void BattleUIPanelView::Update() {
    if (timerText == nullptr) return;
    const bool shown = battleVO != nullptr && battleVO->isShowBattleTimer;
    const int time = shown ? battleVO->timeLeft : -1;
    if (time == shownTime_) return;
    shownTime_ = time;
    timerText->text(shown ? std::to_string(time / 60) + ":" + (time % 60 < 10 ? "0" : "") +
                                std::to_string(time % 60)
                          : std::string());
}

void BattleUIPanelView::InitHeroList(const Legion* sideA) {
    Core::Debugger::Log("BattleUIPanelView: side A shows " +
                        std::to_string(sideA != nullptr ? sideA->heroes.size() : 0) + " heroes");
}

void BattleUIPanelView::ShowPausePanel() {
    if (world != nullptr) world->GlobalPause(kUIPause);
    if (menuManager == nullptr) return;
    Engine::Ref<BattleUIPanelView> self(this);
    menuManager->OpenMenu(kBattleStopMenuId, [self](UI::Window& window) {
        auto* stop = dynamic_cast<BattleStopView*>(&window);
        if (stop == nullptr) return;
        stop->onResume = [self] {
            if (BattleUIPanelView* screen = self.Get(); screen != nullptr && screen->world != nullptr)
                screen->world->GlobalResume(kUIPause);
        };
    });
}

void BattleUIPanelView::_CoShowResultPanel() {
    // No result window yet: the battle exits as when that window closes.
    if (battleVO != nullptr) battleVO->Exit();
}

void BattleUIPanelView::ClearUI() {
    world = nullptr;
    battleVO = nullptr;
    shownTime_ = -1;
    if (exitBtn != nullptr) exitBtn->SetActive(true);
}

void BattleUIPanelView::OnExitClick() {
    if (world != nullptr) world->QuickFail();
}

} // namespace Vek::Module::Battle
