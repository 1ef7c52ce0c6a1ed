// The talk button's hold: how long and how far the pointer went decide whether the
// recording goes out, the 15-second stop, the lock below VIP 2 and level 30, and the
// overlay's confirmation; and new voice lines of others playing by themselves.

#include "data/Preferences.h"
#include "engine/audio/Microphone.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITweener.h"
#include "proto/R_User_AudioInfo_0x8007.h"
#include "proto/R_User_ChannelMsg_0x8002.h"
#include "social/ChatAudioVO.h"
#include "social/ChatMsgVO.h"
#include "social/ChatSignals.h"
#include "social/chat/ChatContentCell.h"
#include "social/chat/ChatPanelView.h"
#include "tests/social/ChatFixture.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/Localized.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vek::Module::Chat {
namespace {

using Engine::GameObject;

// Plays the talk button's hold against a virtual clock, a fed microphone and a hand-built chat
// window. `Open` makes the window, a test presses and releases by calling the view's handlers, and
// `Hold` lets time pass between them frame by frame. Results are read from the messages sent, the
// collected system message ids and the active flags of the overlay's parts. The pointer, the view
// services and the system message signal are static, so the fixture sets them up and cleans them
// up around each test.
class ChatVoiceHoldTest : public Testing::ChatFixture, public ::testing::Test {
protected:
    ChatVoiceHoldTest() {
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        services.chatService = &chat;
        ChatViewServices::current = &services;
        chat.Model().channelVoDict[ChatModel::WORLD] = {ChatModel::WORLD, 1, true};
        // Level 30 and a lord meet the conditions for voice input; tests of a locked button or
        // mode switch lower them before `Open`.
        user->Account.level = 30;
        user->Account.lord(1);
        sysmsgListener = Sysmsg::SysmsgManager::Signal().AddListener(
            [this](int id, Core::SysmsgArgs, Core::SysmsgOk, Core::SysmsgClose) { sysmsgs.push_back(id); });
        Engine::PointerInput::Reset();
    }
    ~ChatVoiceHoldTest() override {
        // The scene goes first, while the services its views use are still published.
        scene.reset();
        // The listener captures `this`, so it must be gone before `sysmsgs` is destroyed.
        Sysmsg::SysmsgManager::Signal().RemoveListener(sysmsgListener);
        ChatViewServices::current = nullptr;
        Engine::PointerInput::Reset();
    }

    // Creates the parts these tests touch, under the paths the view looks them up by, then shows
    // the view by hand. The overlay, its parts, the sent mark and the label start inactive, so a
    // test that finds one active knows the view switched it on.
    ChatPanelView* Open() {
        GameObject* window = GameObject::Create("ChatPanel");
        GameObject* scroll = GameObject::Create("mScrollView", window);
        scroll->AddComponent<Engine::UIPanel>()->baseClipRegion = {0.f, 0.f, 600.f, 400.f};
        scroll->AddComponent<Engine::UIScrollView>();
        GameObject::Create("contentContainer", scroll);
        GameObject* cell = GameObject::Create("Cell", window);
        GameObject::Create("unreadIcon", cell);
        cell->AddComponent<ChatContentCell>();
        cell->SetActive(false);
        GameObject* voice = GameObject::Create("VoiceInputContainer", window);
        GameObject::Create("VoiceButton", voice);
        GameObject* overlay = GameObject::Create(ChatPanelView::kVoiceBgPath, window);
        for (const char* part :
             {"SendVoice_Microphone", "SendVoice_Arrows", "SendVoice_Refresh", "Vol_object"})
            GameObject::Create(part, overlay)->SetActive(false);
        // The template's two tweens: the microphone's pulse and the sent mark's shrink.
        auto* pulse = window->FindChild(ChatPanelView::kMicrophonePath)->AddComponent<Engine::TweenScale>();
        // One swing to 1.15 takes 0.6 s and then runs back, so 0.3 s into a hold the scale is
        // between the two ends.
        pulse->to = {1.15f, 1.15f, 1.f};
        pulse->duration = 0.6f;
        pulse->style = Engine::UITweener::Style::PingPong;
        overlay->SetActive(false);
        GameObject* mark = GameObject::Create(ChatPanelView::kVoiceOkPath, window);
        auto* shrink = mark->AddComponent<Engine::TweenScale>();
        shrink->to = {0.f, 0.f, 1.f};
        // With the 0.3 s duration the mark is gone 1.3 s after it starts: full size at 0.5 s, zero
        // at 1.5 s.
        shrink->delay = 1.f;
        shrink->duration = 0.3f;
        mark->SetActive(false);
        GameObject* label = GameObject::Create(ChatPanelView::kVoiceLabelPath, window);
        label->AddComponent<Engine::UILabel>();
        label->SetActive(false);
        auto* view = window->AddComponent<ChatPanelView>();
        view->OnDeferShow();
        return view;
    }
    // Frames of 1/60 s, the microphone hearing a tone all along.
    void Hold(double seconds) {
        // Rounded to whole frames, so a product that lands just under a whole number does not lose
        // one; 0.4 s gives 24 frames and 15.1 s gives 906.
        for (int frames = static_cast<int>(std::lround(seconds * 60)); frames > 0; --frames) {
            clock->Advance(1.0 / 60.0);
            // Fed after the clock moves and before the frame runs, so each frame finds new
            // samples. 133 samples in each of 60 frames make 7980 a second.
            Engine::Microphone::Feed(std::vector<float>(133, 0.3f));
            scene->RunFrame();
        }
    }
    // Reads the part's own flag and ignores its parents, so a part left active under a hidden
    // overlay still counts as shown. A path that finds nothing counts as hidden.
    static bool Shown(ChatPanelView& view, const char* path) {
        GameObject* part = view.GetGameObject()->FindChild(path);
        return part && part->ActiveSelf();
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    ChatViewServices services;
    std::vector<int> sysmsgs;
    Engine::ListenerId sysmsgListener = 0;
};

TEST_F(ChatVoiceHoldTest, AHoldSendsOnlyWhenLongEnoughAndReleasedNearItsStart) {
    struct Case {
        double seconds;
        float movedBy;
        bool sent;
    };
    // The cases bracket both limits: 0.4 s is too short and 0.6 s long enough, while 100 units
    // still sends and 130 cancels.
    for (const Case c : {Case{0.4, 0.f, false}, Case{0.6, 100.f, true}, Case{0.6, 130.f, false}}) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s, " + std::to_string(c.movedBy) + " units");
        // Sent messages add up over the passes, so each one compares with its own starting count.
        const std::size_t before = SentNow<Core::PB::R_User_ChannelMsg_0x8002>().size();
        ChatPanelView* view = Open();
        // Placed before the press, because the distance is measured from where the hold began.
        Engine::PointerInput::Move({200.f, 300.f});
        view->OnVoiceButtonPress();
        EXPECT_TRUE(Shown(*view, ChatPanelView::kMicrophonePath));
        Hold(c.seconds);
        // No frame runs between this move and the release, so the release itself has to look at
        // the pointer's position.
        Engine::PointerInput::Move({200.f, 300.f - c.movedBy});
        view->OnVoiceButtonRelase();
        const auto sent = SentNow<Core::PB::R_User_ChannelMsg_0x8002>();
        // Fatal on purpose: `sent.back()` below needs at least one message.
        ASSERT_EQ(sent.size(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_FALSE(sent.back()->audio().value_or(Core::PB::Bytes{}).empty());
            EXPECT_TRUE(Shown(*view, ChatPanelView::kRefreshPath)) << "waiting for the chat server";
        } else {
            EXPECT_FALSE(Shown(*view, ChatPanelView::kVoiceBgPath)) << "the overlay is reset at once";
        }
        GameObject::DestroyImmediate(view->GetGameObject());
    }
}

TEST_F(ChatVoiceHoldTest, DraggingAwayWarnsThatReleasingCancelsUntilThePointerComesBack) {
    ChatPanelView* view = Open();
    const auto overlayText = [view] {
        return view->GetGameObject()->GetComponentAt<Engine::UILabel>(ChatPanelView::kVoiceLabelPath)->text();
    };
    const Utils::Localized& texts = Utils::Localized::Instance();
    Engine::PointerInput::Move({200.f, 300.f});
    view->OnVoiceButtonPress();
    // The warning follows the pointer as frames run, so every move in this test needs a short hold
    // before its effect can be read.
    Hold(0.2);
    EXPECT_FALSE(Shown(*view, ChatPanelView::kArrowsPath));
    // Both sides go through the same text lookup, so the test does not depend on the wording in
    // the dictionary.
    EXPECT_EQ(overlayText(), texts.Replace(ChatPanelView::kHoldText));
    Engine::PointerInput::Move({200.f, 300.f - 130.f});
    Hold(0.1);
    EXPECT_TRUE(Shown(*view, ChatPanelView::kArrowsPath));
    EXPECT_EQ(overlayText(), texts.Replace(ChatPanelView::kMovedAwayText));
    // Comes back to 100 units and not to the start: being inside the limit is enough to lift the
    // warning.
    Engine::PointerInput::Move({200.f, 300.f - 100.f});
    Hold(0.1);
    EXPECT_FALSE(Shown(*view, ChatPanelView::kArrowsPath));
    EXPECT_EQ(overlayText(), texts.Replace(ChatPanelView::kHoldText));
}

TEST_F(ChatVoiceHoldTest, APlayerWhoMustRegisterHisRealNameIsSentThereInsteadOfRecording) {
    std::vector<int> panels;
    services.realNameGate = [&panels](int panelType) {
        panels.push_back(panelType);
        // True means the gate has taken over, and the press must then stop before the overlay or
        // the recording starts.
        return true;
    };
    ChatPanelView* view = Open();
    view->OnVoiceButtonPress();
    EXPECT_FALSE(view->TimeisStart);
    EXPECT_FALSE(Shown(*view, ChatPanelView::kVoiceBgPath));
    EXPECT_TRUE(sysmsgs.empty());
    EXPECT_EQ(panels, std::vector<int>{ChatPanelView::kRealNamePanel});
}

TEST_F(ChatVoiceHoldTest, FifteenSecondsEndTheHoldSendTheRecordingAndResetTheOverlay) {
    ChatPanelView* view = Open();
    view->OnVoiceButtonPress();
    // 906 frames, six more than the 900 that make up 15 s, so the stop has happened by the time
    // the checks run.
    Hold(15.1);
    EXPECT_FALSE(view->TimeisStart);
    // Checked before the release, which proves that the time limit itself sent the recording.
    EXPECT_EQ(SentNow<Core::PB::R_User_ChannelMsg_0x8002>().size(), 1u);
    EXPECT_FALSE(Shown(*view, ChatPanelView::kVoiceBgPath));
    view->OnVoiceButtonRelase();
    EXPECT_EQ(SentNow<Core::PB::R_User_ChannelMsg_0x8002>().size(), 1u)
        << "the late release sends nothing more";
}

TEST_F(ChatVoiceHoldTest, TheChatServersConfirmationShowsTheSentMarkAndNoLateReset) {
    ChatPanelView* view = Open();
    view->OnVoiceButtonPress();
    // Long enough to be sent, so the overlay is waiting for a confirmation when the signal below
    // arrives.
    Hold(1);
    view->OnVoiceButtonRelase();
    // Stands in for the server's answer; nothing else in this test dispatches it.
    chat.chatMsgReturnSignal->Dispatch();
    EXPECT_TRUE(Shown(*view, ChatPanelView::kVoiceOkPath));
    EXPECT_FALSE(Shown(*view, ChatPanelView::kVoiceBgPath));
    // The label is a child of the window and not of the overlay, so it can stay visible after the
    // overlay is hidden.
    EXPECT_TRUE(Shown(*view, ChatPanelView::kVoiceLabelPath));
    GameObject* mark = view->GetGameObject()->FindChild(ChatPanelView::kVoiceOkPath);
    Hold(0.5);
    EXPECT_FLOAT_EQ(mark->LocalScale().x, 1.f) << "the mark stays a moment at full size";
    // Now 1.5 s after the confirmation, past the 1.3 s that the delay and the shrink take
    // together.
    Hold(1);
    EXPECT_FLOAT_EQ(mark->LocalScale().x, 0.f) << "then shrinks away";
    EXPECT_FALSE(Shown(*view, ChatPanelView::kVoiceLabelPath)) << "and its end clears the overlay text";
}

TEST_F(ChatVoiceHoldTest, EveryHoldRestartsTheMicrophonePulseAndEverySendTheSentMark) {
    ChatPanelView* view = Open();
    GameObject* microphone = view->GetGameObject()->FindChild(ChatPanelView::kMicrophonePath);
    GameObject* mark = view->GetGameObject()->FindChild(ChatPanelView::kVoiceOkPath);
    // The second round is the real test: the mark has already shrunk to 0 and both tweens have
    // run, so a tween that is not rewound would show here.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        view->OnVoiceButtonPress();
        // No frame has run since the press, so the press itself must put the scale back to its
        // start.
        EXPECT_FLOAT_EQ(microphone->LocalScale().x, 1.f) << "the pulse starts from its beginning";
        Hold(0.3);
        EXPECT_GT(microphone->LocalScale().x, 1.f) << "and grows while held";
        Hold(0.7);
        view->OnVoiceButtonRelase();
        chat.chatMsgReturnSignal->Dispatch();
        EXPECT_FLOAT_EQ(mark->LocalScale().x, 1.f) << "the mark comes back at full size";
        Hold(2);
        EXPECT_FLOAT_EQ(mark->LocalScale().x, 0.f);
    }
}

TEST_F(ChatVoiceHoldTest, BelowVipTwoAndLevelThirtyTheButtonOnlyTellsWhy) {
    // Level 29 and VIP 1 are each one short of their limit.
    user->Account.level = 29;
    user->Account.vip = 1;
    ChatPanelView* view = Open();
    view->OnVoiceButtonPress();
    EXPECT_EQ(sysmsgs, std::vector<int>{ChatPanelView::kVoiceLockedMessage});
    EXPECT_FALSE(view->TimeisStart);
    EXPECT_FALSE(Shown(*view, ChatPanelView::kVoiceBgPath));
    // Remembered and compared later, so the test holds whichever input mode the window opens in.
    const bool voiceMode = Shown(*view, ChatPanelView::kVoiceModePath);
    view->OnChangeInputUI();
    EXPECT_EQ(Shown(*view, ChatPanelView::kVoiceModePath), voiceMode) << "the mode switch stays put";
}

TEST_F(ChatVoiceHoldTest, WithoutALordTheModeSwitchStaysButHoldToTalkStillRecords) {
    // Takes away the lord and keeps level 30, which separates the mode switch's condition from the
    // talk button's.
    user->Account.lord(0);
    ChatPanelView* view = Open();
    const bool voiceMode = Shown(*view, ChatPanelView::kVoiceModePath);
    view->OnChangeInputUI();
    EXPECT_EQ(Shown(*view, ChatPanelView::kVoiceModePath), voiceMode) << "the mode switch stays put";
    view->OnVoiceButtonPress();
    EXPECT_TRUE(sysmsgs.empty()) << "the hold-to-talk button tests only VIP and level";
    EXPECT_TRUE(view->TimeisStart);
}

TEST_F(ChatVoiceHoldTest, ANewVoiceLineOfAnotherPlaysByItselfOnlyWithVoiceInputShownAndTheSettingOn) {
    user->Account.playerId = 5;
    struct Case {
        const char* what;
        std::uint32_t sender;
        bool voiceInput;
        int wifiSetting;
        bool played;
    };
    // The first case meets every condition and each of the others changes one field, so a failing
    // case names the condition that broke. A setting of 1 means auto-play is off.
    for (const Case c :
         {Case{"another's line", 9, true, 0, true}, Case{"the own line", 5, true, 0, false},
          Case{"text input shown", 9, false, 0, false}, Case{"auto-play off", 9, true, 1, false}}) {
        SCOPED_TRACE(c.what);
        // Lives for one pass, so `chat.prefs` is set back to null before the pass ends.
        Core::MemoryPreferences prefs;
        prefs.SetInt(ChatModel::SETTING_WIFIAUTOPLAY, c.wifiSetting);
        chat.prefs = &prefs;
        ChatPanelView* view = Open();
        view->GetGameObject()->FindChild(ChatPanelView::kVoiceModePath)->SetActive(c.voiceInput);
        auto line = std::make_shared<ChatMsgVO>();
        line->idx = 1;
        line->channel = ChatModel::WORLD;
        line->playerId = c.sender;
        // The first argument differs in every case (50, 46, 49 and 60), so no pass reuses an entry
        // number from an earlier one.
        line->audioVO = std::make_shared<ChatAudioVO>(40 + c.sender + c.wifiSetting * 10 + c.voiceInput, 2);
        const std::size_t asked = SentNow<Core::PB::R_User_AudioInfo_0x8007>().size();
        view->InsertNewMsg(line);
        EXPECT_EQ(line->audioVO->isRead, c.played);
        // Playing a line that has not been fetched sends one request for its audio, so the request
        // count shows whether playback was started.
        EXPECT_EQ(SentNow<Core::PB::R_User_AudioInfo_0x8007>().size(), asked + (c.played ? 1 : 0));
        if (c.played) {
            // Fatal so that `front()` below is not called on an empty list.
            ASSERT_EQ(view->Cells().size(), 1u);
            // One listener is expected after auto-play; the click must leave it at one, or every
            // state change would reach the cell twice.
            EXPECT_EQ(line->audioVO->StateChange.size(), 1u) << "the cell follows the entry's states";
            view->Cells().front()->BubbleTextClick();
            EXPECT_EQ(line->audioVO->StateChange.size(), 1u)
                << "a click on the bubble does not follow it twice";
        }
        chat.prefs = nullptr;
        GameObject::DestroyImmediate(view->GetGameObject());
    }
}

} // namespace
} // namespace Vek::Module::Chat
