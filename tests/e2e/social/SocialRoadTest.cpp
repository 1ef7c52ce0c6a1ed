// Chat and mail in play, run as a player would: the built client against the loopback
// peers. A line typed to the world channel passes the word filter, goes through the
// chat server and comes back into the HUD's chat strip; the mailbox pushed after the
// login raises the mail button's red point, and taking every mail clears it; a broadcast
// mail to the country goes out filtered and closes its window on the server's yes; a
// hold of the talk button shows its volume bar and records a voice line that comes back
// into the chat window.

#include "proto/C_Mail_Send_0x202.h"
#include "proto/C_Mail_Take_0x201.h"
#include "proto/Codec.h"
#include "proto/R_User_ChannelMsg_0x8002.h"
#include "proto/R_User_JoinGroup_0x8001.h"
#include "proto/T_User_ChannelMsg_0x8002.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/GuildBook.h"
#include "tools/devserver/game/ItemBook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Vek::DevServer {
namespace {

// Plays chat, mail and voice scripts in the client and compares what the player sees with what the
// servers got. A script types, clicks or holds buttons and checks the widgets; once the client has
// ended, the test counts and decodes the frames kept by the chat peer and the game peer. Most
// tests go through PlayScript, while the one that needs a line from another player calls RunClient
// with a callback on the client's state. The fixture adds nothing to DemoRoadTest and serves to
// group these tests under their own name.
class SocialRoadTest : public DemoRoadTest {};

// The strip's label: the line in the strip's colour around the name and the message.
std::string StripText(const std::string& name, const std::string& message) {
    // The colour tags nest: the outer pair spans the whole line, the inner ones the name with its
    // wide colon and then the message. For "Ana" and "hi" the result is
    // [d8d5bb][ffe11a]Ana：[-][d8d5bb]hi[-][-]. The script compares this text as it stands, so
    // every closing tag counts.
    return "[d8d5bb][ffe11a]" + name + "：[-][d8d5bb]" + message + "[-][-]";
}

TEST_F(SocialRoadTest, AChatLineComesBackIntoTheStripAndTakingTheMailClearsItsRedPoint) {
    const auto lord = peers.game.Roles().Find("demo");
    // The name is read through lord when the script is put together, so a missing role has to end
    // the test first.
    ASSERT_TRUE(lord);
    const std::string shot = FreshShot(kHere + "/social.png");
    const std::string redPoint = "Menu33/RedPointHolder/RedPoint";
    // The red point must be seen before the mail is taken; otherwise its absence at the end would
    // prove nothing. The line is typed unmasked and expected masked, with "bad" turned into three
    // stars, and the sender's name comes from the server's role instead of being written out here.
    const ClientRun run = PlayScript("social",
                                     "wait-state 17\n"
                                     "expect-shown " +
                                         redPoint +
                                         "\n"
                                         "say 0 hello bad world\n"
                                         "expect-text MenuBoard/ChatStrip/Lines/Line0/Text " +
                                         StripText(lord->name, "hello *** world") +
                                         "\n"
                                         "screenshot " +
                                         shot +
                                         "\n"
                                         "take-mail 0\n"
                                         "expect-gone " +
                                         redPoint + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // The chat server got the line already masked, and the game server the take of all mails.
    ASSERT_EQ(peers.chat.Count(0x8002), 1u) << run.output;
    for (const ClientFrame& frame : peers.chat.Received()) {
        // The same peer also receives the group joins, which carry another opcode and another
        // message type.
        if (frame.opcode != 0x8002) continue;
        const auto sent = Core::PB::DecodeAs<Core::PB::R_User_ChannelMsg_0x8002>(frame.body);
        ASSERT_TRUE(sent);
        // A message without text counts as empty here and fails the comparison. The stars at this
        // point show that the masking happened before the line reached the chat server, not on its
        // way back.
        EXPECT_EQ(sent->msg.value_or(""), "hello *** world");
        EXPECT_EQ(sent->groupType, 0u);
    }
    // World, country and guild are joined once after the chat login; the guild group is
    // the demo guild's.
    EXPECT_EQ(peers.chat.Count(0x8001), 3u);
    // Stays 0 when no join names group type 2, so a guild channel that was never joined shows up
    // in the comparison below.
    std::uint32_t guildGroup = 0;
    for (const ClientFrame& frame : peers.chat.Received())
        if (frame.opcode == 0x8001)
            if (const auto join = Core::PB::DecodeAs<Core::PB::R_User_JoinGroup_0x8001>(frame.body);
                join && join->groupType == 2)
                guildGroup = join->groupId;
    EXPECT_EQ(guildGroup, GuildBook::kDemoGuild);
    EXPECT_EQ(peers.game.Count(0x201), 1u) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST_F(SocialRoadTest, TheMailboxOpensFromTheHudAndTakingTheRewardMailShowsItsItems) {
    const std::string shot = FreshShot(kHere + "/mailbox.png");
    // The newest mail, the arena reward with two items (icons with their names and
    // counts), is selected on opening.
    const ClientRun run = PlayScript("mailbox",
                                     "wait-state 17\n"
                                     "click Menu33\n"
                                     "expect-shown MailPanel/Container1/scrollView/Cell2\n"
                                     "expect-text MailPanel/Container1/titleLable Arena reward\n"
                                     "expect-text MailPanel/Container1/itemGrid/Item0/Label ×5\n"
                                     "expect-shown MailPanel/Container1/itemGrid/Item0/Name\n"
                                     "wait 0.5\n"
                                     "screenshot " +
                                         shot +
                                         "\n"
                                         "click MailPanel/Container1/Button\n"
                                         "expect-shown ItemGetView/Confirm\n"
                                         "click ItemGetView/Confirm\n"
                                         "expect-gone MailPanel/Container1/scrollView/Cell2\n"
                                         "expect-text MailPanel/Container1/titleLable Welcome, lord\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // The ids are collected rather than counted, so the check below proves both that one request
    // was sent and that it named the selected mail.
    std::vector<std::uint32_t> taken;
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode != 0x201) continue;
        const auto request = Core::PB::DecodeAs<Core::PB::C_Mail_Take_0x201>(frame.body);
        ASSERT_TRUE(request);
        taken.push_back(request->id);
    }
    // The braces make a vector with the single element 2. Round brackets would make two elements
    // of value 0.
    EXPECT_EQ(taken, std::vector<std::uint32_t>{2}) << run.output;
    // The reward mail's five breads and one wine reached the lord's inventory.
    const Book book = peers.game.Items().Of("demo");
    // These are totals, not the mail's share: 10 is the five breads on top of five already there,
    // and 4 is the one wine on top of three. The at() call throws when a stack is missing, which
    // fails the test too.
    EXPECT_EQ(book.stacks.at(501), 10);
    EXPECT_EQ(book.stacks.at(502), 4);
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST_F(SocialRoadTest, ABroadcastMailGoesToTheCountryFilteredAndASecondOneIsRefused) {
    const std::string shot = FreshShot(kHere + "/broadcast.png");
    // The devserver takes one broadcast per target; the second stays in the open window.
    const ClientRun run = PlayScript("broadcast",
                                     "wait-state 17\n"
                                     "open-menu 500\n"
                                     "expect-shown SendMail/uiInput\n"
                                     "type SendMail/uiInput muster at the bad gate\n"
                                     "wait 0.3\n"
                                     "screenshot " +
                                         shot +
                                         "\n"
                                         "click SendMail/SendButton\n"
                                         "expect-gone SendMail/uiInput\n"
                                         "open-menu 500\n"
                                         "type SendMail/uiInput again\n"
                                         "click SendMail/SendButton\n"
                                         "wait 0.5\n"
                                         "expect-shown SendMail/uiInput\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<std::string> sent;
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode != 0x202) continue;
        const auto request = Core::PB::DecodeAs<Core::PB::C_Mail_Send_0x202>(frame.body);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->type, 0u);
        sent.push_back(request->content.value_or(""));
    }
    // Both texts must have reached the server, in this order. The second one proves that the
    // refusal came from the server and that the client did not hold the mail back by itself.
    EXPECT_EQ(sent, (std::vector<std::string>{"muster at the *** gate", "again"})) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST_F(SocialRoadTest, AHeldTalkButtonRecordsAVoiceLineThatComesBackIntoTheChatWindow) {
    const std::string shot = FreshShot(kHere + "/voice.png");
    const std::string volume = FreshShot(kHere + "/voicevolume.png");
    // A press too short to count sends nothing; the one-second hold sends its recording.
    const ClientRun run =
        PlayScript("voice",
                   "wait-state 17\n"
                   "wait 1\n"
                   "click MenuBoard/ChatStrip\n"
                   "click ChatPanel/ChangeInput\n"
                   "expect-shown ChatPanel/VoiceInputContainer/VoiceButton\n"
                   "press ChatPanel/VoiceInputContainer/VoiceButton\n"
                   "wait 0.2\n"
                   "release ChatPanel/VoiceInputContainer/VoiceButton\n"
                   "expect-gone ChatPanel/SendVoice_BG\n"
                   "press ChatPanel/VoiceInputContainer/VoiceButton\n"
                   "expect-shown ChatPanel/SendVoice_BG/SendVoice_Microphone\n"
                   "wait 0.6\n"
                   "expect-shown ChatPanel/SendVoice_BG/Vol_object/VolBor/Fill\n"
                   "screenshot " +
                       volume +
                       "\n"
                       "wait 0.4\n"
                       "release ChatPanel/VoiceInputContainer/VoiceButton\n"
                       "expect-shown ChatPanel/mScrollView/contentContainer/Line0/voicetimeLabel\n"
                       "expect-shown ChatPanel/SendVoice_OK\n"
                       "wait 0.3\n"
                       "expect-shown ChatPanel/SendVoiceLabel_Show\n"
                       "screenshot " +
                       shot +
                       "\n"
                       "wait 1.5\n"
                       "expect-gone ChatPanel/SendVoiceLabel_Show\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // Two presses but one line: this is where the short press is shown to have sent nothing.
    ASSERT_EQ(peers.chat.Count(0x8002), 1u) << run.output;
    for (const ClientFrame& frame : peers.chat.Received()) {
        if (frame.opcode != 0x8002) continue;
        const auto sent = Core::PB::DecodeAs<Core::PB::R_User_ChannelMsg_0x8002>(frame.body);
        ASSERT_TRUE(sent);
        // Audio that is absent is treated like empty audio, so both fail here.
        EXPECT_FALSE(sent->audio().value_or(Core::PB::Bytes{}).empty())
            << "the recording goes out as the line's voice";
        // The hold lasted a full second, so a recorded length of 0 would be wrong. Only a lower
        // bound is set because the exact length depends on the timing of the run.
        EXPECT_GE(sent->audiolen(), 1u);
        EXPECT_EQ(sent->msg.value_or(""), "") << "voice lines carry no text";
    }
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    EXPECT_GT(std::filesystem::file_size(volume), 0u) << "the hold shows its volume bar";
}

TEST_F(SocialRoadTest, AnotherPlayersVoiceLineShowsItsUnreadMarkWithItsTextUnderTheVoice) {
    const std::string shot = FreshShot(kHere + "/voiceunread.png");
    // Ends in a slash, so the script can append the icon and label names of the first line
    // directly.
    const std::string line = "ChatPanel/mScrollView/contentContainer/Line0/";
    const std::string script = WriteScript("voiceunread",
                                           "wait-state 17\n"
                                           "wait 1.5\n"
                                           "click MenuBoard/ChatStrip\n"
                                           "expect-shown " +
                                               line +
                                               "voiceIcon\n"
                                               "expect-shown " +
                                               line +
                                               "unreadIcon\n"
                                               "expect-shown " +
                                               line +
                                               "textLabel\n"
                                               "screenshot " +
                                               shot + "\n");
    // Another lord of the world channel speaks a few seconds with a word written beside them.
    bool pushed = false;
    // The line has to come from the server while the client is running, so this test uses
    // RunClient, whose last argument is called with the client's state.
    const ClientRun run = RunClient(peers, "--user demo --script " + script + " --until-state 17",
                                    "voiceunread", [&](int state) {
                                        // State 17 is the one the script waits for as well. The
                                        // flag is set at once and not in the delayed part, so
                                        // another call with 17 during the half second cannot
                                        // schedule a second line, which would also take a place in
                                        // the chat window.
                                        if (state != 17 || pushed) return;
                                        pushed = true;
                                        // The line goes out 0.5 seconds after the state is
                                        // reached, and the script opens the chat only after 1.5
                                        // seconds. The window therefore has the line to show when
                                        // Line0 is looked up.
                                        peers.clock.After(0.5, [&] {
                                            Core::PB::T_User_ChannelMsg_0x8002 spoken;
                                            spoken.groupType = 0;
                                            spoken.playerId = 4242;
                                            spoken.playerName = "Ana";
                                            spoken.msg = "listen to this";
                                            // The pushed message carries an id and a length but no
                                            // sound data. That is enough for the client to show
                                            // the voice icon and the unread mark.
                                            spoken.audioid(77);
                                            spoken.audiolen(3);
                                            peers.chat.Push(spoken);
                                        });
                                    });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(pushed);
    // Opcode 0x8007 is the request for the sound itself. Showing the line must not send it, as
    // nobody has pressed the voice yet.
    EXPECT_EQ(peers.chat.Count(0x8007), 0u) << "an unheard voice is not fetched";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST_F(SocialRoadTest, DraggingAwayFromTheHeldTalkButtonWarnsAndTheReleaseThereSendsNothing) {
    const std::string shot = FreshShot(kHere + "/voiceaway.png");
    // The arrows are checked first while the pointer is still on the button, where they must be
    // absent, and again after the move, so their appearance is tied to the dragging. The last wait
    // gives a line sent by mistake time to reach the chat peer before the count of 0 is taken.
    const ClientRun run = PlayScript("voiceaway",
                                     "wait-state 17\n"
                                     "wait 1\n"
                                     "click MenuBoard/ChatStrip\n"
                                     "click ChatPanel/ChangeInput\n"
                                     "press ChatPanel/VoiceInputContainer/VoiceButton\n"
                                     "wait 0.3\n"
                                     "expect-gone ChatPanel/SendVoice_BG/SendVoice_Arrows\n"
                                     "move 0 -300\n"
                                     "wait 0.6\n"
                                     "expect-shown ChatPanel/SendVoice_BG/SendVoice_Arrows\n"
                                     "screenshot " +
                                         shot +
                                         "\n"
                                         "release ChatPanel/VoiceInputContainer/VoiceButton\n"
                                         "expect-gone ChatPanel/SendVoice_BG\n"
                                         "wait 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The button was held for about 0.9 seconds, far longer than the 0.2 second press of the voice
    // test, and still nothing may arrive.
    EXPECT_EQ(peers.chat.Count(0x8002), 0u) << "a release away from the button cancels";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST_F(SocialRoadTest, TheChatWindowOpensFromTheStripAndShowsTheSentLineComingBack) {
    const auto lord = peers.game.Roles().Find("demo");
    ASSERT_TRUE(lord);
    const std::string shot = FreshShot(kHere + "/chat.png");
    // The groups are joined a moment after the game starts; a line typed before goes nowhere.
    const ClientRun run = PlayScript(
        "chat",
        "wait-state 17\n"
        "wait 1\n"
        "click MenuBoard/ChatStrip\n"
        "type ChatPanel/TextInputContainer/mInput1 hello bad world\n"
        "click ChatPanel/TextInputContainer/SendButton\n"
        "expect-text ChatPanel/mScrollView/contentContainer/Line0/textLabel [d8d5bb]hello *** world[-]\n"
        "wait 0.3\n"
        "screenshot " +
            shot +
            "\n"
            // The voice settings: switching world auto-play off.
            "click ChatPanel/SetVoice\n"
            "expect-shown ChatSetVoicePanel/uitoggle_world/Checkmark\n"
            "click ChatSetVoicePanel/uitoggle_world\n"
            "expect-gone ChatSetVoicePanel/uitoggle_world/Checkmark\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // One click on the send button must give one line at the chat server; a doubled send would
    // look the same in the first row of the window.
    ASSERT_EQ(peers.chat.Count(0x8002), 1u) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// Every channel tab of the chat window takes a touch where it stands, on the screen the
// windows are made for and on a wide notched phone; the private tab switches the input bar
// to the private one and the world tab back.
TEST_F(SocialRoadTest, EachChannelTabTakesItsTouchAndThePrivateTabShowsThePrivateInput) {
    // Common start of the paths to both input fields: mInput1 belongs to the world tab and mInput2
    // to the private one.
    const std::string input = "ChatPanel/TextInputContainer/";
    // The second entry starts with a space because it is passed on as extra client arguments. The
    // empty entry adds none, and its first character being the end mark is what the conditions
    // below test.
    for (const char* screen : {"", " --screen 2340x1080 --notch"}) {
        // Both passes run the same lines, so the trace tells in a failure message which screen it
        // belongs to.
        SCOPED_TRACE(*screen ? "notched wide" : "plain");
        // The suffix "-wide" keeps the script and picture of the two passes apart. The name starts
        // as a std::string because two plain character pointers cannot be joined with +. Tab3 is
        // tapped last before the private field is checked and Tab0 before the world field, and
        // each time the other field must be gone, so both directions of the switch are covered.
        const ClientRun run = PlayScript(std::string("chat-tabs") + (*screen ? "-wide" : ""),
                                         "wait-state 17\n"
                                         "wait 1\n"
                                         "tap MenuBoard/ChatStrip\n"
                                         "expect-shown ChatPanel\n"
                                         "wait 1\n"
                                         "expect-layout ChatPanel\n"
                                         "tap ChatPanel/Tabs/Tab1\n"
                                         "tap ChatPanel/Tabs/Tab2\n"
                                         "tap ChatPanel/Tabs/Tab3\n"
                                         "expect-shown " +
                                             input +
                                             "mInput2\n"
                                             "expect-gone " +
                                             input +
                                             "mInput1\n"
                                             "tap ChatPanel/Tabs/Tab0\n"
                                             "expect-shown " +
                                             input +
                                             "mInput1\n"
                                             "expect-gone " +
                                             input +
                                             "mInput2\n"
                                             // The world tab's caption is drawn selected.
                                             "wait 0.5\n"
                                             "screenshot " +
                                             kHere + "/chat-tabs" + (*screen ? "-wide" : "") + ".png\n",
                                         screen);
        // An expectation and not an assertion, so the wide screen is still played when the plain
        // one fails.
        EXPECT_EQ(run.exitCode, 0) << run.output;
    }
}

} // namespace
} // namespace Vek::DevServer
