// A level-gated guild action entry: button or "opens at" label by the own guild's level
// against the level table's levels, and the red mark from the daily guild status bits.

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "guild/model/GuildModel.h"
#include "guild/view/GuildActionItem.h"
#include "player/account/UserData.h"
#include "proto/S_Guild_Info_0x481.h"
#include "ui/text/Localized.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::Guild {
namespace {

using Engine::GameObject;

class GuildActionItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, "559;Opens at guild level {0}\n");
        scene.MakeActive();
        root = GameObject::Create("Action");
        for (const char* child : {"Button", "Mole", "Closed"}) GameObject::Create(child, root);
        root->FindChild("Closed")->AddComponent<Engine::UILabel>();
        item = root->AddComponent<GuildActionItem>();
        item->guildLev = 3;
        item->molebit = 4;
        item->molelen = 2;
        item->benchmark = 2;
    }
    // The own guild at `level`, or no guild.
    void OwnGuild(std::optional<std::uint32_t> level) {
        if (!level) return model.selfGuild.reset();
        model.selfGuild = std::make_shared<Core::PB::S_Guild_Info_0x481>();
        model.selfGuild->level(*level);
    }
    bool Shown(const char* child) const { return root->FindChild(child)->ActiveSelf(); }

    Engine::Scene scene;
    GameObject* root = nullptr;
    GuildActionItem* item = nullptr;
    Core::UserData user;
    GuildModel model;
};

TEST_F(GuildActionItemTest, TheGuildLevelOpensTheButtonAndTheStatusBitsDecideTheMark) {
    struct Case {
        std::optional<std::uint32_t> level;
        std::uint32_t status; // the daily guild status word
        std::uint32_t benchmark;
        bool button, mark;
    };
    const Case cases[] = {
        {std::nullopt, 0, 2, false, false}, // no guild: locked, whatever the bits say
        {2, 0, 2, false, false},            // below the entry's level: no mark either
        {3, 0, 2, true, true},              // open, bits 4-5 hold 0, below 2
        {3, 1u << 4, 2, true, true},        // 1 done of 2
        {5, 2u << 4, 2, true, false},       // the benchmark reached
        {5, 0xCFu, 2, true, true},          // bits outside the range are not read
        {9, 0, 0, true, false},             // benchmark 0: never a mark
    };
    for (const Case& c : cases) {
        OwnGuild(c.level);
        user.Account.guildStatus = c.status;
        item->benchmark = c.benchmark;
        item->UpdateView(user, model);
        const std::string where = "level " + (c.level ? std::to_string(*c.level) : "none");
        EXPECT_EQ(Shown("Button"), c.button) << where;
        EXPECT_EQ(Shown("Closed"), !c.button) << where;
        EXPECT_EQ(Shown("Mole"), c.mark) << where << " status " << c.status;
    }
}

TEST_F(GuildActionItemTest, ALockedEntrySaysFromWhichLevelItOpensAndWorksWithoutAMark) {
    item->mole = "NoMark";
    std::vector<std::string> missing;
    const int listener = Engine::EngineLog::AddListener(
        [&missing](Engine::LogType, std::string_view text, std::string_view, bool) {
            if (text.find("NoMark") != std::string_view::npos) missing.emplace_back(text);
        });
    for (const std::uint32_t level : {1u, 4u}) {
        OwnGuild(level);
        item->UpdateView(user, model);
    }
    Engine::EngineLog::RemoveListener(listener);
    // An entry without a mark is a layout of its own, not a missing part.
    EXPECT_TRUE(missing.empty()) << missing.front();
    OwnGuild(1);
    item->UpdateView(user, model);
    EXPECT_EQ(root->FindChild("Closed")->GetComponent<Engine::UILabel>()->text(), "Opens at guild level 3");
    EXPECT_FALSE(Shown("Button"));
}

} // namespace
} // namespace Vek::Module::Guild
