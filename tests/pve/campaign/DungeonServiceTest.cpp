// The campaign service against the server's campaign messages: which levels open,
// what a pass result and a sweep change, the gift bookkeeping, the level queries and
// the jump, the daily reset, and the list indexes a faulty server could push past.

#include "DungeonTestKit.h"

#include "proto/C_Dungeon_LevelInfo_0x101.h"
#include "proto/C_Dungeon_LevelPass_0x102.h"
#include "proto/S_Dungeon_ChapterGiftRes_0x105.h"
#include "proto/S_Dungeon_WipeAward_0x103.h"

namespace Vek::Module::Dungeon::Testing {
namespace {

using Service = DungeonFixture;

// A level with stars counts as passed. Levels open up to and including the first one without
// stars, and that one is current: {3, 2, 0, 0} opens 2001 to 2003 and marks 2003. When every level
// has stars, as in {3, 3, 3}, the last one is the current level.
TEST_F(Service, LevelInformationOpensTheLevelsUpToTheFirstUnpassedOne) {
    struct Case {
        std::vector<std::uint32_t> stars;
        std::vector<bool> open, current;
    };
    const Case cases[] = {
        {{3, 2, 0, 0}, {true, true, true, false}, {false, false, true, false}},
        {{3, 3, 3}, {true, true, true}, {false, false, true}},
        {{0, 0}, {true, false}, {true, false}},
    };
    for (const Case& c : cases) {
        // Records left by the previous case could otherwise answer for this one, since the cases
        // use the same level ids.
        service.Model().level_levelVODict.clear();
        LevelInfo(2, 0, c.stars);
        for (std::size_t i = 0; i < c.stars.size(); ++i) {
            const DungeonLevelVO& level = Level(LevelIdOf(2, 0, static_cast<int>(i) + 1));
            EXPECT_EQ(level.isOpen, c.open[i]) << "level " << i + 1 << " of " << c.stars.size();
            EXPECT_EQ(level.isCurrent, c.current[i]) << "level " << i + 1 << " of " << c.stars.size();
            EXPECT_EQ(level.openStar, static_cast<int>(c.stars[i]));
        }
    }
    // The message also sets the current chapter. Each of the three messages opened menu 6 once,
    // and with no level id in the message the menu gets no parameters.
    EXPECT_EQ(service.Model().level_currentChapterId, 2u);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened.back(), (std::pair<int, std::vector<int>>{6, {}}));
}

// The level id in the answer becomes the parameter of menu 6, so the map opens at that level. The
// count list has one entry for three levels and the purchase list has none; the missing entries
// must read as 0 and not be taken from past the end.
TEST_F(Service, AJumpOpensTheMapWithItsLevelAndShortTryListsReadZero) {
    Core::PB::S_Dungeon_LevelInfo_0x101 message;
    message.chapter = 1;
    message.type = 0;
    message.star = {3, 0, 0};
    message.count = {4};
    message.levelid(1002);
    service.OnLevelInfo(message);
    EXPECT_EQ(Level(1001).leftCount, 4);
    EXPECT_EQ(Level(1002).leftCount, 0);
    EXPECT_EQ(Level(1003).boughtCount, 0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (std::pair<int, std::vector<int>>{6, {1002}}));
}

// Three passes of one level. The chapter's star total follows the latest result: 0 to 2, 2 to 3,
// then 3 down to 1. The gain signal carries just the difference and is raised for a rise, so the
// worse replay adds no entry. Each pass takes one of the five tries, won better or worse.
TEST_F(Service, AFirstClearAReplayAndAWorseReplay) {
    ChapterInfo({{1, 0, {0}}});
    LevelInfo(1, 0, {0, 0, 0, 0});
    service.Model().level_selectLevelId = 1001;

    Pass(1001, 2);
    // This reference points into the model's grade list, so no chapter information may be handled
    // while it is in use, as that rebuilds the list.
    const DungeonGrade& normal = service.Model().grades[0];
    EXPECT_EQ(normal.getStarCounts[0], 2);
    EXPECT_EQ(normal.currentLevelId, 1001u);
    EXPECT_EQ(passed, std::vector<int>{1001});
    EXPECT_EQ(gains, std::vector<int>{2});
    EXPECT_EQ(Level(1001).leftCount, 4);
    // 1002 is the nextId of 1001, so the first clear opens it and moves the current mark there.
    EXPECT_TRUE(Level(1002).isOpen && Level(1002).isCurrent);

    Pass(1001, 3);
    EXPECT_EQ(normal.getStarCounts[0], 3);
    EXPECT_EQ(passed.size(), 1u) << "no second pass signal";
    EXPECT_EQ(gains, (std::vector<int>{2, 1}));

    Pass(1001, 1);
    EXPECT_EQ(normal.getStarCounts[0], 1);
    EXPECT_EQ(Level(1001).openStar, 1);
    EXPECT_EQ(Level(1001).leftCount, 2);
    EXPECT_EQ(gains.size(), 2u);
    // 1001 has a next level, so passing it does not finish the chapter.
    EXPECT_TRUE(chapterPasses.empty());
}

// 1002 is added without isProgress. Its three stars stay out of the chapter total, which keeps the
// 3 from the chapter information, yet the chain moves on and 1003 becomes current.
TEST_F(Service, AnOrdinaryLevelDoesNotCountTowardTheChapterStars) {
    ChapterInfo({{1, 1001, {3}}});
    LevelInfo(1, 0, {3, 0, 0, 0});
    Pass(1002, 3);
    EXPECT_EQ(service.Model().grades[0].getStarCounts[0], 3);
    EXPECT_TRUE(Level(1003).isCurrent);
}

// 1003 has nextId 0, which ends the chapter's chain. The pass sets the effect flag, asks for menu
// 93 to be held behind menu 6, and raises the direct and the deferred chapter signal with chapter
// 1 and grade 0. 1004 is hidden and no level's next, so nothing opens it.
TEST_F(Service, TheChaptersLastLevelLocksTheLevelUpWindowAndPassesTheChapter) {
    ChapterInfo({{1, 1002, {3}}});
    LevelInfo(1, 0, {3, 3, 0, 0});
    Pass(1003, 3);
    EXPECT_TRUE(service.Model().level_isShowChapterPassEffect);
    EXPECT_EQ(locks, (std::vector<std::pair<int, int>>{{6, 93}}));
    EXPECT_EQ(chapterPasses, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(deferredPasses, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_FALSE(Level(1004).isOpen) << "the hidden level stays closed";
}

// 3003 has a config row, but no level information for chapter 3 arrived, so the model has no
// record to update. The id is still noted, and the pass signal stays silent.
TEST_F(Service, APassResultWithoutARecordOnlyNotesTheLevel) {
    ChapterInfo({{1, 0, {0}}});
    Pass(3003, 3);
    EXPECT_EQ(service.Model().info_currentLevelId, 3003u);
    EXPECT_TRUE(passed.empty());
}

// Level ids are chapter * 1000 + grade * 100 + number, so 5501 means grade 5, while the model
// holds grades 0 to 2. Chapter 3 would be entry 2 of a star list with one entry. In both cases the
// level's own record may change, but the lists must be neither written past their end nor grown.
TEST_F(Service, ServerNumbersPastTheListsAreSkipped) {
    // A level of a grade the model does not hold, and a chapter past the star list.
    AddLevel(5501, true, false, 0);
    ChapterInfo({{3, 0, {3}}});
    LevelInfo(5, 5, {0});
    LevelInfo(3, 0, {0});
    Pass(5501, 2);
    Pass(3001, 2);
    EXPECT_EQ(Level(5501).openStar, 2);
    EXPECT_EQ(service.Model().grades[0].getStarCounts, std::vector<int>{3});
    Core::PB::S_Dungeon_WipeAward_0x103 sweep;
    sweep.level = 5501;
    sweep.wipecount = 1;
    sweep.chapterCount(4);
    service.OnWipeAward(sweep);
    EXPECT_EQ(service.Model().wipe_currentLevelId, 5501u);
}

// A sweep word holds the item id in its low 16 bits and the number above them: 501 | (2 << 16) is
// two of item 501. A zero word closes a round, so {a, b, 0, c, 0} gives {501, 502}, {503} and an
// empty round after the last zero. Ids and numbers stay parallel, round by round. The two rounds
// take two of the five tries.
TEST_F(Service, SweepWordsSplitIntoRounds) {
    ChapterInfo({{1, 1001, {3}}});
    LevelInfo(1, 0, {3, 0, 0, 0});
    const std::uint64_t a = 501 | (2u << 16), b = 502 | (1u << 16), c = 503 | (7u << 16);
    Core::PB::S_Dungeon_WipeAward_0x103 sweep;
    sweep.level = 1001;
    sweep.wipecount = 2;
    sweep.items = {a, b, 0, c, 0};
    service.OnWipeAward(sweep);
    const DungeonModel& model = service.Model();
    EXPECT_EQ(model.wipe_wipeItemIds, (Rounds{{501, 502}, {503}, {}}));
    EXPECT_EQ(model.wipe_wipeItemNums, (Rounds{{2, 1}, {7}, {}}));
    EXPECT_EQ(Level(1001).leftCount, 3);

    // The message still carries its items here; a round count of 0 alone empties both lists.
    sweep.wipecount = 0;
    service.OnWipeAward(sweep);
    EXPECT_TRUE(model.wipe_wipeItemIds.empty());
    EXPECT_TRUE(model.wipe_wipeItemNums.empty());
}

// Each sweep request puts one late check into the recorded delays. A request ends once: through
// the pass result, the sweep result or its late check. Just the first and the last of these raise
// wipeRequestEnded, and a check whose request has already ended must do nothing.
TEST_F(Service, ASweepThatEndsWithoutItsResultReleasesTheSweepWindow) {
    int released = 0;
    service.wipeRequestEnded.AddListener([&] { ++released; });
    // Refused: the server answers with the pass result only.
    service.SendDungeonWipe(1001, DungeonModel::LEVEL_WIPE, 3);
    Pass(1001, 3);
    EXPECT_EQ(released, 1);
    // Timed out: no answer at all.
    service.SendDungeonWipe(1001, DungeonModel::LEVEL_WIPE, 1);
    ASSERT_EQ(delayed.size(), 2u);
    delayed.back()();
    EXPECT_EQ(released, 2);
    // Answered: the late check finds nothing to release.
    service.SendDungeonWipe(1001, DungeonModel::LEVEL_WIPE, 1);
    Core::PB::S_Dungeon_WipeAward_0x103 sweep;
    sweep.level = 1001;
    sweep.wipecount = 1;
    service.OnWipeAward(sweep);
    // The last check belongs to the answered request, the first to the refused one. Neither may
    // release the window again.
    delayed.back()();
    delayed.front()();
    EXPECT_EQ(released, 2);
}

// The gift's chapter number packs grade * 128 + chapter: 261 is 2 * 128 + 5, grade 2 and chapter
// 5, which marks entry 4 of that grade's list.
TEST_F(Service, AChapterGiftMarksItsGradesEntry) {
    ChapterInfo({{1, 0, {}}, {1, 0, {}}, {5, 0, {1, 2, 3, 4, 5}}});
    int rewards = 0;
    service.rewardResultSignal->AddListener([&](std::vector<Inventory::ItemPtr>) { ++rewards; });
    Core::PB::S_Dungeon_ChapterGiftRes_0x105 gift;
    gift.chapter = 261;
    service.OnChapterGift(gift);
    const std::vector<bool> taken{false, false, false, false, true};
    EXPECT_EQ(service.Model().grades[2].getRewardStats, taken);
    EXPECT_EQ(service.Model().reward_chapterId, 5);
    EXPECT_EQ(service.Model().reward_chapterType, 2);
    EXPECT_EQ(rewards, 1);

    // Chapter 0, a chapter past the list and a refusal change nothing.
    for (const std::uint32_t chapter : {256u, 262u, 130u}) {
        // 256 is grade 2 with chapter 0, 262 is grade 2 with chapter 6 of five, and 130 is grade 1
        // with chapter 2, where the list is empty.
        gift.chapter = chapter;
        service.OnChapterGift(gift);
    }
    gift.chapter = 257;
    // 257 would be a valid chapter 1 of grade 2; the non-zero ret is what stops it.
    gift.ret = 1;
    service.OnChapterGift(gift);
    EXPECT_EQ(service.Model().grades[2].getRewardStats, taken);
    EXPECT_EQ(rewards, 1);
}

TEST_F(Service, TheLevelQueries) {
    // Normal grade at chapter 3; elite at chapter 1 without a current level.
    ChapterInfo({{3, 2001, {}}, {1, 0, {}}});
    service.Model().grades[1].currentLevelId = 0;
    struct Case {
        const char* what;
        bool actual, expected;
    };
    const auto open = [&](int id) { return service.CheckDungeonLevelOpen(id); };
    // The queries run while this list is built, not in the loop at the end. These entries
    // therefore see grade 1 without a current level, and the ones pushed after the change below
    // see 1103. 2005 has no config row, so its answer comes from its chapter lying below the open
    // one.
    std::vector<Case> cases{
        {"1101 first of the open elite chapter", open(1101), true},
        {"1102 not yet", open(1102), false},
        {"2005 below the open normal chapter", service.CheckDungeonLevelPass(2005), true},
        {"3001 in the open chapter, not passed", service.CheckDungeonLevelPass(3001), false},
        {"a grade the model does not hold", service.CheckDungeonLevelPass(1901), false},
        {"chapter 3 open", service.CheckDungeonChapterOpen(3001), true},
        {"chapter 4 closed", service.CheckDungeonChapterOpen(4001), false},
        {"chapter 2 of the normal grade passed", service.CheckDungeonChapterPass(2, 0), true},
        {"chapter 3 not passed", service.CheckDungeonChapterPass(3, 0), false},
    };
    service.Model().grades[1].currentLevelId = 1103;
    cases.push_back({"1104 is 1103's next", open(1104), true});
    cases.push_back({"1105 is past it", open(1105), false});
    cases.push_back({"1102 below the current level", open(1102), true});
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

// A refused jump must leave no frame behind. An accepted one names chapter, grade and level in the
// request, and sets the current chapter at once, before an answer arrives.
TEST_F(Service, AJumpSendsOnlyForAnOpenChapter) {
    ChapterInfo({{3, 2001, {}}});
    EXPECT_FALSE(service.OpenSpecifyDungeonLevel(4001));
    EXPECT_TRUE(sender.frames.empty());
    EXPECT_TRUE(service.OpenSpecifyDungeonLevel(3002));
    const auto sent = Sent<Core::PB::C_Dungeon_LevelInfo_0x101>(0x101);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].chapter, 3u);
    EXPECT_EQ(sent[0].type, 0u);
    EXPECT_EQ(sent[0].levelid(), 3002u);
    EXPECT_EQ(service.Model().level_currentChapterId, 3u);
}

// A list of 18 entries changes nothing, not even the tries. With 19, the tries return to the row's
// dailyFreeCount of 5, and the low 32 bits of entry 18 become the daily count of grade 2; the 1 in
// the upper half must not leak into the 4.
TEST_F(Service, TheDailyResetNeedsNineteenEntries) {
    ChapterInfo({{1, 0, {}}, {1, 0, {}}, {1, 0, {}}});
    LevelInfo(1, 0, {3, 0, 0, 0}, std::vector<std::uint32_t>{1, 1, 1, 1});
    service.OnPassDay(std::vector<std::uint64_t>(18, 7));
    EXPECT_EQ(Level(1001).leftCount, 1);
    EXPECT_EQ(service.Model().grades[2].dailychallenge, 0);
    std::vector<std::uint64_t> day(19, 0);
    day[18] = (1ull << 32) | 4;
    service.OnPassDay(day);
    EXPECT_EQ(Level(1001).leftCount, 5);
    EXPECT_EQ(service.Model().grades[2].dailychallenge, 4);
}

// A gift entry holds the stars in its low seven bits and the taken mark in bit 7: 0x83 is 3 stars
// with the gift taken, 5 is 5 stars without. Grade 1 claims chapter 9 but has two chapter rows, so
// it is cut to 2. Grade 2 has no entry and is built empty.
TEST_F(Service, ChapterInformationBuildsEveryGradeOfTheTable) {
    // Two entries for three grades; the normal grade names no level and takes the last
    // level before its open chapter.
    ChapterInfo({{3, 0, {0x83, 5}, 2u}, {9, 1102, {}}});
    const auto& grades = service.Model().grades;
    ASSERT_EQ(grades.size(), 3u);
    EXPECT_EQ(grades[0].currentLevelId, 2004u);
    EXPECT_EQ(grades[0].getStarCounts, (std::vector<int>{3, 5}));
    EXPECT_EQ(grades[0].getRewardStats, (std::vector<bool>{true, false}));
    EXPECT_EQ(grades[0].dailychallenge, 2);
    EXPECT_EQ(grades[1].maxOpenChapterId, 2u) << "never above the grade's last chapter row";
    EXPECT_EQ(grades[2].maxOpenChapterId, 0u);
    EXPECT_TRUE(grades[2].getStarCounts.empty());

    // Logout resets the progress inside the existing grades: the list keeps its three grades, and
    // the star list its two entries.
    service.Logout();
    ASSERT_EQ(grades.size(), 3u);
    EXPECT_EQ(grades[0].maxOpenChapterId, 0u);
    EXPECT_EQ(grades[0].getStarCounts.size(), 2u);
}

TEST_F(Service, TheCampaignButtonIsMarkedWhileNormalLevelsAreLeft) {
    std::vector<bool> marks;
    service.menuButtonMarkSignal->AddListener(
        [&](std::int32_t menu, bool on, MainUI::MenuButtonMark) { marks.push_back(menu == 5 && on); });
    ChapterInfo({{2, 1003, {}}});
    ChapterInfo({{3, 3003, {}}});
    user->Account.level = 20;
    service.UpdateMenuButtonMark();
    EXPECT_EQ(marks, (std::vector<bool>{true, false, false}));
}

TEST_F(Service, TheAttackSendsTheSelectedLevel) {
    service.SendDungeonLevelPass(1002, DungeonModel::LEVEL_ATTACK);
    const auto sent = Sent<Core::PB::C_Dungeon_LevelPass_0x102>(0x102);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].level, 1002u);
    EXPECT_EQ(sent[0].passtype, 1u);
    // An attack leaves the sweep count unset in the message, which differs from sending 0.
    EXPECT_FALSE(sent[0].wipecountSpecified());
}

} // namespace
} // namespace Vek::Module::Dungeon::Testing
