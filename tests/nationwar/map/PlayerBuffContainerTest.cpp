// The own figure's buff models: an equal refresh keeps them, a dropped buff loses only its
// model, a model still loading when its buff is dropped never shows, and models whose figure
// went first are let go without touching them; a new model joins the render queue of its
// container.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Material.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/UIPanel.h"
#include "nationwar/map/PlayerBuffContainer.h"
#include "tests/net/NetTestKit.h"
#include "widgets/controls/RenderQueue.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace Vek::Module::NationWar {
namespace {

class PlayerBuffContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        holder = Engine::GameObject::Create("fx");
        model = Engine::GameObject::Create("model");
        buffs = Engine::GameObject::Create("buffs")->AddComponent<PlayerBuffContainer>();
        buffs->load = [this](const std::string& asset, std::function<void(Engine::GameObject*)> done) {
            waiting[asset] = std::move(done);
        };
        buffs->container(holder);
    }
    static NationWarBuffVO Buff(int id, std::string asset) {
        NationWarBuffVO buff;
        buff.config.id = id;
        buff.config.modelAsset = std::move(asset);
        return buff;
    }
    void Arrive(const std::string& asset) {
        auto done = std::move(waiting.at(asset));
        waiting.erase(asset);
        done(model);
    }
    std::size_t Models() const { return holder->Children().size(); }

    Engine::Scene scene;
    Engine::GameObject* holder = nullptr;
    Engine::GameObject* model = nullptr;
    PlayerBuffContainer* buffs = nullptr;
    std::map<std::string, std::function<void(Engine::GameObject*)>> waiting;
};

TEST_F(PlayerBuffContainerTest, AnEqualRefreshKeepsTheModelsAndADroppedBuffLosesOnlyItsOwn) {
    buffs->buffs({Buff(2, "burn"), Buff(11, "fury"), Buff(12, "")});
    EXPECT_EQ(waiting.size(), 2u) << "a buff without a model asset is not shown";
    Arrive("burn");
    Arrive("fury");
    Engine::GameObject* burn = buffs->buffDict.at(2).buffGO.Get();
    Engine::GameObject* fury = buffs->buffDict.at(11).buffGO.Get();
    ASSERT_TRUE(burn && fury);
    buffs->buffs({Buff(2, "burn"), Buff(11, "fury")});
    EXPECT_TRUE(waiting.empty()) << "nothing loaded again";
    EXPECT_EQ(buffs->buffDict.at(2).buffGO.Get(), burn);
    buffs->buffs({Buff(11, "fury")});
    EXPECT_EQ(buffs->buffDict.count(2), 0u);
    EXPECT_TRUE(burn->IsDestroying());
    EXPECT_FALSE(fury->IsDestroying());
}

TEST_F(PlayerBuffContainerTest, AModelStillLoadingWhenItsBuffIsDroppedNeverShows) {
    buffs->buffs({Buff(2, "burn")});
    buffs->buffs({});
    Arrive("burn");
    EXPECT_EQ(Models(), 0u);
    EXPECT_TRUE(buffs->buffDict.empty());
}

TEST_F(PlayerBuffContainerTest, ModelsWhoseFigureWentFirstAreLetGo) {
    buffs->buffs({Buff(2, "burn"), Buff(11, "fury")});
    Arrive("burn");
    Arrive("fury");
    // The own figure falls in a fight and is destroyed with its models.
    Engine::Object::DestroyImmediate(holder);
    EXPECT_FALSE(buffs->buffDict.at(2).buffGO);
    buffs->Clear();
    EXPECT_TRUE(buffs->buffDict.empty());
}

TEST_F(PlayerBuffContainerTest, ANewModelJoinsTheRenderQueueOfItsContainer) {
    Core::Testing::VirtualFrames frames;
    auto* keeper = holder->AddComponent<Widgets::SetRenderQueue>();
    keeper->isIncludeChildren = true;
    keeper->sortingOrder = 7;
    buffs->container(holder);
    scene.RunFrames(*frames.clock, 1, 0.1); // the keeper has collected an empty container
    model->AddComponent<Engine::Renderer>()->material(std::make_shared<Engine::Material>());
    buffs->buffs({Buff(2, "burn")});
    Arrive("burn");
    scene.RunFrames(*frames.clock, 1, 0.1);
    Engine::GameObject* shown = buffs->buffDict.at(2).buffGO.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetComponent<Engine::Renderer>()->sortingOrder, 7);
    buffs->Clear();
    EXPECT_EQ(buffs->sq(), nullptr);
}

} // namespace
} // namespace Vek::Module::NationWar
