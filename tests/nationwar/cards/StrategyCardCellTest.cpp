// A strategy card's look: the free uses left, empty once spent, and the used-up card's
// title and count background; in the fan the picked card is lifted above the others and
// enlarged, and a deselected one goes back to its place.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Material.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/cards/StrategyCardCell.h"
#include "nationwar/cards/StrategyCardList.h"
#include "ui/util/GrayScale.h"
#include "widgets/icons/UIColorLabel.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;

// Checks what a strategy card cell draws for the state of its card, and how the card list lays its
// cells out and reacts to a click. The cell tests build a tree with only the parts they read, hand
// a card to source() and compare texts, colours, sprite names and fill. Changes reach a cell in
// two ways: the card's OnChange makes it redraw, and RefreshFrame brings the cool-down fill up to
// date. The list test starts from finished cells, lets a frame pass for the layout, then clicks
// the same cell twice to pick it and put it back.
TEST(StrategyCardCell, SpentFreeUsesShowNothingAndAUsedUpCardTakesTheDisabledSprites) {
    // Free uses left are freeCount minus usedCount: 2 - 1 shows "1", while 2 - 2 shows an empty
    // text and not "0". The disabled sprites depend on maxUse instead: with 2 uses spent, a card
    // that allows 3 keeps its normal look and one that allows 2 is used up.
    struct Case {
        int freeCount, usedCount, maxUse;
        const char* free;
        const char* title;
        const char* countBg;
    } const cases[] = {
        {2, 1, 3, "1", "NW_Card_Title", "NW_Card_Num_Bg"},
        {2, 2, 3, "", "NW_Card_Title", "NW_Card_Num_Bg"},
        {2, 2, 2, "", "NW_Card_Title_Disable", "NW_Card_Num_Bg_Disable"},
    };
    Engine::Scene scene;
    scene.MakeActive();
    for (const Case& c : cases) {
        // Gives each row its own number in a failure message: 13, 23 and 22.
        SCOPED_TRACE(c.usedCount * 10 + c.maxUse);
        GameObject* root = GameObject::Create("card");
        for (const char* label : {"nameLabel", "freeLabel"})
            GameObject::Create(label, root)->AddComponent<Engine::UILabel>();
        for (const char* sprite : {"titleSprite", "countBgSprite"})
            GameObject::Create(sprite, root)->AddComponent<Engine::UISprite>();
        auto* cell = root->AddComponent<StrategyCardCell>();
        auto card = std::make_shared<NationWarCardVO>();
        // Designated initialisers have to keep the order in which the config declares its fields;
        // those left out take their defaults.
        card->config = {.id = 1, .name = "Fire", .maxUse = c.maxUse, .freeCount = c.freeCount};
        card->usedCount = c.usedCount;
        cell->source(card);
        EXPECT_EQ(root->GetComponentAt<Engine::UILabel>("nameLabel")->text(), "Fire");
        EXPECT_EQ(root->GetComponentAt<Engine::UILabel>("freeLabel")->text(), c.free);
        EXPECT_EQ(root->GetComponentAt<Engine::UISprite>("titleSprite")->spriteName, c.title);
        EXPECT_EQ(root->GetComponentAt<Engine::UISprite>("countBgSprite")->spriteName, c.countBg);
        Engine::Object::DestroyImmediate(root);
    }
}

// The card's picture and captions: a usable card in its colours, a used-up one grayed with
// gray captions, and an empty cell with a count of 0.
TEST(StrategyCardCell, AUsedUpCardGraysItsPictureAndCaptions) {
    // The used-up row has spent 3 of 3 uses with only 2 free, so the free count would be 2 - 3 =
    // -1 and must still show as empty text. In the row without a card, colour 7 and gradient 3 are
    // the values the captions were prepared with.
    struct Case {
        const char* name;
        bool card;
        int usedCount;
        const char* free;
        int freeColour, nameColour, nameGradient;
        bool pictureGray;
    } const cases[] = {
        {"usable", true, 0, "2", 9, 0, 2, false},
        {"used up", true, 3, "", 8, 8, 0, true},
        {"no card", false, 0, "0", 7, 7, 3, false},
    };
    Engine::Scene scene;
    scene.MakeActive();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = GameObject::Create("card");
        for (const char* label : {"nameLabel", "freeLabel"}) {
            auto* caption = GameObject::Create(label, root)->AddComponent<CommonUI::UIColorLabel>();
            // Gives both captions a known start: the 3 comes back as the gradient id and the 7 as
            // the colour id. A cell without a card must leave them so, and a card must replace
            // them.
            caption->UpdateColorLabel(3, 0, 0, 7);
        }
        GameObject* image = GameObject::Create("image", root);
        auto* picture = image->AddComponent<CommonUI::UIImage>();
        // The gray switch sits on the same object as the picture, whose material it changes.
        auto* gray = image->AddComponent<Utils::GrayScale>();
        auto* cell = root->AddComponent<StrategyCardCell>();
        if (c.card) {
            auto card = std::make_shared<NationWarCardVO>();
            card->config = {.id = 1, .name = "Fire", .icon = "NW_Card_Fire", .maxUse = 3, .freeCount = 2};
            card->usedCount = c.usedCount;
            cell->source(card);
        } else {
            // A null card is a valid input: the free label then reads "0", unlike the empty text
            // of a spent card.
            cell->source(nullptr);
        }
        const auto* free = root->GetComponentAt<CommonUI::UIColorLabel>("freeLabel");
        const auto* name = root->GetComponentAt<CommonUI::UIColorLabel>("nameLabel");
        EXPECT_EQ(free->text(), c.free);
        EXPECT_EQ(free->MColorId(), c.freeColour);
        EXPECT_EQ(name->MColorId(), c.nameColour);
        EXPECT_EQ(name->MGradientId(), c.nameGradient);
        EXPECT_EQ(gray->IsGray(), c.pictureGray);
        // A picture without a material counts as not gray; the null check comes first so that the
        // shader is read only when there is one.
        EXPECT_EQ(picture->material && picture->material->shader == Utils::GrayScale::kGrayShader,
                  c.pictureGray)
            << "the picture draws through the grey shader exactly while the card is used up";
        // The picture's asset name comes from the card's icon, and being used up does not change
        // it; without a card it is empty.
        EXPECT_EQ(picture->LoadAssetName(), c.card ? "NW_Card_Fire" : "");
        Engine::Object::DestroyImmediate(root);
    }
}

TEST(StrategyCardCell, TheCountBackgroundFillsAsTheCoolDownPasses) {
    const auto clock = Engine::Time::UseVirtualClock();
    GameObject* root = GameObject::Create("card");
    auto* countBg = GameObject::Create("countBgSprite", root)->AddComponent<Engine::UISprite>();
    auto* cell = root->AddComponent<StrategyCardCell>();
    auto card = std::make_shared<NationWarCardVO>();
    card->config = {.id = 1, .maxUse = 3, .cd = 20.f};
    // The config holds the whole length of the cool-down and the card what is left of it. The fill
    // is the part that has passed: (20 - 15) / 20 = 0.25.
    card->cd = 15.f;
    cell->source(card);
    // No scene runs here, so the test itself makes the call that updates the fill.
    cell->RefreshFrame();
    EXPECT_FLOAT_EQ(countBg->fillAmount, 0.25f) << "five of twenty seconds passed";
    // 15 - 2.5 leaves 12.5 seconds, which counts as 13, so the fill is (20 - 13) / 20 = 0.35;
    // without the rounding it would be 0.375.
    clock->Advance(2.5);
    cell->RefreshFrame();
    EXPECT_FLOAT_EQ(countBg->fillAmount, 0.35f) << "the cool-down counts whole seconds: 13 left";
    // Uncapped, 3 seconds past the end would give (20 + 3) / 20 = 1.15; the fill has to stop at 1.
    card->cd = -3.f;
    cell->RefreshFrame();
    EXPECT_FLOAT_EQ(countBg->fillAmount, 1.f) << "a cool-down past its end is full";
    Engine::Object::DestroyImmediate(root);
    // The virtual clock was set for the whole process, and with no fixture here to restore it, the
    // test does so itself.
    Engine::Time::SetClockSource(std::make_shared<Engine::SystemClockSource>());
}

// A cell redraws on every change of the card it shows, and only of that card; the world's
// model owns the cards and may drop them before the cell goes.
TEST(StrategyCardCell, ACellFollowsItsCurrentCardAndOutlivesIt) {
    Engine::Scene scene;
    scene.MakeActive();
    GameObject* root = GameObject::Create("card");
    auto* free = GameObject::Create("freeLabel", root)->AddComponent<Engine::UILabel>();
    auto* cell = root->AddComponent<StrategyCardCell>();
    auto first = std::make_unique<NationWarCardVO>();
    auto second = std::make_unique<NationWarCardVO>();
    first->config = {.id = 1, .maxUse = 3, .freeCount = 2};
    second->config = {.id = 2, .maxUse = 3, .freeCount = 3};
    // The aliasing constructor with an empty owner yields a pointer that refers to the card
    // without keeping it alive. The unique_ptrs stay the only owners, so the test decides when a
    // card dies, whatever the cell still holds.
    const auto shown = [](NationWarCardVO& card) {
        return std::shared_ptr<NationWarCardVO>(std::shared_ptr<NationWarCardVO>(), &card);
    };
    cell->source(shown(*first));
    first->usedCount = 1;
    // The announcement is what makes the cell redraw after the plain field was written: 2 - 1
    // leaves "1".
    first->OnChange();
    EXPECT_EQ(free->text(), "1");
    // Taking a new card has to end the subscription to the old one as well as start the new one;
    // otherwise changes of the first card would still reach this cell.
    cell->source(shown(*second));
    EXPECT_EQ(free->text(), "3");
    EXPECT_TRUE(first->OnChange.Empty()) << "the first card is no longer followed";
    second->usedCount = 3;
    second->OnChange();
    EXPECT_EQ(free->text(), "");
    // The card dies while the cell still shows it. The cell must then get through its own
    // destruction without touching the card, because its pointer does not keep the card alive.
    second.reset();
    Engine::Object::DestroyImmediate(root);
}

TEST(StrategyCardList, ThePickedCardRisesAboveTheFanAndADeselectedOneReturnsToItsPlace) {
    const auto clock = Engine::Time::UseVirtualClock();
    Engine::Scene scene;
    scene.MakeActive();
    GameObject* root = GameObject::Create("cardList");
    // Three cards give the fan a true middle one, index 1, which the checks below use.
    for (int i = 0; i < 3; ++i) {
        GameObject* card = GameObject::Create("card" + std::to_string(i), root);
        card->AddComponent<Engine::UISprite>();
        for (const char* part : {"borderSprite", "titleSprite", "countBgSprite"})
            GameObject::Create(part, card)->AddComponent<Engine::UISprite>();
        for (const char* part : {"freeLabel", "nameLabel"})
            GameObject::Create(part, card)->AddComponent<Engine::UILabel>();
        card->AddComponent<StrategyCardCell>();
    }
    // The list is added once its cards are complete, and radius and width are set before the first
    // frame, after which the layout is read.
    auto* list = root->AddComponent<StrategyCardList>();
    list->circleRadius = 600;
    list->cellWidth = 120;
    scene.RunFrames(*clock, 1, 0.1);
    ASSERT_EQ(list->cells().size(), 3u);
    const auto depthOf = [](const StrategyCardCell* cell, const char* part) {
        return cell->GetGameObject()->GetComponentAt<Engine::UIWidget>(part)->depth();
    };
    StrategyCardCell* second = list->cells()[1];
    // Each card takes a band of depths starting at 10 + 6 x index. Its parts keep fixed offsets
    // within it: the border is at +1, 17, and the name at +6, 22.
    EXPECT_EQ(second->GetGameObject()->GetComponent<Engine::UIWidget>()->depth(), 16) << "10 + 6 x index 1";
    EXPECT_EQ(depthOf(second, "borderSprite"), 17);
    EXPECT_EQ(depthOf(second, "nameLabel"), 22);
    EXPECT_FLOAT_EQ(second->GetGameObject()->LocalScale().x, 0.42f);
    const float firstX = list->cells()[0]->GetGameObject()->LocalPosition().x;
    EXPECT_NE(firstX, second->GetGameObject()->LocalPosition().x) << "laid on the arc";
    EXPECT_FLOAT_EQ(second->GetGameObject()->LocalPosition().y, 0.f) << "the middle card at the arc's centre";

    // The first click picks the card. Its base depth jumps to 100 before any frame runs and the
    // parts keep their offsets, so the name lands at 106; the scale needs the 0.4 seconds of
    // frames that follow.
    second->OnClick();
    EXPECT_EQ(second->GetGameObject()->GetComponent<Engine::UIWidget>()->depth(), 100);
    EXPECT_EQ(depthOf(second, "nameLabel"), 106);
    scene.RunFrames(*clock, 4, 0.1);
    EXPECT_FLOAT_EQ(second->GetGameObject()->LocalScale().x, 0.45f) << "enlarged by its tween";

    // A second click on the picked card deselects it; after another 0.4 seconds both the depth,
    // 16, and the resting scale, 0.42, must be back.
    second->OnClick();
    scene.RunFrames(*clock, 4, 0.1);
    EXPECT_EQ(second->GetGameObject()->GetComponent<Engine::UIWidget>()->depth(), 16);
    EXPECT_FLOAT_EQ(second->GetGameObject()->LocalScale().x, 0.42f);
    Engine::Object::DestroyImmediate(root);
    Engine::Time::SetClockSource(std::make_shared<Engine::SystemClockSource>());
}

} // namespace
} // namespace Vek::Module::NationWar
