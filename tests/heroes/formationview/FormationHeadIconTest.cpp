// The formation head icon over a hero of the small hero table: its sizes at radius 52,
// its overlay following the record's status, and a repeated source changing nothing.

#include "engine/scene/Scene.h"
#include "heroes/core/HeroInfo.h"
#include "tests/heroes/core/HeroTestKit.h"
#include "tests/heroes/formationview/FormationViewTestKit.h"
#include "widgets/controls/ColorEffect.h"

#include <gtest/gtest.h>

namespace Vek::Module::UIFormation::Testing {
namespace {

// Each test starts with an active icon that has no source yet, and a hero that the test wraps in a
// record of its own.
class FormationHeadIconTest : public Hero::Testing::HeroTablesFixture {
protected:
    FormationHeadIconTest() {
        scene.MakeActive();
        // The kit's template is inactive, so the copy has to be switched on before use.
        GameObject* made = Engine::Object::Instantiate(*MakeHeadTemplate(GameObject::Create("list")));
        made->SetActive(true);
        icon = made->GetComponent<FormationHeadIcon>();
        hero = Hero::HeroInfo::CreateInstance(2);
        hero->rawStarLevel = 3;
    }
    Engine::Scene scene;
    // Points at a component of the instantiated object; the fixture does not own it.
    FormationHeadIcon* icon = nullptr;
    std::shared_ptr<Hero::HeroInfo> hero;
};

TEST_F(FormationHeadIconTest, AtRadius52TheFrameIs104ThePortrait90AndTheStarsSitAtMinus17_0_17) {
    icon->source(FormHeroInfo::Create(hero, -1, false));
    ASSERT_NE(icon->content(), nullptr);
    EXPECT_EQ(icon->radius(), 52);
    HeadIconContent& content = *icon->content();
    // The frame is twice the radius: 2 * 52 = 104. The template made it 10 wide, so the size must
    // come from the icon.
    EXPECT_EQ(content.border()->width(), 104);
    EXPECT_EQ(content.border()->height(), 104);
    EXPECT_EQ(content.icon()->width(), 90);
    icon->Resize(52);
    // One x per star, left to right, 17 apart and centred on 0. The loop indexes this array by
    // star, so it needs at least kStars entries.
    const float xs[] = {-17.f, 0.f, 17.f};
    for (int k = 0; k < HeadIconContent::kStars; ++k) {
        const Engine::Vector3 at = content.star(k)->GetGameObject()->LocalPosition();
        EXPECT_EQ(at.x, xs[k]) << "star " << k;
        EXPECT_EQ(at.y, -32.f) << "star " << k;
    }
    EXPECT_EQ(HeadIconContent::StarGap(52), 4);
    EXPECT_EQ(content.nameLabel()->text(), "hero2");
    EXPECT_EQ(content.jobicon()->GetGameObject()->LocalPosition().x, -35.f);
}

TEST_F(FormationHeadIconTest, AStatusChangeOfTheRecordRedrawsTheOverlay) {
    auto record = FormHeroInfo::Create(hero, -1, false);
    icon->source(record);
    ASSERT_NE(icon->select(), nullptr);
    auto* effect = icon->content()->GetGameObject()->GetComponent<Widgets::ColorEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(icon->select()->check()->GetGameObject()->ActiveSelf());

    // The status is set on the record, not on the icon, so the overlay can only change if the icon
    // listens to its record.
    record->status(FormHeroInfo::kSelected);
    EXPECT_TRUE(icon->select()->check()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(effect->etype, Widgets::ColorEffectType::Addtive);
    // Black at alpha 127 of 255, about half strength.
    EXPECT_EQ(effect->colparam, (Widgets::Color32{0, 0, 0, 127}));

    record->status(FormHeroInfo::kFree);
    EXPECT_FALSE(icon->select()->check()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(effect->etype, Widgets::ColorEffectType::Normal);

    // Taken by another slot: dimmed without the check.
    icon->Status(FormHeroInfo::kTaken);
    // Here the status goes in through the icon and must reach the record, the reverse of the steps
    // above.
    EXPECT_EQ(record->status(), FormHeroInfo::kTaken);
    EXPECT_EQ(effect->etype, Widgets::ColorEffectType::Addtive);
    // The effect type is the same as for a selected hero, so the hidden check is what tells the
    // two states apart.
    EXPECT_FALSE(icon->select()->check()->GetGameObject()->ActiveSelf());
}

TEST_F(FormationHeadIconTest, TheSameSourceTwiceAndTheSameStyleTwiceDoNothing) {
    auto record = FormHeroInfo::Create(hero, 0, true);
    icon->source(record);
    HeadIconContent* content = icon->content();
    // Counts are compared with this baseline, because setting the first source may already have
    // drawn the overlay.
    const int draws = icon->overlayDraws();
    icon->source(record);
    icon->ChangeContentStyle(0);
    icon->ChangeSelectStyle(0);
    EXPECT_EQ(icon->overlayDraws(), draws);
    EXPECT_EQ(icon->content(), content);
    // One subscription: one redraw per change.
    record->status(FormHeroInfo::kSelected);
    // If the second source call had subscribed again, this single change would add 2 draws instead
    // of 1.
    EXPECT_EQ(icon->overlayDraws(), draws + 1);
    EXPECT_TRUE(icon->GetGameObject()->FindChild("reinforce")->ActiveSelf());
    EXPECT_TRUE(icon->GetGameObject()->FindChild("chief")->ActiveSelf());
    // The background shows only while the icon has no source: hidden here, and back once the
    // source is cleared below.
    EXPECT_FALSE(icon->GetGameObject()->FindChild("background")->ActiveSelf());
    // Another record: the old one is no longer followed.
    icon->source(nullptr);
    EXPECT_TRUE(icon->GetGameObject()->FindChild("background")->ActiveSelf());
    record->status(FormHeroInfo::kFree);
    // Still one draw above the baseline, so neither clearing the source nor the later change of
    // the released record drew the overlay.
    EXPECT_EQ(icon->overlayDraws(), draws + 1);
}

} // namespace
} // namespace Vek::Module::UIFormation::Testing
