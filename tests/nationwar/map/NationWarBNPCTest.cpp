// A city's barbarians: the reveal order sorts the figures by their drawn keys, ties in
// place; the figures face the group's centre, hide, then appear one by one in that order
// a drawn 0.2 to 0.3 seconds apart; the label counts down the model's time until they
// leave.

#include "NationWarTestKit.h"
#include "battle/view/AvatarSprite.h"
#include "core/TimeManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/NationWarBNPC.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::NationWar::Testing {
namespace {

TEST(NationWarBNPCOrderTest, FiguresAppearByTheirKeysAndTiesKeepTheirPlace) {
    struct Case {
        std::array<int, 4> keys, order;
    } const cases[] = {
        {{3, 1, 1, 0}, {3, 1, 2, 0}},
        {{0, 0, 0, 0}, {0, 1, 2, 3}},
        {{2, 3, 0, 1}, {2, 3, 0, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(NationWarBNPC::RevealOrder(c.keys), c.order);
}

class NationWarBNPCTest : public NationWarFixture {
protected:
    Engine::Scene scene;
};

TEST_F(NationWarBNPCTest, TheFiguresFaceTheCentreAndAppearOneByOneWhileTheLabelCountsDown) {
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, std::string("859;Leaves in {0}\n"));
    model->barTimeLeft.Set(90.5);
    Engine::GameObject* group = Engine::GameObject::Create("bNPC", worldObject);
    const float xs[] = {-24, -8, 8, 24};
    for (int i = 0; i < 4; ++i) {
        Engine::GameObject* figure = Engine::GameObject::Create("npc" + std::to_string(i), group);
        figure->SetLocalPosition({xs[i], -30, 0});
        figure->AddComponent<Engine::UISprite>();
    }
    Engine::GameObject::Create("label", group)->AddComponent<Engine::UILabel>();
    auto* npc = group->AddComponent<NationWarBNPC>();
    npc->avatarDepth = 24;
    const std::array<int, 4> keys{3, 1, 1, 0};
    int drawn = 0;
    npc->draw = [&keys, &drawn](int bound) {
        EXPECT_EQ(bound, 4);
        return keys[static_cast<std::size_t>(drawn++ % 4)];
    };
    npc->drawFraction = [] { return 0.5; }; // 0.25 s between figures
    scene.RunFrames(*clock, 1, 0.01);
    const std::vector<Engine::GameObject*> figures = npc->Figures();
    ASSERT_EQ(figures.size(), 4u);
    EXPECT_FLOAT_EQ(figures[0]->LocalEulerAngles().z, 180.f) << "left of the centre, turned round";
    EXPECT_FLOAT_EQ(figures[3]->LocalEulerAngles().z, 0.f);
    EXPECT_EQ(figures[2]->GetComponent<Engine::UISprite>()->depth(), 24);
    EXPECT_EQ(group->GetComponentAt<Engine::UILabel>("label")->text(),
              "Leaves in " + Utils::StringUtils::SecondsToString(90));
    const auto shown = [&figures] {
        std::vector<int> numbers;
        for (int i = 0; i < 4; ++i)
            if (figures[static_cast<std::size_t>(i)]->ActiveSelf()) numbers.push_back(i);
        return numbers;
    };
    EXPECT_TRUE(shown().empty()) << "all hidden before the reveal";
    scene.RunFrames(*clock, 26, 0.01);
    EXPECT_EQ(shown(), std::vector<int>{3}) << "the lowest key first, after a quarter second";
    scene.RunFrames(*clock, 25, 0.01);
    EXPECT_EQ(shown(), (std::vector<int>{1, 3}));
    scene.RunFrames(*clock, 50, 0.01);
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3}));
}

// The figures are drawn by their pictures: the group's depth reaches them when it starts
// and whenever it is set again, whatever order their template gave them.
TEST_F(NationWarBNPCTest, TheGroupsDepthReachesTheFiguresPictures) {
    Engine::GameObject* group = Engine::GameObject::Create("bNPC", worldObject);
    std::vector<const Engine::SpriteRenderer*> pictures;
    for (int i = 0; i < 4; ++i) {
        Engine::GameObject* figure = Engine::GameObject::Create("npc" + std::to_string(i), group);
        Battle::AvatarSprite* avatar = Battle::AvatarSprite::MakeFigure(*figure, 30);
        pictures.push_back(avatar->body->GetComponent<Engine::SpriteRenderer>());
    }
    auto* npc = group->AddComponent<NationWarBNPC>();
    npc->avatarDepth = 5;
    npc->draw = [](int) { return 0; };
    npc->drawFraction = [] { return 0.0; };
    scene.RunFrames(*clock, 1, 0.01);
    for (const Engine::SpriteRenderer* picture : pictures) EXPECT_EQ(picture->sortingOrder, 5);
    npc->SetDepth(12);
    for (const Engine::SpriteRenderer* picture : pictures) EXPECT_EQ(picture->sortingOrder, 12);
}

// The group stands in the world, which goes when the player leaves the war; the clock that
// counts its time down stays.
TEST_F(NationWarBNPCTest, TheGroupLeavesNoListenerOnTheClockWhenTheWorldGoes) {
    auto* time = Engine::GameObject::Create("clock")->AddComponent<Core::TimeManager>();
    scene.RunFrames(*clock, 1, 0.01);
    const std::size_t counting = time->OnCounter.ListenerCount();
    Engine::GameObject* group = Engine::GameObject::Create("bNPC", worldObject);
    Engine::GameObject::Create("label", group)->AddComponent<Engine::UILabel>();
    auto* npc = group->AddComponent<NationWarBNPC>();
    npc->draw = [](int) { return 0; };
    npc->drawFraction = [] { return 0.0; };
    scene.RunFrames(*clock, 1, 0.01);
    ASSERT_EQ(time->OnCounter.ListenerCount(), counting + 1);
    Engine::Object::DestroyImmediate(group);
    EXPECT_EQ(time->OnCounter.ListenerCount(), counting);
    time->OnCounter.Dispatch(1);
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
