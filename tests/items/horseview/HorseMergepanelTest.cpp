// The horse-shard merge panel: the shards held against the recipe and the assemblies
// left, the merge button that hands the shard to the opener only when enough are held,
// and the wait for the assembled horse, which ends when the panel hides or goes, so that
// a refused assembly leaves no stale listener behind.

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "items/horseview/HorseMergepanel.h"
#include "items/horseview/HorseWindowServices.h"
#include "tests/items/horses/HorseTestKit.h"

namespace Vek::Module::Horse::Testing {
namespace {

class HorseMergepanelTest : public HorseFixture {
protected:
    HorseMergepanelTest() : HorseFixture(true) {
        services.items = &model;
        services.horseSys = &horses;
        services.showMessage = [this](int id) { messages.push_back(id); };
        HorseWindowServices::current = &services;
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        window = Engine::GameObject::Create("HorseMerge");
        for (const char* part : {"HaveCount", "NeedCount", "MergeHorse", "MergeHorseSp1", "MergeHorseSp2"})
            Engine::GameObject::Create(part, window)->AddComponent<Engine::UILabel>()->overflowMethod =
                Engine::UILabel::Overflow::ResizeFreely;
        for (const char* part : {"BtnMerge", "BtnClose", "HorseBody"})
            Engine::GameObject::Create(part, window);
        panel = window->AddComponent<HorseMergepanel>();
        panel->OnHorseMergeClicked = [this](const Inventory::ItemPtr& shard) {
            handed.push_back(shard ? shard->ItemId() : 0);
        };
    }
    ~HorseMergepanelTest() override {
        scene.reset();
        HorseWindowServices::current = nullptr;
    }
    void HoldShards(std::uint64_t count) {
        PB::S_Item_List_0x30 list;
        list.ver = ++ver;
        list.stackable = {SubSysHorse::shardId | count << 16};
        list.stackstamp = {1};
        Deliver(std::move(list));
        panel->UpdateMergePanel();
    }
    std::string Text(const char* part) const { return window->GetComponentAt<Engine::UILabel>(part)->text(); }

    HorseWindowServices services;
    std::unique_ptr<Engine::Scene> scene;
    Engine::GameObject* window = nullptr;
    HorseMergepanel* panel = nullptr;
    std::vector<int> messages;
    std::vector<std::uint32_t> handed;
};

TEST_F(HorseMergepanelTest, ThePanelCountsTheShardsAgainstTheRecipeAndTheAssembliesLeft) {
    HoldShards(12);
    EXPECT_EQ(Text("HaveCount"), "12/");
    EXPECT_EQ(Text("NeedCount"), "30");
    EXPECT_EQ(Text("MergeHorse"), "5");
    EXPECT_TRUE(window->FindChild("MergeHorseSp1")->ActiveSelf());
    EXPECT_FALSE(window->FindChild("MergeHorseSp2")->ActiveSelf());
    const auto* have = window->GetComponentAt<Engine::UILabel>("HaveCount");
    EXPECT_GT(have->width(), 0);
    EXPECT_FLOAT_EQ(window->FindChild("NeedCount")->LocalPosition().x,
                    have->GetGameObject()->LocalPosition().x + static_cast<float>(have->width()) + 6.f)
        << "the needed count stands just right of the held one";
}

TEST_F(HorseMergepanelTest, TooFewShardsAreRefusedWithoutAskingTheServer) {
    HoldShards(29);
    panel->OnMergeHorseClicked();
    EXPECT_EQ(messages, std::vector<int>{371});
    EXPECT_TRUE(handed.empty());
    EXPECT_FALSE(panel->WaitsForMerge());
}

TEST_F(HorseMergepanelTest, TheWaitForTheAssembledHorseEndsWhenThePanelHides) {
    HoldShards(30);
    panel->OnMergeHorseClicked();
    panel->OnMergeHorseClicked();
    EXPECT_EQ(handed, (std::vector<std::uint32_t>{SubSysHorse::shardId, SubSysHorse::shardId}));
    EXPECT_EQ(model.OnMergeHorseSuccess.size(), 1u) << "one wait however often the button is pressed";
    // The server refused: no report comes. Hiding the panel must not leave it listening,
    // or the next assembly elsewhere would show no reward.
    panel->OnDeferHide.Invoke();
    EXPECT_FALSE(panel->WaitsForMerge());
    EXPECT_TRUE(model.OnMergeHorseSuccess.empty());
}

TEST_F(HorseMergepanelTest, ADestroyedPanelWaitsNoLonger) {
    HoldShards(30);
    panel->OnMergeHorseClicked();
    ASSERT_EQ(model.OnMergeHorseSuccess.size(), 1u);
    Engine::Object::DestroyImmediate(window);
    EXPECT_TRUE(model.OnMergeHorseSuccess.empty());
}

} // namespace
} // namespace Vek::Module::Horse::Testing
