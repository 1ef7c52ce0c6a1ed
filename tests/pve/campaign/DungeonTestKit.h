/*
 * Runs a real campaign service without a network: requests go through a real packet manager into a
 * recording sender, and answers are built as message objects and handed straight to the service's
 * handlers. SetUp fills the config tables, connects ports and signals to plain vectors, and
 * initializes the service last. A test then feeds ChapterInfo before the LevelInfo or Pass that
 * relies on its grades, and reads the outcome from the model, the vectors or the decoded frames.
 * Delayed calls are stored and run when a test calls them, so time plays no part.
 */
#pragma once
// A campaign service over a small campaign: three grades; the normal grade has
// chapters 1 to 3 whose levels 1 and 3 are main-line, 2 ordinary and 4 hidden, level
// 3 closing its chapter; elite levels 1101 to 1105 in a chain; the epic grade has
// five chapters. Sent frames are recorded, ports and signals are listened to.

#include "hud/MainUISignals.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "player/account/UserData.h"
#include "proto/Codec.h"
#include "proto/RequestTable.h"
#include "proto/S_Dungeon_ChapterInfo_0x100.h"
#include "proto/S_Dungeon_LevelInfo_0x101.h"
#include "proto/S_Dungeon_LevelPass_0x102.h"
#include "pve/campaign/DungeonService.h"
#include "tests/net/NetTestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Module::Dungeon::Testing {

class DungeonFixture : public ::testing::Test {
protected:
    void SetUp() override {
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        service.packetManager = &packets;
        service.userData = user;
        service.chapterConfigs = std::make_shared<DungeonChapterConfigSet>();
        service.levelConfigs = std::make_shared<DungeonLevelConfigSet>();
        service.constVars = std::make_shared<Core::ConstVarsTable>();
        for (int chapter = 1; chapter <= 3; ++chapter) {
            // The account level needed is 10, 20 and 30 for the normal chapters. The key joins
            // chapter and grade because the same chapter number occurs in several grades.
            AddChapter(chapter, 0, 10 * chapter);
            // The chain runs 1, 2, 3 and ends with next 0. Level 4 is no level's next, so passing
            // levels never leads to it. LevelIdOf(2, 0, 3) is 2003, and LevelIdOf(1, 1, 4) is
            // 1104.
            AddLevel(LevelIdOf(chapter, 0, 1), true, false, LevelIdOf(chapter, 0, 2));
            AddLevel(LevelIdOf(chapter, 0, 2), false, false, LevelIdOf(chapter, 0, 3));
            AddLevel(LevelIdOf(chapter, 0, 3), true, false, 0);
            AddLevel(LevelIdOf(chapter, 0, 4), false, true, 0);
        }
        for (int chapter = 1; chapter <= 2; ++chapter) AddChapter(chapter, 1, 20);
        for (int n = 1; n <= 5; ++n)
            AddLevel(LevelIdOf(1, 1, n), true, false, n < 5 ? LevelIdOf(1, 1, n + 1) : 0);
        for (int chapter = 1; chapter <= 5; ++chapter) AddChapter(chapter, 2, 30);
        Core::PB::ConstVarsConfig caps;
        caps.id(391);
        caps.value = {0, 10, 5};
        service.constVars->Add(391, std::move(caps));
        // Above every level the chapter rows ask for, so the account level closes no chapter
        // unless a test lowers it.
        user->Account.level = 40;
        service.ports.showSysmsg = [this](int id) { sysmsgs.push_back(id); };
        service.ports.openMenu = [this](int menu, std::vector<int> parameters) {
            opened.push_back({menu, std::move(parameters)});
        };
        service.ports.closeMenu = [this](int menu) { closed.push_back(menu); };
        service.ports.lockMenuBehind = [this](int holder, int held) { locks.push_back({holder, held}); };
        // The delay in seconds is dropped. A test decides when a stored call runs, and in which
        // order.
        service.ports.delay = [this](std::function<void()> call, float) {
            delayed.push_back(std::move(call));
        };
        service.levelPassSignal->AddListener([this](int id) { passed.push_back(id); });
        service.starCountChangeSignal->AddListener([this](int gain) { gains.push_back(gain); });
        service.chapterPassSignal->AddListener([this](int c, int g) { chapterPasses.push_back({c, g}); });
        service.chapterPassDeferSignal->AddListener([this](int c, int g) {
            deferredPasses.push_back({c, g});
        });
        // Comes after tables, ports and listeners, so whatever the service reads or signals while
        // starting finds them in place.
        service.Initialize();
    }
    // Runs while the vectors that the ports and listeners write to still exist; they are destroyed
    // before the service, being declared after it.
    void TearDown() override { service.Cleanup(); }

    void AddChapter(int chapter, int grade, int level) {
        DungeonChapterConfig row;
        row.id(chapter);
        row.hard(grade);
        row.level(level);
        // Fits the normal grade: two main-line levels with three stars each.
        row.stars(6);
        service.chapterConfigs->Add(MakeKey(chapter, grade), std::move(row));
    }
    // A next of 0 ends the chain. Every row gives five daily tries, the number LevelInfo also
    // hands out by default.
    void AddLevel(int id, bool progress, bool hidden, int next) {
        DungeonLevelConfig row;
        row.id(id);
        row.isProgress(progress);
        row.isHide(hidden);
        row.maxStar(3);
        row.dailyFreeCount(5);
        row.nextId(next);
        row.consumeItemNum(6);
        row.enemyIds = {1001};
        service.levelConfigs->Add(id, std::move(row));
    }
    // Replaces the row in its place, so records keep pointing at it.
    void EditLevel(int id, const std::function<void(DungeonLevelConfig&)>& edit) {
        // Clone returns the copy through a more general message type, hence the cast back to the
        // row type. The id must already have a row, as the lookup is dereferenced unchecked.
        const auto copy = Core::PB::Clone(*(*service.levelConfigs)[id]);
        DungeonLevelConfig row = std::move(static_cast<DungeonLevelConfig&>(*copy));
        edit(row);
        service.levelConfigs->Add(id, std::move(row));
    }
    // One grade's entry as the server sends it. Each gift value stands for one chapter, with the
    // stars in the low seven bits and 0x80 for a taken gift. An empty chapterCount leaves the
    // message field unset instead of sending 0.
    struct GradeInfo {
        std::uint32_t maxChapter, maxLevel;
        std::vector<std::uint32_t> gift;
        std::optional<std::uint32_t> chapterCount;
    };
    // The position in the list is the grade; grades past its end get no entry.
    void ChapterInfo(const std::vector<GradeInfo>& grades) {
        Core::PB::S_Dungeon_ChapterInfo_0x100 message;
        for (const GradeInfo& grade : grades) {
            Core::PB::DungeonChapterStruct& entry = message.info.emplace_back();
            entry.maxChapter = grade.maxChapter;
            entry.maxLevel = grade.maxLevel;
            entry.gift = grade.gift;
            if (grade.chapterCount) entry.chapterCount(*grade.chapterCount);
        }
        service.OnChapterInfo(message);
    }
    void LevelInfo(std::uint32_t chapter, std::uint32_t grade, std::vector<std::uint32_t> stars,
                   std::optional<std::vector<std::uint32_t>> counts = std::nullopt) {
        Core::PB::S_Dungeon_LevelInfo_0x101 message;
        message.chapter = chapter;
        message.type = grade;
        // Without counts, each level gets five tries. The size is read from the stars here, which
        // is why the stars may be moved into the message only afterwards.
        message.count = counts ? *counts : std::vector<std::uint32_t>(stars.size(), 5);
        message.buycount = std::vector<std::uint32_t>(message.count.size(), 0);
        message.star = std::move(stars);
        service.OnLevelInfo(message);
    }
    void Pass(std::uint32_t level, std::uint32_t stars) {
        Core::PB::S_Dungeon_LevelPass_0x102 message;
        message.level = level;
        message.star = stars;
        service.OnLevelPass(message);
    }
    // A missing record fails the test but does not stop it: the caller gets an empty record
    // instead of a null reference. The reference otherwise points into the model and lasts as long
    // as the record does.
    const DungeonLevelVO& Level(int id) {
        const DungeonLevelVO* level = service.Model().Level(id);
        EXPECT_NE(level, nullptr) << id;
        static const DungeonLevelVO kNone;
        return level ? *level : kNone;
    }
    // Decodes the recorded frames with this opcode, in the order they were sent. The caller must
    // name the message type that belongs to the opcode; a body that does not decode fails the
    // test.
    template <class M>
    std::vector<M> Sent(int opcode) const {
        std::vector<M> out;
        for (const auto& frame : sender.frames) {
            if (frame.opcode != opcode) continue;
            M message;
            EXPECT_TRUE(Core::PB::Decode(message, frame.body));
            out.push_back(std::move(message));
        }
        return out;
    }

    // The service keeps a pointer to the packet manager, which in turn was given the sockets,
    // sender, flow and login. Members are destroyed in reverse order, so these must stay declared
    // before the service.
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    Core::PacketManager packets{Core::PB::RequestTable::Instance()};
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    DungeonService service;
    std::vector<int> sysmsgs, closed, passed, gains;
    std::vector<std::pair<int, std::vector<int>>> opened;
    std::vector<std::pair<int, int>> locks, chapterPasses, deferredPasses;
    std::vector<std::function<void()>> delayed;
};

} // namespace Vek::Module::Dungeon::Testing
