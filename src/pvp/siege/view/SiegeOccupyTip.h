#pragma once
// The tip layer of the siege window: after a won rob, the offer to occupy the robbed plot
// or give it up within 20 s; the server's notices (plot robbed, stamina spent, holding
// time over); the first-visit tip. The offer's countdown starts when the offer shows and
// stops at the player's choice, so only an offer left alone gives the plot up, once.

#include "ui/framework/MView.h"

#include "engine/inject/Signal.h"

#include <cstdint>
#include <string>

namespace Vek::Core::PB {
class SiegeConfig;
}

namespace Vek::Module::NationWar {

class SiegeOccupyTip : public Engine::CloneableComponent<SiegeOccupyTip, UI::MView> {
public:
    static constexpr int kOfferText = 130, kOfferEndText = 131, kDurationText = 431, kStaminaText = 432,
                         kExpiredText = 425, kStaminaSpentText = 426, kRobbedText = 427;
    static constexpr const char* kNoticeKey = "siege_rob";

    SiegeOccupyTip() = default;
    SiegeOccupyTip(const SiegeOccupyTip& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SiegeOccupyTip"; }

    // The notice's opening: the "siege_rob" text with the city (empty for a type-3 row),
    // the quality colour and the product's name.
    static std::string descString(const Core::PB::SiegeConfig& row, std::uint32_t cityNumber,
                                  std::string itemName);

    void setData(int amount, int itemId);
    void setTipData(int type);
    void showFirstEnter();
    void hideFirstEnter();
    void setClose();
    void OccupyClick() { Choose(kOccupy); }
    void GiveUpClick() { Choose(kGiveUp); }
    void hideExpireTip() { hideTip("ExpireTip"); }
    void hideRobbedTip() { hideTip("RobbedTip"); }
    void hideStaminaTip() { hideTip("StaminaTip"); }
    void updateTime(std::uint32_t remaining);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static constexpr std::uint32_t kOccupy = 1, kGiveUp = 2;
    void Choose(std::uint32_t state);
    void StopOffer();
    // Hides a notice and tells the server it was read.
    void hideTip(std::string_view notice);
    std::string lastTimeString(std::uint32_t seconds) const;

    Engine::Subscription offerListener_;
};

} // namespace Vek::Module::NationWar
