/*
 * Checks how a minion figure turns a hero id, an action name and an angle into sprite frames. A
 * request goes from the battle's troop data to the avatar, then to the named action, and finally
 * to the clip chosen by angle. The fixture builds one complete hero and two that break off partway
 * along this chain. Failures are observed through a log listener, and the sprite must then keep
 * what it showed.
 */
#include "widgets/icons/UIAvatar.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/BattleAvatarData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::CommonUI {
namespace {

using Engine::GameObject;

struct FakeBattle : IBattleManager {
    std::map<int, std::shared_ptr<TroopData>> troops;
    // An unknown hero gives null, which the figure has to handle as missing data.
    std::shared_ptr<TroopData> GetTroopData(int heroId) override {
        auto found = troops.find(heroId);
        return found == troops.end() ? nullptr : found->second;
    }
};

class MinionAvatarTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        // The tests provoke errors on purpose, so console output is off while the listener
        // collects the messages. The listener captures this fixture and is removed again in
        // TearDown.
        Engine::EngineLog::SetConsoleEnabled(false);
        logId =
            Engine::EngineLog::AddListener([this](Engine::LogType, std::string_view message, std::string_view,
                                                  bool) { logs.emplace_back(message); });

        // The action has four clips, one for each 90 degrees. Clip 1 is mirrored and clip 0 is
        // not; the other two stay without frames.
        AvatarAction attack{"attack", 0.1f, 90.f, {}};
        attack.clips.resize(4);
        attack.clips[1] = {{{"atk_0", 40, 60}, {"atk_1", 42, 60}}, true};
        attack.clips[0] = {{{"atk_front", 30, 50}}, false};
        AvatarAction idle{"idle", 0.25f, 90.f, {}};
        idle.clips.resize(4); // no frames anywhere
        auto avatar = std::make_shared<AvatarData>();
        avatar->actions = {attack, idle};
        // Hero 5 has the whole chain, hero 6 has a unit without an avatar, and hero 7 has troop
        // data without a unit.
        battle.troops[5] =
            std::make_shared<TroopData>(TroopData{std::make_shared<UnitData>(UnitData{avatar})});
        battle.troops[6] = std::make_shared<TroopData>(TroopData{std::make_shared<UnitData>()});
        battle.troops[7] = std::make_shared<TroopData>();

        GameObject* object = GameObject::Create("minion");
        // A scale of 2 shows that mirroring flips the sign and keeps the size: x becomes -2, not
        // -1.
        object->SetLocalScale({2.f, 2.f, 1.f});
        sprite = object->AddComponent<Engine::UISprite>();
        animation = object->AddComponent<SpriteFrameAnimation>();
        minion = object->AddComponent<MinionAvatar>();
        minion->battleManager = &battle;
    }
    void TearDown() override {
        Engine::EngineLog::RemoveListener(logId);
        Engine::EngineLog::SetConsoleEnabled(true);
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : logs)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<Engine::Scene> scene;
    FakeBattle battle;
    Engine::UISprite* sprite = nullptr;
    SpriteFrameAnimation* animation = nullptr;
    MinionAvatar* minion = nullptr;
    std::vector<std::string> logs;
    int logId = 0;
};

TEST_F(MinionAvatarTest, PlaysTheClipOfTheFacingAngleMirroredAsTheClipSays) {
    // 90 / 90 selects clip 1. The sprite takes the size of its first frame, 40 by 60, and 0.1
    // seconds per frame becomes 10 frames per second.
    minion->InitView(5, "attack", 90);
    EXPECT_EQ(sprite->spriteName, "atk_0");
    EXPECT_EQ(sprite->width(), 40);
    EXPECT_EQ(sprite->height(), 60);
    EXPECT_EQ(animation->frames, (std::vector<std::string>{"atk_0", "atk_1"}));
    EXPECT_FLOAT_EQ(animation->framesPerSecond, 10.f);
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(minion->GetGameObject()->LocalScale().x, -2.f);

    // 360 degrees is one past the last clip: it wraps to the first, not mirrored.
    minion->InitView(5, "attack", 360);
    EXPECT_EQ(sprite->spriteName, "atk_front");
    EXPECT_FLOAT_EQ(minion->GetGameObject()->LocalScale().x, 2.f);

    // A marker name: a repeated request that was carried out would overwrite it with atk_front.
    sprite->spriteName = "touched";
    minion->InitView(5, "attack", 360); // the same request again: nothing happens
    EXPECT_EQ(sprite->spriteName, "touched");
}

TEST_F(MinionAvatarTest, MissingBattleDataIsLoggedAndLeavesTheFigureAlone) {
    struct Case {
        int hero;
        std::string action;
        int angle;
        std::string log;
    };
    // Each row breaks the chain one step later, apart from the empty action. Hero 7 is reported
    // like the unknown hero 9, although it has an entry. At 500 degrees the index is beyond 4, the
    // one value that wraps, so no clip is found.
    const Case cases[] = {
        {9, "attack", 0, "The TroopData is NULL : 9"},
        {7, "attack", 0, "The TroopData is NULL : 7"},
        {6, "attack", 0, "The AvatarData is NULL : 6"},
        {5, "jump", 0, "The AvatarAction is NULL : 5   action : jump"},
        {5, "attack", 500, "The SpriteAnimationClip is NULL : 5   angle : 500"},
        {5, "idle", 90, "The SpriteAnimationClip frames is empty : 5   angle : 90"},
        {5, "", 0, "The action is null or empty !"},
    };
    for (const Case& c : cases) {
        // Clearing the log makes sure a message from an earlier row cannot satisfy this one.
        logs.clear();
        sprite->spriteName = "unchanged";
        minion->InitView(c.hero, c.action, c.angle);
        EXPECT_TRUE(Logged(c.log)) << c.log;
        EXPECT_EQ(sprite->spriteName, "unchanged") << c.log;
    }
}

} // namespace
} // namespace Vek::Module::CommonUI
