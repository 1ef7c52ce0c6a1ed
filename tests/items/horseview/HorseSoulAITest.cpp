// The soul slot's picture: the atlas of the soul's colour asked for asynchronously, and on
// its answer the soul's sprite shown and its frames played at the soul's frame rate; an
// answer for an atlas no longer wanted, an empty answer or one for a destroyed slot
// leaves the picture as it was.

#include "engine/render/AtlasFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UISprite.h"
#include "items/horseview/HorseSoulAI.h"
#include "widgets/icons/AssetLoad.h"

#include <gtest/gtest.h>

#include <map>

namespace Vek::Module::Horse::Testing {
namespace {

class HorseSoulAITest : public ::testing::Test {
protected:
    HorseSoulAITest() {
        scene->MakeActive();
        Vek::Engine::UIAssetLoad::Hook() = [this](const std::string& name, bool async,
                                                  Core::LoadCallback done) {
            EXPECT_TRUE(async) << name;
            asked.push_back(name);
            pending[name] = std::move(done);
        };
        Engine::GameObject* picture = Engine::GameObject::Create("Sprite", slotObject);
        sprite = picture->AddComponent<Engine::UISprite>();
        animation = picture->AddComponent<Engine::SpriteFrameAnimation>();
        slot = slotObject->AddComponent<HorseSoulAI>();
    }
    ~HorseSoulAITest() override { Vek::Engine::UIAssetLoad::Hook() = nullptr; }

    // An atlas holding two frames of the wind soul and one sprite of another family.
    static Engine::AssetPtr Sheet(const std::string& name) {
        auto atlas = std::make_shared<Engine::UIAtlas>();
        atlas->name = name;
        for (const char* sprite : {"Win_2", "Fir_1", "Win_1"}) atlas->AddSprite({.name = sprite});
        return std::make_shared<Engine::AtlasAsset>(name, atlas);
    }
    void Answer(const std::string& name, Engine::AssetPtr asset) {
        Core::LoadCallback done = std::move(pending.at(name));
        pending.erase(name);
        done(name, asset);
    }

    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
    Engine::GameObject* slotObject = Engine::GameObject::Create("Slot0");
    Engine::UISprite* sprite = nullptr;
    Engine::SpriteFrameAnimation* animation = nullptr;
    HorseSoulAI* slot = nullptr;
    std::vector<std::string> asked;
    std::map<std::string, Core::LoadCallback> pending;
};

TEST_F(HorseSoulAITest, TheAnsweredAtlasShowsTheIconAndPlaysItsFramesAtTheFrameRate) {
    sprite->spriteName = "Old";
    slot->ChangeColor(4, "Win_1", 12);
    EXPECT_EQ(asked, (std::vector<std::string>{"HorseSoul4"}));
    EXPECT_EQ(sprite->spriteName, "Old") << "the picture changes when the atlas is there";
    EXPECT_FALSE(animation->IsPlaying());

    Answer("HorseSoul4", Sheet("HorseSoul4"));
    ASSERT_TRUE(sprite->atlas);
    EXPECT_EQ(sprite->atlas->name, "HorseSoul4");
    EXPECT_EQ(sprite->spriteName, "Win_1");
    EXPECT_EQ(animation->namePrefix, "Win");
    EXPECT_FLOAT_EQ(animation->framesPerSecond, 12.f);
    EXPECT_EQ(animation->frames, (std::vector<std::string>{"Win_1", "Win_2"}));
    EXPECT_TRUE(animation->IsPlaying());

    // The atlas in use names the family; the colour takes its last character.
    slot->ChangeColor(6, "Win_1", 8);
    EXPECT_EQ(asked.back(), "HorseSoul6");
}

TEST_F(HorseSoulAITest, AStaleOrEmptyAnswerLeavesThePicture) {
    slot->ChangeColor(4, "Win_1", 12);
    slot->ChangeColor(3, "Fir_1", 10);
    Answer("HorseSoul4", Sheet("HorseSoul4"));
    EXPECT_FALSE(sprite->atlas) << "the colour changed before the answer";
    EXPECT_FALSE(animation->IsPlaying());

    Answer("HorseSoul3", Sheet("HorseSoul3"));
    EXPECT_EQ(sprite->atlas->name, "HorseSoul3");
    EXPECT_EQ(sprite->spriteName, "Fir_1");
    EXPECT_FLOAT_EQ(animation->framesPerSecond, 10.f);

    slot->ChangeColor(5, "Win_1", 12);
    Answer("HorseSoul5", nullptr);
    EXPECT_EQ(sprite->atlas->name, "HorseSoul3");
    EXPECT_EQ(sprite->spriteName, "Fir_1");
}

TEST_F(HorseSoulAITest, AnAnswerForADestroyedSlotDoesNothing) {
    slot->ChangeColor(4, "Win_1", 12);
    Engine::Object::DestroyImmediate(slotObject);
    Answer("HorseSoul4", Sheet("HorseSoul4"));
    SUCCEED();
}

} // namespace
} // namespace Vek::Module::Horse::Testing
