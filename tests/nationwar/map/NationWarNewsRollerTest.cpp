// The news roller: queued news come up one every 2.5 seconds and stay 2.8 seconds each,
// the three-line news in its own item, items reused from their pool; without the city
// battle model nothing is taken.

#include "NationWarTestKit.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "nationwar/map/NationWarNewsRoller.h"
#include "nationwar/map/NationWarSiegeModel.h"

namespace Vek::Module::NationWar::Testing {
namespace {

class NationWarNewsRollerTest : public NationWarFixture {
protected:
    void SetUp() override {
        NationWarFixture::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("roller", worldObject);
        Engine::GameObject* item = Engine::GameObject::Create("item", object);
        Engine::GameObject::Create("label", item)->AddComponent<Engine::UILabel>();
        Engine::GameObject* huge = Engine::GameObject::Create("itemHuge", object);
        for (const char* name : {"label0", "label1", "label2"})
            Engine::GameObject::Create(name, huge)->AddComponent<Engine::UILabel>();
        roller = object->AddComponent<NationWarNewsRoller>();
        scene.RunFrames(*clock, 1, 0.1); // the roller starts and makes its pools
        roller->queue = &queue;
    }
    // The first label of every item on screen.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (Engine::GameObject* item : roller->ShownItems()) {
            auto* label = item->GetComponentAt<Engine::UILabel>("label");
            if (!label) label = item->GetComponentAt<Engine::UILabel>("label0");
            texts.push_back(label ? label->text() : "?");
        }
        return texts;
    }

    Engine::Scene scene;
    NationWarNewsRoller* roller = nullptr;
    std::deque<NationWarNews> queue;
};

TEST_F(NationWarNewsRollerTest, ThreeQueuedNewsComeUpAtZeroTwoAndAHalfAndFiveSecondsForTwoPointEightEach) {
    roller->siegeModel = model->siegeModel.get();
    queue = {{560, {}, {1}}, {573, {"Lu", "Ma"}, {}}, {560, {}, {3}}};
    struct Step {
        float seconds;
        std::vector<std::string> shown;
    } const steps[] = {
        {0.f, {"news 1"}},
        {2.49f, {"news 1"}},
        {0.02f, {"news 1", "Lu took"}}, // 2.51 s: the next one while the first still shows
        {0.28f, {"news 1", "Lu took"}}, // 2.79 s
        {0.02f, {"Lu took"}},           // 2.81 s: the first stayed its 2.8 seconds
        {2.2f, {"Lu took", "news 3"}},  // 5.01 s
        {0.3f, {"news 3"}},             // 5.31 s
        {2.6f, {}},                     // 7.91 s
    };
    for (const Step& step : steps) {
        roller->Step(step.seconds);
        EXPECT_EQ(Shown(), step.shown) << "after " << step.seconds;
    }
    EXPECT_TRUE(queue.empty());
    const auto* huge = roller->GetGameObject()->GetComponentAt<Engine::UILabel>("itemHuge/label2");
    ASSERT_NE(huge, nullptr);

    // A later one-line news reuses the returned item instead of making a copy.
    const std::size_t children = roller->GetGameObject()->Children().size();
    queue.push_back({560, {}, {4}});
    roller->Step(0.f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"news 4"}));
    EXPECT_EQ(roller->GetGameObject()->Children().size(), children);
}

TEST_F(NationWarNewsRollerTest, WithoutTheCityBattleModelNothingIsTaken) {
    queue = {{560, {}, {1}}};
    for (int i = 0; i < 10; ++i) roller->Step(1.f);
    EXPECT_EQ(queue.size(), 1u);
    EXPECT_TRUE(Shown().empty());
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
