#pragma once
// One battle of a second-tournament sub-group in its report window: who attacked whom,
// how long ago and who won, with the replay and share buttons.

#include "ui/framework/MView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

class GlobalPVPExReportCell : public Engine::CloneableComponent<GlobalPVPExReportCell, UI::MView> {
public:
    GlobalPVPExReportCell() = default;
    GlobalPVPExReportCell(const GlobalPVPExReportCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPExReportCell"; }

    static constexpr int kShareMenu = 430, kShareMessage = 919;
    static constexpr long long kJustNowText = 185, kDefenderText = 186, kWinText = 187, kLostText = 188,
                               kDaysText = 653, kHoursText = 654, kMinutesText = 655;

    std::shared_ptr<CommonUI::CommonPlayer> Attacker, Defender;
    bool isAttackerWin = false;
    std::uint64_t replayId = 0;
    std::uint64_t timestamp = 0;

    // How long ago a battle at `timestamp` (its low 32 bits, Unix seconds) was, in the
    // largest whole unit; empty for under a minute or a time not yet reached.
    static std::string Age(std::uint64_t timestamp, std::uint32_t now);

    void UpdateView();
    void OnButtonClick();
    void OnShareButtonClick();

protected:
    void Awake() override;
};

} // namespace Vek::Module::NationWar
