/*
 * Drives the chat service through the packet manager: server replies go in with Deliver, and the
 * requests written in answer are read back with SentNow or Sent. Lines the service raises are
 * collected in the fixture's raised list, while stored lines are looked up in the model. A group
 * must be joined before a channel line leaves, so tests about sending first call JoinOpenGroups.
 * Tests of the joins themselves open a chat session first, because joins belong to one session.
 */
#include "tests/social/ChatFixture.h"

#include "data/AudioClipManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/NetworkReachability.h"
#include "proto/R_User_AudioInfo_0x8007.h"
#include "proto/R_User_ChannelMsg_0x8002.h"
#include "proto/R_User_JoinGroup_0x8001.h"
#include "proto/R_User_PersonalMsg_0x8004.h"
#include "proto/T_User_AudioInfo_0x8007.h"
#include "proto/T_User_ChannelMsg_0x8002.h"
#include "proto/T_User_ChannelReturn_0x8003.h"
#include "proto/T_User_JoinGroup_0x8001.h"
#include "proto/T_User_PersonalMsg_0x8004.h"
#include "proto/T_User_PersonalReturn_0x8005.h"
#include "social/ChatAudioVO.h"
#include "social/SocialPorts.h"
#include "ui/sysmsg/SysmsgVO.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using namespace Vek::Module::Chat;
using namespace Vek::Module::Chat::Testing;
namespace PB = Vek::Core::PB;

namespace {

// faction | sex << 2 | lord << 3 | level << 10 | vip << 20
constexpr std::uint64_t Info(std::uint64_t faction, std::uint64_t sex, std::uint64_t lord,
                             std::uint64_t level, std::uint64_t vip) {
    // The fields are not masked, so a value too wide for its slot would spill into the next one;
    // faction has two bits, sex one, lord seven and level ten. Info(2, 1, 5, 37, 4) is 2 + 4 + 40
    // + 37888 + 4194304 = 4232238.
    return faction | sex << 2 | lord << 3 | level << 10 | vip << 20;
}

// The packed player info is the same for each line, so a test can check the unpacked sender
// against 2, 1, 5, 37 and 4. Voice fields stay unset until the caller adds them.
PB::T_User_ChannelMsg_0x8002 ChannelLine(std::uint32_t groupType, std::uint32_t playerId, std::string msg,
                                         std::string name = "Bob") {
    PB::T_User_ChannelMsg_0x8002 m;
    m.groupType = groupType;
    m.playerId = playerId;
    m.msg = std::move(msg);
    m.playerInfo = Info(2, 1, 5, 37, 4);
    m.playerName = std::move(name);
    return m;
}

class GuildOf final : public IGuildPort {
public:
    explicit GuildOf(std::uint32_t id) : id_(id) {}
    std::uint32_t OwnGuildId() override { return id_; }

private:
    std::uint32_t id_;
};

class ChatServiceTest : public ChatFixture, public ::testing::Test {};

} // namespace

// The country group is derived from the faction: 0 asks for group 1, 19 for group 20, and 20 is
// out of range and asks for 0. The guild id is passed on unchanged, and a join with id 0 is still
// sent, so three requests are expected in each case.
TEST_F(ChatServiceTest, JoinsWorldCountryByFactionAndTheOwnGuild) {
    struct Case {
        const char* name;
        bool account;
        std::uint32_t faction;
        std::uint32_t guild;
        std::uint32_t countryGroup;
    };
    const Case cases[] = {
        {"faction 0", true, 0, 0, 1},
        {"faction 19", true, 19, 77, 20},
        {"faction 20 joins none", true, 20, 3, 0},
        {"no account record", false, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Recorded frames and the acknowledged count are reset together, so that the three joins
        // read below belong to this case alone.
        sender.frames.clear();
        acked = 0;
        user->Account.faction = c.faction;
        // The record still holds faction 1 in the last case, but the service has no pointer to it;
        // the group of 0 comes from the missing record and not from the faction.
        chat.userData = c.account ? user : nullptr;
        chat.guildModel = std::make_shared<GuildOf>(c.guild);
        // Each case needs a new session, because JoinAllGroup does not repeat a join whose id is
        // unchanged within the same one.
        OpenChatSession();
        chat.JoinAllGroup();
        const auto joins = SentNow<PB::R_User_JoinGroup_0x8001>();
        ASSERT_EQ(joins.size(), 3u);
        EXPECT_EQ(std::make_pair(joins[0]->groupType, joins[0]->groupId), std::make_pair(0u, 1u));
        EXPECT_EQ(std::make_pair(joins[1]->groupType, joins[1]->groupId), std::make_pair(1u, c.countryGroup));
        EXPECT_EQ(std::make_pair(joins[2]->groupType, joins[2]->groupId), std::make_pair(2u, c.guild));
    }
}

// Joins queued before the chat login would leave ahead of it (and unenciphered); the
// session's own login joins every group, later changes only the group that changed.
TEST_F(ChatServiceTest, GroupsAreJoinedOnceInEachChatSessionAndAgainOnlyWhenTheirIdChanges) {
    // The id is shared with the port, so the test can change the guild while the service keeps the
    // same port object.
    auto guild = std::make_shared<std::uint32_t>(0);
    struct SettableGuild final : IGuildPort {
        explicit SettableGuild(std::shared_ptr<std::uint32_t> id) : id(std::move(id)) {}
        std::uint32_t OwnGuildId() override { return *id; }
        std::shared_ptr<std::uint32_t> id;
    };
    chat.guildModel = std::make_shared<SettableGuild>(guild);
    // Reading also clears the record, so each call returns just the joins written since the call
    // before it.
    const auto joinsNow = [&] {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
        for (const auto& join : SentNow<PB::R_User_JoinGroup_0x8001>())
            out.emplace_back(join->groupType, join->groupId);
        sender.frames.clear();
        acked = 0;
        return out;
    };
    using Joins = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

    chat.JoinAllGroup();
    EXPECT_EQ(joinsNow(), Joins{}) << "no chat session yet";
    OpenChatSession();
    chat.JoinAllGroup();
    // The player has no guild yet, but the guild group is requested with id 0 all the same; this
    // is the value the later change to 77 is compared with.
    EXPECT_EQ(joinsNow(), (Joins{{0, 1}, {1, 1}, {2, 0}}));
    chat.JoinAllGroup();
    EXPECT_EQ(joinsNow(), Joins{}) << "every group is joined in this session";
    *guild = 77;
    chat.JoinAllGroup();
    EXPECT_EQ(joinsNow(), (Joins{{2, 77}})) << "entering a guild joins its group only";
    // A new session forgets which ids were joined, so the unchanged world and country groups are
    // requested again along with guild 77.
    OpenChatSession();
    chat.JoinAllGroup();
    EXPECT_EQ(joinsNow(), (Joins{{0, 1}, {1, 1}, {2, 77}})) << "a new connection joins them all again";
}

// An id of 0 in the reply means the group is closed: type 2 gets an entry, but one that is not
// open. Type 3 gets no entry at all even with a valid id, so two entries remain from three
// replies.
TEST_F(ChatServiceTest, JoinRepliesOpenGroupsWithAnIdAndIgnoreTheGlobalGroup) {
    for (auto [type, id] : {std::pair{0u, 1u}, std::pair{2u, 0u}, std::pair{3u, 1u}}) {
        PB::T_User_JoinGroup_0x8001 reply;
        reply.groupType = type;
        reply.groupId = id;
        Deliver(std::move(reply), Vek::Core::SocketId::Chat);
    }
    const auto& groups = chat.Model().channelVoDict;
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_TRUE(groups.at(0).isOpen);
    EXPECT_FALSE(groups.at(2).isOpen);
    EXPECT_FALSE(groups.contains(3));
}

TEST_F(ChatServiceTest, LinesSentBeforeTheirGroupIsJoinedGoOutInOrderOnceItIsOrWarnWhenItIsClosed) {
    // Nothing is joined yet, so all three lines are held back. The guild line sits between the two
    // world lines to show that each group releases its own lines and leaves the others waiting.
    chat.Model().currentSelectType = ChatModel::Guild;
    chat.SendChannelMsg_World("first");
    chat.SendChannelMsg_Guild("to the guild");
    chat.SendChannelMsg_World("second");
    EXPECT_TRUE(SentNow<PB::R_User_ChannelMsg_0x8002>().empty()) << "no group is joined yet";

    PB::T_User_JoinGroup_0x8001 world;
    world.groupType = ChatModel::WORLD;
    world.groupId = 1;
    Deliver(std::move(world), Vek::Core::SocketId::Chat);
    const auto sent = SentNow<PB::R_User_ChannelMsg_0x8002>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->msg.value_or(""), "first");
    EXPECT_EQ(sent[1]->msg.value_or(""), "second");

    PB::T_User_JoinGroup_0x8001 noGuild;
    noGuild.groupType = ChatModel::Guild;
    // Id 0 closes the guild group, so its held line can no longer be sent. It is discarded and a
    // warning is raised in its place.
    noGuild.groupId = 0;
    Deliver(std::move(noGuild), Vek::Core::SocketId::Chat);
    // Sent frames accumulate over the test, so an unchanged count of 2 means that nothing new
    // left; the next line sent is therefore found at index 2.
    EXPECT_EQ(SentNow<PB::R_User_ChannelMsg_0x8002>().size(), 2u) << "the guild's line goes nowhere";
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0]->cmType, ChatMsgType::Warning);
    EXPECT_EQ(raised[0]->msg, "refused") << "the player is told the line was not sent";

    chat.SendChannelMsg_World("now at once");
    const auto later = SentNow<PB::R_User_ChannelMsg_0x8002>();
    ASSERT_EQ(later.size(), 3u);
    EXPECT_EQ(later[2]->msg.value_or(""), "now at once");
}

// The list key is the group type as received, but the channel shown may differ: group 5 is stored
// under key 5 and displayed as channel 3.
TEST_F(ChatServiceTest, ReceivedLinesAreListedByTheirKeyWithTheSenderUnpacked) {
    struct Case {
        const char* name;
        std::uint32_t groupType;
        std::uint32_t channel;
    };
    for (const Case& c : {Case{"world", 0, 0}, Case{"global group", 3, 3}, Case{"unknown group", 5, 3}}) {
        SCOPED_TRACE(c.name);
        // The percent sign separates a prefix from the player's name. "S12%Bob" is shown as
        // "S12.Bob", and an empty prefix, as in "%Ann" below, leaves just "Ann".
        Deliver(ChannelLine(c.groupType, 9, "hi", "S12%Bob"), Vek::Core::SocketId::Chat);
        ASSERT_FALSE(raised.empty());
        const auto& line = raised.back();
        EXPECT_EQ(line->channel, c.channel);
        // The list holds the very object that was raised, not a copy, so a later change such as
        // loaded voice data is seen through both.
        EXPECT_EQ(chat.Model().msgVOListDict.at(c.groupType).back(), line);
    }
    // A private message carries no group type; it is filed under key 3 together with the global
    // group's lines.
    PB::T_User_PersonalMsg_0x8004 whisper;
    whisper.playerId = 4;
    whisper.msg = "psst";
    whisper.playerInfo = Info(1, 0, 0, 1, 0);
    whisper.playerName = "%Ann";
    whisper.audioid(12);
    whisper.audiolen(3);
    Deliver(std::move(whisper), Vek::Core::SocketId::Chat);

    const auto& world = *chat.Model().msgVOListDict.at(0).front();
    EXPECT_EQ(world.idx, 0u);
    EXPECT_EQ(world.cmType, ChatMsgType::Common);
    EXPECT_EQ(world.vip, 4u);
    EXPECT_EQ(world.limitplayer->name, "S12.Bob");
    EXPECT_EQ(world.limitplayer->faction, 2u);
    EXPECT_EQ(world.limitplayer->sex, 1u);
    EXPECT_EQ(world.limitplayer->lord(), 5u);
    EXPECT_EQ(world.limitplayer->level, 37);
    EXPECT_FALSE(world.hasAudio());
    const auto& privates = chat.Model().msgVOListDict.at(3);
    ASSERT_EQ(privates.size(), 2u) << "the global group's line and the private one share key 3";
    EXPECT_EQ(privates.back()->limitplayer->name, "Ann");
    // The index counts across all lists: the world line got 0, the global one 1, the unknown
    // group's 2 and this whisper 3, although it is only the second entry under its key.
    EXPECT_EQ(privates.back()->idx, 3u);
    EXPECT_EQ(privates.back()->audioId(), 12u);
    EXPECT_EQ(privates.back()->audioVO->len, 3);
}

// ChangeBlacklist is a toggle that returns the new state: the first call lists player 9 and
// returns true, the second takes the player off and returns false. A line that arrives in between
// is dropped without being raised.
TEST_F(ChatServiceTest, ABlacklistedSenderIsDroppedUntilTakenOffTheList) {
    EXPECT_TRUE(chat.ChangeBlacklist(9));
    EXPECT_TRUE(chat.InBlacklist(9));
    Deliver(ChannelLine(0, 9, "spam"), Vek::Core::SocketId::Chat);
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(chat.ChangeBlacklist(9));
    Deliver(ChannelLine(0, 9, "hello"), Vek::Core::SocketId::Chat);
    EXPECT_EQ(raised.size(), 1u);
    chat.Logout();
    EXPECT_FALSE(chat.InBlacklist(9)) << "the list lives until logout";
}

// Result 1 has a different text for channel and private sends, while result 2 shares one. Success
// and an unknown code such as 7 both stay silent.
TEST_F(ChatServiceTest, SendFailuresBecomeWarningLinesThatAreNotStored) {
    struct Case {
        const char* name;
        bool personal;
        std::uint32_t result;
        const char* text; // null: no line
    };
    const Case cases[] = {
        {"channel refused", false, 1, "refused"}, {"channel too often", false, 2, "too often"},
        {"private refused", true, 1, "offline"},  {"private too often", true, 2, "too often"},
        {"channel sent", false, 0, nullptr},      {"private sent", true, 0, nullptr},
        {"unknown result", false, 7, nullptr},
    };
    // A reply does not name the channel it concerns, so the warning is shown in the one currently
    // selected; hence channel 2 in every case, the private ones included.
    chat.Model().currentSelectType = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raised.clear();
        if (c.personal) {
            PB::T_User_PersonalReturn_0x8005 reply;
            reply.result = c.result;
            Deliver(std::move(reply), Vek::Core::SocketId::Chat);
        } else {
            PB::T_User_ChannelReturn_0x8003 reply;
            reply.result = c.result;
            Deliver(std::move(reply), Vek::Core::SocketId::Chat);
        }
        if (!c.text) {
            EXPECT_TRUE(raised.empty());
            continue;
        }
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(raised[0]->cmType, ChatMsgType::Warning);
        EXPECT_EQ(raised[0]->msg, c.text);
        EXPECT_EQ(raised[0]->channel, 2u);
        EXPECT_TRUE(raised[0]->isNotice);
        EXPECT_EQ(raised[0]->idx, 0u);
    }
    EXPECT_TRUE(chat.Model().msgVOListDict.empty());
    // Warnings take no number from the message counter either, so the next stored line would still
    // get index 0.
    EXPECT_EQ(chat.Model().msgIdx, 0u);
}

// Only the result of a voice send raises the signal. The refusal after the plain text leaves the
// count at 1, so the voice send's mark must not carry over to a later send.
TEST_F(ChatServiceTest, AResultAfterAVoiceSendTellsTheInputBar) {
    int returns = 0;
    chat.chatMsgReturnSignal->AddListener([&] { ++returns; });
    // Without the joined world group the lines would be held back and not sent.
    JoinOpenGroups();
    // Deliver takes the reply by move, so each delivery needs a freshly built one.
    const auto refused = [] {
        PB::T_User_ChannelReturn_0x8003 reply;
        reply.result = 1;
        return reply;
    };
    chat.SendChannelMsg_World(std::nullopt, PB::Bytes{1, 2, 3}, 2);
    Deliver(refused(), Vek::Core::SocketId::Chat);
    EXPECT_EQ(returns, 1);
    chat.SendChannelMsg_World("text only");
    Deliver(refused(), Vek::Core::SocketId::Chat);
    EXPECT_EQ(returns, 1);
}

// The same typed text takes two routes. For a channel, colour codes, [-] and [b] all go and the
// listed word is masked, leaving "*** day". For a private message only the [ff0000] code goes, so
// "***[-] [b]day[/b]" keeps the closing and bold tags.
TEST_F(ChatServiceTest, TypedTextsAreFilteredAndChannelsLoseAllMarkupButPrivateTextsOnlyColourCodes) {
    user->Account.faction = 1;
    user->Account.level = 30;
    user->Account.vip = 2;
    JoinOpenGroups();
    chat.SendChannelMsg_Guild("[ff0000]bad[-] [b]day[/b]");
    chat.SendPersonalMsg(42, "[ff0000]bad[-] [b]day[/b]");
    chat.SendChannelMsg_Country(std::nullopt, PB::Bytes{7}, 1);
    const auto channel = SentNow<PB::R_User_ChannelMsg_0x8002>();
    // SentNow has just acknowledged every chat frame, the private one included, so a plain Sent is
    // enough here.
    const auto personal = Sent<PB::R_User_PersonalMsg_0x8004>();
    ASSERT_EQ(channel.size(), 2u);
    ASSERT_EQ(personal.size(), 1u);
    EXPECT_EQ(channel[0]->groupType, 2u);
    EXPECT_EQ(channel[0]->msg.value_or("(unset)"), "*** day");
    // The packed info comes from the account record; sex and lord were not set there and are sent
    // as 0.
    EXPECT_EQ(channel[0]->playerInfo, Info(1, 0, 0, 30, 2));
    EXPECT_FALSE(channel[0]->audio());
    EXPECT_EQ(personal[0]->playerId, 42u);
    EXPECT_EQ(personal[0]->msg.value_or("(unset)"), "***[-] [b]day[/b]");
    EXPECT_FALSE(channel[1]->msg) << "no text: the field stays unset";
    EXPECT_EQ(channel[1]->audio(), PB::Bytes{7});
    EXPECT_EQ(channel[1]->audiolen(), 1u);
}

// Bit n of chatFix selects channel n, so 0b0011 yields one line each for channels 0 and 1, and
// 0b1000 one for channel 3. A tag is cut out of the text only when its opening and closing forms
// appear in that order; otherwise the text stays whole and the default value holds.
TEST_F(ChatServiceTest, SystemMessagesAreCutByTheirTagsIntoOneLinePerChannelBit) {
    struct Case {
        const char* name;
        std::string content;
        std::uint32_t chatFix;
        std::vector<std::uint32_t> channels;
        std::uint32_t playerId;
        std::string msg;
        ChatArgs args;
    };
    // The arguments have a fixed order: message id, prefix, siege id, battle id. A msgId tag
    // replaces the 120 passed in, and an unreadable number such as x1 makes it 0. The siege id 8
    // comes before the battle id -4 although the battle tag stands first in the text.
    const Case cases[] = {
        {"a player's notice to world and country",
         "[playerId]5[/playerId]won",
         0b0011,
         {0, 1},
         5,
         "won",
         {120, "[Pre]"}},
        {"an unclosed tag stays in the text",
         "[msgId]12 rest",
         0b0100,
         {2},
         0,
         "[msgId]12 rest",
         {120, "[Pre]"}},
        {"a value that is no number reads 0", "[msgId]x1[/msgId]hi", 0b1000, {3}, 0, "hi", {0, "[Pre]"}},
        {"siege and battle ids follow the prefix",
         "[battleId]-4[/battleId]go[siegeId]8[/siegeId]",
         0b0001,
         {0},
         0,
         "go",
         {120, "[Pre]", 8u, -4}},
        {"a closing tag before its opening one",
         "[/siegeId]3[siegeId]x",
         0b0001,
         {0},
         0,
         "[/siegeId]3[siegeId]x",
         {120, "[Pre]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raised.clear();
        const SysmsgVO vo = SysmsgVO::CreateInstance(120, c.chatFix, c.content, "[Pre]");
        chat.InsertChannelMsg(&vo);
        ASSERT_EQ(raised.size(), c.channels.size());
        for (std::size_t i = 0; i < raised.size(); ++i) {
            EXPECT_EQ(raised[i]->cmType, ChatMsgType::SysMsg);
            EXPECT_EQ(raised[i]->channel, c.channels[i]);
            EXPECT_EQ(raised[i]->playerId, c.playerId);
            // A line counts as a notice when no playerId tag named a player.
            EXPECT_EQ(raised[i]->isNotice, c.playerId == 0);
            EXPECT_EQ(raised[i]->msg, c.msg);
            EXPECT_EQ(raised[i]->args, c.args);
            // System lines are stored in the list of their channel, in contrast to the warnings
            // for failed sends.
            EXPECT_EQ(chat.Model().msgVOListDict.at(c.channels[i]).back(), raised[i]);
        }
    }
    raised.clear();
    // The first has a channel bit but no content, the second has content but no bit. Either one is
    // enough to produce no line, and a null message is ignored in the same way.
    for (const SysmsgVO& empty :
         {SysmsgVO::CreateInstance(1, 1, "", ""), SysmsgVO::CreateInstance(1, 0, "x", "")})
        chat.InsertChannelMsg(&empty);
    chat.InsertChannelMsg(nullptr);
    EXPECT_TRUE(raised.empty());
}

TEST_F(ChatServiceTest, DisplayTextsCarryTheChannelHeadAndTheSender) {
    Deliver(ChannelLine(1, 9, "hi"), Vek::Core::SocketId::Chat);
    Deliver(ChannelLine(0, 9, ""), Vek::Core::SocketId::Chat);
    const SysmsgVO notice = SysmsgVO::CreateInstance(7, 1, "server restarts", "");
    chat.InsertChannelMsg(&notice);
    ASSERT_EQ(raised.size(), 3u);
    EXPECT_EQ(raised[0]->preStr(), "[11d311][Country][-]");
    EXPECT_EQ(raised[0]->chatStr(), "[11d311][Country][-][ffe11a]Bob:[-][d8d5bb]hi[-]");
    // A player's line in the world channel carries no channel head, unlike the country line above,
    // and an empty text is displayed as [Voice].
    EXPECT_EQ(raised[1]->chatStr(), "[ffe11a]Bob:[-][d8d5bb][Voice][-]");
    EXPECT_EQ(raised[2]->chatStr(), "[11d311][World][-][ffd16e]server restarts[-]")
        << "an empty prefix falls back to 525";
}

// Thirteen lines with one voice each are two more than the eleven whose bytes are kept.
// AudioCacheClear therefore empties indexes 0 and 1, the oldest, and leaves 2 to 12 loaded.
TEST_F(ChatServiceTest, VoiceIsFetchedOnceAndOlderLinesLoseTheirBytesBeyondTheElevenNewest) {
    for (std::uint32_t i = 1; i <= 13; ++i) {
        auto m = ChannelLine(0, 9, "v");
        m.audioid(i);
        m.audiolen(1);
        Deliver(std::move(m), Vek::Core::SocketId::Chat);
    }
    // This copies the list but shares the lines in it, so changes to their voice state show up
    // here as well.
    const auto lines = chat.Model().msgVOListDict.at(0);
    for (const auto& line : lines) {
        chat.RequestPlayAudio(line->audioVO);
        // The state and the read mark change with the request itself, before any reply has
        // arrived.
        EXPECT_EQ(line->audioVO->state(), ChatAudioVOState::Loading);
        EXPECT_TRUE(line->audioVO->isRead);
        PB::T_User_AudioInfo_0x8007 reply;
        // The reply's result field carries the voice id, which is how the bytes find the entry
        // that asked for them.
        reply.result = line->audioVO->id;
        reply.audio(PB::Bytes{0x3C});
        Deliver(std::move(reply), Vek::Core::SocketId::Chat);
        ASSERT_TRUE(line->audioVO->data);
    }
    EXPECT_EQ(SentNow<PB::R_User_AudioInfo_0x8007>().size(), 13u);
    chat.AudioCacheClear();
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i]->audioVO->data.has_value(), i >= 2) << "line " << i;
    // A cleaned entry is fetched again; a kept one plays from its bytes.
    chat.RequestPlayAudio(lines[0]->audioVO);
    chat.RequestPlayAudio(lines[12]->audioVO);
    EXPECT_EQ(SentNow<PB::R_User_AudioInfo_0x8007>().size(), 14u);
}

// Replies are matched by id. Result 0 names no voice, and 6 was never requested, so the entry
// waiting for 5 stays in Loading and takes none of the bytes.
TEST_F(ChatServiceTest, AVoiceReplyWithoutItsIdOrForAnUnaskedIdChangesNothing) {
    auto vo = std::make_shared<ChatAudioVO>(5, 1);
    chat.RequestPlayAudio(vo);
    PB::T_User_AudioInfo_0x8007 missing;
    missing.result = 0;
    Deliver(std::move(missing), Vek::Core::SocketId::Chat);
    PB::T_User_AudioInfo_0x8007 other;
    other.result = 6;
    other.audio(PB::Bytes{1});
    Deliver(std::move(other), Vek::Core::SocketId::Chat);
    EXPECT_EQ(vo->state(), ChatAudioVOState::Loading);
    EXPECT_FALSE(vo->data);
}

TEST_F(ChatServiceTest, AVoiceStoppedWhileLoadingKeepsItsBytesButStaysSilentUntilPlayedAgain) {
    Vek::Engine::NullAudioSink sink;
    Vek::Engine::AudioSystem audio(sink);
    double now = 0;
    Vek::Core::AudioClipManager::Setup setup;
    // The setup stores pointers to locals of this test and a clock that stands still at 0, so
    // playback does not depend on real time.
    setup.system = &audio;
    setup.chatSource = &audio.CreateSource("chat");
    setup.now = [&now] { return now; };
    Vek::Core::AudioClipManager sound(std::move(setup));
    chat.Player().SetSoundManager(&sound);
    // Only play events of the chat source are counted, so other sink events cannot affect the
    // result.
    const auto voicePlays = [&sink] {
        return std::count_if(sink.events.begin(), sink.events.end(), [](const Vek::Engine::PlayEvent& e) {
            return e.kind == Vek::Engine::PlayEvent::Kind::Play && e.source == "chat";
        });
    };
    auto vo = std::make_shared<ChatAudioVO>(5, 1);
    chat.RequestPlayAudio(vo);
    // Stopping marks the entry as cancelled but leaves its request open, so the reply below still
    // finds it.
    chat.StopChatAuio(vo);
    ASSERT_EQ(vo->state(), ChatAudioVOState::Cancel);

    PB::T_User_AudioInfo_0x8007 reply;
    reply.result = 5;
    reply.audio(PB::Bytes{0x3C});
    Deliver(std::move(reply), Vek::Core::SocketId::Chat);
    EXPECT_TRUE(vo->data) << "the bytes are kept";
    // The reply moves the entry from Cancel to Loaded, which lets the next request play at once
    // instead of asking the server again.
    EXPECT_EQ(vo->state(), ChatAudioVOState::Loaded);
    EXPECT_EQ(voicePlays(), 0) << "a stopped message does not start when its data arrives";

    chat.RequestPlayAudio(vo);
    EXPECT_EQ(voicePlays(), 1);
    EXPECT_EQ(SentNow<PB::R_User_AudioInfo_0x8007>().size(), 1u) << "played from its bytes";
    // The fixture's chat service outlives the local sound manager, so the pointer has to be taken
    // back before the manager is destroyed.
    chat.Player().SetSoundManager(nullptr);
}

TEST_F(ChatServiceTest, TheNetworkStateIsTheDevicesConnection) {
    using Vek::Engine::NetworkReachability;
    for (const auto& [reach, state] : {std::pair{NetworkReachability::NotReachable, 0},
                                       std::pair{NetworkReachability::ReachableViaCarrierDataNetwork, 1},
                                       std::pair{NetworkReachability::ReachableViaLocalAreaNetwork, 2}}) {
        Vek::Engine::Device::SetInternetReachability(reach);
        EXPECT_EQ(chat.GetNetWorkState(), state);
    }
    // The reachability is set on the device as a whole, so the override is removed to keep it out
    // of later tests.
    Vek::Engine::Device::SetInternetReachability(std::nullopt);
}

// No preference is stored by the test, so these are the defaults: on for channels 0 and 3, off for
// channel 4.
TEST_F(ChatServiceTest, AutoPlayIsOnUnlessTheChannelsSettingSaysOff) {
    EXPECT_TRUE(chat.AutoPlay(0));
    EXPECT_TRUE(chat.AutoPlay(3));
    EXPECT_FALSE(chat.AutoPlay(4));
}

TEST_F(ChatServiceTest, ABattleReplayIsSentAsItsSystemMessageTaggedWithTheMessageId) {
    ChatArgs given;
    // The arguments are recorded even when no text is returned, and each call overwrites those of
    // the one before.
    chat.formatMsg = [&](int msgId, const ChatArgs& args) -> std::optional<std::string> {
        given = args;
        return msgId == 915 ? std::optional<std::string>("replay of the duel") : std::nullopt;
    };
    Vek::Module::CommonUI::CommonPlayer a, b;
    // The country group must be open, otherwise the replay would be held back and no frame would
    // be found below.
    JoinOpenGroups();
    chat.SendBattleReplay(1, 915, a, b, 3030, true);
    chat.SendBattleReplay(1, 916, a, b, 3031, false);
    const auto sent = SentNow<PB::R_User_ChannelMsg_0x8002>();
    ASSERT_EQ(sent.size(), 1u) << "a message without text sends nothing";
    EXPECT_EQ(sent[0]->groupType, 1u);
    EXPECT_EQ(sent[0]->msg.value_or(""), "[msgId]915[/msgId]replay of the duel");
    ASSERT_EQ(given.size(), 4u);
    // These belong to the second call, which sent nothing: replay 3031, and false turned into the
    // text "lost".
    EXPECT_EQ(given[0], ChatArg(3031u));
    EXPECT_EQ(given[3], ChatArg(std::string("lost")));
}
