#pragma once
// The lineage target picker (menu 703): the horse pack window listing only the
// five-star orange horses whose slots hold no soul, and refusing a horse of the kind
// that the lineage source's second skill names.

#include "items/horseview/HorsePacket.h"

namespace Vek::Module::Horse {

class HLTargetView : public Engine::CloneableComponent<HLTargetView, HorsePacket> {
public:
    static constexpr int kMenuId = 703;
    static constexpr int kTargetStars = 5, kTargetColour = 5, kPairRefusedMessage = 1059;

    std::string_view TypeName() const override { return "HLTargetView"; }

    // A target candidate: five stars, orange, and no soul in any slot of its relation.
    static bool GetHorse(const HorseItem& horse);

    // The lineage source, set by the lineage window.
    std::shared_ptr<HorseItem> sourceItem;

    void OnRideClick() override;

protected:
    void ShowRightPanel() override;
};

} // namespace Vek::Module::Horse
