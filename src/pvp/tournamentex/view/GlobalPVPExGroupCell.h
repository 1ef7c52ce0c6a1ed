#pragma once
// One sub-group of a second-tournament bracket (window 361): in stage 1 its name, in the
// final the player standing in that bracket position (a name, or a head with a name and,
// for the champion, a caption). Clicking it asks the server for the sub-group's players,
// refusing sub-groups of rounds not yet reached.

#include "engine/inject/Signal.h"
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"
#include "ui/framework/MView.h"

namespace Vek::Module::NationWar {

class GlobalPVPExGroupCell : public Engine::CloneableComponent<GlobalPVPExGroupCell, UI::MView> {
public:
    GlobalPVPExGroupCell() = default;
    GlobalPVPExGroupCell(const GlobalPVPExGroupCell& other)
        : CloneableComponent(other), groupId(other.groupId), isLeft(other.isLeft) {}
    std::string_view TypeName() const override { return "GlobalPVPExGroupCell"; }

    static constexpr int kFutureRoundMessage = 813;
    static constexpr long long kUnknownPlayerText = 694, kChampionText = 695;
    static constexpr int kSubGroups = 15;

    // Sub-group 1-15 and the bracket half, from the template.
    int groupId = 0;
    bool isLeft = false;

    void UpdateView();
    void OnClick();
    // The look shown (1-4), 0 before the first draw.
    int Look() const { return look_; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ShowLook(int look);
    void ShowHead(bool known, int sex, const std::string& name, bool champion);
    Engine::Subscription listener_;
    GlobalPVPExClickGuard clickGuard_;
    int look_ = 0;
};

} // namespace Vek::Module::NationWar
