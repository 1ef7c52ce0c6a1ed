/*
 * Draws one battle from an Attacker and Defender pair and starts its replay or sharing. The
 * result, replay id and time of the battle travel in the attacker's params1 to params3, so
 * UpdateView has to run with both sides set before the buttons have a replay id to pass on. Age
 * touches no scene object and takes the present time as an argument.
 */
#include "pvp/tournamentex/view/GlobalPVPExReportCell.h"

#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"
#include "widgets/icons/CommonPlayer.h"

#include <any>

namespace Vek::Module::NationWar {

void GlobalPVPExReportCell::Awake() {
    UI::MView::Awake();
    Engine::UIEventListener::BindClicks(
        GetGameObject(), this,
        {{"replayBtn", [this] { OnButtonClick(); }}, {"shareBtn", [this] { OnShareButtonClick(); }}});
    OnShow.Add([this] { UpdateView(); });
}

std::string GlobalPVPExReportCell::Age(std::uint64_t timestamp, std::uint32_t now) {
    const auto then = static_cast<std::uint32_t>(timestamp);
    // This test must precede the subtraction, which is unsigned: 100 - 160 would wrap round to
    // some 49,710 days.
    if (then >= now) return {};
    const std::uint32_t elapsed = now - then;
    struct Unit {
        std::uint32_t count;
        long long text;
    };
    // 93,784 seconds give 1 day, 2 hours and 3 minutes, of which the loop returns only the day;
    // 7,384 seconds give 0, 2 and 3, and so 2 hours.
    const Unit units[] = {{elapsed / 86400, kDaysText},
                          {elapsed % 86400 / 3600, kHoursText},
                          {elapsed % 3600 / 60, kMinutesText}};
    for (const Unit& unit : units)
        if (unit.count > 0) return std::to_string(unit.count) + TournamentText(unit.text);
    return {};
}

void GlobalPVPExReportCell::UpdateView() {
    if (!Attacker || !Defender) return;
    // Only the lowest bit tells whether the attacker won: 3 is a win, 2 a loss.
    isAttackerWin = (Attacker->params1 & 1u) != 0;
    replayId = Attacker->params2;
    timestamp = Attacker->params3;
    Engine::GameObject* self = GetGameObject();
    SetSprite(Child(self, "icon"), isAttackerWin ? "T_CommonUI_Win" : "T_CommonUI_Lost");
    const GlobalPVPExService* service = GlobalPVPExViewService();
    // Without a clock now is 0, Age comes back empty and the label falls back to kJustNowText.
    const std::uint32_t now = service && service->timeManager ? service->timeManager->RealTimeStamp() : 0;
    const std::string age = Age(timestamp, now);
    SetLabel(Child(self, "label"), Coloured("ffe11a", Attacker->serverShortName + "." + Attacker->name) +
                                       Coloured("d7bd70", age.empty() ? TournamentText(kJustNowText) : age) +
                                       Coloured("ffe11a", Defender->serverShortName + "." + Defender->name +
                                                              TournamentText(kDefenderText)) +
                                       (isAttackerWin ? Coloured("e88d21", TournamentText(kWinText))
                                                      : Coloured("10afea", TournamentText(kLostText))));
}

void GlobalPVPExReportCell::OnButtonClick() {
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    if (Attacker && Defender && ports.replayRequest)
        ports.replayRequest(static_cast<std::uint32_t>(replayId));
}

void GlobalPVPExReportCell::OnShareButtonClick() {
    const GlobalPVPExViewPorts& ports = GlobalPVPExViewPorts::Current();
    if (!ports.openMenuWithAll) return;
    // The menu receives these five values by position, and each any holds exactly the type given
    // here, so changing the order or a cast means changing the reader too.
    ports.openMenuWithAll(kShareMenu,
                          {std::any(kShareMessage), std::any(Attacker), std::any(Defender),
                           std::any(static_cast<std::uint32_t>(replayId)), std::any(isAttackerWin)});
}

} // namespace Vek::Module::NationWar
