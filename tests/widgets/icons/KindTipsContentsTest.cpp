#include "widgets/icons/KindTipsContents.h"

#include "FakeItems.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "widgets/icons/ItemTips.h"
#include "widgets/icons/UIColorLabel.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vek::Module::CommonUI {
namespace {

using Engine::GameObject;

class PropJewel : public Testing::FakeJewel {
public:
    std::vector<Prop> props;
    std::vector<Prop> BaseProp() const override { return props; }
    std::vector<Prop> TotalPromotedProps() const override { return {{"a", "1"}, {"b", "2"}, {"c", "3"}}; }
    std::vector<bool> PromotedPropOpened() const override { return {true, false, false}; }
};

class Card : public Testing::FakeItem, public HeroCardItem {
public:
    HeroCardStats Stats() const override { return {1234, "Cavalry", "S", "900", "80"}; }
};

class KindTipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
    }
    std::unique_ptr<Engine::Scene> scene;
};

TEST_F(KindTipsTest, JewelRowsPoolAndPromotedBlock) {
    auto* root = GameObject::Create("gemTip");
    auto* content = root->AddComponent<SoulGemTipsContent>();
    auto* rowRoot = GameObject::Create("row", root);
    rowRoot->SetActive(false);
    auto* row = rowRoot->AddComponent<TipsProp>();
    row->nameFormat = "[{0}]";
    row->nameLabel = GameObject::Create("n", rowRoot)->AddComponent<UIColorLabel>();
    content->propTemplate = row;
    content->PromotedPropBlock = GameObject::Create("block", root)->AddComponent<Engine::UIWidget>();
    for (int i = 0; i < 3; ++i) content->promotedPropType.push_back(GameObject::Create("t", root)->AddComponent<UIColorLabel>());
    content->openedName = Engine::Color{0.f, 1.f, 0.f, 1.f};
    content->unopenColor = Engine::Color{0.5f, 0.5f, 0.5f, 1.f};
    content->Initialize();

    auto three = std::make_shared<PropJewel>();
    three->props = {{"atk", "1"}, {"hp", "2"}, {"def", "3"}};
    content->Data(three);
    EXPECT_EQ(content->Height(), 72 + 125);
    EXPECT_EQ(content->Rows()[1]->nameLabel->text(), "[hp]");
    EXPECT_FLOAT_EQ(content->Rows()[2]->GetGameObject()->LocalPosition().y, -48.f - 105.f);

    auto one = std::make_shared<PropJewel>();
    one->props = {{"atk", "1"}};
    one->level = 16;
    content->Data(one);
    EXPECT_EQ(content->Rows().size(), 3u) << "rows are kept";
    EXPECT_FALSE(content->Rows()[1]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(content->Height(), 110 + 72 + 125) << "the pool and the promoted block count";
    EXPECT_TRUE(content->PromotedPropBlock->GetGameObject()->ActiveSelf());
    EXPECT_EQ(content->promotedPropType[0]->color, content->openedName);
    EXPECT_EQ(content->promotedPropType[1]->color, content->unopenColor);
}

TEST_F(KindTipsTest, HeroCardTipIsWiderForPlacement) {
    auto* templates = GameObject::Create("templates");
    templates->SetActive(false);
    std::vector<ItemTipsContent*> contents(5, nullptr);
    auto* heroRoot = GameObject::Create("hero", templates);
    contents[4] = heroRoot->AddComponent<HeroTipsContent>();
    auto* tips = GameObject::Create("tips")->AddComponent<ItemTips>();
    tips->contentTemplates = contents;
    auto* target = GameObject::Create("target");
    target->SetPosition({100.f, 0.f, 0.f});
    tips->ShowTips(std::make_shared<Card>(), target);
    ASSERT_NE(tips->CurrentContent(), nullptr);
    EXPECT_EQ(tips->CurrentContent()->Height(), 240);
    EXPECT_FLOAT_EQ(tips->CurrentContent()->GetGameObject()->LocalPosition().x, 100.f - 10.f - 290.f);
}

} // namespace
} // namespace Vek::Module::CommonUI
