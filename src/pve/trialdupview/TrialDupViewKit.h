#pragma once
// What the red-hero dungeon's windows share: the service, engine time, system messages,
// the boss names and the account's VIP purchase limit (set by the application's wiring;
// tests set their own), and the layout rules the windows follow.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "pve/campaign/DungeonRules.h"
#include "pve/campaignview/DungeonViewKit.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Vek::Module::CommonUI {
class IHeadHero;
}

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::TrialDup {

class TrialDupService;
struct TrialDupUintVO;

struct TrialDupViewPorts {
    Core::Hook<float()> now{"TrialDupViewPorts.now"};
    Core::Hook<void(int id)> showSysmsg{"TrialDupViewPorts.showSysmsg"};
    Core::Hook<std::string(int heroId)> heroName{"TrialDupViewPorts.heroName"};
    // The hero a boss head shows; none for an unknown id.
    Core::Hook<std::shared_ptr<CommonUI::IHeadHero>(int heroId)> bossHero{"TrialDupViewPorts.bossHero"};
    // The day's try purchase limit of the account's VIP level.
    Core::Hook<int()> vipBuyCount{"TrialDupViewPorts.vipBuyCount"};

    static TrialDupViewPorts& Current();
};

TrialDupService* Service();
float Now();
void ShowSysmsg(int id);
using Dungeon::OnClick;
using Dungeon::PressGate;
using Dungeon::SetLabel;
using Dungeon::SetShown;
using Dungeon::Text;

// The caption of a chapter's building: its name when open, else the level it opens at;
// levels above 1000 mean the chapter is not offered yet.
std::string BuildingCaption(bool open, int level, const std::string& chapterName);

// The colour id of that caption: 11 for an open chapter's name, 7 otherwise.
int BuildingCaptionColor(bool open, int level);

// The step a unit shows (its boss and step name): its state, the last step once all passed.
std::size_t StepIndex(const TrialDupUintVO& unit);
// The colour id of a unit's name by its step: 1, 6, 9, the last past the list.
int UnitNameColor(const TrialDupUintVO& unit);
// Tints the label at `path` with the shared colour of the id; a missing label or an id
// outside the colour list is skipped.
void SetLabelColor(Engine::GameObject* root, std::string_view path, int colorId);
// "<step name>·<unit name>" with the step names of constant 824.
std::string UnitTitle(const TrialDupUintVO& unit);

// The unit window's layout by the unit's state: a beaten unit with steps left offers
// both the fight and the sweep, a unit with every step passed only the sweep, any other
// only the fight.
struct UnitLayout {
    bool fight = false, sweep = false, countArea = false;
    float fightX = 0, fightY = 0, sweepX = 0, sweepY = 0;
    int panelHeight = 0;
    float backgroundY = 0;
};
UnitLayout LayoutOf(std::uint32_t state, std::size_t bossCount);
// The x of drop icon i in the unit window.
constexpr float DropX(std::size_t i) { return -132.f + 85.f * static_cast<float>(i); }

} // namespace Vek::Module::TrialDup
