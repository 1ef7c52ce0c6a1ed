// The announcement on the login screen: it shows by itself at the first login view and
// again from the login screen's notice button, fetched from the content host's addresses
// in turn; it closes by its confirm button, as the scripted player of every road closes it,
// or fades out from a touch beside it.

#include "tests/e2e/road/ClientRunKit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace Vek::DevServer {
namespace {

// Each test sets how the announcement's two sources behave, the content server's paths under
// "/history/" and the account server's history path, then runs the client and counts what reached
// each of them. The client tries its addresses in a fixed turn, two on the content host and then
// the history address, so the two counts tell how far it had to go: 2 and 0 for an answer at the
// second address, 2 and 1 for one at the third. The helpers read the servers' records and are
// called once the run has ended.
class NoticeRoadTest : public DemoRoadTest {
protected:
    // The notice requests the content server saw, in order.
    std::vector<std::string> ContentNoticeRequests() const {
        // The content server also serves the client's other downloads, so the paths are filtered
        // by their beginning. The order of arrival is kept, which lets a test tell one opening's
        // requests from the next one's.
        std::vector<std::string> notices;
        for (const std::string& path : peers.content.Requests())
            if (path.starts_with("/history/")) notices.push_back(path);
        return notices;
    }
    // Attempts under the Normal account root are counted here; one made under another root would
    // not show in this number.
    int HistoryRequests() const {
        return peers.account.Attempts(AccountRoot::Normal, AccountServer::kHistoryPath);
    }
};

TEST_F(NoticeRoadTest, TheNoticeShowsAtTheFirstLoginViewAndAgainFromTheNoticeButton) {
    const std::string shot = FreshShot(kHere + "/notice-login.png");
    // The two openings are closed in the two different ways, first by the confirm button and then
    // by a touch on the shade beside the text. Each time the body must be gone before the next
    // step goes on.
    const std::string script = WriteScript("notice-login",
                                           "wait-state 10\n"
                                           "expect-shown SysmsgNoticePanel/Body/Normal/Content\n"
                                           "wait 1\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click SysmsgNoticePanel/Body/Confirm\n"
                                               "expect-gone SysmsgNoticePanel/Body\n"
                                               "click LoginView/NoticeButton\n"
                                               "expect-shown SysmsgNoticePanel/Body\n"
                                               "wait 1\n"
                                               "click SysmsgNoticePanel/Body/Shade\n"
                                               "expect-gone SysmsgNoticePanel/Body\n");
    const ClientRun run = RunClient(peers, "--script " + script + " --until-state 10 --log-level info");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    // Each opening asks the channel's own notice first; the content host keeps none, so
    // the notice of every channel answers.
    const std::vector<std::string> notices = ContentNoticeRequests();
    // The loop below reads up to index 3, so a shorter list has to stop the test here and not be
    // read past its end.
    ASSERT_EQ(notices.size(), 4u) << run.output;
    // The openings start at indices 0 and 2, which gives the pairs 0 and 1, then 2 and 3. The
    // first of a pair must not be the notice of every channel, and the second must be exactly
    // that, for the current revision.
    for (std::size_t opening : {0u, 2u}) {
        EXPECT_FALSE(notices[opening].starts_with("/history/ALL/")) << notices[opening];
        EXPECT_EQ(notices[opening + 1], "/history/ALL/" + peers.Revision() + ".json");
    }
    // The content host answered at its second address in both openings, so the third address was
    // never needed.
    EXPECT_EQ(HistoryRequests(), 0);
    EXPECT_NE(run.output.find("coRequestServerList notice num = 1"), std::string::npos);
}

TEST_F(NoticeRoadTest, WhenTheContentHostFailsTheServerListsHistoryAddressAnswersAndThePlayerClosesIt) {
    // The failure is limited to the notice paths. The rest of the content must still be served, or
    // the client could not get as far as state 17.
    peers.content.SetFailure(ContentFailure::Error, "/history/");
    // No script is given here, so nothing in the test touches the confirm button. The client's
    // scripted player closes the announcement, and the log line checked at the end shows that it
    // did.
    const ClientRun run = RunClient(peers, "--user demo --until-state 17 --log-level info");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Addresses 0 and 1 fail on the content host and address 2 answers, which makes two requests
    // there and one at the history address.
    EXPECT_EQ(ContentNoticeRequests().size(), 2u);
    ASSERT_EQ(HistoryRequests(), 1);
    // The account server's record holds its other requests too, so they are sorted out by path.
    // The count of one above keeps the check inside from being passed over unnoticed.
    for (const AccountRequest& request : peers.account.Requests()) {
        if (request.path == AccountServer::kHistoryPath) {
            EXPECT_EQ(request.Param("revision"), peers.Revision());
        }
    }
    EXPECT_NE(run.output.find("vek-client: closing the announcement"), std::string::npos);
}

TEST_F(NoticeRoadTest, AfterSixFailedRequestsTheFallbackTextShowsAndTheConfirmButtonStillCloses) {
    // Both sources have to fail. With either one answering, the turn would end early and the
    // fallback text would not show.
    peers.content.SetFailure(ContentFailure::Error, "/history/");
    peers.account.SetReply(AccountRoot::Normal, AccountReply::Refuse, AccountServer::kHistoryPath);
    const std::string script =
        WriteScript("notice-fallback",
                    "wait-state 10\n"
                    "expect-text SysmsgNoticePanel/Body/Normal/Content 公告获取失败，请稍后再试\n"
                    "click SysmsgNoticePanel/Body/Confirm\n"
                    "expect-gone SysmsgNoticePanel/Body\n");
    const ClientRun run = RunClient(peers, "--script " + script + " --until-state 10 --log-level info");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Addresses 0, 1, 2, 0, 1, 2: four on the content host, two at the history address.
    EXPECT_EQ(ContentNoticeRequests().size(), 4u);
    // Of the six tries numbered 0 to 5, tries 2 and 5 fall on the history address.
    EXPECT_EQ(HistoryRequests(), 2);
}

TEST_F(NoticeRoadTest, TheServerListsFixedTextModeShowsATickedBoxThatMustStayTickedToClose) {
    // Flag bit 1 of the server list: the fixed text with its check box, and no request.
    nlohmann::json list = nlohmann::json::parse(AccountServer::MakeServerList(
        peers.game.Port(), peers.chat.Port(), "127.0.0.1:" + std::to_string(peers.content.Port()),
        peers.Revision(), "http://" + peers.account.Root() + "/" + AccountServer::kHistoryPath));
    // The bit is added by OR, so the flag's other bits stay as they were: a flag of 1 becomes 3,
    // and a flag that already has the bit does not change.
    list["flag"] = list["flag"].get<int>() | 2;
    peers.account.SetServerList(list.dump());
    const std::string ticked = FreshShot(kHere + "/notice-fixed-text.png");
    const std::string unticked = FreshShot(kHere + "/notice-fixed-text-unticked.png");
    // With the box unticked both ways of closing are tried, and the window must still be there a
    // second later. The wait matters, since a window on its way out might still count as shown.
    // Ticking the box again and confirming then closes it, which shows that the box alone held it
    // open.
    const std::string script = WriteScript("notice-fixed-text",
                                           "wait-state 10\n"
                                           "expect-shown SysmsgNoticePanel/Body/CheckBG/Tick\n"
                                           "wait 1\n"
                                           "screenshot " +
                                               ticked +
                                               "\n"
                                               "click SysmsgNoticePanel/Body/CheckBG\n"
                                               "expect-gone SysmsgNoticePanel/Body/CheckBG/Tick\n"
                                               "click SysmsgNoticePanel/Body/Confirm\n"
                                               "click SysmsgNoticePanel/Body/Shade\n"
                                               "wait 1\n"
                                               "expect-shown SysmsgNoticePanel/Body/Confirm\n"
                                               "screenshot " +
                                               unticked +
                                               "\n"
                                               "click SysmsgNoticePanel/Body/CheckBG\n"
                                               "click SysmsgNoticePanel/Body/Confirm\n"
                                               "expect-gone SysmsgNoticePanel/Body\n");
    const ClientRun run = RunClient(peers, "--script " + script + " --until-state 10 --log-level info");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(ticked));
    EXPECT_TRUE(std::filesystem::exists(unticked));
    EXPECT_TRUE(ContentNoticeRequests().empty());
    EXPECT_EQ(HistoryRequests(), 0);
}

// A client older than the realm's main revision: the server list demands the new package,
// and the flow parks with the full-version announcement shown before any asset list.
TEST_F(NoticeRoadTest, AServerListThatDemandsANewClientParksTheFlowWithTheFullVersionNotice) {
    // This is the usual list with one difference, the revision "2.0.0" in place of the peers' own.
    // The game server and the content server keep theirs.
    peers.account.SetServerList(AccountServer::MakeServerList(
        peers.game.Port(), peers.chat.Port(), "127.0.0.1:" + std::to_string(peers.content.Port()), "2.0.0",
        "http://" + peers.account.Root() + "/" + AccountServer::kHistoryPath));
    const std::string shot = FreshShot(kHere + "/notice-new-client.png");
    const std::string script = WriteScript("notice-new-client",
                                           "wait-state 36\n"
                                           "expect-shown SysmsgNoticePanel/Body/Confirm\n"
                                           "expect-shown SysmsgNoticePanel/Body/Full/Hint\n"
                                           "wait 1\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(peers, "--script " + script + " --until-state 36 --log-level info");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.states, {3, 36})) << run.output;
    // State 5 must not occur anywhere in the run, not just be missing between the two states
    // checked above.
    EXPECT_EQ(std::count(run.states.begin(), run.states.end(), 5), 0) << "no asset list for an old client";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    // The full-version notice asks for the realm's main revision.
    const std::vector<std::string> notices = ContentNoticeRequests();
    // Calling back() on an empty vector is undefined, so an empty list stops the test first.
    ASSERT_FALSE(notices.empty()) << run.output;
    // The last request is the one looked at, as others may come before it. Revision "2.0.0" is
    // asked for as "2.0", without its last part.
    EXPECT_EQ(notices.back(), "/history/ALL/2.0.json");
}

} // namespace
} // namespace Vek::DevServer
