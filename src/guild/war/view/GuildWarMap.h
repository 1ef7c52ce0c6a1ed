#pragma once
// The camp map inside the guild-war window: lays out the 16 camp objects of the shown
// half, derives from the model which camps can be attacked, which rewards are due, the
// two sides' scores and the raid targets, shows both guilds' names and scores, and
// switches between the own half and the enemy's behind a pass of clouds, and between
// the view and the deployment mode.

#include "engine/scene/Vector.h"
#include "guild/war/model/GWPathSearch.h"
#include "ui/framework/MView.h"

#include <array>
#include <string>

namespace Vek::Module::GuildWar {

struct GuildWarViews;
class GuildWarCity;
class GWMainUIView;

class GuildWarMap : public Engine::CloneableComponent<GuildWarMap, UI::MView> {
public:
    static constexpr int kCities = 16;
    static constexpr int kRewardMenu = 209;
    static constexpr Engine::Vector3 kNormalScale{0.9f, 0.9f, 0}, kDeployScale{0.7f, 0.7f, 0};
    static constexpr float kModeSeconds = 0.3f;
    static constexpr std::array<Engine::Vector3, 4> moveArr{
        {{535, 70, 0}, {528, -146, 0}, {290, -99, 0}, {24, -339, 0}}};
    static constexpr Engine::Vector3 kIconOffset{-40, 30, 0}, kRaidOffset{-16, -30, 0};
    // A switch of halves: the map turns under the clouds, which then clear away.
    static constexpr float kScaleDelay = 1.4f, kSmokeDelay = 1.8f, kRaidShown = 3.f;
    // How far the switch buttons move in from a notched screen's edges.
    static constexpr float kNotchShift = 60.f;

    GuildWarMap() = default;
    GuildWarMap(const GuildWarMap& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildWarMap"; }

    GuildWarViews* views = nullptr;
    GWMainUIView* mainUIView = nullptr;
    // Where the map stands in the view mode and in the deployment view (the own half).
    Engine::Vector3 positionFrom = moveArr[1], positionTo = moveArr[2];

    void initMapData();
    void onToOurGuild();
    void onToEnemyGuild();
    void startPlayAnm(bool firstTime);
    void playSmokeOver();
    void playScale();
    void playDeployAnm();
    void UIModelChange();
    void updatePath();
    void updateRaidPath();
    void updateOnePath(int campId);
    void caculateScore();
    void updateTwofoldData();
    void updatePosition();
    void setBtnState();
    void updatePlayerIcon(int campId);
    void AssignCityId();
    void updateAllCityData();
    void updateSingleCityData(int campId);
    void UpdateCityEffect();
    void UpdateOurGuildBtnRP();
    void CloseTuxiEffect();

    GuildWarCity* City(int index) const;
    const GWPathSearch& search() const { return search_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void guildInfo(int redScores, int blueScores);
    void PlaceIcon(const char* icon, int first, int last, int ownCamp);
    void PlayAnimation(const std::string& path, const char* clip = nullptr);
    // The map's scale and the camps' name plates of the view or the deployment mode: at
    // once (a window shown again), or tweened when the player switches the mode.
    void ShowViewMode(bool deploy);
    void TweenViewMode(bool deploy);
    void CancelDelays();
    // Runs one of the map's delayed steps after a while, dropping the one still pending in
    // its handle; the handle is cleared when the step runs.
    void Delay(int GuildWarMap::*pending, float seconds, void (GuildWarMap::*step)());
    int _time1 = 0, _time2 = 0, raidClose_ = 0;
    GWPathSearch search_;
    bool firstTime = true;
};

} // namespace Vek::Module::GuildWar
