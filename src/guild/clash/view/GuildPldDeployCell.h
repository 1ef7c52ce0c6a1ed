#pragma once
// One crew slot of the crew window: the member's 3D avatar, name and battle points, or
// the empty slot's shadow. A click on a member opens the player window; a click on an
// empty slot boards the cart during deployment.

#include "guild/clash/model/GuildPldRecords.h"
#include "ui/framework/MView.h"

#include <memory>
#include <optional>

namespace Vek::Module::GuildPlunder {

struct GuildPldViews;

class GuildPldDeployCell : public Engine::CloneableComponent<GuildPldDeployCell, UI::MView> {
public:
    static constexpr int kDeployPanel = 0, kCartPanel = 1;
    static constexpr int kBattlePointText = 56, kNotDeployingMessage = 1227;
    static constexpr int kLostAfterRobs = 2;

    GuildPldDeployCell() = default;
    GuildPldDeployCell(const GuildPldDeployCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildPldDeployCell"; }

    GuildPldViews* views = nullptr;
    int pos = -1;
    int panelIndex = kDeployPanel;
    int quality = -1;
    std::shared_ptr<CommonUI::CommonPlayer> player;
    std::optional<GPReadyCartVO> ReadyVO;
    std::optional<GuildPldCartVO> CartVO;

    // Deployment mode: the member whose id stands in the slot.
    void SetData(const GPReadyCartVO& vo, int slot);
    // Map mode: the crew entry of the slot (none: an empty slot).
    void SetData(const GuildPldCartVO* cartVO, int slot, int qlt);
    void OnUpdateInfo();
    void OnClickDeploy();
    // The battle points shown: an NPC crew's from its legion row, else the member's.
    std::uint64_t BattlePoint() const;

protected:
    void Awake() override;

private:
    bool isEnable() const;
};

} // namespace Vek::Module::GuildPlunder
