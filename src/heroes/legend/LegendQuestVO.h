#pragma once
// The legend quest a hero stands at, as the legend panel shows it: the quest row and
// the progress the hero messages report, and the jump to where the quest is done.

#include "proto/LegendQusetConfig.h"

#include <string>

namespace Vek::Module::Hero {

class LegendQuestVO {
public:
    // Target kind of the quests done on a campaign level.
    static constexpr int kCampaignTarget = 11;

    const Core::PB::LegendQusetConfig* config() const { return _config; }
    void resetConfig(const Core::PB::LegendQusetConfig* row) { _config = row; }
    int id() const { return _config ? _config->id() : 0; }
    std::string name() const { return _config ? _config->name() : std::string(); }
    // The row's description followed by "(progress/num)"; empty without a row.
    std::string describe() const;
    // Jumps to the quest's place; nothing without a row.
    void Goto() const;

    int progress = 0;

private:
    const Core::PB::LegendQusetConfig* _config = nullptr;
};

} // namespace Vek::Module::Hero
