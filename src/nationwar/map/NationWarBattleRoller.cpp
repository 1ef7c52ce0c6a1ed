/*
 * Moves waiting texts from the siege model's queue to the report, oldest first, with a pause of
 * cdMax seconds after each.
 */
#include "nationwar/map/NationWarBattleRoller.h"

#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarSiegeModel.h"
#include "nationwar/map/ReportMsg.h"

#include <algorithm>

namespace Vek::Module::NationWar {

void NationWarBattleRoller::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"openButton", [this] { OnClickOpen(); }}});
    MView::Awake();
}

void NationWarBattleRoller::Update() { Step(Engine::Time::DeltaTime()); }

void NationWarBattleRoller::Step(float seconds) {
    if (!siegeModel) return;
    // The pause also runs down while the queue is empty, so a text arriving after a quiet spell is
    // shown at once.
    cd = std::max(0.f, cd - seconds);
    if (siegeModel->matchMessages.empty() || cd > 0) return;
    cd = cdMax;
    const std::string text = siegeModel->matchMessages.front();
    siegeModel->matchMessages.pop_front();
    // The text has left the queue by now, even if no report takes it.
    if (report) report->AddMsg(text);
}

void NationWarBattleRoller::OnClickOpen() { NationWarPorts::Shared().Open(kMatchReportMenu); }

void NationWarBattleRoller::Clear() {
    if (report) report->RemoveList();
}

} // namespace Vek::Module::NationWar
