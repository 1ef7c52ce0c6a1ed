#pragma once
// A camp's marker on the camp map: a flag in the shown side's colour or a white one, a
// sword over an enemy camp that can be attacked, a bubble with the camp's due reward or
// with a hint that the camp's window has something to do, the build progress of a
// build camp, and the mark of a camp the raid card can reach.

#include "guild/model/GuildWarTables.h"
#include "ui/framework/MView.h"

#include <string>

namespace Vek::Engine {
class TweenAlpha;
}

namespace Vek::Module::GuildWar {

struct GuildWarViews;
struct GWCampVO;

class GWCityEffect : public Engine::CloneableComponent<GWCityEffect, UI::MView> {
public:
    enum Status { Attackable = 0, Collected = 1, RewardDue = 2, Idle = 3, Fallen = 4 };
    static constexpr int kCraftSwitchConst = 212, kClashSwitchConst = 213, kSwitchedOff = 9999;
    static constexpr int kCraftMenu = 512;

    GWCityEffect() = default;
    GWCityEffect(const GWCityEffect& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GWCityEffect"; }

    GuildWarViews* views = nullptr;

    void setData(const GWCampVO* vo);
    void campAliveNum(int value);
    int campAliveNum() const { return _campAliveNum; }
    void updateEffect();
    void OnModelChange();
    void updateHammer(const GWCampVO* vo);
    void Flag();
    void SetBubble();
    void SetReward();
    void SetRepointBubble();

    int currentStatus() const { return _currentStatus; }
    int currentId() const { return _currentId; }
    bool hasReward = false;
    bool hasBubble = false;
    // The flag's sprite and animation prefix, as last set.
    std::string flagSprite, flagPrefix;

protected:
    void Awake() override;

private:
    bool SwitchedOff(int constId) const;
    // The marker's fade in when the view mode comes back.
    Engine::TweenAlpha* tweenAlpha = nullptr;
    const GWConfig* _config = nullptr;
    const GWCampVO* _vo = nullptr;
    int _campAliveNum = 0;
    int _currentId = 0;
    int _currentStatus = Idle;
};

} // namespace Vek::Module::GuildWar
