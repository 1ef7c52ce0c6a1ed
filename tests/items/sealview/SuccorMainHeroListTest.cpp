// The main hero list of the pair selection: only fighting heroes of the main-hero list
// are offered, icons past the candidates hide, and a touch waits while the list moves.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Animation.h"
#include "heroes/core/HeroInfo.h"
#include "items/sealview/SealViews.h"
#include "items/sealview/SuccorMainHero.h"
#include "items/sealview/SuccorMainHeroList.h"
#include "tests/items/seals/SealTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::Seal::Testing {
namespace {

// Builds a main hero list by hand and takes it through filling, opening, choosing and closing. The
// constructor replaces the process-wide SealViews::heroes source with the fixture's own heroes,
// and resetHeroIcon fills the icons from those that qualify: icon 0 shows the choice, icons 1 and
// up the candidates. MoveHerosToOpen starts the opening and OpenFinish ends it; a choice made on
// the open list starts the closing, which CloseFinish ends.
class SuccorMainHeroListTest : public SealFixture {
protected:
    SuccorMainHeroListTest() {
        scene.MakeActive();
        // Taken before the source is replaced below. The replacement captures this fixture, so the
        // destructor must put the old source back or later callers would reach a destroyed object.
        savedHeroes = SealViews::heroes.Plugged();
        // Heroes 1 and 2 may be main heroes: two fighting ones of id 1, one of id 2, and
        // an idle hero 1 and a fighting hero 3 that are not offered.
        const std::pair<int, Hero::HeroState> roster[] = {{1, Hero::HeroState::Fight},
                                                          {3, Hero::HeroState::Fight},
                                                          {2, Hero::HeroState::Fight},
                                                          {1, Hero::HeroState::Idle},
                                                          {1, Hero::HeroState::Fight}};
        std::uint32_t uid = 600;
        for (const auto& [id, state] : roster) {
            // The uid is raised before use, so heroes[0] to heroes[4] carry 601 to 605 in roster
            // order.
            auto hero = Hero::HeroInfo::CreateInstance(id, false, ++uid);
            hero->state(state);
            heroes.push_back(std::move(hero));
        }
        SealViews::heroes = [this] { return heroes; };
        Engine::GameObject* root = Engine::GameObject::Create("MainList");
        auto* clips = root->AddComponent<Engine::Animation>();
        // The clips must not start by themselves; the list decides when it moves.
        clips->playAutomatically = false;
        clips->clips = {{SuccorMainHeroList::kOpenClip, 0.3f}, {SuccorMainHeroList::kCloseClip, 0.3f}};
        // The icons and clips exist before the list component is added, and the icon names count
        // from 0 because the tests find them by number.
        for (int i = 0; i < SuccorMainHeroList::kIcons; ++i)
            Engine::GameObject::Create("Icon" + std::to_string(i), root)->AddComponent<SuccorMainHero>();
        list = root->AddComponent<SuccorMainHeroList>();
    }
    ~SuccorMainHeroListTest() override { SealViews::heroes = savedHeroes; }

    Engine::GameObject* Icon(int i) const {
        return list->GetGameObject()->FindChild("Icon" + std::to_string(i));
    }

    Engine::Scene scene;
    std::vector<std::shared_ptr<Hero::HeroInfo>> heroes;
    std::function<std::vector<std::shared_ptr<Hero::HeroInfo>>()> savedHeroes;
    SuccorMainHeroList* list = nullptr;
};

TEST_F(SuccorMainHeroListTest, ThreeCandidatesHideTheLastListIconsAndTheFirstIsChosen) {
    // The candidates are heroes[0], heroes[2] and heroes[4]. They take icons 1 to 3, which leaves
    // 4 and 5 without a hero.
    list->resetHeroIcon(manager);
    EXPECT_TRUE(Icon(1)->ActiveSelf());
    EXPECT_TRUE(Icon(3)->ActiveSelf());
    EXPECT_FALSE(Icon(4)->ActiveSelf());
    EXPECT_FALSE(Icon(5)->ActiveSelf());
    EXPECT_EQ(Icon(3)->GetComponent<SuccorMainHero>()->hero(), heroes[4]) << "in the roster's order";
    EXPECT_EQ(list->selectedMainHero(), heroes[0]);
    EXPECT_EQ(Icon(0)->GetComponent<SuccorMainHero>()->hero(), heroes[0])
        << "the large icon shows the choice";
    EXPECT_TRUE(Icon(1)->GetComponent<SuccorMainHero>()->selected());
    EXPECT_FALSE(Icon(2)->GetComponent<SuccorMainHero>()->selected());
}

TEST_F(SuccorMainHeroListTest, ATouchWhileTheListMovesChangesNothing) {
    list->resetHeroIcon(manager);
    list->MoveHerosToOpen();
    ASSERT_TRUE(list->moving());
    list->reSelected(heroes[2]);
    EXPECT_EQ(list->selectedMainHero(), heroes[0]) << "ignored while opening";
    // Called by hand in place of waiting out the 0.3 second clip; it ends the move, and from here
    // the same touch is accepted.
    list->OpenFinish();
    EXPECT_TRUE(list->isOpen());
    list->reSelected(heroes[2]);
    EXPECT_EQ(list->selectedMainHero(), heroes[2]);
    EXPECT_TRUE(list->moving()) << "a choice closes the list";
    // heroes[2] is the second candidate and so sits on icon 2; the mark has moved there while the
    // list is still closing.
    EXPECT_TRUE(Icon(2)->GetComponent<SuccorMainHero>()->selected());
    list->CloseFinish();
    EXPECT_FALSE(list->isOpen());
}

} // namespace
} // namespace Vek::Module::Seal::Testing
