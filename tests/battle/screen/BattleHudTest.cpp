// The battle screen's layout numbers, the skill hint's steps, the lord panel's buttons,
// the per-key pop-up queues and the loot tray's slots.

#include "battle/core/data/BattleEnums.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/MasterAI.h"
#include "battle/screen/BattleHeadControl.h"
#include "battle/screen/BattleHelperController.h"
#include "battle/screen/BattleHeroList.h"
#include "battle/screen/BattleHudLayout.h"
#include "battle/screen/BattleMasterSkillCell.h"
#include "battle/screen/BattleMasterSkillControl.h"
#include "battle/screen/BattlePreview.h"
#include "battle/screen/BattlePreviewPlayer.h"
#include "battle/screen/BattleUIHeroCell.h"
#include "battle/screen/BattleUIPanelView.h"
#include "battle/screen/BattleUIScreen.h"
#include "battle/screen/PopUpTextContainer.h"
#include "battle/screen/SetITemAnimation.h"
#include "battle/view/EffectPlayer.h"
#include "battle/view/FullscreenText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "tests/widgets/icons/FakeItems.h"
#include "ui/text/TimeToString.h"
#include "ui/util/ColorUtil.h"
#include "ui/util/FlyItem.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/effects/PopUpText.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace Vek::Module::Battle {
namespace {

using Engine::GameObject;

// Pins the pure layout arithmetic behind the battle screen, with no scene needed. The other tests
// here check the same numbers once they are applied to real objects, such as the -267 of a
// four-head row, the 366 of a three-button panel and the -326 of its last button, so a change to
// the layout has to be made in both places.
TEST(BattleHudLayoutTest, HeadRowsStarsLordPanelAndEmptyBars) {
    struct Row {
        int heads, startX, background, leftCap;
    };
    // The start x fits heads 135 apart, centred as a row: -65 - 67.5 * (heads - 1), with the
    // fraction dropped. Two heads give -132.5, so -132; four give -267.5, so -267; five give
    // exactly -335. The background and cap numbers do not grow by one even step: the width gains
    // 110 from one head to two, but 130 from four to five.
    for (const Row& row :
         {Row{1, -65, 170, -71}, Row{2, -132, 280, -126}, Row{4, -267, 540, -258}, Row{5, -335, 670, -324}}) {
        SCOPED_TRACE(row.heads);
        EXPECT_EQ(BattleHudLayout::HeadRowStartX(row.heads), row.startX);
        EXPECT_EQ(BattleHudLayout::Decoration(row.heads).backgroundWidth, row.background);
        EXPECT_EQ(BattleHudLayout::Decoration(row.heads).leftCapX, row.leftCap);
        EXPECT_EQ(BattleHudLayout::Decoration(row.heads).rightCapX, -row.leftCap);
    }
    // The star count is capped at three, so five asks for three stars. The first star moves 9 to
    // the left for each star shown: 17 for one, 8 for two, -1 for three, which is why
    // FirstStarX(5) gives -1.
    EXPECT_EQ(BattleHudLayout::StarCount(5), 3);
    EXPECT_EQ(BattleHudLayout::FirstStarX(5), -1);
    EXPECT_EQ(BattleHudLayout::FirstStarX(1), 17);
    EXPECT_EQ(BattleHudLayout::FirstStarX(2), 8);
    EXPECT_EQ(BattleHudLayout::StarCount(0), 0);
    EXPECT_EQ(BattleHudLayout::MasterPanelHeight(3), 366);
    EXPECT_FLOAT_EQ(BattleHudLayout::MasterButtonY(2), -326.f);
    // A bar without a maximum is empty, never NaN.
    EXPECT_EQ(BattleHudLayout::Fill(0.0, 0.0), 0.f);
    // A positive value over a zero maximum would divide to infinity, a different case from the 0/0
    // above, and it has to come out as an empty bar as well.
    EXPECT_EQ(BattleHudLayout::Fill(5.0, 0.0), 0.f);
    EXPECT_FLOAT_EQ(BattleHudLayout::Fill(25.0, 100.0), 0.25f);
}

// The text holds two digits of minutes and two of seconds: 75 is 1 * 60 + 15, so "01:15". Whole
// hours are dropped, not carried into the minutes, so 3600 reads "00:00" and not "60:00".
TEST(BattleHudLayoutTest, TheTimerReadsMinutesAndSecondsWithinTheHour) {
    EXPECT_EQ(Utils::TimeToString::ToMMSS(5), "00:05");
    EXPECT_EQ(Utils::TimeToString::ToMMSS(75), "01:15");
    EXPECT_EQ(Utils::TimeToString::ToMMSS(3600), "00:00");
}

// A head template as the screen's template carries it, and heroes to show.
class HeadRowTest : public ::testing::Test {
protected:
    // Builds the row, the head template and the hint by hand. The children are made at the paths
    // the components name, and each component is added after its children, so they are in place
    // whenever it looks them up.
    HeadRowTest() {
        GameObject* row = GameObject::Create("HeadRow");
        GameObject::Create(BattleHeadControl::kContainerPath, row);
        GameObject* head = GameObject::Create(BattleHeadControl::kTemplatePath, row);
        // The template head is 130 wide while heads are placed 135 apart, which leaves a gap of 5
        // between neighbours.
        head->AddComponent<Engine::UISprite>()->width(130);
        GameObject::Create(BattleUIHeroCell::kTrianglePath, head);
        GameObject::Create(BattleUIHeroCell::kHpPath, head)->AddComponent<Engine::UISprite>()->width(110);
        GameObject::Create(BattleUIHeroCell::kDropPath, head);
        GameObject::Create(BattleUIHeroCell::kReinforcementPath, head);
        head->AddComponent<BattleUIHeroCell>();
        control = row->AddComponent<BattleHeadControl>();
        GameObject* hint = GameObject::Create("Helper");
        GameObject::Create(BattleHelperController::kGuidePath, hint);
        helper = hint->AddComponent<BattleHelperController>();
    }
    // Makes n fresh heroes with ids counting up from 100, in line-up order. The ids matter to
    // tests that pair heroes with HeroInfo records by id. The vector holds plain pointers and owns
    // nothing, and a second call makes new heroes that reuse the same names and ids.
    std::vector<HeroAI*> Heroes(int n) {
        std::vector<HeroAI*> heroes;
        for (int i = 0; i < n; ++i) {
            HeroAI* hero = GameObject::Create("Hero" + std::to_string(i))->AddComponent<HeroAI>();
            hero->heroId = 100 + i;
            heroes.push_back(hero);
        }
        return heroes;
    }
    // The hint's step after head i's gauge fills, 0 when it shows none.
    int HintOf(std::size_t i) {
        // Clears the last step first, so that a 0 afterwards means this head raised no hint and
        // not that an old one was left over. The head's own event is then dispatched directly,
        // without filling its mp. Note that i counts from 0 while the cellIndex passed on counts
        // from 1.
        helper->showIndex = 0;
        BattleUIHeroCell* head = control->heroCellList[i];
        head->MpFullAction.Dispatch(head->cellIndex, head);
        return helper->showIndex;
    }
    // Declared first, so it is built before the constructor body creates objects and destroyed
    // after the other members.
    Engine::Scene scene;
    BattleHeadControl* control = nullptr;
    BattleHelperController* helper = nullptr;
    // The steps already learnt. The callbacks given to the helper's SetData read and write this
    // set, standing in for the player's saved progress.
    std::set<int> done;
};

// The row is filled from the end of the line-up: the head at index 0 takes heroes[3] and stands at
// x -267, and the next stands 135 further right at -132. The list index counts from 0 but
// cellIndex from 1, and the hint tests depend on that offset.
TEST_F(HeadRowTest, TheLastHeroStandsLeftAndHeadsStepByTheirWidth) {
    const std::vector<HeroAI*> heroes = Heroes(4);
    control->InitHeroList(heroes);
    ASSERT_EQ(control->heroCellList.size(), 4u);
    EXPECT_EQ(control->heroCellList[0]->Heroai(), heroes[3]);
    EXPECT_FLOAT_EQ(control->heroCellList[0]->GetGameObject()->LocalPosition().x, -267.f);
    EXPECT_FLOAT_EQ(control->heroCellList[1]->GetGameObject()->LocalPosition().x, -132.f);
    EXPECT_FLOAT_EQ(control->heroCellList[0]->GetGameObject()->LocalPosition().y, 61.f);
    EXPECT_EQ(control->heroCellList[0]->cellIndex, 1);
    EXPECT_EQ(control->heroCellList[3]->cellIndex, 4);
}

// A head's reinforcement mark follows the battle's record of its hero: a reinforcement or
// a borrowed hero carries it.
TEST_F(HeadRowTest, ReinforcementsAndBorrowedHeroesCarryTheMark) {
    std::vector<std::shared_ptr<HeroInfo>> infos;
    for (int i = 0; i < 3; ++i) {
        infos.push_back(std::make_shared<HeroInfo>());
        // These ids match the ones Heroes() hands out, which is what ties each record to its hero.
        infos.back()->id = 100 + i;
    }
    infos[0]->isReinforcement = true;
    infos[2]->isRef = true;
    // The control is given only the vector's address, so the vector has to outlive the control's
    // use of it. It is set before InitHeroList so that the records are there while the heads are
    // being filled.
    control->heroInfos = &infos;
    control->InitHeroList(Heroes(3));
    // Looks up the mark on the head at list index i. Because the row is reversed, index 0 is the
    // hero with id 102, the borrowed one, and index 2 is the hero with id 100, the reinforcement;
    // id 101 in the middle has neither flag.
    const auto marked = [this](std::size_t i) {
        return control->heroCellList[i]
            ->GetGameObject()
            ->FindChild(BattleUIHeroCell::kReinforcementPath)
            ->ActiveSelf();
    };
    // The last hero stands first.
    EXPECT_TRUE(marked(0)) << "borrowed";
    EXPECT_FALSE(marked(1));
    EXPECT_TRUE(marked(2)) << "a reinforcement";
}

TEST_F(HeadRowTest, LowHpWarnsAboveZeroOnly) {
    control->InitHeroList(Heroes(1));
    BattleUIHeroCell* head = control->heroCellList[0];
    GameObject* drop = head->GetGameObject()->FindChild(BattleUIHeroCell::kDropPath);
    // The values sit on both edges of the warning: 20 still warns, 21 no longer does, and 0 does
    // not either, since a dead hero has no low HP to warn of.
    for (const auto& [hp, warned] : {std::pair{20.0, true}, std::pair{21.0, false}, std::pair{0.0, false}}) {
        head->hp = hp;
        // No frame is run here, so the changed hp reaches the drop mark only through this direct
        // call.
        head->Redraw();
        EXPECT_EQ(drop->ActiveSelf(), warned) << hp;
    }
}

// A dark hero's head: its own frame picture of quality and destiny instead of the quality
// frame, its ornament and gauge box made on the head, live, then grey once it is dead; a
// plain hero's head keeps the quality frame and hides the dark parts.
TEST(DarkHeadTest, ADarkHeroShowsItsFrameOrnamentAndBoxGreyOnceDead) {
    Engine::Scene scene;
    GameObject* object = GameObject::Create("Head");
    object->AddComponent<Engine::UISprite>();
    // The starting depths matter to the checks below. With the frame and HP bar at 11 and the
    // gauge at 13, the ornament has to land at 12, the box takes over 13, and the gauge moves up
    // to 14 to stay in front of its box.
    for (const char* part : {BattleUIHeroCell::kFramePath, BattleUIHeroCell::kHpPath})
        GameObject::Create(part, object)->AddComponent<Engine::UISprite>()->depth(11);
    GameObject* frame = GameObject::Create(BattleUIHeroCell::kVgFramePath, object);
    frame->AddComponent<Engine::UISprite>();
    GameObject::Create("Vg", frame)->AddComponent<Engine::UISprite>()->depth(13);
    BattleUIHeroCell* head = object->AddComponent<BattleUIHeroCell>();
    // lookOf is a static hook that tells a head how to draw a given hero id. Only id 1 is dark
    // here, so one head can be switched between both kinds. Quality 5 and destiny 2 become the
    // "5_2" that ends the picture names.
    BattleUIHeroCell::lookOf = [](int heroId) {
        HeadLook look;
        look.color = 5;
        look.isDark = heroId == 1;
        look.darkHeroDestiny = 2;
        return look;
    };
    // Gives the image at a path under the head, or null while the head has not made that part yet,
    // which the first check relies on. The shown helper next to it follows the found child
    // straight away, so it may be asked only about parts that exist.
    const auto part = [object](const char* path) { return object->GetComponentAt<CommonUI::UIImage>(path); };
    const auto shown = [object](const char* path) { return object->FindChild(path)->ActiveSelf(); };
    EXPECT_EQ(part(BattleUIHeroCell::kDarkBgPath), nullptr) << "made only for a dark hero";
    HeroAI* dark = GameObject::Create("Dark")->AddComponent<HeroAI>();
    dark->heroId = 1;
    head->Heroai(dark);
    EXPECT_FALSE(shown(BattleUIHeroCell::kFramePath));
    // Stops the test here if the part was not made, as the lines below dereference it.
    ASSERT_NE(part(BattleUIHeroCell::kDarkBgPath), nullptr);
    EXPECT_TRUE(shown(BattleUIHeroCell::kDarkBgPath));
    EXPECT_EQ(part(BattleUIHeroCell::kDarkBgPath)->LoadAssetName(), "T_Battle_Head_Bg5_2");
    EXPECT_EQ(part(BattleUIHeroCell::kDarkFixPath)->depth(), 12) << "over the HP bar";
    EXPECT_EQ(part(BattleUIHeroCell::kDarkBoxPath)->depth(), 13) << "at the gauge's old depth";
    EXPECT_EQ(object->GetComponentAt<Engine::UISprite>(BattleUIHeroCell::kVgPath)->depth(), 14);
    EXPECT_FLOAT_EQ(object->FindChild(BattleUIHeroCell::kDarkBoxPath)->LocalPosition().y, -132.f);
    // The ornament and box pictures are read only after a redraw with HP above zero, because which
    // of the two sets they take, live or grey, depends on hp.
    head->hpMax = 100.0;
    head->hp = 50.0;
    head->Redraw();
    EXPECT_EQ(part(BattleUIHeroCell::kDarkFixPath)->LoadAssetName(), "T_Battle_Head_Fix5_2");
    EXPECT_EQ(part(BattleUIHeroCell::kDarkBoxPath)->LoadAssetName(), "T_Battle_Head_Box5_2");
    // The test never sets isViolet on this hero, so being dark is enough to bring out the gauge.
    EXPECT_TRUE(shown(BattleUIHeroCell::kVgFramePath)) << "a dark hero has the violet gauge";
    head->hp = 0.0;
    head->Redraw();
    // The grey set uses the same quality and destiny numbers, with "Gray" put before them in the
    // name.
    EXPECT_EQ(part(BattleUIHeroCell::kDarkFixPath)->LoadAssetName(), "T_Battle_Head_FixGray5_2");
    EXPECT_EQ(part(BattleUIHeroCell::kDarkBoxPath)->LoadAssetName(), "T_Battle_Head_BoxGray5_2");
    head->Redraw();
    EXPECT_EQ(part(BattleUIHeroCell::kDarkBoxPath)->LoadAssetName(), "T_Battle_Head_BoxGray5_2")
        << "still grey on later frames";

    // The same head is handed a plain hero, as happens when a head is reused. The dark parts made
    // earlier still exist, so they have to be switched off and the quality frame switched back on;
    // the loop below checks each of the four by path.
    HeroAI* plain = GameObject::Create("Plain")->AddComponent<HeroAI>();
    plain->heroId = 2;
    head->Heroai(plain);
    head->hp = 80.0;
    head->Redraw();
    EXPECT_TRUE(shown(BattleUIHeroCell::kFramePath));
    EXPECT_EQ(object->GetComponentAt<Engine::UISprite>(BattleUIHeroCell::kFramePath)->spriteName, "waikuang");
    for (const char* path : {BattleUIHeroCell::kDarkBgPath, BattleUIHeroCell::kDarkFixPath,
                             BattleUIHeroCell::kDarkBoxPath, BattleUIHeroCell::kVgFramePath})
        EXPECT_FALSE(shown(path)) << path;
    // The hook is static and outlives this test, so it is cleared to keep this look from reaching
    // heads made in later tests.
    BattleUIHeroCell::lookOf = nullptr;
}

// A violet hero's head: the gem of its quality over the portrait, the gauge frame live or
// grey; a full gauge makes the ready effect once, driven by its "_t" particle system,
// whose particles hold while the pause dialog is open.
TEST(VioletHeadTest, GemGreyFrameReadyEffectAndItsPause) {
    Engine::Scene scene;
    GameObject* object = GameObject::Create("Head");
    object->AddComponent<Engine::UISprite>();
    for (const char* part : {BattleUIHeroCell::kTopGemPath, BattleUIHeroCell::kMpPath})
        GameObject::Create(part, object)->AddComponent<Engine::UISprite>()->width(100);
    GameObject* frame = GameObject::Create(BattleUIHeroCell::kVgFramePath, object);
    frame->AddComponent<Engine::UISprite>();
    GameObject::Create("Vg", frame)->AddComponent<Engine::UISprite>()->width(100);
    GameObject* full = GameObject::Create(BattleUIHeroCell::kFullMpPath, object);
    auto* fullParticles = full->AddComponent<Engine::ParticleSystem>();
    // Two particle systems sit under the effect, with the one whose name ends in "_t" placed
    // second. A lookup that simply took the first particle system would pick "Spark" and fail the
    // check on the player's master.
    GameObject* effect = GameObject::Create(BattleUIHeroCell::kEffectPath, object);
    GameObject::Create("Spark", effect)->AddComponent<Engine::ParticleSystem>();
    GameObject::Create("Glow_t", effect)->AddComponent<Engine::ParticleSystem>();
    // The template starts switched off, so the later check that the made effect is active shows
    // that the copy is switched on separately.
    effect->SetActive(false);
    BattleUIHeroCell* head = object->AddComponent<BattleUIHeroCell>();
    BattleUIHeroCell::lookOf = [](int) {
        HeadLook look;
        look.color = 4;
        return look;
    };
    HeroAI* hero = GameObject::Create("Violet")->AddComponent<HeroAI>();
    hero->isViolet = true;
    hero->attackTarget(GameObject::Create("Foe")->AddComponent<HeroAI>());
    head->Heroai(hero);
    // hp is filled as well as hpMax, so that the first redraw takes the live branch. The gauge is
    // not full yet, and the effect must not exist at this point.
    head->hpMax = head->hp = 100.0;
    head->Redraw();
    auto* gem = object->GetComponentAt<Engine::UISprite>(BattleUIHeroCell::kTopGemPath);
    EXPECT_TRUE(gem->GetGameObject()->ActiveSelf());
    EXPECT_EQ(gem->spriteName, "T_BattleUI_Head_Icon_Fix4");
    EXPECT_EQ(frame->GetComponent<Engine::UISprite>()->spriteName, "UI_Battle_vgBg");
    EXPECT_TRUE(frame->ActiveSelf());
    EXPECT_EQ(head->uiEffect, nullptr);

    // Filling mp to its maximum is what triggers the effect at the next redraw. It is parented to
    // the head itself, at x 63, and gets an EffectPlayer whose master is the "_t" particle system.
    head->mpMax = 10.0;
    head->mp = 10.0;
    head->Redraw();
    ASSERT_NE(head->uiEffect, nullptr);
    EXPECT_EQ(head->uiEffect->Parent(), object);
    EXPECT_TRUE(head->uiEffect->ActiveSelf());
    EXPECT_FLOAT_EQ(head->uiEffect->LocalPosition().x, 63.f);
    auto* player = head->uiEffect->GetComponent<EffectPlayer>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->master, nullptr);
    EXPECT_EQ(player->master->GetGameObject()->Name(), "Glow_t");
    // The static lookup picks the same child when run on the template, so the choice rests on the
    // name and not on anything done to the copy.
    EXPECT_EQ(BattleUIHeroCell::GetChildren(effect)->GetGameObject()->Name(), "Glow_t");
    EXPECT_TRUE(full->ActiveSelf());
    // The pause is checked on the particle system of the full-gauge object, which the redraw above
    // has just made active. Pausing and resuming are called directly, without a dialog.
    head->OnPauseRoll();
    EXPECT_TRUE(fullParticles->isPaused());
    head->OnResumeRoll();
    EXPECT_FALSE(fullParticles->isPaused());
    // The gauge is emptied and filled again with a redraw in between, so the head sees a second
    // fill. The same pointer afterwards shows that the first effect is kept and used again instead
    // of a new one being made for each fill.
    GameObject* made = head->uiEffect;
    head->mp = 0.0;
    head->Redraw();
    head->mp = 10.0;
    head->Redraw();
    EXPECT_EQ(head->uiEffect, made) << "made once";

    head->hp = 0.0;
    head->Redraw();
    EXPECT_EQ(frame->GetComponent<Engine::UISprite>()->spriteName, "UI_Battle_vgBgGray");
    // Redraws a second time with nothing changed, because a head that turned grey only at the
    // moment of death could fall back to the live sprite on the next frame.
    head->Redraw();
    EXPECT_EQ(frame->GetComponent<Engine::UISprite>()->spriteName, "UI_Battle_vgBgGray") << "later frames";
    BattleUIHeroCell::lookOf = nullptr;
}

// A head shows its hero's portrait by asset name and a frame of its quality colour, sounds
// when its gauge fills, and is darkened as a whole once its hero is dead.
TEST(HeadLookTest, PortraitQualityFrameFullGaugeSoundAndADarkenedDeadHead) {
    Engine::Scene scene;
    const Engine::Color grey{0.5f, 0.5f, 0.5f, 1.f}, blue{0.f, 0.f, 1.f, 1.f}, gold{1.f, 0.8f, 0.f, 1.f};
    // Qualities count from 1 into this list: quality 1 is grey, 2 is blue and 3 is gold. The table
    // is global, so it is set before the head draws and cleared at the end.
    Utils::ColorUtil::InitializeColorData(Utils::ColorData{{grey, blue, gold}, {}, {}});
    GameObject* object = GameObject::Create("Head");
    object->AddComponent<Engine::UISprite>();
    for (const char* part : {BattleUIHeroCell::kFramePath, BattleUIHeroCell::kMpPath})
        GameObject::Create(part, object)->AddComponent<Engine::UISprite>()->width(100);
    auto* portrait =
        GameObject::Create(BattleUIHeroCell::kHeadIconPath, object)->AddComponent<CommonUI::UIImage>();
    BattleUIHeroCell* head = object->AddComponent<BattleUIHeroCell>();
    BattleUIHeroCell::lookOf = [](int) {
        HeadLook look;
        look.portrait = "hero_7";
        look.color = 3;
        return look;
    };
    std::vector<std::string> sounds;
    // The sound hook writes into a local vector by reference, so it has to be cleared before this
    // test returns.
    BattleUIHeroCell::playSound = [&sounds](const char* clip) { sounds.emplace_back(clip); };
    HeroAI* hero = GameObject::Create("Hero")->AddComponent<HeroAI>();
    head->Heroai(hero);
    EXPECT_EQ(portrait->LoadAssetName(), "hero_7");
    auto* frame = object->GetComponentAt<Engine::UISprite>(BattleUIHeroCell::kFramePath);
    EXPECT_EQ(frame->color, gold) << "the quality colour of the hero's quality";

    head->hpMax = head->hp = 100.0;
    head->mpMax = 10.0;
    head->mp = 10.0;
    head->Redraw();
    // Comparing the whole vector checks the count as well as the clip: one fill gives exactly one
    // sound, and assigning the hero gives none.
    EXPECT_EQ(sounds, std::vector<std::string>{BattleUIHeroCell::kGaugeFullSound});
    // The test never adds this tint, so finding it shows that it is put on the head's root object
    // during set-up or drawing.
    auto* tint = object->GetComponent<Widgets::ColorEffect>();
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->etype, Widgets::ColorEffectType::Normal);

    head->hp = 0.0;
    head->Redraw();
    EXPECT_EQ(tint->etype, Widgets::ColorEffectType::Addtive);
    EXPECT_EQ(tint->colparam, (Widgets::Color32{0, 0, 0, 127}));
    EXPECT_EQ(frame->color, grey) << "a dead head's frame takes quality 1's colour";
    // Raising hp above zero again has to undo the darkening, so the tint is worked out from the
    // current hp and is not a one-way switch at death.
    head->hp = 40.0;
    head->Redraw();
    EXPECT_EQ(tint->etype, Widgets::ColorEffectType::Normal) << "revived";

    // Both hooks and the colour table are shared by every head in the process, so all three are
    // put back to empty for the tests that follow.
    BattleUIHeroCell::lookOf = nullptr;
    BattleUIHeroCell::playSound = nullptr;
    Utils::ColorUtil::InitializeColorData(std::nullopt);
}

// The step follows from the head's place. In a row of five it equals cellIndex, and the two outer
// heads give none: list index 1 has cellIndex 2 and so step 2. In a row of three it is cellIndex +
// 1: list index 0 has cellIndex 1 and again gives step 2, so both rows share steps 2 to 4.
TEST_F(HeadRowTest, FiveHeadsHintTheMiddleThreeAndThreeHeadsEachOneStepOn) {
    control->InitHeroList(Heroes(5));
    helper->SetData([this](int step) { return done.contains(step); }, [this](int step) { done.insert(step); },
                    control);
    EXPECT_EQ(HintOf(0), 0);
    EXPECT_EQ(HintOf(1), 2);
    EXPECT_EQ(HintOf(3), 4);
    EXPECT_EQ(HintOf(4), 0);

    control->InitHeroList(Heroes(3));
    // SetData is called again after the row is rebuilt, because the hint listens to the heads and
    // has to be given the new ones. The set of learnt steps is still empty, as no cast has
    // succeeded so far.
    helper->SetData([this](int step) { return done.contains(step); }, [this](int step) { done.insert(step); },
                    control);
    EXPECT_EQ(HintOf(0), 2);
    EXPECT_EQ(HintOf(2), 4);
    // Only the pointed-at head's successful cast marks the step; then it never shows again.
    control->heroCellList[0]->CastingSkillSuccess(true);
    EXPECT_TRUE(done.empty()) << "the hint pointed at the third head";
    // Points the hint back at the first head, so that the same cast as before now counts. It puts
    // step 2 into done through the second callback, and the next request finds step 2 learnt
    // through the first callback and shows nothing.
    EXPECT_EQ(HintOf(0), 2);
    control->heroCellList[0]->CastingSkillSuccess(true);
    EXPECT_EQ(done, std::set<int>{2});
    EXPECT_EQ(HintOf(0), 0);
}

// A relief's banner on the battle screen: the style's text over the dark mask, the
// completion run once when the text has gone, and at once for a style without a text.
TEST(FullScreenTextTest, TheScreenShowsTheStylesTextOverItsMaskAndCompletesOnceItHasGone) {
    Engine::Scene scene;
    GameObject* ui = GameObject::Create("BattleUI");
    GameObject* source = GameObject::Create(BattleUIPanelView::kFullScreenTextTemplatePath, ui);
    GameObject::Create(BattleUIPanelView::kFullScreenMaskPath, source);
    // The label's object is named after the style it serves, and the banner below shows this
    // label's text for Relief. No child is made for EnemyRelief, which sets up the case without a
    // text at the end.
    GameObject::Create("Relief", source)->AddComponent<Engine::UILabel>()->text("Reinforcements!");
    GameObject::Create(BattleUIPanelView::kPopTextTemplatePath, ui)->AddComponent<PopUpTextContainer>();
    // The layer is set before the panel is added, because adding the panel makes the copies. The
    // check on the holder's layer shows that a copy takes over the screen's layer.
    ui->SetLayer(5);
    auto* panel = ui->AddComponent<BattleUIPanelView>();
    auto* screen = ui->AddComponent<BattleUIScreen>();
    ASSERT_NE(panel->fullScreenText, nullptr);
    // Both are shown copies of their templates, which wait hidden.
    EXPECT_FALSE(source->ActiveSelf());
    GameObject* holder = ui->FindChild(BattleUIPanelView::kFullScreenTextPath);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(panel->fullScreenText->GetGameObject(), holder);
    EXPECT_EQ(holder->Layer(), 5);
    ASSERT_NE(panel->popText, nullptr);
    EXPECT_EQ(panel->popText->GetGameObject(), ui->FindChild(BattleUIPanelView::kPopTextPath));
    EXPECT_TRUE(panel->popText->GetGameObject()->ActiveSelf());
    // Taken from the copy, not from the template. It starts hidden and must be visible only while
    // a banner runs.
    GameObject* mask = holder->FindChild(BattleUIPanelView::kFullScreenMaskPath);
    EXPECT_FALSE(mask->ActiveSelf());
    int done = 0;
    // The callback counts into a local by reference, so each check below can tell a completion
    // that has not come from one that came twice.
    screen->PlayFullscreenText(FullTextStyle::Relief, [&done] { ++done; });
    EXPECT_TRUE(mask->ActiveSelf());
    ASSERT_NE(panel->fullScreenText->playText, nullptr);
    EXPECT_EQ(panel->fullScreenText->playText->GetComponent<Engine::UILabel>()->text(), "Reinforcements!");
    // The banner's clock is driven by hand. After 1.0 second the text is still up, and after 1.6
    // in total it has gone, so its length lies between those two; a longer or shorter banner needs
    // both steps changed.
    panel->fullScreenText->Step(1.0f);
    EXPECT_EQ(done, 0) << "still showing";
    panel->fullScreenText->Step(0.6f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(mask->ActiveSelf());
    panel->fullScreenText->Step(2.0f);
    EXPECT_EQ(done, 1) << "once";

    screen->PlayFullscreenText(FullTextStyle::EnemyRelief, [&done] { ++done; });
    EXPECT_EQ(panel->fullScreenText->playText, nullptr) << "this screen has no enemy-relief text";
    // Passing zero time shows that nothing is being waited for. Were the completion tied to a
    // running text, it would not have arrived by now, and whatever waits on the banner would hang.
    panel->fullScreenText->Step(0.0f);
    EXPECT_EQ(done, 2) << "a style without a text completes without waiting";
}

TEST(LordPanelTest, AFullGaugeOpensOneButtonPerSkillAndACastSkillGreysItsButton) {
    Engine::Scene scene;
    GameObject* lordObject = GameObject::Create("Master");
    GameObject* panel = GameObject::Create(BattleMasterSkillControl::kPanelPath, lordObject);
    auto* slide = panel->AddComponent<Engine::TweenPosition>();
    slide->from = {-160.f, 0.f, 0.f};
    slide->duration = 0.3f;
    // The slide starts switched off and the play component has no trigger of its own, so the tween
    // can only be running later because the control started it.
    slide->SetEnabled(false);
    panel->AddComponent<Engine::UIPlayTween>()->trigger = Engine::UIPlayTween::Trigger::None;
    GameObject* background = GameObject::Create("Bg", panel);
    background->AddComponent<Engine::UISprite>()->spriteName = BattleMasterSkillControl::kBackgroundSprite;
    GameObject* button = GameObject::Create("SkillTemplate", panel);
    GameObject::Create(BattleMasterSkillCell::kGlowPath, button);
    GameObject::Create(BattleMasterSkillCell::kIconPath, button)->AddComponent<CommonUI::UIImage>();
    button->AddComponent<BattleMasterSkillCell>();
    auto* portrait = GameObject::Create(BattleMasterSkillControl::kPortraitPath, lordObject)
                         ->AddComponent<CommonUI::UIImage>();
    auto* control = lordObject->AddComponent<BattleMasterSkillControl>();
    SkillData first, second, third;
    first.id = 14;
    MasterAI* lord = GameObject::Create("Lord")->AddComponent<MasterAI>();
    // The lord and the control get the addresses of local skills, so those have to stay alive for
    // the whole test.
    lord->masterSkills = {&first, &second, &third};
    lord->ResetMasterSkillState(3); // as the battle world resets every lord
    lord->mpMax = 100.0;
    // The lord's own mp and the control's masterMp are separate values. The panel follows
    // masterMp, and only once ChangeMasterMp is called, which is why the field is written and then
    // the method run each time below.
    lord->mp(100.0);
    control->InitSkillDataList({&first, &second, &third}, nullptr, lord, 1);
    control->masterMp = 100.0;
    control->ChangeMasterMp();
    ASSERT_EQ(control->skillListCells.size(), 3u);
    EXPECT_TRUE(control->PanelShown());
    EXPECT_TRUE(slide->Enabled()) << "the panel slides in";
    // A factor of 0 and an x of -160 together show that the slide was rewound and its start
    // applied at once, so the panel does not flash at its resting place before sliding.
    EXPECT_EQ(slide->tweenFactor(), 0.f) << "from its start";
    EXPECT_EQ(panel->LocalPosition().x, -160.f);
    EXPECT_EQ(portrait->LoadAssetName(), "T_UserBoard_1") << "the lord's portrait by its sex";
    const auto icon = [&](std::size_t i) {
        return control->skillListCells[i]->GetGameObject()->GetComponentAt<CommonUI::UIImage>(
            BattleMasterSkillCell::kIconPath);
    };
    EXPECT_EQ(icon(0)->LoadAssetName(), "T_MasterSkill_14");
    // Both the height and the button places come from BattleHudLayout: 366 for three buttons, and
    // a step of 96 down from -230 to -326.
    EXPECT_EQ(background->GetComponent<Engine::UISprite>()->height(), 366);
    EXPECT_FLOAT_EQ(control->skillListCells[1]->GetGameObject()->LocalPosition().y, -230.f);
    EXPECT_FLOAT_EQ(control->skillListCells[2]->GetGameObject()->LocalPosition().y, -326.f);

    // Plays the part of a finished cast of the lord's skill at index 0, without running the skill.
    // The control has to match that index to its first button, which from then on ignores clicks
    // while the second still takes them.
    lord->OnSkillCastExt.Dispatch(lord, 0);
    control->skillListCells[0]->OnClick();
    EXPECT_FALSE(control->skillListCells[0]->IsClick()) << "a cast skill takes no press";
    control->skillListCells[1]->OnClick();
    EXPECT_TRUE(control->skillListCells[1]->IsClick());
    // Empties and refills the gauge so that the panel closes and opens again. The used skill has
    // to stay grey through this, so the cast state must not be reset by reopening.
    control->masterMp = 0.0;
    control->ChangeMasterMp();
    EXPECT_FALSE(control->PanelShown());
    control->masterMp = 100.0;
    control->ChangeMasterMp();
    EXPECT_TRUE(control->skillListCells[0]->isGray);
    EXPECT_FALSE(control->skillListCells[1]->isGray);
    const auto* tint = control->skillListCells[0]->GetGameObject()->GetComponent<Widgets::ColorEffect>();
    ASSERT_NE(tint, nullptr) << "a used skill's button is darkened as a whole";
    EXPECT_EQ(tint->etype, Widgets::ColorEffectType::Addtive);
    EXPECT_EQ(tint->colparam, (Widgets::Color32{0, 0, 0, 127}));
}

TEST(PopUpTextTest, OneTextPerKeyAndFrameAndTheTwoDimensionalFlagCoversOneRequest) {
    Engine::Scene scene;
    GameObject* holder = GameObject::Create("PopText");
    // The number in a template's name is its channel: this one serves SelfAttackDamageNumber and
    // the one below PrizesText.
    GameObject* damage = GameObject::Create("Channel0", holder);
    damage->AddComponent<Engine::UILabel>();
    GameObject* prize = GameObject::Create("Channel11", holder);
    prize->AddComponent<Engine::UILabel>();
    GameObject::Create(PopUpTextContainer::kIconPath, prize)->AddComponent<Engine::UISprite>();
    auto* container = holder->AddComponent<PopUpTextContainer>();
    // Counts the pop-ups made so far by the start of their names. The templates under the same
    // holder begin with "Channel" and so are not counted. Copies land here because hudUIPanel is
    // not set.
    auto shown = [holder] {
        int count = 0;
        for (GameObject* child : holder->Children()) count += child->Name().starts_with("Pop") ? 1 : 0;
        return count;
    };
    // Three texts wait under "hero0" and one under "other1". The first play shows one of each, 2
    // in all; the second and third each add one more of hero0's, giving 3 and 4; the fourth finds
    // the queues empty.
    for (int i = 0; i < 3; ++i)
        container->SetHudText("hero0", BattleTextChannel::SelfAttackDamageNumber, {}, "-5");
    container->SetHudText("other1", BattleTextChannel::SelfAttackDamageNumber, {}, "-7");
    container->SetHudText("other1", BattleTextChannel::HealAdd, {}, "+9"); // no template: dropped
    container->PlayQueued();
    EXPECT_EQ(shown(), 2) << "both units' first texts together";
    container->PlayQueued();
    EXPECT_EQ(shown(), 3);
    container->PlayQueued();
    EXPECT_EQ(shown(), 4);
    container->PlayQueued();
    EXPECT_EQ(shown(), 4);

    int copper = 0;
    container->PopUpSilverAction = [&copper](int amount) { copper += amount; };
    // The amount travels as text, "250", and reaches the silver callback as the number 250 when
    // the request is played. The flag goes up when the request is made and comes down once it has
    // been played, so later texts are not placed as two-dimensional by mistake.
    container->SetHudText2D("hero0", BattleTextChannel::PrizesText, {3.f, 4.f, 0.f}, "250");
    EXPECT_TRUE(container->is2D);
    container->PlayQueued();
    EXPECT_FALSE(container->is2D) << "the flag covers one played request";
    EXPECT_EQ(copper, 250);
}

// A template may carry its own channel marker; the last template of a channel counts, its
// marker's label depth replaces the label's own, and copies go under the HUD panel.
TEST(PopUpTextTest, TheLastTemplateOfTheChannelIsCopiedUnderTheHudPanelWithItsLabelDepth) {
    Engine::Scene scene;
    GameObject* holder = GameObject::Create("PopText");
    GameObject::Create("Channel0", holder)->AddComponent<Engine::UILabel>()->depth(3);
    // This template's name holds no channel number, so its channel can come only from the marker.
    // It is the later child, and therefore the one of the two that has to be copied.
    GameObject* marked = GameObject::Create("ChannelHeal", holder);
    marked->AddComponent<Engine::UILabel>()->depth(3);
    auto* marker = marked->AddComponent<Effects::PopUpText>();
    marker->battleChannel = 0;
    // The labels of both templates have depth 3, so a copy at depth 40 can only have taken it from
    // this marker.
    marker->depth = 40;
    auto* container = holder->AddComponent<PopUpTextContainer>();
    ASSERT_EQ(container->uiLabes.size(), 2u);
    EXPECT_EQ(container->uiLabes[1], marker);
    GameObject* hud = GameObject::Create("Hud");
    container->hudUIPanel = hud;
    // Calls the playing step directly, past the queues, and gets the copy back for inspection.
    GameObject* copy =
        container->PlayBloodTween({"hero0", BattleTextChannel::SelfAttackDamageNumber, {}, "-5"});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), hud);
    EXPECT_EQ(copy->GetComponent<Engine::UILabel>()->depth(), 40);
}

// Each channel moves as its template says, from where its text is placed; a template whose
// tween moves nothing rises. A copy stands upright whatever its template's turn.
TEST(PopUpTextTest, EachChannelMovesAsItsTemplateSaysFromWhereItsTextIsPlaced) {
    Engine::Scene scene;
    GameObject* holder = GameObject::Create("PopText");
    GameObject* damage = GameObject::Create("Channel0", holder);
    damage->AddComponent<Engine::UILabel>();
    // The ends of this tween are left as they are, so they are equal and it would hold the text
    // still; such a template gets the standard rise of kRise instead.
    damage->AddComponent<Engine::TweenPosition>();
    GameObject* crit = GameObject::Create("Channel13", holder);
    crit->AddComponent<Engine::UILabel>();
    crit->SetLocalEulerAngles({0.f, 0.f, 30.f});
    auto* burst = crit->AddComponent<Engine::TweenPosition>();
    // The template's ends are offsets from the text's place. With the text at (5, 6) the copy
    // moves from (0+5, 10+6) = (5, 16) to (20+5, 70+6) = (25, 76).
    burst->from = {0.f, 10.f, 0.f};
    burst->to = {20.f, 70.f, 0.f};
    auto* container = holder->AddComponent<PopUpTextContainer>();
    GameObject* plain = container->PlayBloodTween(
        {"hero0", BattleTextChannel::SelfAttackDamageNumber, {5.f, 6.f, 0.f}, "-5"});
    GameObject* word =
        container->PlayBloodTween({"hero0", BattleTextChannel::CritText, {5.f, 6.f, 0.f}, "Crit"});
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(word, nullptr);
    const auto* rise = plain->GetComponent<Engine::TweenPosition>();
    EXPECT_EQ(rise->from, (Engine::Vector3{5.f, 6.f, 0.f}));
    EXPECT_EQ(rise->to, (Engine::Vector3{5.f, 6.f + PopUpTextContainer::kRise, 0.f}));
    const auto* own = word->GetComponent<Engine::TweenPosition>();
    EXPECT_EQ(own->from, (Engine::Vector3{5.f, 16.f, 0.f}));
    EXPECT_EQ(own->to, (Engine::Vector3{25.f, 76.f, 0.f}));
    EXPECT_EQ(word->LocalEulerAngles(), (Engine::Vector3{}));
}

TEST(LootTrayTest, ItemsTakeDistinctSlotsOfTheFirstSixFirstAndAnArrivalFreesItsSlot) {
    Engine::Scene scene;
    GameObject* root = GameObject::Create("Loot");
    GameObject::Create(SetITemAnimation::kSourcePath, root)->AddComponent<Engine::UISprite>();
    GameObject* tray = GameObject::Create(SetITemAnimation::kTrayPath, root);
    // Twelve slots, numbered from 0, so 7 is a valid index in the lookups below and 12 is the
    // first one past the end.
    for (int i = 0; i < 12; ++i) GameObject::Create("Slot" + std::to_string(i), tray);
    GameObject::Create(SetITemAnimation::kChestPath, root);
    auto* loot = root->AddComponent<SetITemAnimation>();
    int chests = 0;
    loot->PopUpBoxAction = [&chests] { ++chests; };
    std::set<int> slots;
    for (int i = 0; i < 6; ++i) {
        // No arrival is reported inside this loop, so each slot stays taken. Six items therefore
        // have to spread over six different slots below 6, whatever order they are picked in, and
        // the set catches a slot given out twice.
        const std::optional<int> slot = loot->StartItem(0x10001, {});
        ASSERT_TRUE(slot);
        EXPECT_LT(*slot, 6);
        slots.insert(*slot);
    }
    EXPECT_EQ(slots.size(), 6u);
    const std::optional<int> seventh = loot->StartItem(0x10001, {});
    ASSERT_TRUE(seventh);
    EXPECT_GE(*seventh, 6);
    // Reports the arrival of the item in the lowest slot taken, which pops the chest once and
    // gives the slot back. It is then the only free one of the first six, so the next item has to
    // take it before any of slots 7 to 11.
    loot->ScaleCompelet(*slots.begin());
    EXPECT_EQ(chests, 1);
    EXPECT_EQ(loot->StartItem(0x10001, {}), std::optional<int>(*slots.begin())) << "the freed slot";
    // A slot number beyond the tray has to be ignored: no chest pops, and nothing outside the
    // slots is touched.
    loot->ScaleCompelet(99);
    EXPECT_EQ(chests, 1);
    const SetITemAnimation::RecordMark* mark = loot->GetTextObj(7);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->wid, tray->FindChild("Slot7"));
    EXPECT_EQ(loot->GetTextObj(12), nullptr);
}

// A known item flies as its own icon (the count hidden for a single piece): the copy
// falls to the slot's row while the icon slides across to the slot; an unknown word flies
// as the plain template straight to its slot.
TEST(LootTrayTest, AnItemFliesAsItsIconFallingToTheRowWhileSlidingAcross) {
    Engine::Scene scene;
    GameObject* root = GameObject::Create("Loot");
    GameObject* source = GameObject::Create(SetITemAnimation::kSourcePath, root);
    source->AddComponent<Engine::UISprite>();
    GameObject::Create("Count", source);
    GameObject* iconTemplate = GameObject::Create(SetITemAnimation::kIconPath, root);
    iconTemplate->AddComponent<Engine::UISprite>();
    iconTemplate->AddComponent<CommonUI::ItemIcon>();
    GameObject* tray = GameObject::Create(SetITemAnimation::kTrayPath, root);
    // The tray at (300, 230) and its slot at (-160, 0) put the target at (140, 230) in the loot
    // root's space, the numbers the flight checks below are built on.
    tray->SetLocalPosition({300.f, 230.f, 0.f});
    GameObject::Create("Slot0", tray)->SetLocalPosition({-160.f, 0.f, 0.f});
    GameObject::Create(SetITemAnimation::kChestPath, root);
    auto* loot = root->AddComponent<SetITemAnimation>();
    auto single = std::make_shared<CommonUI::Testing::FakeItem>();
    single->count = 1;
    // Only the word 0x10007 has an item behind it. Another word gives null and so takes the plain
    // flight.
    SetITemAnimation::itemOf = [single](std::int64_t word) -> std::shared_ptr<CommonUI::Item> {
        return word == 0x10007 ? single : nullptr;
    };
    ASSERT_EQ(loot->StartItem(0x10007, {20.f, 40.f, 0.f}), std::optional<int>(0));
    GameObject* copy = loot->itemContainer[0];
    // The template brought one part, "Count", and the copy also ends with one child, so the number
    // alone does not tell them apart; the ItemIcon check below shows that the child is the icon.
    ASSERT_EQ(copy->ChildCount(), 1u) << "the template's own parts go";
    GameObject* icon = copy->Child(0);
    auto* look = icon->GetComponent<CommonUI::ItemIcon>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->MItem(), single);
    EXPECT_FALSE(look->AutoRefresh());
    EXPECT_NE(look->ItmHideFlag() & CommonUI::ItemCount, 0) << "a single piece shows no count";
    EXPECT_EQ(copy->GetComponent<Utils::FlyItem>()->sourceItem.Get(), icon);
    auto* fall = copy->GetComponent<Engine::TweenPosition>();
    EXPECT_EQ(fall->to, (Engine::Vector3{20.f, 230.f, 0.f})) << "down to the slot's row";
    auto* slide = icon->GetComponent<Engine::TweenPosition>();
    ASSERT_NE(slide, nullptr);
    // The icon is a child of the falling copy, so its slide is relative to it. The copy keeps x 20
    // while y goes from 40 to 230, and the icon adds 140 - 20 = 120, so together they end at (140,
    // 230), the slot itself.
    EXPECT_EQ(slide->to, (Engine::Vector3{140.f - 20.f, 0.f, 0.f})) << "across to the slot's column";

    // The tray has a single slot, so it has to be freed before another item can start.
    loot->ScaleCompelet(0);
    ASSERT_EQ(loot->StartItem(0x10008, {20.f, 40.f, 0.f}), std::optional<int>(0));
    GameObject* plain = loot->itemContainer[0];
    EXPECT_EQ(plain->ChildCount(), 1u) << "an unknown item keeps the template's parts";
    EXPECT_EQ(plain->GetComponentInChildren<CommonUI::ItemIcon>(), nullptr);
    // With no icon to slide, the copy's own tween covers both directions and ends at the slot in
    // one straight move.
    EXPECT_EQ(plain->GetComponent<Engine::TweenPosition>()->to, (Engine::Vector3{140.f, 230.f, 0.f}));
    SetITemAnimation::itemOf = nullptr;
}

// A side's line-up: one head per hero drawn from the cell template, the first siege
// troop left out, a shorter line-up hiding the heads it no longer needs, and every frame
// each head following its hero's remaining HP.
TEST(BattleHeroListTest, OneHeadPerHeroWithoutTheFirstSiegeTroopFollowingItsHp) {
    Engine::Scene scene;
    Engine::GameObject* root = Engine::GameObject::Create("Heroes");
    Engine::GameObject::Create(BattleHeroList::kGridPath, root)->AddComponent<Engine::UIGrid>();
    Engine::GameObject::Create(BattleHeroList::kCellTemplatePath, root)->SetActive(false);
    auto* list = root->AddComponent<BattleHeroList>();
    std::vector<std::string> shown;
    std::map<const Engine::GameObject*, float> hp;
    // Both hooks are static and stand in for the drawing of a cell. showCell is called when a cell
    // is given its hero, and setHp when only the HP share is refreshed; the two write into the
    // same map, keyed by the cell's address, so the latest share can be read either way.
    BattleHeroList::showCell = [&](Engine::GameObject& cell, const HeroInfo& hero, float share, bool) {
        shown.push_back(cell.Name() + ":" + hero.name);
        hp[&cell] = share;
    };
    BattleHeroList::setHp = [&](Engine::GameObject& cell, float share, bool) { hp[&cell] = share; };
    auto hero = [](std::string name, float share, int clazz) {
        auto info = std::make_shared<HeroInfo>();
        info->name = std::move(name);
        info->leftHpPer = share;
        info->config.clazz = clazz;
        return info;
    };
    // Kept in a variable so that its share can be changed after the line-up is built; the list
    // shares this record instead of taking a snapshot.
    const auto guan = hero("Guan", 0.5f, 0);
    // Class 1 marks a siege troop. Ram is the first and gets no head, while Tower is the second
    // and does. The cells are numbered without a hole, so Zhang is cell1 although it is third in
    // the list.
    list->InitHeros({guan, hero("Ram", 1.f, 1), hero("Zhang", 0.f, 0), hero("Tower", 1.f, 1)});
    EXPECT_EQ(shown, (std::vector<std::string>{"cell0:Guan", "cell1:Zhang", "cell2:Tower"}))
        << "only the first siege troop stands apart";
    ASSERT_EQ(list->cells.size(), 3u);
    EXPECT_EQ(hp[list->cells[0]], 0.5f);
    guan->leftHpPer = 0.2f;
    // Runs one frame of the scene, in which the list reads the record again and sends 0.2 through
    // setHp.
    scene.RunFrame();
    EXPECT_EQ(hp[list->cells[0]], 0.2f) << "a head follows its hero every frame";

    shown.clear();
    list->InitHeros({hero("Mei", 1.f, 0)});
    EXPECT_EQ(shown, (std::vector<std::string>{"cell0:Mei"})) << "the first head is reused";
    const std::vector<Engine::GameObject*> heads = root->FindChild(BattleHeroList::kGridPath)->Children();
    // The three cells stay under the grid after a line-up of one. The two spare ones are switched
    // off, not destroyed, so a longer line-up can take them up again.
    ASSERT_EQ(heads.size(), 3u);
    EXPECT_TRUE(heads[0]->ActiveSelf());
    EXPECT_FALSE(heads[1]->ActiveSelf());
    EXPECT_FALSE(heads[2]->ActiveSelf());
    // The hooks hold references to this test's locals, so they are cleared before those locals go
    // out of scope.
    BattleHeroList::showCell = nullptr;
    BattleHeroList::setHp = nullptr;
    Engine::Object::DestroyImmediate(root);
}

} // namespace
} // namespace Vek::Module::Battle
