#pragma once
// Another player's heroes as the ladders, the siege and the tournaments hold them: the
// player record keeps them behind its own hero interface (CommonPlayer::heroes), and the
// tips show their heads. The hero model's records carry both faces; PlayerHero joins them.
//
//   PlayerHeroes::Give(*player, record.heroes, player->level);
//   PlayerHeroes::Show(Child(self, "heroIconList"), player.get());

#include "heroes/core/HeroInfo.h"
#include "widgets/icons/CommonPlayer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::NationWar {

// One hero of a player record, as the hero model decoded it.
class PlayerHero : public CommonUI::IHeroInfo {
public:
    explicit PlayerHero(std::shared_ptr<Hero::HeroInfo> hero) : hero_(std::move(hero)) {}

    // The copy shares the decoded hero: records of other players are only read.
    std::shared_ptr<CommonUI::IHeroInfo> Clone() const override {
        return std::make_shared<PlayerHero>(hero_);
    }
    std::uint64_t BattlePoints() const override;
    const std::shared_ptr<Hero::HeroInfo>& hero() const { return hero_; }

private:
    std::shared_ptr<Hero::HeroInfo> hero_;
};

class PlayerHeroes {
public:
    // The record's heroes from packed hero keys at `level`, in the default order; keys
    // the hero table does not know are left out (the table logs them).
    static void Give(CommonUI::CommonPlayer& player, const std::vector<std::uint32_t>& keys, int level);
    // The heads of the record's heroes; heroes of other kinds have none.
    static std::vector<std::shared_ptr<CommonUI::IHeadHero>> Heads(const CommonUI::CommonPlayer* player);
    // Feeds the head list on `list` (a HeroIconList); no player clears it. A missing
    // object or list is passed over: a template without heads shows none.
    static void Show(Engine::GameObject* list, const CommonUI::CommonPlayer* player);
};

} // namespace Vek::Module::NationWar
