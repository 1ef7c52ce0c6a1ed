/*
 * Lets quest tests run without real windows or timers. Table rows go in through Row, quest words
 * arrive as a delivered packet through List, and the resulting quest objects are read back by type
 * with Ids and StateOf. The port lambdas capture the fixture, so the constructor installs them and
 * the destructor takes them out again before the members die. The tests add their rows before the
 * List that names them.
 */
#pragma once
// A quest service over a small quest table, with the schedule it reads and the ports
// recorded: red points, reward windows and delayed calls.

#include "activities/quests/QuestConfigManager.h"
#include "activities/quests/QuestManager.h"
#include "activities/quests/QuestPorts.h"
#include "activities/schedule/ActControlService.h"
#include "flow/FlowCommands.h"
#include "player/account/UserData.h"
#include "proto/S_Quest_List_0x1C0.h"
#include "tests/login/LoginTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Vek::Module::Activity::Testing {

struct RowSpec {
    int id, type, level = 1, target = 0, num = 0, sortId = 0;
    std::vector<std::string> args = {};
    std::string reward = "";
};

class QuestFixture : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    QuestFixture() {
        Core::GameState::state = Core::GameState::Start;
        saved = QuestPorts::Current();
        QuestPorts& ports = QuestPorts::Current();
        ports.checkLevel = [this](int level) { return level <= user->Account.level; };
        ports.isGuest = [this] { return guest; };
        ports.markMenu = [this](int menu, bool on) { marks.emplace_back(menu, on); };
        ports.showRewards = [this](std::vector<Inventory::ItemNum> items, std::function<void()> closed) {
            shownRewards.push_back(std::move(items));
            // Just the newest close callback is kept; a test calls it to stand for the player
            // closing the reward window.
            rewardClosed = std::move(closed);
        };
        ports.delay = [this](std::function<void()> call, float seconds) {
            // The call is stored with its wait and not run, so a test can check the seconds first
            // and then fire it by hand.
            delayed.emplace_back(seconds, call);
        };
        // Level 30 is what checkLevel compares with: a row of level 1 passes, a row of level 90
        // stays locked.
        user->Account.level = 30;
        configs.questConfigSet = std::make_shared<QuestConfigSet>();
        quests.packetManager = &pm;
        quests.userData = user;
        quests.configManager = &configs;
        quests.actService = &schedule;
        schedule.actControlConfigSet = std::make_shared<ActControlConfigSet>();
        configs.Initialize();
        quests.Initialize();
    }
    ~QuestFixture() override {
        // Cleanup comes first, while the recording ports are still installed; restoring the saved
        // ports then drops the lambdas that point into this fixture.
        quests.Cleanup();
        QuestPorts::Current() = saved;
        Core::GameState::state = Core::GameState::None;
    }

    void Row(const RowSpec& spec) {
        QuestConfig row;
        row.id(spec.id);
        row.questType(spec.type);
        row.level(spec.level);
        row.target(spec.target);
        row.num(spec.num);
        row.sortId(spec.sortId);
        row.name("quest " + std::to_string(spec.id));
        row.args = spec.args;
        row.reward(spec.reward);
        configs.questConfigSet->Add(spec.id, std::move(row));
    }
    // Packs one quest as the list packet carries it: id in the low 32 bits, state from bit 32,
    // progress from bit 40. Word(1, 0, 3) is 1 + (3 << 40). The id goes through uint32 so that a
    // negative one could not spill sign bits into the state.
    static std::uint64_t Word(int id, int state, int progress = 0) {
        return static_cast<std::uint32_t>(id) | (std::uint64_t(state) << 32) |
               (std::uint64_t(progress) << 40);
    }
    void List(std::vector<std::uint64_t> words) {
        Core::PB::S_Quest_List_0x1C0 list;
        list.quests = std::move(words);
        Deliver(std::move(list));
    }
    std::vector<int> Ids(int type) {
        std::vector<int> ids;
        for (const auto& vo : quests.QuestVOs()[type]) ids.push_back(vo->id);
        return ids;
    }
    // A quest missing from the list also gives Hide, so this result alone does not prove that the
    // quest exists.
    QuestState StateOf(int type, int id) {
        for (const auto& vo : quests.QuestVOs()[type])
            if (vo->id == id) return vo->state;
        return QuestState::Hide;
    }

    QuestPorts saved;
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    QuestConfigManager configs;
    Core::TimeManager time;
    ActControlService schedule;
    QuestManager quests;
    bool guest = false;
    std::vector<std::pair<int, bool>> marks;
    std::vector<std::vector<Inventory::ItemNum>> shownRewards;
    std::function<void()> rewardClosed;
    std::vector<std::pair<float, std::function<void()>>> delayed;
};

} // namespace Vek::Module::Activity::Testing
