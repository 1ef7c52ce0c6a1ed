#pragma once
// One defender slot of the camp panel: a lit or dark platform, the defender's figure
// with name and battle power, or a shadow for an empty slot. On the enemy half a dark
// slot's hidden defender stays unknown. The figure refreshes a moment after the slot is
// shown, so a page of slots shown in one frame fills in together.

#include "engine/scene/Routine.h"
#include "guild/war/model/GWRecords.h"
#include "ui/framework/MView.h"

#include <memory>
#include <string>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::GuildWar {

struct GuildWarViews;

class GWPlayer : public Engine::CloneableComponent<GWPlayer, UI::MView> {
public:
    static constexpr int kBattlePowerText = 56, kHiddenNameText = 203, kHiddenPowerText = 204;
    static constexpr double kRefreshDelay = 0.05;
    // The figure animators under "playerContainer", by the defender's sex.
    static constexpr const char* kAnimators[] = {"man", "woman"};

    GWPlayer() = default;
    GWPlayer(const GWPlayer& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GWPlayer"; }

    GuildWarViews* views = nullptr;

    void config(const GWConfig* row) { _config = row; }
    const GWConfig* config() const { return _config; }
    void index(int value);
    int index() const { return _index; }
    bool isLight() const { return _isLight; }
    void updatePlatform();
    void playerVO(std::shared_ptr<GWPlayerVO> vo);
    const std::shared_ptr<GWPlayerVO>& playerVO() const { return _playerVO; }
    void player(std::shared_ptr<CommonUI::CommonPlayer> value);
    const std::shared_ptr<CommonUI::CommonPlayer>& player() const { return _player; }
    void noPersonView();
    void havePersonView();
    void UpdatePlayerInfo();

    bool noPerson() const;
    bool isHide() const;
    bool isDie() const;
    bool isExpose() const;
    // Whether the enemy half hides this slot's defender: a dark slot, alive and unseen.
    bool HidesDefender() const;

    // The figure shown (an index of kAnimators) and the clip it played last.
    int animator() const { return animator_; }
    const std::string& playedClip() const { return playedClip_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool OwnHalf() const;
    Engine::Routine RefreshLater();
    const GWConfig* _config = nullptr;
    int _index = 0;
    bool _isLight = true;
    std::shared_ptr<GWPlayerVO> _playerVO;
    std::shared_ptr<CommonUI::CommonPlayer> _player;
    Engine::RoutineHandle _time;
    bool _isEnable = false;
    int animator_ = -1;
    std::string playedClip_;
};

} // namespace Vek::Module::GuildWar
