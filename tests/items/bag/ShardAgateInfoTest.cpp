// The shard, lord-avatar shard and agate panels of the bag: assembling exactly enough
// pieces, the surplus rule that turns assembling into selling, the agate's step, time
// left and use, its price icon loaded once and set only while still wanted.

#include "tests/items/core/ItemTestKit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextureAsset.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/bag/AgateInfo.h"
#include "items/bag/BagRules.h"
#include "items/bag/BagServices.h"
#include "items/bag/HeroShardInfo.h"
#include "items/core/ItemFactory.h"
#include "proto/C_Item_Assemble_0x39.h"
#include "proto/C_Item_Exchange_0x3B.h"
#include "proto/C_Item_Sell_0x36.h"
#include "widgets/icons/AssetLoad.h"

namespace Vek::Module::Inventory::Testing {
namespace {

// Covers two bag rules by value and then three panels that turn an item into labels, buttons and
// packets. The panel tests share a fixture whose services log message ids and record what is sent.
// `Source` gives a panel its item and works out what it shows; `Exchange`, `OnSell` or `ItemUse`
// then acts on that item, so the source is set before each action. A refusal shows as an absent
// packet, with or without a message id in the list.
TEST(ShardAgateRulesTest, AnAvatarShardIsSurplusOnceTheAvatarOrItsTargetIsHeld) {
    struct Case {
        bool owned;
        std::int64_t held;
        bool surplus;
    };
    // The four cases show that either condition is enough; a shard stays useful only when the
    // avatar is not owned and no target item is held.
    for (const Case c :
         {Case{false, 0, false}, Case{true, 0, true}, Case{false, 1, true}, Case{true, 2, true}})
        EXPECT_EQ(BagRules::AvatarShardSurplus(c.owned, c.held), c.surplus) << c.owned << " " << c.held;
}

TEST(ShardAgateRulesTest, AnAgateShowsDaysAboveOneDayAndTheClockUpToIt) {
    // Whole days are cut, not rounded: 90000 seconds are one day and one hour and read as 1.
    EXPECT_EQ(BagRules::AgateTimeLeft(90000, " days"), "1 days");
    // Exactly one day still belongs to the clock form, so the hour field can reach 24; the day
    // form starts above 86400.
    EXPECT_EQ(BagRules::AgateTimeLeft(86400, " days"), "24:00:00");
    EXPECT_EQ(BagRules::AgateTimeLeft(61, " days"), "00:01:01");
}

class ShardPanelTest : public ItemFixture {
protected:
    ShardPanelTest() {
        services.packets = &pm;
        services.pack = &pack;
        services.showMessage = [this](int id) { messages.push_back(id); };
        // The stub logs the id and never calls the function it is given. An action that waits for
        // a confirmation would therefore send nothing, and an empty `messages` rules out both a
        // message and a question.
        services.confirm = [this](int id, std::vector<std::string>, std::function<void()>) {
            messages.push_back(id);
        };
        BagServices::current = &services;
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
    }
    ~ShardPanelTest() override {
        // Panels are destroyed while the services are still reachable through the global slot.
        scene.reset();
        BagServices::current = nullptr;
    }
    template <class Panel>
    Panel* Make(const char* name, std::initializer_list<const char*> labels) {
        // The labels are made before the panel component, so it finds them from its start.
        Engine::GameObject* object = Engine::GameObject::Create(name);
        for (const char* label : labels)
            Engine::GameObject::Create(label, object)->AddComponent<Engine::UILabel>();
        return object->AddComponent<Panel>();
    }
    std::string Label(const Engine::Component& panel, const char* path) const {
        // The path must name an existing label, since the result is used without a null check.
        return panel.GetGameObject()->GetComponentAt<Engine::UILabel>(path)->text();
    }

    BagServices services;
    std::vector<int> messages;
    std::unique_ptr<Engine::Scene> scene;
};

TEST_F(ShardPanelTest, AShardWithExactlyItsRecipePiecesAssemblesAndOneLessRefuses) {
    auto* panel = Make<HeroShardInfo>("HeroShard", {"Count"});
    // The recipe takes ten pieces, so nine is the largest count that must be refused.
    panel->Source(factory.MakeItem(kSword, 9));
    panel->Exchange();
    EXPECT_EQ(messages, std::vector<int>{HeroShardInfo::kTooFewMessage});
    EXPECT_TRUE(Sent<PB::C_Item_Assemble_0x39>().empty());
    // The same panel gets a new item; the refusal before must not linger and block this one.
    panel->Source(factory.MakeItem(kSword, 10));
    panel->Exchange();
    const auto sent = Sent<PB::C_Item_Assemble_0x39>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->item, std::vector<std::uint64_t>{kSword}) << "one word, the shard's key";
}

TEST_F(ShardPanelTest, AnOwnedAvatarTurnsTheAssemblyIntoASaleOfTheWholeStack) {
    PB::ItemConfig row = Row(kSword, 33, "Avatar shard", 2);
    // The 3 is the avatar number that the shard leads to, the one `ownsAvatar` is asked about
    // further down.
    row.infos = {3};
    row.price(25);
    ItemPtr shard = factory.MakeItem(kSword, 4);
    shard->itemConfig = &row;
    auto* panel = Make<ItemAvatarShardInfo>("AvatarShard", {"Count"});
    for (const char* part : {"SellInfo", "BtnSell", "BtnAssemble"})
        Engine::GameObject::Create(part, panel->GetGameObject());
    // The parts are added after the panel component but before its first `Source`, the call that
    // fills them.
    Engine::GameObject::Create("TotalPrice", panel->GetGameObject()->FindChild("SellInfo"))
        ->AddComponent<Engine::UILabel>();
    panel->Source(shard);
    // With the `ownsAvatar` port unset the panel takes the avatar as not owned and leaves the
    // assembly open.
    EXPECT_FALSE(panel->Surplus()) << "no avatar port: not owned";
    services.ownsAvatar = [](int n) { return n == 3; };
    // Ownership changed after the shard was first shown. Another item goes in between, so the
    // shard arrives as a new source and `Surplus()` is worked out afresh.
    panel->Source(factory.MakeItem(kWine, 1));
    panel->Source(shard);
    EXPECT_TRUE(panel->Surplus());
    EXPECT_TRUE(panel->GetGameObject()->FindChild("BtnSell")->ActiveSelf());
    EXPECT_FALSE(panel->GetGameObject()->FindChild("BtnAssemble")->ActiveSelf());
    EXPECT_EQ(Label(*panel, "SellInfo/TotalPrice"), "100") << "4 pieces at 25";
    // The sale goes out at once with the full count of 4; had it asked first, the `confirm` stub
    // would have logged an id.
    panel->OnSell();
    const auto sales = Sent<PB::C_Item_Sell_0x36>();
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales[0]->count(), 4u);
    EXPECT_TRUE(messages.empty()) << "no confirmation";
}

TEST_F(ShardPanelTest, AnAgateShowsItsStepAndIsUsedOnlyWhenEnoughAreHeld) {
    auto* panel = Make<AgateInfo>("Agate", {"Step"});
    const ItemPtr agate = factory.MakeItem(kAgate, 1);
    // The step and the use depend on the item being an `AgateItem`, so the factory's choice of
    // class is checked before the panel is.
    ASSERT_TRUE(dynamic_cast<AgateItem*>(agate.get()));
    panel->Source(agate);
    EXPECT_NE(Label(*panel, "Step").find("3/10"), std::string::npos) << Label(*panel, "Step");
    EXPECT_FALSE(panel->Timed()) << "no expiry time";
    // Unlike the shard panel, this refusal is silent: no packet and no message either.
    panel->ItemUse();
    EXPECT_TRUE(Sent<PB::C_Item_Exchange_0x3B>().empty()) << "one agate of the two a use takes";
    EXPECT_TRUE(messages.empty());
}

TEST_F(ShardPanelTest, TheAgatePriceIconLoadsOnceAndIsSetOnlyWhileThePanelWantsIt) {
    ItemFactory::instance = &factory;
    std::vector<std::pair<std::string, Core::LoadCallback>> asked;
    // The hook keeps each request instead of answering it, so the test decides when the answer
    // comes and under which name.
    Vek::Engine::UIAssetLoad::Hook() = [&asked](const std::string& name, bool, Core::LoadCallback callback) {
        asked.emplace_back(name, std::move(callback));
    };
    auto* panel = Make<AgateInfo>("Agate", {"Step"});
    auto* icon =
        Engine::GameObject::Create("PriceTexture", panel->GetGameObject())->AddComponent<Engine::UITexture>();
    panel->Source(factory.MakeItem(kAgate, 1));
    // The count differs but the icon name is the same, so the panel must remember what it already
    // asked for, even though no answer has come yet.
    panel->Source(factory.MakeItem(kAgate, 2));
    ASSERT_EQ(asked.size(), 1u) << "the same icon is asked for once";
    EXPECT_EQ(asked[0].first, "Icon/Item/20002");
    EXPECT_EQ(panel->PriceAsset(), "Icon/Item/20002");
    const auto picture =
        std::make_shared<Engine::TextureAsset>("Icon/Item/20002", std::make_shared<Engine::Texture2D>(2, 2));
    asked[0].second(asked[0].first, picture);
    EXPECT_EQ(icon->mainTexture, picture->texture());
    // An answer for an icon the panel no longer wants changes nothing.
    icon->mainTexture = nullptr;
    // The callback is called a second time with another name. It has to compare that name with
    // `PriceAsset()`, because a load can finish after the panel has moved on.
    asked[0].second("Icon/Item/other", picture);
    EXPECT_EQ(icon->mainTexture, nullptr);
    // The hook refers to the local `asked`, so it must not stay in place past the end of the test.
    Vek::Engine::UIAssetLoad::Hook() = nullptr;
    ItemFactory::instance = nullptr;
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
