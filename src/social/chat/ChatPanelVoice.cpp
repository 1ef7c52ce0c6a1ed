// The chat window's hold-to-talk input: the hold, the overlay, the recording and its
// send, and the overlay's reset on the chat server's confirmation or after 5 seconds.

#include "social/chat/ChatPanelView.h"

#include "core/CallUtil.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITweener.h"
#include "player/account/UserData.h"
#include "social/AudioData.h"
#include "social/ChatAudioVO.h"
#include "social/ChatModel.h"
#include "social/ChatService.h"
#include "social/VEKMicrophone.h"
#include "social/chat/ChatContentCell.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/Localized.h"

#include <cmath>
#include <cstdio>
#include <random>

namespace Vek::Module::Chat {

// A missing service or missing user data counts as locked. Otherwise both limits have to fail: VIP
// 1 at level 29 is locked, while VIP 1 at level 30 or VIP 2 at level 5 is not.
bool ChatPanelView::VoiceLocked() const {
    ChatService* chat = services ? services->chatService.get() : nullptr;
    if (!chat || !chat->userData) return true;
    const auto& account = chat->userData->Account;
    return account.vip <= 1 && account.level <= 29;
}

// Stricter than VoiceLocked and asked only when switching the input mode; press and release ask
// VoiceLocked.
bool ChatPanelView::VoiceLockedForLord() const {
    ChatService* chat = services ? services->chatService.get() : nullptr;
    return VoiceLocked() || !chat || !chat->userData || chat->userData->Account.lord() == 0;
}

// Asking has an effect, since the gate itself opens the registration, so ask once per attempt. An
// unset hook answers false and the caller goes on.
bool ChatPanelView::RealNameRequired() const {
    return services && services->realNameGate && services->realNameGate(kRealNamePanel);
}

// Answers false without a chat service, so press and release ask VoiceLocked first, which is true
// in that case.
bool ChatPanelView::PrivateWithoutTarget() const {
    ChatService* chat = services ? services->chatService.get() : nullptr;
    return chat && chat->Model().currentSelectType == ChatModel::PERSONNAL &&
           !chat->Model().currentSelectPlayer;
}

void ChatPanelView::SetVoiceLabel(int textId) const {
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>(kVoiceLabelPath))
        label->text(Utils::Localized::Instance().Replace(textId));
}

void ChatPanelView::OnChangeInputUI() {
    if (VoiceLockedForLord()) return;
    // A refused permission opens the request window but does not stop the switch below.
    if (services && services->hasRecordPermission && !services->hasRecordPermission())
        if (UI::MenuManager* menus = menuManager ? menuManager : UI::MenuManager::instance)
            menus->OpenMenu(kPermissionMenu);
    Engine::GameObject* voice = Child(kVoiceModePath);
    const bool voiceShown = voice && voice->ActiveSelf();
    ShowChild(kVoiceModePath, !voiceShown);
    ShowChild(kTextModePath, voiceShown);
}

void ChatPanelView::cleanButtonState() {
    for (ChatContentCell* cell : cellList)
        if (cell && cell->GetGameObject()->ActiveInHierarchy()) cell->OnAudioChange(ChatAudioVOState::Idle);
}

void ChatPanelView::OnVoiceButtonPress() {
    if (RealNameRequired()) return;
    // Runs before the lock and target checks, so even a press refused there puts the active cells
    // back to Idle.
    cleanButtonState();
    if (VoiceLocked()) {
        Sysmsg::SysmsgManager::Execute(kVoiceLockedMessage);
        return;
    }
    if (PrivateWithoutTarget()) {
        Sysmsg::SysmsgManager::Execute(kNoPrivateTargetMessage);
        return;
    }
    // The state of one hold: Update counts nowtime up from zero, and both FollowPointer and the
    // release measure from startPos. A pointerAway_ left true by an earlier hold would keep the
    // moved-away hint from showing.
    nowtime = 0.f;
    TimeisStart = true;
    startPos = Engine::PointerInput::position();
    pointerAway_ = false;
    ShowChild(kVoiceBgPath, true);
    ShowChild(kVoiceLabelPath, true);
    Restart(SendVoice_Microphone_scale);
    ShowChild(kMicrophonePath, true);
    ShowChild(kVolumePath, true);
    SetVoiceLabel(kHoldText);
    Engine::EngineLog::Write(Engine::LogType::Info, "Voice Button is press");
    VEKMicrophone::Record();
}

void ChatPanelView::Update() {
    Window::Update();
    if (!TimeisStart) return;
    auto* bar = GetGameObject()->GetComponentAt<Engine::UIProgressBar>(kVolumeBarPath);
    if (bar) bar->value(0.f);
    nowtime += Engine::Time::DeltaTime();
    if (nowtime >= voiceinputtime) {
        // At the limit the hold ends as if the button had been released, so a line that qualifies
        // is sent. cancelSendVoice then hides the overlay at once and drops the reset timer the
        // send has just started.
        OnVoiceButtonRelase();
        cancelSendVoice();
        // Needed for the paths on which the release returns or cancels without clearing the flag;
        // otherwise this branch would run again next frame.
        TimeisStart = false;
        return;
    }
    FollowPointer();
    // The bar only pretends to follow the voice: no level is measured while recording.
    static std::mt19937 random{std::random_device{}()};
    const float r = static_cast<float>(std::uniform_int_distribution<int>(1, 90)(random));
    // Whole seconds already passed, so the bar shows the fraction of the current second less a
    // random 0.01 to 0.90. At nowtime 2.8, whole is 2, and r = 30 gives 2.8 - 2.3 = 0.5. Up to
    // half a second the bar rises steadily instead, 0.4 giving 0.1.
    const float whole = std::ceil(nowtime) - 1.f;
    if (bar) bar->value(nowtime <= kShortestHold ? nowtime - 0.3f : nowtime - (r / 100.f + whole));
}

void ChatPanelView::FollowPointer() {
    const Engine::Vector2 at = Engine::PointerInput::position();
    const bool away = std::hypot(at.x - startPos.x, at.y - startPos.y) > kCancelDistance;
    // Acts only when the pointer crosses the limit, so labels and arrows are not rewritten each
    // frame. Exactly 125 still counts as near, the same border the release uses.
    if (away == pointerAway_) return;
    pointerAway_ = away;
    if (away) {
        SendVoiceShow();
        return;
    }
    ShowChild(kArrowsPath, false);
    SetVoiceLabel(kHoldText);
}

void ChatPanelView::OnVoiceButtonRelase() {
    // Mirrors the refusals of the press, which started no recording in these cases.
    if (VoiceLocked() || PrivateWithoutTarget()) return;
    adata = VEKMicrophone::Stop();
    const Engine::Vector2 at = Engine::PointerInput::position();
    const float moved = std::hypot(at.x - startPos.x, at.y - startPos.y);
    // Without audio, or with a hold under half a second, control falls through to the cancel at
    // the end, as it does when the pointer is too far away.
    if (adata && !adata->compressData.empty() && nowtime >= kShortestHold) {
        // When the time limit has already ended the hold, the player's real release arrives here
        // later; this return keeps the line from being sent twice.
        if (!TimeisStart) return;
        TimeisStart = false;
        if (moved <= kCancelDistance) {
            ShowChild(kMicrophonePath, false);
            ShowChild(kArrowsPath, false);
            ShowChild(kRefreshPath, true);
            ShowChild(kVolumePath, false);
            SetVoiceLabel(kSendingText);
            SendVoiceMsg();
            return;
        }
    }
    cancelSendVoice();
}

// Sends adata as the release left it, then arms the reset timer whether or not a message went out.
// Clearing the old timer first keeps at most one pending.
void ChatPanelView::SendVoiceMsg() {
    cleanDelay();
    ChatService* chat = services ? services->chatService.get() : nullptr;
    if (adata) {
        char length[32];
        std::snprintf(length, sizeof length, "%.2f", nowtime);
        Engine::EngineLog::Write(
            Engine::LogType::Info,
            "Voice Button is onRelase adata.compressData  :" + std::to_string(adata->compressData.size()) +
                "press time  :" + length + "adataid  :" + std::to_string(adata->id));
    }
    if (chat && adata) {
        ChatModel& model = chat->Model();
        const std::uint32_t channel = model.currentSelectType;
        const ChatService::Audio audio = adata->compressData;
        const auto seconds = static_cast<std::uint32_t>(adata->len);
        if (channel == ChatModel::PERSONNAL) {
            // A private line goes to the player's id; other channels must be listed in
            // channelVoDict and open, or nothing is sent.
            if (model.currentSelectPlayer)
                chat->SendPersonalMsg(model.currentSelectPlayer->playerId, recognition, audio, seconds);
        } else if (const auto group = model.channelVoDict.find(channel);
                   group != model.channelVoDict.end() && group->second.isOpen) {
            chat->SendChannelMsg(channel, recognition, audio, seconds);
        }
    }
    _delayTime = Core::CallUtil::Instance().SetTimeOut([this] { cancelSendVoice(); }, kSendResetSeconds);
}

// The reset timer goes first, or it could hide the sent text while that is still showing. The
// volume bar needs no call of its own because it sits under the hidden background.
void ChatPanelView::SendVoiceOK() {
    cleanDelay();
    ShowChild(kRefreshPath, false);
    ShowChild(kMicrophonePath, false);
    ShowChild(kArrowsPath, false);
    ShowChild(kVoiceBgPath, false);
    Restart(SendVoice_OK_scale);
    ShowChild(kVoiceOkPath, true);
    ShowChild(kVoiceLabelPath, true);
    SetVoiceLabel(kSentText);
}

void ChatPanelView::Restart(Engine::TweenScale* tween) {
    if (!tween) return;
    tween->ResetToBeginning();
    tween->PlayForward();
}

// -1 means no timer is pending, so calling this repeatedly is harmless.
void ChatPanelView::cleanDelay() {
    if (_delayTime != -1) Core::CallUtil::Instance().ClearTimeOut(_delayTime);
    _delayTime = -1;
}

// Also serves as the plain reset after a send. It only hides overlay parts and drops the timer:
// the microphone, TimeisStart and a message already sent are untouched.
void ChatPanelView::cancelSendVoice() {
    cleanDelay();
    for (const char* path :
         {kMicrophonePath, kArrowsPath, kVoiceBgPath, kVoiceLabelPath, kRefreshPath, kVolumePath})
        ShowChild(path, false);
    Engine::EngineLog::Write(Engine::LogType::Info, "user cancel voice input");
}

// Only warns; recording goes on, and coming back within the distance restores the hold text.
void ChatPanelView::SendVoiceShow() {
    ShowChild(kArrowsPath, true);
    SetVoiceLabel(kMovedAwayText);
}

void ChatPanelView::SendVoiceClean() { ShowChild(kVoiceLabelPath, false); }

} // namespace Vek::Module::Chat
