/*
 * Checks what the item contents draw for a given item: label texts, sprite names, and which parts
 * are shown. A test builds a content by hand from bare objects, fills a fake item, passes it to
 * Source() and reads the parts back. Asset loads go through a global hook that the fixture
 * replaces, so no picture arrives by itself and only requested names can be compared; the soul
 * test records the requests and answers them itself. Hide flags may be set before or after
 * Source(). Since Source() ignores an item it already shows, a test that wants a redraw passes a
 * new item, or null in between.
 */
#include "widgets/controls/CountLabelScroller.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/CountedContents.h"
#include "widgets/icons/HeroContentO.h"
#include "widgets/icons/MarkedContents.h"
#include "widgets/icons/SoulContents.h"

#include "FakeItems.h"
#include "engine/render/AtlasFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vek::Module::CommonUI {
namespace {

using namespace Testing;
using Engine::GameObject;
using Engine::UILabel;
using Engine::UISprite;

// The colour of a count that falls short of the need; a sufficient count is white.
constexpr Engine::Color kRed = StackableContent::kShortColor;

class ItemContentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        // Swallows each request without calling back, so a content stays in its waiting state for
        // the whole test.
        Vek::Engine::UIAssetLoad::Hook() = [](const std::string&, bool, Core::LoadCallback) {};
    }
    // The hook is global, so it is taken out again before another suite runs.
    void TearDown() override { Vek::Engine::UIAssetLoad::Hook() = nullptr; }

    // A content with its picture, frame and count label.
    template <class T>
    T* Make() {
        auto* root = GameObject::Create("content");
        auto* content = root->AddComponent<T>();
        content->icon = GameObject::Create("icon", root)->AddComponent<UIImage>();
        content->border = GameObject::Create("border", root)->AddComponent<UISprite>();
        // Lets Make() build contents that have no count member too: the line is compiled only for
        // types that have one.
        if constexpr (requires { content->count; })
            content->count = GameObject::Create("count", root)->AddComponent<UILabel>();
        return content;
    }
    // The sprites come back in creation order, so index i is the i-th star or dot. They share one
    // width, which keeps a row of them even.
    static std::vector<UISprite*> Sprites(GameObject* parent, int n) {
        std::vector<UISprite*> out;
        for (int i = 0; i < n; ++i) {
            auto* s = GameObject::Create("s" + std::to_string(i), parent)->AddComponent<UISprite>();
            s->width(10);
            out.push_back(s);
        }
        return out;
    }
    // Asks for the part's own switch, regardless of its parents.
    static bool Visible(const Engine::Component* c) { return c->GetGameObject()->ActiveSelf(); }

    std::unique_ptr<Engine::Scene> scene;
};

TEST_F(ItemContentsTest, CostModeTextAndColour) {
    struct Case {
        bool currency;
        std::int64_t have;
        int need;
        const char* text;
        bool red;
    };
    // A plain content shows only the need and a currency shows need/have. Having exactly enough is
    // not short: 8 of 8 stays white, while 5 of 8 turns red.
    const Case cases[] = {
        {false, 5, 8, "8", true},
        {false, 8, 8, "8", false},
        {true, 120, 50, "50/120", false},
        {true, 10, 50, "50/10", true},
    };
    for (const Case& c : cases) {
        // Both branches meet in the base pointer, so the calls below run the same steps on either
        // kind.
        StackableContent* content = c.currency ? Make<CurrencyContent>() : Make<StackableContent>();
        auto item = std::make_shared<FakeItem>();
        item->count = c.have;
        content->Source(item);
        // The need is set after the item, so the label must be redrawn from the count it already
        // holds.
        content->SetAcquire(c.need);
        EXPECT_EQ(content->count->text(), c.text);
        EXPECT_EQ(content->count->color, c.red ? kRed : Engine::Color::White()) << c.text;
    }
}

TEST_F(ItemContentsTest, StackFrameAndCountWithoutCostMode) {
    auto* content = Make<StackableContent>();
    auto item = std::make_shared<FakeItem>();
    item->count = 12;
    // The colour number ends the frame's name: 4 gives T_ItemIcon_BG4.
    item->color = 4;
    content->Source(item);
    EXPECT_EQ(content->count->text(), "12");
    EXPECT_EQ(content->border->spriteName, "T_ItemIcon_BG4");
    EXPECT_EQ(content->icon->LoadAssetName(), "item_pic");

    // The flags are bits joined with |, and they act at once on an item already shown, without
    // another Source().
    content->ItmHideFlag(ItemCount | BackGround);
    EXPECT_FALSE(Visible(content->count));
    EXPECT_FALSE(Visible(content->border));
}

TEST_F(ItemContentsTest, RollingCountStartsFromShownNumber) {
    struct Case {
        const char* shown;
        int from;
    };
    // The start is parsed from the label's text and an empty label counts as 0; the end is the
    // item's own count.
    for (Case c : {Case{"10", 10}, {"", 0}}) {
        auto* content = Make<StackableContent>();
        content->iconEffect = RollNumber;
        // Must come before Source(), which reads the old text as the number to roll from.
        content->count->text(c.shown);
        auto item = std::make_shared<FakeItem>();
        item->count = 40;
        content->Source(item);
        // The test adds no scroller, so finding one shows that the content put it on the label.
        auto* scroller = content->count->GetComponent<Widgets::CountLabelScroller>();
        ASSERT_NE(scroller, nullptr);
        EXPECT_EQ(scroller->fromCount, c.from) << c.shown;
        EXPECT_EQ(scroller->toCount, 40);
        EXPECT_TRUE(scroller->isPlay);
    }
}

TEST_F(ItemContentsTest, ShardAssemblyMark) {
    struct Case {
        std::int64_t have;
        std::optional<std::int64_t> needed;
        int flags;
        bool shown;
    };
    // The mark needs a known requirement that the count reaches: 30 of 30 shows it and 29 does
    // not. The Mole flag hides it even then, and without a requirement 99 shards are not enough.
    const Case cases[] = {
        {30, 30, 0, true},
        {29, 30, 0, false},
        {30, 30, Mole, false},
        {99, std::nullopt, 0, false},
    };
    for (const Case& c : cases) {
        auto* content = Make<ShardContent>();
        content->assem = GameObject::Create("assem", content->GetGameObject())->AddComponent<UISprite>();
        auto shard = std::make_shared<FakeShard>();
        shard->count = c.have;
        shard->needed = c.needed;
        content->ItmHideFlag(c.flags);
        content->Source(shard);
        EXPECT_EQ(Visible(content->assem), c.shown) << c.have << " flags " << c.flags;
        EXPECT_EQ(content->border->spriteName, "T_ItemIcon_Shard2");
        EXPECT_EQ(content->GetPart(ItemContentPart::Assem), content->assem->GetGameObject());
    }
}

// A horse soul: level unless of colour 8 or an experience soul, count from two up, and its
// picture a sprite of its colour's sheet, taken only while the soul still shows.
TEST_F(ItemContentsTest, SoulLevelCountAndColourSheet) {
    struct Case {
        int color, typeId, level;
        std::int64_t count;
        bool levelShown, countShown;
    };
    // The first soul shows its level but hides a count of 1. The second has colour 8, so its level
    // is hidden and its count of 2 shown. The third hides its level because of its type, although
    // its colour is 5.
    const Case cases[] = {
        {4, 91, 3, 1, true, false},
        {8, 91, 3, 2, false, true},
        {5, HorseSoulItem::kExpTypeId, 1, 5, false, true},
    };
    std::vector<std::pair<std::string, Core::LoadCallback>> asked;
    // Keeps each callback instead of answering, so the test decides when a sheet arrives and in
    // which order. It holds asked by reference and so must not be called once the test body has
    // ended.
    Vek::Engine::UIAssetLoad::Hook() = [&asked](const std::string& name, bool, Core::LoadCallback done) {
        asked.emplace_back(name, std::move(done));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color);
        auto* root = GameObject::Create("soul");
        auto* content = root->AddComponent<SoulContent>();
        content->border = GameObject::Create("Border", root)->AddComponent<UISprite>();
        // FindParts() has only the object names to tell these children apart, Level and Count both
        // being labels, so the names must match what it looks for.
        GameObject::Create("Icon", root)->AddComponent<UISprite>();
        GameObject::Create("Level", root)->AddComponent<UILabel>();
        GameObject::Create("Count", root)->AddComponent<UILabel>();
        content->FindParts();
        ASSERT_NE(content->picture, nullptr);
        auto soul = std::make_shared<FakeSoul>();
        soul->color = c.color, soul->typeId = c.typeId, soul->soulLevel = c.level, soul->count = c.count;
        soul->asset = "Icon/Item/4101";
        // Drops the earlier case's request, so that the single one expected below belongs to this
        // soul.
        asked.clear();
        content->Source(soul);
        EXPECT_EQ(Visible(content->level), c.levelShown);
        // The text is written even when the label is hidden: the colour 8 soul still holds "+3".
        EXPECT_EQ(content->level->text(), "+" + std::to_string(c.level));
        EXPECT_EQ(Visible(content->count), c.countShown);
        EXPECT_EQ(content->border->spriteName, "T_ItemIcon_BG" + std::to_string(c.color));
        EXPECT_EQ(content->picture->spriteName, "Icon/Item/4101") << "named at once";
        ASSERT_EQ(asked.size(), 1u);
        // The sheet is chosen by colour and the sprite within it by asset name: colour 4 asks for
        // SoulItemIcon4 and shows Icon/Item/4101 from it.
        EXPECT_EQ(asked[0].first, "SoulItemIcon" + std::to_string(c.color));
        EXPECT_EQ(content->GetPart(ItemContentPart::Icon), content->picture->GetGameObject());
    }

    // An answer for a colour the content no longer shows is dropped; without an item the
    // sprite is cleared.
    auto* root = GameObject::Create("soul");
    auto* content = root->AddComponent<SoulContent>();
    content->picture = GameObject::Create("Icon", root)->AddComponent<UISprite>();
    auto first = std::make_shared<FakeSoul>();
    first->color = 3;
    asked.clear();
    content->Source(first);
    auto second = std::make_shared<FakeSoul>();
    second->color = 6;
    // Replaces the first soul before its sheet has arrived, leaving two requests open: asked[0]
    // for colour 3 and asked[1] for colour 6.
    content->Source(second);
    ASSERT_EQ(asked.size(), 2u);
    auto atlas = std::make_shared<Engine::UIAtlas>();
    atlas->name = "SoulItemIcon3";
    // The late answer for colour 3 meets a content that now shows colour 6, so the sprite must get
    // no atlas.
    asked[0].second("SoulItemIcon3", std::make_shared<Engine::AtlasAsset>("SoulItemIcon3", atlas));
    EXPECT_EQ(content->picture->atlas, nullptr);
    content->Source(nullptr);
    // This answer comes when no soul is left, and it must not bring back the sprite name that the
    // null item cleared.
    asked[1].second("SoulItemIcon6", std::make_shared<Engine::AtlasAsset>("SoulItemIcon6", atlas));
    EXPECT_EQ(content->picture->spriteName, "");
}

TEST_F(ItemContentsTest, SoulShardPictureIsASpriteAndOnlyAnAssemblyRowMovesTheMark) {
    struct Case {
        std::optional<std::int64_t> needed;
        int flags;
        bool shown;
    };
    // The mark starts shown: an item without an assembly row leaves it so.
    for (const Case& c : {Case{30, Mole, true}, Case{31, 0, false}, Case{std::nullopt, 0, true}}) {
        auto* root = GameObject::Create("shard");
        auto* content = root->AddComponent<SoulShardContent>();
        content->picture = GameObject::Create("Icon", root)->AddComponent<UISprite>();
        content->assem = GameObject::Create("Assem", root)->AddComponent<UISprite>();
        auto shard = std::make_shared<FakeShard>();
        // The count is 30 in each case, so the requirement decides: 30 shows the mark, 31 hides
        // it, and none leaves it as it was. Unlike on ShardContent, the Mole flag does not hide
        // it.
        shard->count = 30;
        shard->needed = c.needed;
        shard->asset = "T_Soul_Shard_1";
        content->ItmHideFlag(c.flags);
        content->Source(shard);
        EXPECT_EQ(Visible(content->assem), c.shown);
        EXPECT_EQ(content->picture->spriteName, "T_Soul_Shard_1");
        EXPECT_EQ(content->GetPart(ItemContentPart::Icon), content->picture->GetGameObject());
    }
}

TEST_F(ItemContentsTest, JewelLevelAndCraftDots) {
    struct Case {
        int level;
        int craftLevel;
        const char* text;
        int dots;
        const char* dotSprite;
    };
    // Level 15 is still written as "+15", while 16 leaves the label empty. Craft level 4 lights
    // one dot with sprite 4, 9 lights three with sprite 5, and 0 lights none.
    const Case cases[] = {
        {15, 4, "+15", 1, "T_JW_Craft4"},
        {16, 0, "", 0, nullptr},
        {3, 9, "+3", 3, "T_JW_Craft5"},
    };
    for (const Case& c : cases) {
        auto* root = GameObject::Create("jewel");
        auto* content = root->AddComponent<JewelContent>();
        content->level = GameObject::Create("level", root)->AddComponent<UILabel>();
        content->dotBgs = Sprites(root, 3);
        content->dots = Sprites(root, 3);
        auto jewel = std::make_shared<FakeJewel>();
        jewel->level = c.level;
        jewel->craftLevel = c.craftLevel;
        jewel->color = 6;
        content->Source(jewel);
        EXPECT_EQ(content->level->text(), c.text);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Visible(content->dotBgs[std::size_t(i)]), i < c.dots) << c.craftLevel << " dot " << i;
            // The backgrounds take the item's colour, 6, on all three dots, hidden ones included.
            EXPECT_EQ(content->dotBgs[std::size_t(i)]->spriteName, "T_ItemIcon_CraftBG6");
        }
        // A null name marks the case without dots, where the sprite is not checked.
        if (c.dotSprite) {
            EXPECT_EQ(content->dots[0]->spriteName, c.dotSprite);
        }
    }
}

TEST_F(ItemContentsTest, StarsFollowItemAndStarFlag) {
    auto* root = GameObject::Create("horse");
    auto* content = root->AddComponent<HorseContent>();
    content->border = GameObject::Create("border", root)->AddComponent<UISprite>();
    content->stars = Sprites(root, 5);
    // The size is set before the item, because the star row is placed from it: at height 90 the
    // lower edge lies at y -45, and the stars sit 13 above it.
    content->Resize(90, 90);
    auto horse = std::make_shared<FakeHorse>();
    horse->color = 7;
    horse->stars = 3;
    content->Source(horse);
    for (int i = 0; i < 5; ++i) {
        // Three stars light indexes 0 to 2; the last two are hidden yet still carry the colour's
        // sprite name.
        EXPECT_EQ(Visible(content->stars[std::size_t(i)]), i < 3) << i;
        EXPECT_EQ(content->stars[std::size_t(i)]->spriteName, "T_ItemIcon_Star7");
    }
    // Centred row: the middle one of three sits on x 0, the outer ones mirror.
    EXPECT_FLOAT_EQ(content->stars[1]->GetGameObject()->LocalPosition().x, 0.f);
    EXPECT_FLOAT_EQ(content->stars[0]->GetGameObject()->LocalPosition().x,
                    -content->stars[2]->GetGameObject()->LocalPosition().x);
    EXPECT_FLOAT_EQ(content->stars[0]->GetGameObject()->LocalPosition().y, -45.f + 13.f);

    // The flag hides the whole row at once, whatever the item's star count.
    content->ItmHideFlag(Star);
    for (auto* star : content->stars) EXPECT_FALSE(Visible(star));

    horse->color = 40; // outside the colour list: clamped, not read past the end
    // The same horse passed again would be ignored, so null goes in between to force a redraw with
    // the new colour. Colour 40 then ends up at 7.
    content->Source(nullptr);
    content->Source(horse);
    EXPECT_EQ(content->stars[0]->spriteName, "T_ItemIcon_Star7");
}

TEST_F(ItemContentsTest, HeroStarsUseStarColour) {
    auto* root = GameObject::Create("hero");
    auto* content = root->AddComponent<HeroContent>();
    content->stars = Sprites(root, 3);
    auto hero = std::make_shared<FakeHero>();
    // The star sprite is named after starColor, and two stars leave index 2 hidden.
    hero->starColor = 6;
    hero->starCount = 2;
    content->Source(hero);
    EXPECT_TRUE(Visible(content->stars[1]));
    EXPECT_FALSE(Visible(content->stars[2]));
    EXPECT_EQ(content->stars[0]->spriteName, "T_ItemIcon_Star6");
}

TEST_F(ItemContentsTest, StarRulesOfSealAndCircleContents) {
    struct Case {
        const char* what;
        StarContent* content;
        std::shared_ptr<Item> item;
        const char* sprite;
        bool honoursStar;
    };
    auto seal = [](int color) {
        auto s = std::make_shared<FakeSeal>();
        s->color = color;
        s->stars = 2;
        return s;
    };
    auto hero = std::make_shared<FakeHero>();
    hero->starColor = 7;
    hero->starCount = 2;
    // Takes the concrete content type and returns it unchanged; the table then stores it as its
    // StarContent base.
    auto make = [&](auto* content) {
        content->stars = Sprites(content->GetGameObject(), 3);
        return content;
    };
    // The square seal turns colour 3 into star 5 and keeps 7, while the round contents use a
    // sprite family of their own, T_ItemIconO_Star.
    const Case cases[] = {
        {"seal colour 7", make(GameObject::Create("a")->AddComponent<SealContent>()), seal(7),
         "T_ItemIcon_Star7", true},
        {"seal colour 3", make(GameObject::Create("b")->AddComponent<SealContent>()), seal(3),
         "T_ItemIcon_Star5", true},
        {"round seal 6", make(GameObject::Create("c")->AddComponent<SealCircleContent>()), seal(6),
         "T_ItemIconO_Star6", false},
        {"round seal 5", make(GameObject::Create("d")->AddComponent<SealCircleContent>()), seal(5),
         "T_ItemIconO_Star5", false},
        {"round hero", make(GameObject::Create("e")->AddComponent<HeroCircleContent>()), hero,
         "T_ItemIconO_Star7", false},
    };
    for (const Case& c : cases) {
        // The Star flag is set in each case, so the second star shows only where the content
        // ignores the flag, as the round ones do.
        c.content->ItmHideFlag(Star);
        c.content->Source(c.item);
        EXPECT_EQ(c.content->stars[0]->spriteName, c.sprite) << c.what;
        EXPECT_EQ(Visible(c.content->stars[1]), !c.honoursStar) << c.what;
        // Both fakes have two stars, so the third is hidden with or without the flag.
        EXPECT_FALSE(Visible(c.content->stars[2])) << c.what;
    }
}

TEST_F(ItemContentsTest, SeparateExpiryAndAccessoryFrame) {
    auto* root = GameObject::Create("separate");
    auto* separate = root->AddComponent<SeparateContent>();
    separate->expired = GameObject::Create("expired", root)->AddComponent<UISprite>();
    auto goods = std::make_shared<FakeItem>();
    goods->expired = true;
    separate->Source(goods);
    EXPECT_TRUE(Visible(separate->expired));
    // A new item and not the old one with its field changed, since Source() skips an item it
    // already shows.
    auto fresh = std::make_shared<FakeItem>();
    separate->Source(fresh);
    EXPECT_FALSE(Visible(separate->expired));

    auto* accessoryRoot = GameObject::Create("accessory");
    auto* accessory = accessoryRoot->AddComponent<AccessoryContent>();
    accessory->border = GameObject::Create("border", accessoryRoot)->AddComponent<UISprite>();
    accessory->enhance = GameObject::Create("enhance", accessoryRoot)->AddComponent<UILabel>();
    auto ring = std::make_shared<FakeAccessory>();
    ring->color = 5;
    ring->enhance = 3;
    accessory->Source(ring);
    // Accessories have their own frame family, again ending in the colour: 5 gives
    // T_ItemIcon_Accessory5.
    EXPECT_EQ(accessory->border->spriteName, "T_ItemIcon_Accessory5");
    EXPECT_EQ(accessory->enhance->text(), "+3");
    EXPECT_TRUE(Visible(accessory->enhance));
}

// The hero behind a card, with colour, destiny and state left open for a test to set before the
// card is shown.
struct HeadOfCard : IHeadHero {
    int colour = 3;
    int destiny = 0;
    HeroState heroState = HeroState::Idle;
    std::uint32_t uid() const override { return 1; }
    std::string htmlName() const override { return "Guan"; }
    std::string AssetHead() const override { return "head"; }
    int color() const override { return colour; }
    int darkHeroDestiny() const override { return destiny; }
    int type() const override { return 0; }
    HeroState state() const override { return heroState; }
    int starLevel() const override { return 5; }
    int starColor() const override { return 6; }
};

// A hero item whose Data() returns the head above, which is where the hero content gets its name,
// colour and state.
class CardItem : public FakeHero {
public:
    std::shared_ptr<HeadOfCard> hero = std::make_shared<HeadOfCard>();
    std::shared_ptr<IHeadHero> Data() const override { return hero; }
};

TEST_F(ItemContentsTest, HeroHeadStateFramesAndOrnaments) {
    auto* root = GameObject::Create("heroO");
    auto* content = root->AddComponent<HeroContentO>();
    content->icon = GameObject::Create("icon", root)->AddComponent<UIImage>();
    content->border = GameObject::Create("border", root)->AddComponent<UISprite>();
    content->statusSprite = GameObject::Create("state", root)->AddComponent<UISprite>();
    content->heroName = GameObject::Create("name", root)->AddComponent<UILabel>();

    auto card = std::make_shared<CardItem>();
    card->hero->heroState = HeroState::Exit_Team;
    card->hero->colour = 10;
    card->hero->destiny = 2;
    content->Source(card);
    // The sprite follows the hero's state: Exit_Team shows HeroInYoke, and the Idle heroes below
    // hide it again.
    EXPECT_EQ(content->statusSprite->spriteName, "HeroInYoke");
    EXPECT_FALSE(Visible(content->border));
    // The test never made this image, so the content must have created it for colour 10, in place
    // of the hidden frame. Its name joins colour and destiny: 10 and 2 give T_Head_Icon10_2.
    ASSERT_NE(content->bgDarkHero, nullptr);
    EXPECT_EQ(content->bgDarkHero->LoadAssetName(), "T_Head_Icon10_2");
    EXPECT_EQ(content->heroName->text(), "Guan");

    // The same content goes on to colours 8 and 9, so what colour 10 changed must be undone: the
    // frame is named by colour again, with a second sprite added for these colours.
    for (int colour : {8, 9}) {
        auto next = std::make_shared<CardItem>();
        next->hero->colour = colour;
        content->Source(next);
        ASSERT_NE(content->VioletGoldFixSprite(), nullptr);
        EXPECT_EQ(content->VioletGoldFixSprite()->spriteName, "T_Head_Icon_Fix" + std::to_string(colour));
        EXPECT_EQ(content->border->spriteName, "T_Head_Icon" + std::to_string(colour));
        EXPECT_FALSE(Visible(content->statusSprite));
    }
}

TEST_F(ItemContentsTest, EquipmentEnhancementLabel) {
    struct Case {
        int enhance;
        int flags;
        bool shown;
    };
    // An enhancement of 0 hides the label, 5 shows "+5", and the EquipmentEnhance flag hides it
    // even at 5.
    for (Case c : {Case{0, 0, false}, {5, 0, true}, {5, EquipmentEnhance, false}}) {
        auto* root = GameObject::Create("equip");
        auto* content = root->AddComponent<EquipmentContent>();
        content->enhance = GameObject::Create("enhance", root)->AddComponent<UILabel>();
        auto item = std::make_shared<FakeEquipment>();
        item->enhance = c.enhance;
        content->ItmHideFlag(c.flags);
        content->Source(item);
        EXPECT_EQ(Visible(content->enhance), c.shown) << c.enhance << "/" << c.flags;
        // The text is checked only where the label shows; a hidden one may hold anything.
        if (c.shown) {
            EXPECT_EQ(content->enhance->text(), "+5");
        }
    }
}

TEST_F(ItemContentsTest, SourceSetTwiceUpdatesOnceAndAutoRefreshFollowsItem) {
    auto* content = Make<StackableContent>();
    auto item = std::make_shared<FakeItem>();
    item->count = 1;
    // Without this the test could not expect the label to follow the item's change signal below.
    content->AutoRefresh(true);
    content->Source(item);
    // A marker no redraw would write: if the second Source() redrew, it would be replaced by "1".
    content->count->text("stale");
    content->Source(item);
    EXPECT_EQ(content->count->text(), "stale") << "same item again does nothing";

    item->count = 7;
    // Setting the count alone tells nobody; the content redraws on this signal.
    item->OnItemChange();
    EXPECT_EQ(content->count->text(), "7");

    // Null detaches the content but leaves the label's text, so "7" stays; a listener still
    // attached would write "9".
    content->Source(nullptr);
    item->count = 9;
    item->OnItemChange();
    EXPECT_EQ(content->count->text(), "7") << "a detached content no longer follows the item";
}

} // namespace
} // namespace Vek::Module::CommonUI
