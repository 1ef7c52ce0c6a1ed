#pragma once
// The level header of the guild trial hall: the boss's portrait and name, the level, the
// rewards (the first-pass reward first, marked) and, unless the level can be fought
// today, why not.

#include "ui/framework/MView.h"

#include <vector>

namespace Vek::Core::PB {
class GuildRetrialConfig;
}
namespace Vek::Module::Hero {
class HeroInfo;
}
namespace Vek::Module::CommonUI {
class ItemIcon;
}

namespace Vek::Module::Guild {

class RetrialHeadView : public Engine::CloneableComponent<RetrialHeadView, UI::MView> {
public:
    // 0 fightable today, 1 opens tomorrow, 2 all passed, 3 + n waits for trial level n.
    static constexpr int kFightable = 0, kTomorrow = 1, kAllPassed = 2, kNeedsTrial = 3;
    static constexpr int kLevelText = 529, kTomorrowText = 563, kNeedsTrialText = 565, kAllPassedText = 566;
    static constexpr float kIconStep = 88, kFirstIconX = 40;
    static constexpr int kIconSize = 80, kIconDepth = 20;

    RetrialHeadView() = default;
    RetrialHeadView(const RetrialHeadView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "RetrialHeadView"; }

    void UpdateView(const Core::PB::GuildRetrialConfig& row, const Hero::HeroInfo* boss, int state);
    // The status line a state shows (empty for a fightable level).
    static std::string StatusText(int state);

    std::size_t iconCount() const { return itemIcons_.size(); }

private:
    std::vector<Engine::Ref<CommonUI::ItemIcon>> itemIcons_;
};

} // namespace Vek::Module::Guild
