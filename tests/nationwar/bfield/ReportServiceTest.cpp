// Battlefield news: each news is a system message at once (server type t is message
// 1949 + t) and the latest ten roll in the ticker in arrival order, the kinds marked for
// neither the city battle nor the world skipped at once; 1963 rolls in three lines; a
// logout empties the queue.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UILabel.h"
#include "nationwar/bfield/BattlefieldNewsRoller.h"
#include "nationwar/bfield/ReportService.h"
#include "proto/S_BField_News_0x88F.h"
#include "tests/net/NetTestKit.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/sysmsg/SysmsgTable.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

class ReportServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rows cover the marks: 1949 is for the city battle, 1951 for the world, 1963 for both
        // and 1950 for neither.
        for (int id : {1949, 1950, 1951, 1963}) {
            Sysmsg::MessageData row;
            row.id = id;
            // The number parameters fill the placeholders before the text ones: with 7 and Zhao,
            // {0} becomes 7 and {1} becomes Zhao.
            row.content =
                id == 1963 ? "{0} took#SPLIT#{1}#SPLIT#the capital" : "news " + std::to_string(id) + " {0}";
            row.nationWarSiege = id != 1950 && id != 1951;
            row.nationWarWorld = id == 1951 || id == 1963;
            table.Add(row);
        }
        sysmsg.tableSource = [this] { return &table; };
        service.sysmsgManager = &sysmsg;
        service.showSysmsg = [this](std::uint32_t id, std::span<const std::uint32_t>,
                                    std::span<const std::string>) { shown.push_back(id); };
        // Comes last, once the table, the manager and the callback are in place.
        service.Initialize();
    }
    void TearDown() override { service.Cleanup(); }

    void News(std::uint32_t type, std::uint32_t number) {
        Core::PB::S_BField_News_0x88F news;
        news.type = type;
        news.iParams = {number};
        news.sParams = {"Zhao"};
        service.sbFieldNews(news);
    }
    // A ticker window: the two items and the roller's clips, which the ticker finds by
    // their places when it wakes; showing the window starts it.
    BattlefieldNewsRoller* MakeRoller() {
        Engine::GameObject* object = Engine::GameObject::Create("roller");
        // Kept inactive while its parts are added, because the ticker looks for them when it wakes
        // and would find none yet.
        object->SetActive(false);
        auto* roller = object->AddComponent<BattlefieldNewsRoller>();
        Engine::GameObject* item = Engine::GameObject::Create(BattlefieldNewsRoller::kItemPath, object);
        Engine::GameObject::Create("lable", item)->AddComponent<Engine::UILabel>();
        Engine::GameObject* huge = Engine::GameObject::Create(BattlefieldNewsRoller::kHugeItemPath, object);
        for (const char* line : {"label0", "label1", "label2"})
            Engine::GameObject::Create(line, huge)->AddComponent<Engine::UILabel>();
        auto* clips = object->AddComponent<Engine::Animation>();
        // The ticker itself decides when a clip plays; a clip starting by itself would look like
        // rolling news.
        clips->playAutomatically = false;
        clips->clips = {{"Roller", 1.f}, {"Roller_02", 1.f}};
        object->SetActive(true);
        EXPECT_TRUE(roller->newsItem && roller->lable && roller->itemHuge && roller->label0 &&
                    roller->label1 && roller->label2)
            << "the parts found by their places";
        EXPECT_EQ(roller->roller, clips);
        scene.RunFrames(*frames.clock, 1, 0.01);
        return roller;
    }
    // Answers an empty string while the one-line item is hidden, which is also the case when the
    // three-line item rolls.
    std::string Rolling(const BattlefieldNewsRoller& roller) const {
        return roller.newsItem->ActiveSelf() ? roller.lable->text() : std::string();
    }

    Engine::Scene scene;
    Core::Testing::VirtualFrames frames;
    Sysmsg::SysmsgTable table;
    Sysmsg::SysmsgManager sysmsg;
    ReportService service;
    std::vector<std::uint32_t> shown;
};

TEST_F(ReportServiceTest, EachNewsIsTheSystemMessageOfItsTypeAtOnce) {
    // Types 0, 14 and 2 become 1949, 1963 and 1951; the recorded order is that of arrival, not of
    // the ids.
    News(0, 1);
    News(14, 2);
    News(2, 3);
    EXPECT_EQ(shown, (std::vector<std::uint32_t>{1949, 1963, 1951}));
    EXPECT_EQ(service.pendingNews.size(), 3u);
}

TEST_F(ReportServiceTest, ElevenNewsRollTheLastTenInArrivalOrder) {
    // The news are numbered 0 to 10, so the one pushed out of the ten places is number 0.
    for (std::uint32_t n = 0; n < 11; ++n) News(0, n);
    BattlefieldNewsRoller* roller = MakeRoller();
    std::vector<std::string> rolled;
    for (int item = 0; item < 10; ++item) {
        rolled.push_back(Rolling(*roller));
        // Called by hand in place of the clip running out; it brings up the next news, and the
        // tenth call finds none left.
        roller->PlayEnd();
    }
    std::vector<std::string> expected;
    for (int n = 1; n < 11; ++n) expected.push_back("news 1949 " + std::to_string(n));
    EXPECT_EQ(rolled, expected);
    EXPECT_FALSE(roller->isPlaying());
    EXPECT_FALSE(roller->newsItem->ActiveSelf()) << "nothing left: both items hidden";
}

TEST_F(ReportServiceTest, UnmarkedAndUnknownKindsAreSkippedAtOnceAndTheHugeNewsRollsInThreeLines) {
    // The ticker waits with an empty queue here, so a news that may roll has to start it on
    // arrival.
    BattlefieldNewsRoller* roller = MakeRoller();
    Core::Testing::NetLog log;
    News(1, 1);  // 1950: only a system message
    // Type 40 asks for row 1949 + 40 = 1989, which the table lacks: an error is logged and the
    // queue moves on.
    News(40, 2); // no row at all
    EXPECT_FALSE(roller->isPlaying());
    EXPECT_TRUE(log.Contains("not find SystemMessage where id=1989", Engine::LogType::Error));
    // The row's text is cut at its #SPLIT# marks into the three labels.
    News(14, 7);
    ASSERT_TRUE(roller->isPlaying());
    EXPECT_FALSE(roller->newsItem->ActiveSelf());
    EXPECT_TRUE(roller->itemHuge->ActiveSelf());
    EXPECT_EQ(roller->label0->text(), "7 took");
    EXPECT_EQ(roller->label1->text(), "Zhao");
    EXPECT_EQ(roller->label2->text(), "the capital");
    News(2, 3); // waits for the clip's end
    EXPECT_EQ(roller->label0->text(), "7 took");
    // Twelve frames of 0.1 s make 1.2 s, more than the clip's 1 s, so the waiting news gets its
    // turn.
    scene.RunFrames(*frames.clock, 12, 0.1); // the clip runs out
    EXPECT_EQ(Rolling(*roller), "news 1951 3");
}

TEST_F(ReportServiceTest, ALogoutEmptiesTheQueue) {
    News(0, 1);
    // The ticker is made after the logout, so news left in the queue would start rolling as soon
    // as it wakes.
    service.Logout();
    BattlefieldNewsRoller* roller = MakeRoller();
    EXPECT_FALSE(roller->isPlaying());
}

} // namespace
} // namespace Vek::Module::Battle
