/*
 * Exercises the signal, message, attribute and battle bridges on a fully started manager. Host
 * signals, frames and queries go in through the real binder, decoder and packet manager, and the
 * script's call list shows what came out, as a key followed by its arguments. In the other
 * direction, small Lua snippets call the host, and recording ports catch the result. Ports are
 * installed process-wide, so a test that sets one takes it away at the end.
 */
#include "LuaBridgeFixture.h"

#include "core/TimeSignal.h"
#include "flow/FlowCommands.h"
#include "lua/LuaBattlePort.h"
#include "lua/LuaPropLists.h"
#include "net/MainProcessor.h"
#include "player/account/UserSignals.h"
#include "proto/S_HeroFight_OpenReplayRes_0x1027.h"
#include "startup/AppSignals.h"

namespace Vek::Module {
namespace {

using Strings = std::vector<std::string>;

class LuaBridgesTest : public Testing::LuaBridgeFixture {
protected:
    void SetUp() override {
        Start();
        // Set after the start, so NewCalls leaves out what Init and the schemas recorded.
        first = CallCount() + 1;
    }
    Strings NewCalls() { return Calls(first); }
    int first = 1;
};

// ---- signals ----

TEST_F(LuaBridgesTest, SignalsReachTheScriptsUnderTheirKeysAndForms) {
    // Arguments travel as Lua source text that the script can evaluate, so 4 and 5 become "return
    // {4 , 5}", and a signal without arguments passes nil. A list that is the sole argument is
    // spread out: {7, 8} gives "return {7 , 8}". The script key is not always the signal's name,
    // as with GameStartSignal and OnGameStart.
    binder.GetOrBindSingle<Core::UserLevelChangeSignal>()->Dispatch(4, 5);
    binder.GetOrBindSingle<Core::UserCurrencyChangeSignal>()->Dispatch(Core::CurrencyType(13), -50);
    binder.GetOrBindSingle<Core::PassDaySignal>()->Dispatch({});
    binder.GetOrBindSingle<Core::PassDaySignal>()->Dispatch({7, 8});
    binder.GetOrBindSingle<Core::GameStartSignal>()->Dispatch();
    binder.GetOrBindSingle<Core::ExtraEntrySignal4>()->Dispatch();
    // The largest 64-bit value is written with all its digits; passed as a Lua double it would be
    // rounded.
    binder.GetOrBindSingle<Core::DarkHeroStageChangeSignal>()->Dispatch(9, 18446744073709551615ull);
    EXPECT_EQ(NewCalls(),
              (Strings{"UserLevelChangeSignal return {4 , 5}", "UserCurrencyChangeSignal return {13 , -50}",
                       "PassDaySignal return {}", "PassDaySignal return {7 , 8}", "OnGameStart nil",
                       "OnExtralEntry4 nil", "DarkHeroStageChange return {9 , 18446744073709551615}"}));
}

TEST_F(LuaBridgesTest, TheTimeVipTopUpAndGoldGiftSignalsReachTheScripts) {
    binder.BindValue<Core::TimeManager>(time); // the client's pause signal is its time manager's
    // The start in SetUp ran before the time manager was bound, so the bridge has to subscribe
    // again. Each key is recorded once below, so the earlier subscriptions are replaced, not
    // doubled.
    signals->Initialize(&manager, *manager.luaState());
    // Moves the mark past whatever the second Initialize recorded.
    first = CallCount() + 1;
    time.gamePauseSignal.Dispatch(true);
    Core::TimeSignal::gameRecoverSignal.Dispatch();
    binder.GetOrBindSingle<Core::VipDataChangeSignal>()->Dispatch({3, 4});
    binder.GetOrBindSingle<Core::TopUpStatus2ChangeSignal>()->Dispatch();
    // Next to another argument a list stays one value: it is turned into its own "return" text and
    // passed as a quoted string.
    binder.GetOrBindSingle<Core::GoldHeroGiftInitSignal>()->Dispatch(7, {1, 2});
    EXPECT_EQ(NewCalls(), (Strings{"GamePauseSignal return {'True'}", "GameRecoverSignal nil",
                                   "VipDataChangeSignal return {3 , 4}", "TopUpStatus2Change nil",
                                   "GoldHeroGiftInit return {7 , 'return {1 , 2}'}"}));
}

TEST_F(LuaBridgesTest, BattleExitKeysCarryTheBattleType) {
    LuaSignalSources::Shared().Add(
        "BattleExitSignal", [](Engine::InjectionBinder&, LuaSignalSources::Forward forward) {
            // Forwards at once on subscription, so Initialize alone triggers the call and no
            // dispatch is needed. The first argument, 3, moves into the key and the rest stay
            // arguments; 12345 / 100 is integer division, giving 123. Booleans arrive as the
            // quoted words 'True' and 'False'.
            forward(ScriptArgs{std::int32_t(3), true, std::uint32_t(12345 / 100), false});
            return LuaSignalSources::Unsubscribe([] {});
        });
    signals->Initialize(&manager, *manager.luaState());
    EXPECT_EQ(NewCalls().back(), "BattleExit_3 return {'True' , 123 , 'False'}");
}

TEST_F(LuaBridgesTest, ThePerSecondTickLivesFromUserInformationToLogout) {
    auto info = binder.GetOrBindSingle<Core::UserInfoInitSignal>();
    info->Dispatch();
    info->Dispatch();
    EXPECT_EQ(time.OnSecond.ListenerCount(), 2u) << "a second user information adds a second hook";
    time.OnSecond.Dispatch();
    // One logout takes away one hook, so of the two added above one remains. The logout itself
    // leaves no entry in the recorded calls.
    binder.GetOrBindSingle<Core::GameLogoutSignal>()->Dispatch();
    EXPECT_EQ(time.OnSecond.ListenerCount(), 1u);
    EXPECT_EQ(NewCalls(), (Strings{"UserInfoInitSignal nil", "UserInfoInitSignal nil", "tick", "tick"}));
}

TEST_F(LuaBridgesTest, ATimeManagerResetLeavesNoStaleHookBehind) {
    auto info = binder.GetOrBindSingle<Core::UserInfoInitSignal>();
    info->Dispatch();
    bool othersKept = false;
    time.OnSecond.AddListener([&] { othersKept = true; });
    time.ResetAllActions(); // a logout or kick drops every per-second callback
    // Added after the reset, when the bridge's own hook is already gone. The logout must not
    // remove this listener in its place.
    time.OnSecond.AddListener([&] { othersKept = true; });
    binder.GetOrBindSingle<Core::GameLogoutSignal>()->Dispatch();
    ASSERT_EQ(time.OnSecond.ListenerCount(), 1u) << "only the bridge's own hook is ever removed";
    info->Dispatch();
    // The foreign listener and the fresh hook; user information hooks the tick again after a
    // reset.
    EXPECT_EQ(time.OnSecond.ListenerCount(), 2u);
    time.OnSecond.Dispatch();
    EXPECT_TRUE(othersKept);
    EXPECT_EQ(NewCalls().back(), "tick");
}

TEST_F(LuaBridgesTest, AScriptErrorStopsOnlyItsOwnSignalCall) {
    // Makes decoderSignal raise an error for this key, while other keys go on working.
    manager.luaState()->DoString("failing = 'UserInfoChangeSignal'");
    int others = 0;
    auto change = binder.GetOrBindSingle<Core::UserInfoChangeSignal>();
    // Subscribed after the bridge, to show that the dispatch goes on although the script call
    // failed.
    change->AddListener([&] { ++others; });
    change->Dispatch();
    EXPECT_EQ(others, 1);
    EXPECT_TRUE(log.Contains("decoderSignal UserInfoChangeSignal", Engine::LogType::Error));
}

TEST_F(LuaBridgesTest, FormationQueriesReadTheScriptsTables) {
    // Defined after the start and still found, so the bridge looks these functions up when it is
    // asked.
    manager.luaState()->DoString(
        "function workshopSignalCallBack() return {12, 'Zhao'} end function storyHerosSignalCallBack() "
        "return {1, 2} end");
    std::optional<std::string> name;
    // The return value is the first entry of the script's table; the second is written into name.
    EXPECT_EQ(signals->workShopHero(name), 12);
    EXPECT_EQ(name, "Zhao");
    EXPECT_EQ(signals->storyHeros()->Length(), 2);
}

// ---- messages ----

TEST(LuaProtoKeyTest, OpcodesComeFromTheKeysLastPart) {
    // The part after the last underscore, or the whole key if it has none, is read as hexadecimal
    // with or without 0x. Thus 1A2 means 0x1A2, which is 418. A part without a valid number gives
    // no opcode instead of 0.
    const struct {
        const char* key;
        std::optional<int> opcode;
    } cases[] = {{"Mod_Action_0x1A2", 0x1A2},
                 {"Mod_Action_1A2", 0x1A2},
                 {"S_HeroFight_OpenReplayRes_0x1027", 0x1027},
                 {"7F01", 0x7F01},
                 {"Mod_Action_xyz", std::nullopt},
                 {"Mod_", std::nullopt},
                 {"Mod_0x", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(LuaProtoBridge::KeyOpcode(c.key), c.opcode);
    }
}

TEST_F(LuaBridgesTest, ClaimedFramesReachTheScriptsAsRawBodiesAndReleaseTheirRequest) {
    pm.Run(Core::SocketId::Main);
    // The request waits for opcode 0x7F01, which the scripts claimed during the start. It counts
    // as pending once the send is confirmed, and must be released although its answer goes to a
    // script.
    pm.Session().Proto(0x7F01, std::vector<std::uint8_t>{1}, Core::SocketId::Main).Wait({0x7F01}).Exec();
    pm.OnSendOK(sender.frames[0].id, sender.frames[0].opcode, sender.frames[0].generation);
    EXPECT_EQ(pm.Processor(Core::SocketId::Main).Pending(), 1u);
    const auto frames = sockets.decoder().DecodeFrame(Core::SocketId::Main, 0x7F01, {});
    ASSERT_EQ(frames.size(), 1u) << "an empty body is delivered too";
    pm.Handle(Core::SocketId::Main, frames[0]);
    // The two zeros are the length of the body string and the length passed beside it.
    EXPECT_EQ(NewCalls(), (Strings{"proto S_Demo_Notice_0x7F01 0 0"}));
    EXPECT_EQ(pm.Processor(Core::SocketId::Main).Pending(), 0u);
}

TEST_F(LuaBridgesTest, ReleasedAndCleanedKeysDeliverNothing) {
    const std::vector<std::uint8_t> body{8, 1};
    manager.luaState()->DoString("LuaProtoBridge.AddLuaProto('Mod_Extra_0x7F02')");
    EXPECT_EQ(sockets.decoder().DecodeFrame(Core::SocketId::Main, 0x7F02, body).size(), 1u);
    manager.luaState()->DoString("LuaProtoBridge.RemoveLuaProto('Mod_Extra_0x7F02')");
    EXPECT_TRUE(sockets.decoder().DecodeFrame(Core::SocketId::Main, 0x7F02, body).empty());
    proto->AddLuaProto("Mod_Twice_0x7F01"); // the opcode is taken: refused, the first key keeps it
    EXPECT_TRUE(log.Contains("Mod_Twice_0x7F01 refused", Engine::LogType::Error));
    // The frame still carries the first key, so the refused claim changed nothing. It is decoded
    // before Clean on purpose, to be handled afterwards.
    const auto frames = sockets.decoder().DecodeFrame(Core::SocketId::Main, 0x7F01, body);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].raw->name, "S_Demo_Notice_0x7F01");
    proto->Clean();
    EXPECT_TRUE(sockets.decoder().DecodeFrame(Core::SocketId::Main, 0x7F01, body).empty());
    // A frame already on its way when the bridge is cleaned must not reach the scripts.
    pm.Handle(Core::SocketId::Main, frames[0]);
    EXPECT_TRUE(NewCalls().empty()) << "no handler is kept after Clean";
}

// ---- attributes ----

class RecordedPropLists : public ILuaPropLists {
public:
    std::map<std::string, std::vector<int>> lists;
    // Counts refills, not the creation of empty lists.
    int notices = 0;
    void AddEmptyList(const std::string& name) override { lists[name].clear(); }
    bool Has(const std::string& name) const override { return lists.count(name) > 0; }
    void Refill(const std::string& name, const std::vector<int>& numbers) override {
        lists[name] = numbers;
        ++notices;
    }
};

TEST_F(LuaBridgesTest, ScriptAttributeListsAreMadeEmptyAndRefilled) {
    auto lists = std::make_shared<RecordedPropLists>();
    ILuaPropLists::Install(lists);
    // The port was installed after the start, so the bridge runs its set-up again to create the
    // lists named by userDataPropKeys in it.
    props->Initialize(&manager, *manager.luaState());
    EXPECT_EQ(lists->lists, (std::map<std::string, std::vector<int>>{{"a", {}}, {"b", {}}}));
    manager.luaState()->DoString("LuaPropsBridge.ChangeUserDataProps('a', '5,7')");
    EXPECT_EQ(lists->lists["a"], (std::vector<int>{5, 7}));
    // The host API offers the same refill.
    manager.luaState()->DoString("VekHostAPI.ChangeUserDataProps('b', '3')");
    EXPECT_EQ(lists->lists["b"], (std::vector<int>{3}));
    LuaPropsBridge::ChangeUserDataProps(*lists, "a", "");
    EXPECT_TRUE(lists->lists["a"].empty());
    // Three refills were accepted so far: two through the scripts and one direct.
    EXPECT_EQ(lists->notices, 3);
    LuaPropsBridge::ChangeUserDataProps(*lists, "unknown", "1");
    // One bad entry refuses the whole text: the leading 1 is not stored, and no notice goes out.
    LuaPropsBridge::ChangeUserDataProps(*lists, "a", "1,,x");
    EXPECT_EQ(lists->notices, 3);
    EXPECT_TRUE(log.Contains("not find propsList in userData.Account.commonProps where key = unknown",
                             Engine::LogType::Error));
    ILuaPropLists::Install(nullptr);
}

// ---- battles ----

class RecordedBattles : public ILuaBattles {
public:
    std::vector<LuaReplayOrder> replays;
    std::vector<std::pair<int, std::uint32_t>> previews;
    bool StartReplay(const LuaReplayOrder& order) override {
        replays.push_back(order);
        return true;
    }
    // Knows row 9 alone. Its battle type, 7, leads to the script key Show_7.
    std::optional<LuaPreviewRow> FindPreviewRow(int id) override {
        if (id != 9) return std::nullopt;
        return LuaPreviewRow{.id = 9, .battleType = 7, .menuId = 300, .npcName = "Lu Bu"};
    }
    void OpenPreview(const LuaPreviewRow& row, std::uint32_t faction) override {
        previews.emplace_back(row.id, faction);
    }
};

TEST_F(LuaBridgesTest, ScriptBattleTypesAnswerPreviewQueries) {
    EXPECT_TRUE(battle->containType(42));
    EXPECT_TRUE(battle->containType(7));
    EXPECT_FALSE(battle->containType(3));
    // The integer division comes first, so the float is exactly 123 and is written without a
    // decimal point.
    ASSERT_TRUE(battle->getOptArgs(42, true, float(12345 / 100), false));
    EXPECT_EQ(NewCalls().back(), "ArenaBattleCallBack_42 return {'True' , 123 , 'False'}");
    // Type 7 is in the table, but under a Show key, so it is known and yet gives no arguments.
    EXPECT_FALSE(battle->getOptArgs(7, true, 1.0f, false)) << "only BattleCallBack keys answer";
    EXPECT_FALSE(battle->getOptArgs(3, true, 1.0f, false));
}

TEST_F(LuaBridgesTest, ReplayWordsNameLegionsAndOptionalData) {
    auto battles = std::make_shared<RecordedBattles>();
    ILuaBattles::Install(battles);
    auto answer = std::make_shared<Core::PB::S_HeroFight_OpenReplayRes_0x1027>();
    answer->seed = 77;
    // The high byte names the legion and the low byte the optional data: 0x1203 gives legion 0x12
    // with 3, and 0x3400 gives legion 0x34 with 0.
    answer->legionA = 0x1203;
    answer->legionB = 0x3400;
    // The answer arrives like any server message; the handler that turns it into a replay order
    // was registered by the start.
    pm.Handle(Core::SocketId::Main, Core::NetObject{answer, nullptr});
    ASSERT_EQ(battles->replays.size(), 1u);
    const LuaReplayOrder& order = battles->replays[0];
    EXPECT_EQ(order.ownLegion, 0x12);
    EXPECT_EQ(order.enemyLegion, 0x34);
    EXPECT_EQ(order.ownOptional, 3);
    EXPECT_EQ(order.enemyOptional, 0);
    EXPECT_EQ(order.seed, 77);
    EXPECT_EQ(order.settingsType, 28);
    EXPECT_EQ(order.battleType, 42);

    // The number in the script's reply is the faction handed to OpenPreview, hence the pair {9,
    // 2}.
    manager.luaState()->DoString("answers.Show_7 = {2}");
    battle->PlayBattlePreviewAnimation(9);
    // No row has this id, so nothing opens and the last script call is still the one for row 9.
    battle->PlayBattlePreviewAnimation(10);
    EXPECT_EQ(battles->previews, (std::vector<std::pair<int, std::uint32_t>>{{9, 2}}));
    EXPECT_EQ(NewCalls().back(), "Show_7 return {'True'}");

    battle->Clean();
    // The same answer again, so the unchanged count can be put down to Clean alone.
    pm.Handle(Core::SocketId::Main, Core::NetObject{answer, nullptr});
    EXPECT_EQ(battles->replays.size(), 1u) << "the replay handler is gone after Clean";
    ILuaBattles::Install(nullptr);
}

} // namespace
} // namespace Vek::Module
