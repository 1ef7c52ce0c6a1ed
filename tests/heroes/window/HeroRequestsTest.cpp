// The hero window's requests through the hero service: the needed-items window sends
// one growth request for two quick presses, and a bond member whose hero has no row
// draws an empty slot with a log line instead of failing.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "heroes/bonds/YokeVO.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "heroes/window/HeroWindowServices.h"
#include "heroes/window/UIHeroItemNeed.h"
#include "heroes/window/UIHeroItemNeedView.h"
#include "heroes/window/YokePanel.h"
#include "proto/C_Hero_Growup_0x124.h"
#include "tests/heroes/service/HeroServiceKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::Hero::Testing {
namespace {

using Engine::GameObject;

class HeroRequestsTest : public HeroServiceFixture {
protected:
    HeroRequestsTest() {
        scene.MakeActive();
        services.heroService = &service;
        services.roster = &roster;
        HeroWindowServices::current = &services;
        Login();
    }
    ~HeroRequestsTest() override { HeroWindowServices::current = nullptr; }

    static void Labels(GameObject* parent, std::initializer_list<const char*> names) {
        for (const char* name : names) GameObject::Create(name, parent)->AddComponent<Engine::UILabel>();
    }

    Engine::Scene scene;
    HeroWindowServices services;
};

TEST_F(HeroRequestsTest, TwoQuickPressesOfTheConfirmButtonSendOneGrowthRequest) {
    GameObject* window = GameObject::Create("HeroItemNeed");
    Labels(window, {"nameLabel", "titleLable", "buttonLable", "errorInfo", "propLabel", "propGrid", "button",
                    "closeButton"});
    GameObject* list = GameObject::Create("itemList", window);
    for (const char* name : {"cell0", "cell1"}) {
        GameObject* cell = GameObject::Create(name, list);
        Labels(cell, {"icon", "countLabel", "hasLabel", "look"});
        cell->AddComponent<UIHeroItemNeed>();
    }
    list->AddComponent<UIHeroItemNeedList>();
    auto* view = window->AddComponent<UIHeroItemNeedView>();
    view->Init();
    GrowupVO& slot = HeroUpstepModel::Of(VO(10))->GetGrowupVO(2);
    view->SetGrowup(&slot, 1);
    view->Click();
    view->Click();
    const auto sent = Sent<PB::C_Hero_Growup_0x124>(0x124);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].uid, 10u);
    EXPECT_EQ(sent[0].pos, 2u) << "the slot index, counted from 0";
}

TEST_F(HeroRequestsTest, ABondMemberWithoutAHeroRowDrawsAnEmptySlot) {
    PB::HeroYokeConfig row;
    row.id(9);
    row.type(1);
    row.potential(0);
    row.member1(4);
    row.member2 = {4, 99};
    YokeVO bond(row, *roster.Find(10));
    GameObject* node = GameObject::Create("yokePanel");
    GameObject* diagram = GameObject::Create("yokeContainer", node);
    for (int i = 0; i < YokePanel::kSlots; ++i) {
        GameObject* slotNode = GameObject::Create("slot" + std::to_string(i), diagram);
        Labels(slotNode, {"iconName", "button1", "button2", "activateSprite", "RedPoint"});
    }
    Labels(node, {"description"});
    auto* panel = node->AddComponent<YokePanel>();
    panel->setSelected(&bond);
    ASSERT_GE(bond.MemberList().size(), 1u);
    const std::size_t last = bond.MemberList().size() - 1;
    GameObject* slotNode = diagram->FindChild("slot" + std::to_string(last));
    EXPECT_TRUE(slotNode->ActiveSelf());
    EXPECT_EQ(slotNode->FindChild("iconName")->GetComponent<Engine::UILabel>()->text(), "");
    panel->setSelected(nullptr); // the bond goes before the panel
}

} // namespace
} // namespace Vek::Module::Hero::Testing
