#pragma once
// The refine window's cost picker (menu 268): the horse pack window listing only the
// horses that may pay for refining the armed horse.

#include "items/horseview/HorsePacket.h"

namespace Vek::Module::Horse {

class HorsePacketSelectView : public Engine::CloneableComponent<HorsePacketSelectView, HorsePacket> {
public:
    static constexpr int kMenuId = 268;

    std::string_view TypeName() const override { return "HorsePacketSelectView"; }

    // The horse being refined, for the cost-horse rule.
    std::shared_ptr<HorseItem> horseArmed;

    // Orange with the star count the armed horse asks of its cost.
    bool HorseFilter(const HorseItem& horse) const;

protected:
    void ShowRightPanel() override;
};

} // namespace Vek::Module::Horse
