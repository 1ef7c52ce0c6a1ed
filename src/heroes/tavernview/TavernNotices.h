#pragma once
// The tavern's small panels: a special-hero notice ("noticeTipLabel": how many gold
// recruits remain until the special hero) and the rules tip, whose lines come from
// constant row 1471 and its title from row 1470 (parts "tileLabel", "back" and "content",
// the first line and the template of the others, with its "contentLabel").

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Vek::Module::Hero {

class HeroGrogshopGetReward : public Engine::CloneableComponent<HeroGrogshopGetReward> {
public:
    std::string_view TypeName() const override { return "HeroGrogshopGetReward"; }
    void SetGoldNum(int num, int count);
};

// One line of the tavern tip.
class HeroGrogTipCell : public Engine::CloneableComponent<HeroGrogTipCell> {
public:
    std::string_view TypeName() const override { return "HeroGrogTipCell"; }
    void SetLabel(const std::string& text);
};

class HeroGrogTipView : public Engine::CloneableComponent<HeroGrogTipView> {
public:
    static constexpr int kTitleConst = 1470, kLinesConst = 1471;
    std::string_view TypeName() const override { return "HeroGrogTipView"; }
    // Lays the lines out (run when the tip starts).
    void Build(const std::vector<std::string>& lines, const std::string& title);

protected:
    void Start() override;

private:
    std::vector<HeroGrogTipCell*> cells_;
};

} // namespace Vek::Module::Hero
