// The host API as the scripts call it: timers, system-message callbacks, raw requests
// on the main connection and the per-player files.

#include "LuaBridgeFixture.h"
#include "activities/daily/AnswerManager.h"
#include "data/persist/PersistService.h"
#include "engine/lua/LuaError.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "guide/data/DataManager.h"
#include "heroes/core/HeroInfo.h"
#include "lua/HostPersist.h"
#include "lua/VekHostAPI.h"
#include "net/MainProcessor.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/DateTimeUtils.h"
#include "ui/text/StringUtils.h"
#include "ui/text/TextGameData.h"

#include <filesystem>

namespace Vek::Module {
namespace {

using Strings = std::vector<std::string>;

class VekHostAPITest : public Testing::LuaBridgeFixture {
protected:
    void SetUp() override {
        Start();
        first = CallCount() + 1;
    }
    // Does not move the start index: repeated calls return the whole list since SetUp, growing as
    // scripts add entries. A test that wants a fresh list sets first itself.
    Strings NewCalls() { return Calls(first); }
    void Run(const std::string& chunk) { manager.luaState()->DoString(chunk); }
    // Works for any expression, calls included, because the text is assigned to a global first.
    // The result must be a number; std::get throws for every other type.
    double Global(const std::string& name) {
        Run("probe = " + name);
        const auto table = manager.luaState()->GetTable("_G");
        return std::get<double>(table->Get("probe"));
    }
    // Each frame advances the clock by 0.1, so ten frames make one second.
    void Frames(int count) { scene.RunFrames(*frames.clock, count, 0.1); }
    int first = 1;
};

TEST_F(VekHostAPITest, TheBridgeOffersTheClientsColoursToItsScripts) {
    EXPECT_EQ(Global("ColorUtil.RED"), 6);
    EXPECT_EQ(Global("ColorUtil.PotentialToColorID(50)"), 1);
}

TEST_F(VekHostAPITest, TheScriptsNameAPlayerOfTheOwnServerWithoutItAndOthersWithTheirs) {
    struct OwnServer : Utils::TextGameData {
        std::string OwnServerName() const override { return "S12"; }
    } own;
    Utils::StringUtils::SetGameData(&own);
    Utils::StringUtils::Cleanup();
    // The scripts join server and player with a percent sign. The own server, S12 here, is cut
    // off, another one is joined with a dot, and an empty server part leaves the bare name.
    Run("own = VekHostAPI.GetServerFullName('S12%Dragon')\n"
        "other = VekHostAPI.GetServerFullName('S3%Dragon')\n"
        "bare = VekHostAPI.GetServerFullName('%Dragon')");
    const auto globals = manager.luaState()->GetTable("_G");
    EXPECT_EQ(std::get<std::string>(globals->Get("own")), "Dragon");
    EXPECT_EQ(std::get<std::string>(globals->Get("other")), "S3.Dragon");
    EXPECT_EQ(std::get<std::string>(globals->Get("bare")), "Dragon");
    // The game data is a local object set through a static function, so it is taken back before
    // the object goes out of scope.
    Utils::StringUtils::SetGameData(nullptr);
    Utils::StringUtils::Cleanup();
}

TEST_F(VekHostAPITest, TimersTakeConsecutiveIdsRunOnALaterFrameAndStopWhenCleared) {
    Run("a = VekHostAPI.SetTimeOut(function() calls[#calls + 1] = 'a' end, 0)\n"
        "b = VekHostAPI.SetTimeOut(function() calls[#calls + 1] = 'b' end, 0.5)\n"
        "c = VekHostAPI.SetTimeOut(function() calls[#calls + 1] = 'c' end, 0.5)\n"
        "VekHostAPI.ClearTimeOut(b)");
    EXPECT_EQ(Global("b"), Global("a") + 1);
    EXPECT_EQ(Global("c"), Global("b") + 1);
    EXPECT_TRUE(NewCalls().empty()) << "a 0 s timer never runs inside SetTimeOut";
    // Clearing removes the timer from the pending ones at once, before any frame has run.
    EXPECT_EQ(VekHostAPI::PendingTimers().count(int(Global("b"))), 0u);
    EXPECT_EQ(VekHostAPI::PendingTimers().count(int(Global("c"))), 1u);
    // After one frame 0.1 s have passed: enough for the timer of 0 s, too early for the one of 0.5
    // s.
    Frames(1);
    EXPECT_EQ(NewCalls(), (Strings{"a"}));
    // Ten more frames bring the clock to 1.1 s, well past 0.5 s, so the cleared timer would have
    // run by now.
    Frames(10);
    EXPECT_EQ(NewCalls(), (Strings{"a", "c"})) << "the cleared timer never runs";
    EXPECT_EQ(VekHostAPI::PendingTimers().count(int(Global("c"))), 0u);
    // Neither a timer that has already run nor an id never handed out raises an error, and a
    // function given as second argument is accepted.
    Run("VekHostAPI.ClearTimeOut(c, function() end)\nVekHostAPI.ClearTimeOut(99999)");
    Frames(10);
    EXPECT_EQ(NewCalls(), (Strings{"a", "c"})) << "clearing after the run changes nothing";
}

// Stands in for the alert window: it listens for system messages and keeps the id, arguments and
// callbacks of the latest one, so a test can press or cancel. The id stays 0 until a message
// arrives, which tests use to tell that none came.
class AlertCapture {
public:
    AlertCapture() {
        id_ = Sysmsg::SysmsgManager::Signal().AddListener(
            [this](int id, Core::SysmsgArgs args, Core::SysmsgOk ok, Core::SysmsgClose close) {
                this->id = id;
                this->args = std::move(args);
                this->ok = std::move(ok);
                this->close = std::move(close);
            });
    }
    // The listener captures this, so it must be gone before the object is.
    ~AlertCapture() { Sysmsg::SysmsgManager::Signal().RemoveListener(id_); }
    // The shared alert: its button calls back with the id and then closes.
    void Press() {
        // Closing follows the button here as well, so the cancel function must not run on a close
        // that comes after a press.
        ok(id);
        close();
    }
    void Cancel() { close(); }
    int id = 0;
    Core::SysmsgArgs args;
    Core::SysmsgOk ok;
    Core::SysmsgClose close;

private:
    int id_ = 0;
};

TEST_F(VekHostAPITest, TheTwoFunctionAlertCallsTheButtonsFunctionOrTheCancelOneOnce) {
    const char* twoFunctions =
        "VekHostAPI.Execute(7, function() calls[#calls + 1] = 'button' end, function() calls[#calls + 1] = "
        "'cancel' end)";
    struct Case {
        const char* script;
        bool press;
        Strings expected;
    };
    // A cancel function counts only together with a button function: with nil in the first place
    // neither pressing nor cancelling calls anything.
    const Case cases[] = {
        {twoFunctions, true, {"button"}},
        {twoFunctions, false, {"cancel"}},
        {"VekHostAPI.Execute(7, nil, function() calls[#calls + 1] = 'cancel' end)", true, {}},
        {"VekHostAPI.Execute(7, nil, function() calls[#calls + 1] = 'cancel' end)", false, {}},
        {"VekHostAPI.Execute(7, function() calls[#calls + 1] = 'button' end)", true, {"button"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Created anew for each case and before the script runs, so the alert that is checked
        // cannot come from the case before.
        AlertCapture alert;
        // NewCalls never moves the index, so each case sets it to leave out the entries of earlier
        // ones.
        first = CallCount() + 1;
        Run(c.script);
        ASSERT_EQ(alert.id, 7);
        c.press ? alert.Press() : alert.Cancel();
        c.press ? alert.Press() : alert.Cancel(); // a repeated event does nothing
        EXPECT_EQ(NewCalls(), c.expected);
    }
}

TEST_F(VekHostAPITest, FurtherArgumentsFormatTheMessageAndAToastCallsNothingBack) {
    AlertCapture alert;
    // What follows the function is no function but text and numbers, so it fills the message's
    // placeholders. A whole number is written without decimals: 3, not 3.0.
    Run("VekHostAPI.Execute(12, function() calls[#calls + 1] = 'never' end, 'Lu Bu', 3, 2.5)");
    ASSERT_EQ(alert.args.size(), 3u);
    EXPECT_EQ(alert.args[0].ToString(), "Lu Bu");
    EXPECT_EQ(alert.args[1].ToString(), "3");
    EXPECT_EQ(alert.args[2].ToString(), "2.5");
    EXPECT_TRUE(NewCalls().empty()) << "a toast never presses the button: the function stays held";
}

TEST_F(VekHostAPITest, RawRequestsQueueInOrderOneFrameAtATimeAndAClaimedReplyReleasesTheWaitingOne) {
    pm.Run(Core::SocketId::Main);
    // Only the second request lists a reply opcode, 0x7F01. The first and third are done as soon
    // as they are sent.
    Run("VekHostAPI.SendMessageOnMainSession(0x1234, '', {})\n"
        "VekHostAPI.SendMessageOnMainSession(0x1236, 'ab', {0x7F01})\n"
        "VekHostAPI.SendMessageOnMainSession(0x1237, 'c', {})");
    const auto& queue = pm.Processor(Core::SocketId::Main);
    ASSERT_EQ(sender.Opcodes(), (std::vector<int>{0x1234})) << "the next frame waits for this one's send";
    EXPECT_TRUE(sender.frames[0].body.empty());
    // The confirmation repeats the frame's id, opcode and generation, as the sender recorded them.
    pm.OnSendOK(sender.frames[0].id, sender.frames[0].opcode, sender.frames[0].generation);
    ASSERT_EQ(sender.Opcodes(), (std::vector<int>{0x1234, 0x1236})) << "no reply awaited: sent is done";
    EXPECT_EQ(sender.frames[1].body, (std::vector<std::uint8_t>{'a', 'b'}));
    // Two are left: 0x1236, whose send is not confirmed yet, and 0x1237, which waits behind it.
    EXPECT_EQ(queue.Pending(), 2u);
    // Confirming 0x1236 lets 0x1237 go out although the reply to 0x1236 is still missing; the next
    // line needs that third frame to exist. So sending is one at a time, but waiting for a reply
    // does not block the queue.
    pm.OnSendOK(sender.frames[1].id, sender.frames[1].opcode, sender.frames[1].generation);
    pm.OnSendOK(sender.frames[2].id, sender.frames[2].opcode, sender.frames[2].generation);
    EXPECT_EQ(sender.Opcodes(), (std::vector<int>{0x1234, 0x1236, 0x1237}));
    EXPECT_EQ(queue.Pending(), 1u) << "the request awaiting its reply stays";
    // The reply is decoded from an empty body and handed to the processor like a received message.
    // It both reaches the scripts and releases the request that claimed its opcode.
    const auto reply = sockets.decoder().DecodeFrame(Core::SocketId::Main, 0x7F01, {});
    ASSERT_EQ(reply.size(), 1u);
    pm.Handle(Core::SocketId::Main, reply[0]);
    EXPECT_EQ(NewCalls(), (Strings{"proto S_Demo_Notice_0x7F01 0 0"})) << "the scripts get the claimed reply";
    EXPECT_EQ(queue.Pending(), 0u) << "the claimed reply released it";
}

TEST_F(VekHostAPITest, ARawRequestWithoutItsDataOrReplyListIsAScriptErrorAndQueuesNothing) {
    pm.Run(Core::SocketId::Main);
    // An empty text and an empty list are valid, as the test above shows; nil in either place is
    // an error, raised before anything is queued.
    EXPECT_THROW(Run("VekHostAPI.SendMessageOnMainSession(0x1234, nil, {})"), Engine::LuaError);
    EXPECT_THROW(Run("VekHostAPI.SendMessageOnMainSession(0x1234, '', nil)"), Engine::LuaError);
    EXPECT_TRUE(sender.frames.empty());
}

TEST_F(VekHostAPITest, PlayerFilesRefuseAbsolutePathsAndWalksUpward) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "vek_host_persist";
    // Removes what an interrupted run may have left, since an old file could make a later check
    // pass or fail wrongly.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    // The identity function captures this flag by reference, so flipping it signs the player in
    // without building a new service.
    bool signedIn = false;
    Core::PersistService persist(
        [&]() -> std::optional<Core::PlayerServerIdentity> {
            if (!signedIn) return std::nullopt;
            return Core::PlayerServerIdentity{42, "S1", 1};
        },
        [&] { return root.string(); });
    HostPersist::SavePersist(&persist, "notes", "before login");
    EXPECT_FALSE(HostPersist::LoadPersist(&persist, "notes")) << "nothing before login";
    signedIn = true;
    // Quotes and a line break must come back unchanged from the stored form.
    HostPersist::SavePersist(&persist, "notes", "line \"one\"\nline two");
    EXPECT_EQ(HostPersist::LoadPersist(&persist, "notes"), "line \"one\"\nline two");
    // One path walks up at once, one is absolute, and one starts inside and walks out later:
    // a/../../escaped comes down to ../escaped. Checking only the beginning of a path would miss
    // the third.
    for (const char* outside : {"../escaped", "/tmp/vek_host_persist_abs", "a/../../escaped"}) {
        SCOPED_TRACE(outside);
        // Cleared in each round, so the warning found belongs to this path and not to the one
        // before.
        log.Clear();
        HostPersist::SavePersist(&persist, outside, "x");
        EXPECT_TRUE(log.Contains("leaves the player's folder; refused", Engine::LogType::Warning));
        EXPECT_FALSE(HostPersist::LoadPersist(&persist, outside));
    }
    log.Clear();
    // The bytes 0xFF and 0xFE never occur in UTF-8. The save must end in a warning instead of an
    // exception, and nothing may be readable under that name afterwards.
    HostPersist::SavePersist(&persist, "bytes", std::string("\xff\xfe", 2)); // no UTF-8: no JSON form
    EXPECT_TRUE(log.Contains("SavePersist bytes", Engine::LogType::Warning));
    EXPECT_FALSE(HostPersist::LoadPersist(&persist, "bytes"));
    // Looks at the disk itself, because a refused load would not reveal a file that the save had
    // written elsewhere.
    EXPECT_FALSE(std::filesystem::exists(root / "escaped"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/vek_host_persist_abs"));
    std::filesystem::remove_all(root);
}

TEST_F(VekHostAPITest, ViewHelpersRefuseBadTextsAndAnswerEmptyValuesForMissingPieces) {
    Engine::GameObject* object = Engine::GameObject::Create("Card");
    Engine::GameObject* panelObject = Engine::GameObject::Create("Panel");
    auto* panel = panelObject->AddComponent<Engine::UIPanel>();
    Engine::LuaState& state = *manager.luaState();
    state.DoString("function use(card, panel) C, P = card, panel end");
    state.GetFunction("use")->Call(
        {Engine::LuaValue(Engine::LuaHostObject{object}), Engine::LuaValue(Engine::LuaHostObject{panel})});
    // The numbers arrive as texts, and 'soon' is none. The error has to come before the component
    // is added, or a half-made tweener would stay on the object.
    EXPECT_THROW(Run("VekHostAPI.AddTweenPosition(C, {x = 0}, {x = 5}, 'soon', '1')"), Engine::LuaError);
    EXPECT_TRUE(object->GetComponents<Engine::TweenPosition>().empty()) << "no tweener for a bad text";
    Run("VekHostAPI.AddTweenPosition(C, {x = 0}, {x = 5}, '0.5', '1.25')");
    const auto tweens = object->GetComponents<Engine::TweenPosition>();
    ASSERT_EQ(tweens.size(), 1u);
    // The last text is the duration: 1.25, not 0.5.
    EXPECT_FLOAT_EQ(tweens[0]->duration, 1.25f);
    EXPECT_FLOAT_EQ(tweens[0]->to.x, 5.f);
    // None of these calls may raise an error: a missing animation object is skipped, a layout
    // without its second object gives the zero vector, and a hero without a known asset gives an
    // empty text.
    Run("VekHostAPI.AnimationPlay(nil, 'idle')\n"
        "local at = VekHostAPI.Layout(C, nil, 300, 200)\n"
        "calls[#calls + 1] = 'layout ' .. at.x .. ' ' .. at.y .. ' ' .. at.z\n"
        "calls[#calls + 1] = 'asset [' .. VekHostAPI.GetHeroAssetId(12) .. ']'\n"
        "VekHostAPI.OnPanelClipMove(P, function() end)");
    EXPECT_EQ(NewCalls(), (Strings{"layout 0 0 0", "asset []"}));
    EXPECT_FALSE(panel->onClipMove) << "a panel without soft clipping keeps its handler";
}

TEST_F(VekHostAPITest, HeroVoiceOfAChannelBuildIsAlwaysTheFirstLine) {
    // Elsewhere the line is drawn from 1 and 2; twenty draws that all give 1 show the channel rule.
    Hero::HeroInfo::channelBuild = [] { return true; };
    // If both lines were equally likely, twenty draws in a row would give the first one only about
    // once in a million runs.
    Run("for i = 1, 20 do calls[#calls + 1] = VekHostAPI.HeroAudioClipKey(12) end");
    // The hook is static, so it is cleared for the tests that follow.
    Hero::HeroInfo::channelBuild = nullptr;
    EXPECT_EQ(NewCalls(), Strings(20, "audio_Hero_1"));
}

TEST_F(VekHostAPITest, UpdataDailyRefreshesTheBoardsCardAndIgnoresOtherIds) {
    std::vector<Core::DailyModel::DailyState> refreshed;
    const int listener = Core::DataManager::dailyUpDate.AddListener(
        [&refreshed](Core::DailyModel::DailyState state) { refreshed.push_back(state); });
    // Of these ids only 12 belongs to a card, the battlefield one. 0 and 17 must send no signal,
    // so the list holds exactly one state.
    Run("VekHostAPI.UpdataDaily(12)\nVekHostAPI.UpdataDaily(0)\nVekHostAPI.UpdataDaily(17)");
    Core::DataManager::dailyUpDate.RemoveListener(listener);
    EXPECT_EQ(refreshed,
              std::vector<Core::DailyModel::DailyState>{Core::DailyModel::DailyState::battlefield});
}

} // namespace
} // namespace Vek::Module

namespace Vek::Module {
namespace {

TEST_F(VekHostAPITest, FeatureEntriesRefuseWithTheirMessagesWhenTheirFeatureIsNotThere) {
    struct Case {
        const char* script;
        int message; // 0: none
    };
    // The expected message 0 is the initial id of AlertCapture, so the last case passes only if no
    // alert is raised at all.
    for (const Case& c :
         {Case{"VekHostAPI.OpenGuildPanel()", 98}, Case{"VekHostAPI.OpenSpecifyDungeonLevel(1101)", 213},
          Case{"VekHostAPI.OpenOnceMenuEffect(2, 'Arena', 'icon_arena')", 0}}) {
        // A fresh capture in each round starts at 0 again; a shared one would carry the id 213
        // into the case that expects none.
        AlertCapture alert;
        Run(c.script);
        EXPECT_EQ(alert.id, c.message) << c.script;
    }
}

TEST_F(VekHostAPITest, PlatformCallsOpenLinksEscapeThemSetTheQualityAndFormatDates) {
    // The decimal escapes are the bytes 0xE5, 0x90 and 0x8D, which come back as %E5%90%8D. A space
    // becomes %20 and not a plus sign, the slash is escaped too, and the tilde stays.
    Run("VekHostAPI.OpenUrl('https://example.invalid/notice')\n"
        "VekHostAPI.SetQuality(3)\n"
        "calls[#calls + 1] = VekHostAPI.EscapeURL('a b/\\229\\144\\141~')\n"
        "calls[#calls + 1] = VekHostAPI.ConvertIntDatetime(0, 'yyyy-MM-dd HH:mm:ss')\n"
        "calls[#calls + 1] = tostring(VekHostAPI.GetUserId())\n"
        "VekHostAPI.RequestHttp(true, 'root', 'url', function(text) calls[#calls + 1] = 'answered' end)");
    EXPECT_EQ(Engine::Application::LastOpenedURL(), "https://example.invalid/notice");
    EXPECT_EQ(Engine::Application::QualityLevel(), 3);
    // The expected text comes from the same conversion that the scripts use, so the test assumes
    // no fixed date or hour for second 0.
    const Utils::DateTime epoch = Utils::DateTimeUtils::ConvertIntDatetime(0);
    EXPECT_EQ(NewCalls(), (Strings{"a%20b%2F%E5%90%8D~",
                                   Utils::DateTimeUtils::Format(epoch, "yyyy-MM-dd HH:mm:ss"), "nil"}))
        << "no login yet, and the real-name request is never answered";
    // Single digits are padded to the width of their field, and characters that are no field, such
    // as the dots and the exclamation mark, are copied as they are.
    EXPECT_EQ(Utils::DateTimeUtils::Format({2026, 3, 4, 5, 6, 7}, "dd.MM.yyyy HH:mm:ss!"),
              "04.03.2026 05:06:07!");
    // The opened address and the quality level are static state, so they are reset for later
    // tests.
    Engine::Application::Reset();
}

} // namespace
} // namespace Vek::Module
