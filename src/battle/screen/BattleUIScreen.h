#pragma once
// The battle screen as the battle context finds it: texts and loot at world positions
// go through the battle camera onto the screen, reinforcements get a head. It sits on
// the battle screen's object beside the window.

#include "battle/core/world/BattleScreen.h"

#include <string_view>

namespace Vek::Module::Battle {

class BattleUIPanelView;

class BattleUIScreen : public Engine::CloneableComponent<BattleUIScreen, BattleScreen> {
public:
    BattleUIScreen() = default;
    BattleUIScreen(const BattleUIScreen& other) : CloneableComponent(other) {}

    void PopText(const std::string& text, BattleTextChannel channel, Engine::Vector3 position,
                 const std::string& key) override;
    void FlyGoods(const std::vector<std::int64_t>& items, Engine::Vector3 position) override;
    // The screen's full-screen text of the style; whoever waits for it goes on once it has gone.
    void PlayFullscreenText(FullTextStyle style, std::function<void()> onComplete) override;
    void AddHeroCell(HeroAI* hero) override;
    // A world point as a point of the screen's interface layer (centred, in its units).
    Engine::Vector3 ToInterface(Engine::Vector3 world) const;
    std::string_view TypeName() const override { return "BattleUIScreen"; }

private:
    BattleUIPanelView* Panel() const;
};

} // namespace Vek::Module::Battle
