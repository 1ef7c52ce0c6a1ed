// The line cell's clicks: the head, a link in a system line, and the voice bubble.

#include "social/chat/ChatContentCell.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "social/ChatAudioVO.h"
#include "social/ChatMsgVO.h"
#include "social/ChatService.h"
#include "social/ChatSignals.h"
#include "social/chat/ChatPanelView.h"

namespace Vek::Module::Chat {

// Wires the three clickable parts to the handlers below. Starting the click clock here also makes
// a text click in the cell's first half second count as too early.
void ChatContentCell::Awake() {
    lastClickTime = Engine::Time::UnscaledTime();
    if (Engine::GameObject* head = GetGameObject()->FindChild("playerIcon"))
        Engine::UIEventListener::Get(head)->onClick = {[this](Engine::GameObject*) { OnHeadIconClick(); },
                                                       this, "OnHeadIconClick"};
    if (Engine::GameObject* text = GetGameObject()->FindChild("textLabel"))
        Engine::UIEventListener::Get(text)->onClick = {
            // The clicked label finds the link from the pointer's world position; a clicked object
            // without a label is passed on as an empty link.
            [this](Engine::GameObject* clicked) {
                const auto* label = clicked->GetComponent<Engine::UILabel>();
                OnTextLabelClick(label ? label->GetUrlAtPosition(Engine::UICamera::ScreenToWorld(
                                             Engine::PointerInput::position()))
                                       : std::string());
            },
            this, "OnTextLabelClick"};
    if (Engine::GameObject* bubble = GetGameObject()->FindChild("BubbleTextBG"))
        Engine::UIEventListener::Get(bubble)->onClick = {[this](Engine::GameObject*) { BubbleTextClick(); },
                                                         this, "BubbleTextClick"};
}

void ChatContentCell::OnHeadIconClick() {
    // Id 0 names no player to open, and the player's own head opens nothing.
    if (!vo || vo->playerId == 0 || vo->playerId == ownPlayerId) return;
    if (services && services->openOtherPlayer) services->openOtherPlayer(vo->playerId, kOtherPlayerSource);
}

void ChatContentCell::OnTextLabelClick(const std::string& link) {
    const double now = Engine::Time::UnscaledTime();
    // Clicks that pass the interval restart it even when they hit no link, while refused ones do
    // not: after an accepted click at 10.0, one at 10.3 is dropped and one at 10.6 passes.
    if (now - lastClickTime < kTextClickInterval) return;
    lastClickTime = now;
    if (!vo || vo->cmType != ChatMsgType::SysMsg || link.empty()) return;
    ChatService* chat = services ? services->chatService.get() : nullptr;
    // The link only decides whether to signal; listeners receive the line's arguments, not the
    // link.
    if (chat && chat->chatContentClickSignal) chat->chatContentClickSignal->Dispatch(vo->args);
}

void ChatContentCell::FollowEntry() {
    // A second callback would run OnAudioChange twice per change. Without an entry the flag stays
    // false, so a later call can still succeed.
    if (followsEntry_ || !vo || !vo->audioVO) return;
    // The entry outlives the cell (the 31st line destroys it): it reaches it only while it is there.
    vo->audioVO->StateChange.push_back(
        [shown = Engine::Ref<Engine::GameObject>(GetGameObject())](ChatAudioVOState state) {
            if (shown)
                if (auto* cell = shown->GetComponent<ChatContentCell>()) cell->OnAudioChange(state);
        });
    followsEntry_ = true;
}

void ChatContentCell::BubbleTextClick() {
    ChatService* chat = services ? services->chatService.get() : nullptr;
    if (!vo || !vo->audioVO || !chat) return;
    const std::shared_ptr<ChatAudioVO>& entry = vo->audioVO;
    Engine::EngineLog::Write(Engine::LogType::Info,
                             "BubbleText is click S->C  AudioID:" + std::to_string(entry->id) +
                                 "  Audio.Len: " + std::to_string(entry->len) + "Audio.audio" +
                                 std::to_string(entry->data ? entry->data->size() : 0));
    Engine::EngineLog::Write(Engine::LogType::Info,
                             "s->c audio state is :" + std::to_string(static_cast<int>(entry->state())));
    // Done before the request, so the state changes that playing causes reach the icons.
    FollowEntry();
    const ChatAudioVOState state = entry->state();
    // A tap during loading neither starts a second request nor stops the first.
    if (state == ChatAudioVOState::Loading) return;
    if (state == ChatAudioVOState::Playing || state == ChatAudioVOState::Cancel)
        chat->StopChatAuio(entry);
    else
        chat->RequestPlayAudio(entry);
    // Silences the other playing voices of this line's channel, also when the tap stopped its own.
    // Entries are compared by id as well as by address, so a second object for the same voice is
    // left alone.
    const auto& lists = chat->Model().msgVOListDict;
    if (const auto found = lists.find(vo->channel); found != lists.end())
        for (const auto& other : found->second)
            if (other && other->audioVO && other->audioVO != entry && other->audioVO->id != entry->id &&
                other->audioVO->state() == ChatAudioVOState::Playing)
                chat->StopChatAuio(other->audioVO);
}

} // namespace Vek::Module::Chat
