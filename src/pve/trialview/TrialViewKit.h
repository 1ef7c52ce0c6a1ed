#pragma once
// What the trial windows share: the trial model, engine time, the formation's heroes,
// the reinforcements' leading heroes, the hero table, system messages and the
// context signals the windows and commands follow. Set by the application's wiring;
// tests set their own.

#include "core/Hook.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/trial/TrialSignals.h"
#include "ui/text/Localized.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class Component;
class GameObject;
} // namespace Vek::Engine
namespace Vek::Core {
class UserVipChangeSignal;
}

namespace Vek::Module::Trial {

class TrialModel;

struct TrialHero {
    std::string name;
    std::string asset;
    int color = 0;
    int rangeType = 0, type = 0;
};

struct TrialViewPorts {
    Core::Hook<float()> now{"TrialViewPorts.now"};
    Core::Hook<void(int id)> showSysmsg{"TrialViewPorts.showSysmsg"};
    // A confirmation message whose confirm runs the action.
    Core::Hook<void(int id, std::function<void()> confirmed)> confirm{"TrialViewPorts.confirm"};
    // The hero id of each of the formation's nine cells (0: empty).
    Core::Hook<std::array<int, 9>()> fieldHeroes{"TrialViewPorts.fieldHeroes"};
    // The hero leading the first troop of a reinforcement record; 0 when it has none.
    Core::Hook<int(int reinforceId)> reliefHero{"TrialViewPorts.reliefHero"};
    Core::Hook<TrialHero(int heroId)> hero{"TrialViewPorts.hero"};
    // Texts of the constant lists read by the reinforcement slot (13: range types, 1: hero types).
    Core::Hook<std::vector<std::string>(int constId)> constTexts{"TrialViewPorts.constTexts"};

    // The trial windows' own signals, made with the ports.
    Core::Hook<std::shared_ptr<TrialNextSignal>> next{"TrialViewPorts.next",
                                                      std::make_shared<TrialNextSignal>()};
    Core::Hook<std::shared_ptr<TrialRetrySignal>> retry{"TrialViewPorts.retry",
                                                        std::make_shared<TrialRetrySignal>()};
    Core::Hook<std::shared_ptr<TrialReceiveViewSignal>> receiveView{
        "TrialViewPorts.receiveView", std::make_shared<TrialReceiveViewSignal>()};
    Core::Hook<std::shared_ptr<TrialResetViewSignal>> resetView{"TrialViewPorts.resetView",
                                                                std::make_shared<TrialResetViewSignal>()};
    Core::Hook<std::shared_ptr<TrialItemListCloseSignal>> itemListClose{
        "TrialViewPorts.itemListClose", std::make_shared<TrialItemListCloseSignal>()};
    Core::Hook<std::shared_ptr<TrialUpdateRankSignal>> updateRank{"TrialViewPorts.updateRank",
                                                                  std::make_shared<TrialUpdateRankSignal>()};
    Core::Hook<std::shared_ptr<Core::UserVipChangeSignal>> vipChange{"TrialViewPorts.vipChange"};

    static TrialViewPorts& Current();
};

TrialModel* Model();
float Now();
using Utils::Text;

// The PvE windows' widget steps (a missing descendant is skipped).
using Dungeon::OnClick;
using Dungeon::SetLabel;
using Dungeon::SetShown;
void SetSprite(Engine::GameObject* root, std::string_view path, std::string name);

} // namespace Vek::Module::Trial
