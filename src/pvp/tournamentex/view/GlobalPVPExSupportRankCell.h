#pragma once
// One player of the second tournament's support ranking: rank, server, flag, name, battle
// points, the own bet mark and the bets or flowers received.

#include "engine/inject/Signal.h"
#include "ui/framework/MView.h"

#include <memory>
#include <string>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

class GlobalPVPExSupportRankCell : public Engine::CloneableComponent<GlobalPVPExSupportRankCell, UI::MView> {
public:
    GlobalPVPExSupportRankCell() = default;
    GlobalPVPExSupportRankCell(const GlobalPVPExSupportRankCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPExSupportRankCell"; }

    static constexpr long long kBattlePointText = 56;
    static constexpr std::uint64_t kCountShownUpTo = 9999;

    std::shared_ptr<CommonUI::CommonPlayer> GPPlayer;
    int Idx = 0;

    // The background of a 0-based rank: the first three their own, the rest one.
    static const char* Background(int idx);
    // The received count, "9999+" from 10,000 on.
    static std::string Count(std::uint64_t received);

    void UpdateView();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Subscription listener_;
};

} // namespace Vek::Module::NationWar
