#pragma once
// One row of the battle statistics window: the unit's hero head and name, its value of
// the shown figure and that value's share of its side's total as a bar and a percentage.

#include "engine/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {
class HeroContentO;
class IHeadHero;
} // namespace Vek::Module::CommonUI

namespace Vek::Module::Battle {

class BattleResultDataItem : public Engine::CloneableComponent<BattleResultDataItem> {
public:
    static constexpr const char* kHeroPath = "Hero";
    static constexpr const char* kNamePath = "Name";
    static constexpr const char* kBarPath = "Bar";
    static constexpr const char* kSharePath = "Share";
    static constexpr const char* kValuePath = "Value";

    BattleResultDataItem() = default;
    BattleResultDataItem(const BattleResultDataItem& other) : CloneableComponent(other) {}

    // A unit without a hero record keeps the head empty and shows the battle's own name.
    // Kind: 0 a hero of the formation, 1 a siege engine, 2 a relief troop's hero.
    void Init(const CommonUI::IHeadHero* hero, const std::string& name, int kind, std::int64_t total,
              std::int64_t value);
    std::string_view TypeName() const override { return "BattleResultDataItem"; }

protected:
    void Awake() override;

private:
    CommonUI::HeroContentO* heroContent = nullptr;
    Engine::UILabel* nameLabel = nullptr;
    Engine::UISprite* progressBar = nullptr;
    Engine::UILabel* progressBarLabel = nullptr;
    Engine::UILabel* valueLabel = nullptr;
    int barWidth_ = 0;
};

} // namespace Vek::Module::Battle
