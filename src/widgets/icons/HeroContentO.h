#pragma once
// A hero head inside an item icon, with the hero's state, name, stars and the frames
// of violet, carmot and dark heroes.

#include "widgets/icons/BaseItemContent.h"
#include "widgets/icons/HeadHero.h"

#include <vector>

namespace Vek::Module::CommonUI {

class HeroContentO : public Engine::CloneableComponent<HeroContentO, BaseItemContent> {
public:
    static constexpr int kStarPadding = 6;

    Engine::UISprite* statusSprite = nullptr;
    UIImage* bgDarkHero = nullptr;
    UIImage* fixDarkHero = nullptr;
    Engine::UILabel* heroName = nullptr;
    Engine::UISprite* starsBord = nullptr;
    std::vector<Engine::UISprite*> stars;

    void UpdateIcon() override;
    void UpdateDepth(int baseDepth) override;
    // The battle-result list shows a hero without an item.
    void UpdateHeroIcon(const IHeadHero& hero);
    Engine::UISprite* VioletGoldFixSprite() const { return _violetGoldFixSprite; }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void updateHeroState(const IHeadHero& hero);
    void updateBorder(const IHeadHero& hero, bool battleResult);
    void updateFix(const IHeadHero& hero);
    void ShowStars(int color, int n, const std::string& name);

    Engine::UISprite* _violetGoldFixSprite = nullptr;
};

} // namespace Vek::Module::CommonUI
