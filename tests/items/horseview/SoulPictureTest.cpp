// A soul's picture outside the item icons: the sheet its colour names, the sprite named at
// once, and the sheet's answer attached only while the screen still wants that sheet.

#include "engine/render/AtlasFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISprite.h"
#include "items/horseview/SoulPicture.h"
#include "widgets/icons/AssetLoad.h"

#include <gtest/gtest.h>

#include <map>

namespace Vek::Module::Horse::Testing {
namespace {

// Checks which sheet a soul's colour names and what happens when a sheet's answer meets a sprite
// that has moved on. The fixture replaces the UIAssetLoad hook, so a request is noted in asked,
// its callback waits in pending, and no sheet arrives until a test calls Answer. The string wanted
// plays the sheet the screen needs now. Show gets it as a callable, so a test can change it
// between the request and the answer.
TEST(SoulPictureTest, TheColourTableAndTheColourNumberNameTheSheets) {
    const struct {
        int colour;
        const char* table;
        const char* number;
    } cases[] = {
        {0, "", "SoulItemIcon0"},
        {1, "SoulItemIcon2", "SoulItemIcon1"},
        {2, "SoulItemIcon2", "SoulItemIcon2"},
        {3, "SoulItemIcon3", "SoulItemIcon3"},
        {8, "SoulItemIcon8", "SoulItemIcon8"},
        {9, "", "SoulItemIcon9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SoulPicture::TableAtlas(c.colour), c.table) << "colour " << c.colour;
        EXPECT_EQ(SoulPicture::NumberAtlas(c.colour), c.number) << "colour " << c.colour;
    }
}

class SoulPictureShowTest : public ::testing::Test {
protected:
    SoulPictureShowTest() {
        scene->MakeActive();
        // The hook is shared state and captures this fixture, so the destructor has to clear it
        // before another test runs.
        Engine::UIAssetLoad::Hook() = [this](const std::string& name, bool async, Core::LoadCallback done) {
            EXPECT_FALSE(async) << name;
            asked.push_back(name);
            // Callbacks are kept by sheet name, so a second request for a name still pending
            // replaces the first callback.
            pending[name] = std::move(done);
        };
        sprite = Engine::GameObject::Create("Picture")->AddComponent<Engine::UISprite>();
    }
    ~SoulPictureShowTest() override { Engine::UIAssetLoad::Hook() = nullptr; }

    static Engine::AssetPtr Sheet(const std::string& name) {
        auto atlas = std::make_shared<Engine::UIAtlas>();
        atlas->name = name;
        atlas->AddSprite({.name = "Win_1"});
        return std::make_shared<Engine::AtlasAsset>(name, atlas);
    }
    void Answer(const std::string& name, Engine::AssetPtr asset) {
        // The callback is moved out and its entry erased before the call, so a new request made
        // from inside it would not be erased afterwards. With no request pending under the name,
        // at() throws.
        Core::LoadCallback done = std::move(pending.at(name));
        pending.erase(name);
        done(name, asset);
    }
    void Show(const std::string& atlas, const std::string& name) {
        // The lambda reads wanted each time it is called, not once when Show starts.
        SoulPicture::Show(sprite, atlas, name, [this] { return wanted; });
    }

    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
    // Not owned here. Once a test destroys the game object this pointer must not be read again.
    Engine::UISprite* sprite = nullptr;
    std::string wanted = "SoulItemIcon4";
    std::vector<std::string> asked;
    std::map<std::string, Core::LoadCallback> pending;
};

TEST_F(SoulPictureShowTest, TheSheetsAnswerIsAttachedAndASheetInUseIsNotAskedAgain) {
    Show("SoulItemIcon4", "Win_1");
    EXPECT_EQ(sprite->spriteName, "Win_1") << "named at once";
    ASSERT_EQ(asked, std::vector<std::string>{"SoulItemIcon4"});
    Answer("SoulItemIcon4", Sheet("SoulItemIcon4"));
    ASSERT_TRUE(sprite->atlas);
    EXPECT_EQ(sprite->atlas->name, "SoulItemIcon4");
    EXPECT_EQ(sprite->spriteName, "Win_1");

    // The attached sheet already has this name, so only the sprite name changes. It is taken as
    // given, although the sheet built here holds just Win_1.
    Show("SoulItemIcon4", "Fir_1");
    EXPECT_EQ(sprite->spriteName, "Fir_1");
    EXPECT_EQ(asked.size(), 1u) << "the sheet in use is not asked for again";
}

TEST_F(SoulPictureShowTest, AnAnswerForASheetNoLongerWantedIsIgnored) {
    Show("SoulItemIcon4", "Win_1");
    wanted = "SoulItemIcon6";
    Show("SoulItemIcon6", "Sto_1");
    // The first request is answered while the screen wants sheet 6. The sheet is dropped, and the
    // name set by the second Show stays.
    Answer("SoulItemIcon4", Sheet("SoulItemIcon4"));
    EXPECT_FALSE(sprite->atlas) << "the violet sheet came after the red soul was shown";
    EXPECT_EQ(sprite->spriteName, "Sto_1");
    Answer("SoulItemIcon6", Sheet("SoulItemIcon6"));
    ASSERT_TRUE(sprite->atlas);
    EXPECT_EQ(sprite->atlas->name, "SoulItemIcon6");
}

TEST_F(SoulPictureShowTest, AnEmptyAnswerOrOneAfterTheSoulLeftClearsTheName) {
    Show("SoulItemIcon4", "Win_1");
    // The sheet is still wanted here, so the empty answer alone clears the name.
    Answer("SoulItemIcon4", nullptr);
    EXPECT_EQ(sprite->spriteName, "");
    EXPECT_FALSE(sprite->atlas);

    // No sheet was attached, so this Show asks again and leaves a new callback to answer.
    Show("SoulItemIcon4", "Win_1");
    // Wanting no sheet differs from wanting another one: the late answer now clears the name
    // instead of leaving it.
    wanted.clear();
    Answer("SoulItemIcon4", Sheet("SoulItemIcon4"));
    EXPECT_EQ(sprite->spriteName, "");
    EXPECT_FALSE(sprite->atlas);
}

TEST_F(SoulPictureShowTest, AColourWithoutASheetShowsNothingAndAsksForNothing) {
    sprite->spriteName = "Old_1";
    // The name left from an earlier soul must go too, or it would stay on the sprite.
    Show("", "Win_1");
    EXPECT_EQ(sprite->spriteName, "");
    EXPECT_TRUE(asked.empty());
}

TEST_F(SoulPictureShowTest, AnAnswerAfterThePictureWasDestroyedDoesNothing) {
    Show("SoulItemIcon4", "Win_1");
    Engine::Object::DestroyImmediate(sprite->GetGameObject());
    // The sheet is still wanted, so only the sprite's own end can stop the answer. The test passes
    // if the callback runs without touching the destroyed sprite.
    Answer("SoulItemIcon4", Sheet("SoulItemIcon4"));
    SUCCEED();
}

} // namespace
} // namespace Vek::Module::Horse::Testing
