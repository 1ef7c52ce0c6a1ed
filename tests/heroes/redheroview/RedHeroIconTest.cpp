// The hero badge: its first fill captions the potential with text 739 whatever its
// type; an attribute change of the hero recaptions it with 740 on a badge of type 1,
// and a badge moved to another hero no longer follows the first.

#include "heroes/redheroview/RedHeroIcon.h"
#include "tests/heroes/redheroview/RedHeroViewKit.h"

namespace Vek::Module::Hero::Testing {
namespace {

class RedHeroIconTest : public RedHeroViewFixture {
protected:
    RedHeroIconTest() {
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0,
                                               std::string("739;Potential \n740;Now \n"));
        Engine::GameObject* root = Engine::GameObject::Create("badge");
        for (const char* label : {"heroName", "potential", "effectName"})
            Engine::GameObject::Create(label, root)->AddComponent<Engine::UILabel>();
        icon = root->AddComponent<RedHeroIcon>();
        icon->type = 1;
    }
    std::string Potential() const { return LabelText(icon->GetGameObject(), "potential"); }

    RedHeroIcon* icon = nullptr;
};

TEST_F(RedHeroIconTest, AChangeRecaptionsThePotentialByTheBadgesType) {
    const std::string potential = std::to_string(hero->potential());
    icon->SetSource(hero, "Flame");
    EXPECT_EQ(Potential(), "Potential " + potential);
    EXPECT_EQ(LabelText(icon->GetGameObject(), "effectName"), "Flame");
    hero->propeChange.Dispatch();
    EXPECT_EQ(Potential(), "Now " + potential);
    icon->updateLable("Frost");
    EXPECT_EQ(Potential(), "Potential " + potential) << "a fill always shows 739";

    auto other = HeroInfo::CreateOwned(3, 9, false);
    roster.AddHero(other);
    icon->SetSource(other, "");
    hero->propeChange.Dispatch();
    EXPECT_EQ(Potential(), "Potential " + std::to_string(other->potential())) << "the first hero is let go";
}

} // namespace
} // namespace Vek::Module::Hero::Testing
