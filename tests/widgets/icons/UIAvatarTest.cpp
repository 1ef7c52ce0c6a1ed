/*
 * Checks how the avatar views turn their arguments into asset names, load the figure and report
 * completion. The load hook is replaced by one that queues each request with its callback, so a
 * test decides when and in which order answers arrive. Answer() then hands the view a clip whose
 * frames should appear on its sprite.
 */
#include "widgets/icons/UIAvatar.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/UIColorLabel.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vek::Module::CommonUI {
namespace {

using Engine::GameObject;
using Engine::UISprite;

class UIAvatarTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        // The lambda captures the fixture in a hook that outlives it, which is why TearDown() has
        // to clear the hook.
        Vek::Engine::UIAssetLoad::Hook() = [this](const std::string& name, bool, Core::LoadCallback cb) {
            requests.push_back({name, std::move(cb)});
        };
    }
    void TearDown() override { Vek::Engine::UIAssetLoad::Hook() = nullptr; }

    template <class T>
    T* Make() {
        auto* root = GameObject::Create("avatar");
        auto* view = root->AddComponent<T>();
        view->avatarSprite = GameObject::Create("figure", root)->AddComponent<UISprite>();
        // The keyword template is needed because the type of view depends on T. Without it the
        // compiler would read the following angle bracket as a comparison.
        view->avatarSprite->GetGameObject()->template AddComponent<SpriteFrameAnimation>();
        return view;
    }
    // Replies under the name that was requested. The request stays in the list, so indices keep
    // matching the order of the requests, and at() throws if the expected load never happened.
    void Answer(std::size_t i, std::vector<std::string> frames = {"f0", "f1"}) {
        auto& r = requests.at(i);
        r.second(r.first, std::make_shared<UIAvatarClipData>(r.first, "hero", std::move(frames)));
    }

    std::unique_ptr<Engine::Scene> scene;
    std::vector<std::pair<std::string, Core::LoadCallback>> requests;
};

TEST_F(UIAvatarTest, LordFigureNamesAndLatestAnswerOnly) {
    auto* lord = Make<MasterUIAvatar>();
    int completed = 0;
    lord->OnComplete.Add([&] { ++completed; });
    lord->UpdateView(0, 0, 0);
    lord->UpdateView(1, 1, 1);
    ASSERT_EQ(requests.size(), 2u);
    // The two calls differ in all three arguments, and the names differ in three parts: nan or nv,
    // stand or run, front or back.
    EXPECT_EQ(requests[0].first, "UIAvatar_zhugongnanstandfront");
    EXPECT_EQ(requests[1].first, "UIAvatar_zhugongnvrunback");

    Answer(0); // stale: ignored, but the view still reports completion once
    EXPECT_EQ(lord->avatarSprite->spriteName, "");
    EXPECT_EQ(completed, 1);
    // The newest request still fills the sprite, although the completion listener was already used
    // up by the stale answer.
    Answer(1);
    EXPECT_EQ(lord->avatarSprite->spriteName, "f0");
    EXPECT_TRUE(lord->MSpriteAniamtion()->IsPlaying());
    EXPECT_EQ(completed, 1) << "OnComplete is one-shot";

    // Only the pose changes from run to stand. The other two choices are remembered from the last
    // UpdateView().
    lord->ChangeState(0);
    EXPECT_EQ(requests.back().first, "UIAvatar_zhugongnvstandback");
    lord->UpdateView(std::string());
    EXPECT_EQ(requests.size(), 3u) << "an empty name loads nothing";
}

TEST_F(UIAvatarTest, LordLabelsCentreAndRankFont) {
    auto* lord = Make<MasterUIAvatar>();
    auto* root = lord->GetGameObject();
    lord->font1 = "big";
    lord->font2 = "gold";
    lord->rankContaniner = GameObject::Create("rank", root)->AddComponent<Engine::UIWidget>();
    lord->rankSp =
        GameObject::Create("rankNum", lord->rankContaniner->GetGameObject())->AddComponent<Engine::UILabel>();
    lord->serverIcon = GameObject::Create("like", root)->AddComponent<UISprite>();
    lord->scoreLabel = GameObject::Create("score", root)->AddComponent<UIColorLabel>();
    lord->serverContainer = GameObject::Create("serverBox", root)->AddComponent<Engine::UIWidget>();
    lord->serverNameLabel =
        GameObject::Create("server", lord->serverContainer->GetGameObject())->AddComponent<UIColorLabel>();
    lord->serverNameLabel->width(100);
    // Clamping keeps the label at the width of 100 set above whatever its text, and the expected
    // positions below rely on that.
    lord->serverNameLabel->overflowMethod = Engine::UILabel::Overflow::ClampContent;

    // Rank 3 still gets font2, and rank 4 below falls back to font1. A score of -1 hides the score
    // label, while 12 is shown without decimals. The server box moves left by half the total
    // width: (60 + 100) / 2 = 80 here and (30 + 100) / 2 = 65 in the second call.
    lord->UpdateInfo("Liu", 1, "S1", -1.f, false, 3);
    EXPECT_EQ(lord->rankSp->trueTypeFont, "gold");
    EXPECT_FALSE(lord->scoreLabel->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(lord->serverContainer->GetGameObject()->LocalPosition().x, -(60.f + 100.f) / 2.f);

    lord->UpdateInfo("Liu", 1, "S1", 12.f, false, 4);
    EXPECT_EQ(lord->rankSp->trueTypeFont, "big");
    EXPECT_EQ(lord->scoreLabel->text(), "12");
    EXPECT_FLOAT_EQ(lord->serverContainer->GetGameObject()->LocalPosition().x, -(30.f + 100.f) / 2.f);
}

TEST_F(UIAvatarTest, NewSoldierSameNameCompletesWithoutLoading) {
    auto* soldier = Make<NewSoldierUIAvatar>();
    soldier->UpdateView("spear");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, "UIAvatar_spear");
    Answer(0);
    int completed = 0;
    // Added after the first load has finished, so the count covers only the repeated call, which
    // must complete without waiting for an answer.
    soldier->OnComplete.Add([&] { ++completed; });
    soldier->UpdateView("spear");
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(completed, 1);

    // Clean() must forget the name as well as the picture. If the name stayed, the next call would
    // count as a repeat and leave the sprite empty.
    soldier->Clean();
    EXPECT_EQ(soldier->avatarSprite->spriteName, "");
    soldier->UpdateView("spear");
    EXPECT_EQ(requests.size(), 2u) << "after Clean the figure loads again";
}

} // namespace
} // namespace Vek::Module::CommonUI
