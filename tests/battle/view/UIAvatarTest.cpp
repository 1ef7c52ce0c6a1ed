// The window figure of a hero: one load per figure and kind, the legend look outside
// the cache key, a soldier of the same id loads anew, Clean forgets the figure; the
// optional package brings the legend look. A template's figure (on a node with its own
// sprite) copies into a window without the original's figure and draws on the copy's
// sprite; a figure draws from the sheet its clip names; the stored figure file reads as a
// clip or is refused.

#include "battle/view/UIAvatar.h"
#include "battle/view/UIAvatarClipFile.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "tests/core/LogCapture.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/icons/AssetLoad.h"

#include <gtest/gtest.h>

namespace Vek::Module::CommonUI {
namespace {

// Stands in for asset loading: the hook stores each request with its callback instead of loading,
// so a test decides when, in what order and with which clip a load ends. The hook and the id
// lookups are static and outlive a test unless TearDown resets them.
class UIAvatarTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vek::Engine::UIAssetLoad::Hook() = [this](const std::string& name, bool, Core::LoadCallback cb) {
            requests.push_back({name, std::move(cb)});
        };
        // Only id 101 is known; other ids give an empty name. It has both a hero name and a unit
        // type, so one number can ask for two assets: UIAvatar_guanyu as a hero, UIAvatar_spear as
        // a soldier.
        UIAvatar::getAssetId = [](int id) { return id == 101 ? std::string("guanyu") : std::string(); };
        UIAvatar::getUnitType = [](int id) { return id == 101 ? std::string("spear") : std::string(); };
        auto* root = Engine::GameObject::Create("avatar");
        avatar = root->AddComponent<UIAvatar>();
        avatar->avatarSprite = Engine::GameObject::Create("figure", root)->AddComponent<Engine::UISprite>();
        avatar->avatarSprite->GetGameObject()->AddComponent<SpriteFrameAnimation>();
        avatar->OnComplete.Add([this] { ++completed; });
    }
    void TearDown() override {
        // The hook captures this fixture; left in place, a later load would write into the
        // requests of a destroyed object.
        Vek::Engine::UIAssetLoad::Hook() = nullptr;
        UIAvatar::getAssetId = nullptr;
        UIAvatar::getUnitType = nullptr;
    }
    // Ends load i with a two-frame clip that names no sheet. An index that was never requested
    // throws from at() instead of reading past the end.
    void Answer(std::size_t i) {
        auto& r = requests.at(i);
        r.second(r.first,
                 std::make_shared<UIAvatarClipData>(r.first, "hero", std::vector<std::string>{"f0", "f1"}));
    }

    Engine::Scene scene;
    UIAvatar* avatar = nullptr;
    int completed = 0;
    // One entry per load asked for, in order. Entries are not removed when answered, so the size
    // counts the loads so far.
    std::vector<std::pair<std::string, Core::LoadCallback>> requests;
};

TEST_F(UIAvatarTest, TheSameFigureLoadsOnceAndOnlyReportsCompletionAgain) {
    avatar->UpdateView(101, true, false);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, "UIAvatar_guanyu");
    Answer(0);
    EXPECT_EQ(avatar->avatarSprite->spriteName, "f0");
    EXPECT_EQ(completed, 1);
    // A new listener is added because the one from SetUp does not run a second time: the count
    // goes from 1 to 2, while a kept first listener would make it 3.
    avatar->OnComplete.Add([this] { ++completed; });
    avatar->UpdateView(101, true, true);
    EXPECT_EQ(requests.size(), 1u) << "the legend look is not part of the key";
    EXPECT_EQ(completed, 2);
}

// A figure asset that is not a window clip is named with the hero id it was asked for.
TEST_F(UIAvatarTest, AMissingFigureIsLoggedWithItsAssetAndHeroId) {
    Core::Testing::LogCapture log;
    avatar->UpdateView(101, true, false);
    // A null asset is how a failed load arrives here. The view must still complete, or whoever
    // waits on OnComplete would hang.
    requests[0].second(requests[0].first, nullptr);
    EXPECT_TRUE(
        log.Contains("UIAvatar OnLoadComplete : UIAvatarClipData is Null or Empty : UIAvatar_guanyu   101"));
    EXPECT_EQ(completed, 1) << "its completion still comes";
}

TEST_F(UIAvatarTest, ASoldierOfTheSameIdAndACleanedViewLoadAgain) {
    // The legend flag adds _shen to the hero's asset name; the soldier's name comes from the unit
    // type instead.
    avatar->UpdateView(101, true, true);
    EXPECT_EQ(requests.back().first, "UIAvatar_guanyu_shen");
    avatar->UpdateView(101, false, false);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests.back().first, "UIAvatar_spear");
    // The hero's load ends after the soldier was asked for. A late answer must not put the older
    // figure over the newer choice.
    Answer(0); // no longer wanted: nothing shows
    EXPECT_EQ(avatar->avatarSprite->spriteName, "");
    avatar->Clean();
    // With the id back at -1 the next call finds no match, so the same soldier is requested again
    // and the count reaches 3.
    EXPECT_EQ(avatar->cachedHeroId, -1);
    EXPECT_TRUE(avatar->cachedIsHero);
    avatar->UpdateView(101, false, false);
    EXPECT_EQ(requests.size(), 3u);
}

TEST_F(UIAvatarTest, TheOptionalPackageChoosesTheLegendLook) {
    for (bool present : {false, true}) {
        UIAvatar::hasOptional = [present] { return present; };
        // Needed in each round: the hero and kind stay the same and the look is not compared, so
        // without it no new request would be made and back() would still hold the earlier name.
        avatar->Clean();
        avatar->UpdateViewOpt(101, true);
        EXPECT_EQ(requests.back().first, present ? "UIAvatar_guanyu_shen" : "UIAvatar_guanyu");
    }
    // TearDown does not touch hasOptional, so this reset also keeps the loop's last lambda out of
    // later tests.
    UIAvatar::hasOptional = nullptr;
    avatar->Clean();
    avatar->UpdateViewOpt(101, true);
    EXPECT_EQ(requests.back().first, "UIAvatar_guanyu") << "no package known: the plain look";
}

TEST_F(UIAvatarTest, ATemplateFigureCopiesWithoutItsShownFigureAndDrawsOnTheCopysSprite) {
    auto* node = Engine::GameObject::Create("templateFigure");
    // No avatarSprite is assigned here; the avatar has to find the sprite on its own node.
    node->AddComponent<Engine::UISprite>();
    auto* original = node->AddComponent<UIAvatar>();
    original->UpdateView(101, true, false);
    Answer(0);
    ASSERT_EQ(node->GetComponent<Engine::UISprite>()->spriteName, "f0");

    Engine::GameObject* copy = Engine::Object::Instantiate(*node);
    auto* copied = copy->GetComponent<UIAvatar>();
    ASSERT_NE(copied, nullptr) << "window templates are copied when a window opens";
    // Had 101 been copied along, the next UpdateView would count as the same figure, ask for
    // nothing and leave the copy without a picture.
    EXPECT_EQ(copied->cachedHeroId, -1);
    EXPECT_EQ(copied->CachedAssetId(), "");
    copied->UpdateView(101, true, false);
    ASSERT_EQ(requests.size(), 2u) << "the copy loads its own figure";
    // The frame is named g0, not f0, so a copy that still drew on the original's sprite would be
    // noticed on both nodes.
    requests[1].second(requests[1].first, std::make_shared<UIAvatarClipData>(requests[1].first, "hero",
                                                                             std::vector<std::string>{"g0"}));
    EXPECT_EQ(copy->GetComponent<Engine::UISprite>()->spriteName, "g0");
    EXPECT_EQ(node->GetComponent<Engine::UISprite>()->spriteName, "f0") << "the original stays untouched";
}

TEST_F(UIAvatarTest, AFigureDrawsItsFramesFromTheSheetItsClipNames) {
    auto sheet = std::make_shared<Engine::UIAtlas>();
    sheet->name = "UIAvatarAtlas";
    sheet->AddSprite({"f0", 0, 0, 40, 56});
    sheet->AddSprite({"f1", 40, 0, 40, 56});
    // The source is global and answers for this one sheet name, null for others. It is cleared
    // right after the load, so the sprite must hold its sheet by then.
    UI::SetTemplateAtlasSource(
        [sheet](const std::string& name) { return name == sheet->name ? sheet : nullptr; });
    avatar->UpdateView(101, true, false);
    ASSERT_EQ(requests.size(), 1u);
    requests[0].second(requests[0].first,
                       std::make_shared<UIAvatarClipData>(
                           requests[0].first, "hero", std::vector<std::string>{"f0", "f1"}, "UIAvatarAtlas"));
    UI::SetTemplateAtlasSource(nullptr);
    EXPECT_EQ(avatar->avatarSprite->atlas, sheet);
    ASSERT_NE(avatar->avatarSprite->GetAtlasSprite(), nullptr) << "the frame is a picture, not a flat colour";
    EXPECT_EQ(avatar->avatarSprite->width(), 40) << "sized to its frame";
}

TEST(UIAvatarClipFileTest, ReadsTheFrameListAndRefusesBadFiles) {
    const auto clip = UIAvatarClipFile::Read("UIAvatar_hero_101",
                                             R"({"hero": "Liang", "frames": ["a", 3, "b"], "atlas": "S"})");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->heroName, "Liang");
    EXPECT_EQ(clip->atlas, "S");
    EXPECT_EQ(clip->frameClips, (std::vector<std::string>{"a", "b"})) << "a frame that is no name is skipped";
    // Refused are text that is no JSON, a list at the top, an object without frames and frames
    // that are no list.
    for (const char* bad : {"not json", "[1, 2]", R"({"hero": "Liang"})", R"({"frames": "a"})"})
        EXPECT_EQ(UIAvatarClipFile::Read("UIAvatar_x", bad), nullptr) << bad;
    // An empty list still has the right shape, so it gives a clip without frames and not null.
    EXPECT_NE(UIAvatarClipFile::Read("UIAvatar_x", R"({"frames": []})"), nullptr)
        << "no hero name is allowed";
}

} // namespace
} // namespace Vek::Module::CommonUI
