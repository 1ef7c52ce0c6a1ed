#pragma once
// The thousand-people war's entry (menu 414), opened from its home-city structure: the
// stage with its countdown, the three countries' morale, the apply or enter button, the
// cheer button, the player's war zone, and the rule, ranking and generals buttons. A view
// over the union-war service, which sends the requests and holds the state; the window
// follows the service's callbacks from its start to its destruction.

#include "engine/inject/Signal.h"
#include "engine/scene/Vector.h"
#include "ui/framework/Window.h"

#include <array>
#include <cstdint>

namespace Vek::Module::NationWar {

class NWThpEntry : public Engine::CloneableComponent<NWThpEntry, UI::Window> {
public:
    static constexpr int kMenuId = 414, kGeneralMenu = 415, kRankMenu = 175, kWorldMenu = 130;
    static constexpr int kRule = 21, kNotAppliedMessage = 554;
    static constexpr int kApplyText = 875, kAppliedText = 874, kEnterText = 671;
    static constexpr int kCountdownHead = 870, kReadyTail = 871, kOpenTail = 872, kEndText = 873;
    static constexpr const char* GREEN_COLOR = "11d311";
    static constexpr const char* YELLOW_COLOR = "ffe11a";
    // Where the apply and morale effects sit for each own faction (Wei, Shu, Wu).
    static constexpr std::array<Engine::Vector3, 3> effectPos{
        {{-128.f, 152.f, 0.f}, {-301.f, -197.f, 0.f}, {300.f, -159.f, 0.f}}};

    NWThpEntry() = default;
    NWThpEntry(const NWThpEntry& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NWThpEntry"; }

    void OnThpApply();
    void OnThpCheer();
    void OnThpMorale();
    void OnStatusChange();
    void OnClickApply();
    void OnClickCheer();
    void OnClickRule();
    void OnClickRank();
    void OnClickGeneral();
    void OnClickHide();
    void GetItems();

    void UpdateBtnAndTime();
    void UpdateTime(std::uint32_t elapsed);
    void UpdateWarZoneInfo();
    std::uint32_t LaveTime() const { return laveTime_; }
    bool FollowsCounter() const { return following_; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void InitData();
    void InitRandomText();
    void UpdateInfo();
    void ShowMorale(int frames);
    void SetBtnActive(bool red, int redText, int greyText);
    void EnterWorld();
    void Unsubscribe();

    bool isStart_ = false;
    std::uint32_t laveTime_ = 0;
    int applyListener_ = 0, cheerListener_ = 0, moraleListener_ = 0;
    bool following_ = false;
    Engine::Subscription counter_;
};

} // namespace Vek::Module::NationWar
