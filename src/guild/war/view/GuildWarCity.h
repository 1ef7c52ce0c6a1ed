#pragma once
// One camp object of the camp map. Outside a war (and on the own half) a camp is one of
// the guild's facilities and a touch opens its window; during a war a touch on an
// enemy camp opens the camp, collects its reward or uses the raid card, and on the
// own half collects a camp's reward once the war has ended.

#include "guild/war/model/GWRecords.h"
#include "ui/framework/MView.h"

namespace Vek::Engine {
class TweenAlpha;
class UILabel;
} // namespace Vek::Engine

namespace Vek::Module::GuildWar {

struct GuildWarViews;
class GWCityEffect;

class GuildWarCity : public Engine::CloneableComponent<GuildWarCity, UI::MView> {
public:
    static constexpr int kCampMenu = 205, kBuildMenu = 214;
    static constexpr int kLockedMessage = 764, kClashOffMessage = 1234, kCraftOffMessage = 1639;
    static constexpr int kOutOfReachMessage = 442, kRaidConfirm = 759;
    static constexpr int kBuildLevelText = 209;

    GuildWarCity() = default;
    GuildWarCity(const GuildWarCity& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildWarCity"; }

    GuildWarViews* views = nullptr;
    // The name plate's fade (made by the map's first change of mode) and its label.
    Engine::TweenAlpha* tweenAlpha = nullptr;
    Engine::UILabel* cityNameLabel = nullptr;

    void id(int value);
    int id() const { return _id; }
    void initData();
    void updateBuildLevel();
    void ClickCampBtn();
    void ClickSelfCity();
    void ClickEnemyCity();
    void OpenModule();
    bool notRaid() const;
    bool haveEnemyReward() const;
    int campId() const;
    void setVisible(bool active);
    void UpdateEffect();
    GWCityEffect* cityEffect() const;
    const GWCampVO* campVo() const { return campVo_.get(); }

protected:
    void Awake() override;

private:
    bool SwitchedOff(int row, int constId) const;
    std::shared_ptr<GWCampVO> campVo_;
    int _id = 0;
    bool isVisible = true;
};

} // namespace Vek::Module::GuildWar
