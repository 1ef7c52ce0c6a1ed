#pragma once
// One plot on the siege map: its holder, how far its production has run, the collect
// bubble on the player's own plot, and a press that asks for a rob preview (a held plot)
// or offers the free plot. A city row without holding time draws no bar and no marker.

#include "pvp/siege/model/SiegeVO.h"
#include "ui/framework/MView.h"

#include <optional>

namespace Vek::Module::NationWar {

class SiegeEmptyCity;

class SiegeBuildItem : public Engine::CloneableComponent<SiegeBuildItem, UI::MView> {
public:
    static constexpr int kMarkerHalfWidth = 56;
    static constexpr int kLeaveCooldownMessage = 494, kNoServiceMessage = 480, kNoneText = 433;

    SiegeBuildItem() = default;
    SiegeBuildItem(const SiegeBuildItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SiegeBuildItem"; }

    // The collect-time marker's x along the bar (-56 to 56); none without holding time.
    static std::optional<int> CollectMarkerX(int canCollectSeconds, int totalHours);

    // The tip the press on a free plot opens (the window's).
    SiegeEmptyCity* emptyCity = nullptr;

    void setData(SiegePlot vo, std::uint32_t uid, std::uint32_t cityId);
    void setOccurData(SiegePlot vo, std::uint32_t uid, std::uint32_t cityId);
    const SiegePlot& vo() const { return _vo; }
    void updateTime(std::uint32_t remaining);
    // Puts the bubble at the start point; its tween bobs it between the two points.
    void SetBubblePostition(float fromX, float fromY, float fromZ, float toX, float toY, float toZ);
    void setVisible(bool playerInfo, bool houseInfo);
    void hideBubble();
    void send_Siege_OccupyRes();
    void collectSiegeClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void updateItem();
    void createBuild();
    bool IsOwn() const;
    const Core::PB::SiegeConfig* Row() const;

    std::uint32_t _uid = 0, city_id = 0;
    SiegePlot _vo;
    Engine::Subscription timeListener_;
};

} // namespace Vek::Module::NationWar
