/*
 * Runs the chat window: it shows one channel's lines in a scroll view, adds lines as they arrive
 * and sends typed text. Awake wires the buttons and the chat service's signals, and InitView picks
 * the tab when the window shows. A tab choice writes the channel to the model and refills the list
 * through InitScrollView; arriving lines are then matched against that model value. cellList runs
 * from oldest to newest, cells stack upwards from the newest, containerHeight_ is the sum of their
 * heights, and leftVos keeps older lines that get cells as the player scrolls.
 */
#include "social/chat/ChatPanelView.h"

#include "data/Preferences.h"
#include "devtools/DebugLogManager.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "platform/ScreenManager.h"
#include "player/account/UserData.h"
#include "social/ChatAudioVO.h"
#include "social/ChatModel.h"
#include "social/ChatMsgVO.h"
#include "social/ChatService.h"
#include "social/ChatSignals.h"
#include "social/chat/ChatContentCell.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/Localized.h"
#include "widgets/controls/TabButton.h"
#include "widgets/controls/TabButtonList.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

namespace Vek::Module::Chat {

Core::Hook<ChatViewServices*> ChatViewServices::current{"ChatViewServices.current"};

// Built on the first call and kept until the program exits, so the reference stays valid
// meanwhile.
ChatViewServices& ChatViewServices::Shared() {
    static ChatViewServices shared;
    return shared;
}

ChatPanelView::ChatPanelView() = default;
// Copies only the base: a clone starts without services, cells or listeners, and its own Awake
// sets up services and listeners.
ChatPanelView::ChatPanelView(const ChatPanelView& other) : CloneableComponent(other) {}
ChatPanelView::~ChatPanelView() = default;

Engine::GameObject* ChatPanelView::Child(const char* path) const { return GetGameObject()->FindChild(path); }

void ChatPanelView::ShowChild(const char* path, bool shown) const {
    if (Engine::GameObject* child = Child(path)) child->SetActive(shown);
}

void ChatPanelView::Awake() {
    // Services set before Awake win over the shared hook.
    if (!services) services = ChatViewServices::current;
    if (auto* scroll = GetGameObject()->GetComponentAt<Engine::UIScrollView>(kScrollPath)) {
        mScrollPanel = scroll->panel();
        // InitScrollView returns the panel to this place on each refill, so it must be taken
        // before any scrolling.
        if (mScrollPanel) restPanelPosition_ = mScrollPanel->GetGameObject()->LocalPosition();
        if (mScrollPanel)
            mScrollPanel->onClipMove = {[this](Engine::UIPanel* panel) { OnScrollPanelMove(panel); }, this,
                                        "OnScrollPanelMove"};
    }
    struct Click {
        std::string path;
        std::function<void()> action;
        const char* name;
    };
    std::vector<Click> clicks{{kSendPath, [this] { OnSendButtonClick(); }, "OnSendButtonClick"},
                              {"ChangeInput", [this] { OnChangeInputUI(); }, "OnChangeInputUI"},
                              {"SetVoice", [this] { OnSetVoiceButtonClick(); }, "OnSetVoiceButtonClick"},
                              {kClosePath, [this] { Hide(); }, "Hide"}};
    if (Engine::GameObject* tabs = Child("Tabs"))
        mTabButtonList = tabs->GetComponent<Widgets::TabButtonList>();
    for (Click& click : clicks)
        if (Engine::GameObject* button = Child(click.path.c_str()))
            Engine::UIEventListener::Get(button)->onClick = {
                // The action is copied into the handler because the clicks list is gone when Awake
                // returns.
                [action = click.action](Engine::GameObject*) { action(); }, this, click.name};
    if (Engine::GameObject* talk = Child(kVoiceButtonPath))
        Engine::UIEventListener::Get(talk)->onPress = {[this](Engine::GameObject*, bool down) {
                                                           if (down)
                                                               OnVoiceButtonPress();
                                                           else
                                                               OnVoiceButtonRelase();
                                                       },
                                                       this, "OnVoiceButtonPress"};
    SendVoice_Microphone_scale = GetGameObject()->GetComponentAt<Engine::TweenScale>(kMicrophonePath);
    SendVoice_OK_scale = GetGameObject()->GetComponentAt<Engine::TweenScale>(kVoiceOkPath);
    // The clean-up runs when the OK tween ends, not when the message is sent.
    if (SendVoice_OK_scale)
        SendVoice_OK_scale->onFinished.push_back({[this] { SendVoiceClean(); }, this, "SendVoiceClean"});
    if (ChatService* chat = services ? services->chatService.get() : nullptr) {
        // The listeners capture this window, so the returned handles are kept for OnDestroy to
        // remove them.
        sentListener_ = chat->chatMsgReturnSignal->AddListener([this] { SendVoiceOK(); });
        newLineListener_ = chat->chatInsertNewMsgSignal->AddListener(
            [this](std::shared_ptr<ChatMsgVO> line) { InsertNewMsg(line); });
        channelListener_ = chat->chatSelectChannelSignal->AddListener(
            [this](std::uint32_t channel) { onSelectChannelChange(channel); });
    }
    // The captions until a private target is chosen.
    for (const auto& [path, textId] :
         {std::pair{kTargetPath, kPrivateToText}, std::pair{kVoiceTargetPath, kPrivateVoiceToText}})
        if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>(path))
            label->text(Utils::Localized::Instance().Replace(textId));
    OnDeferShow.Add([this] { InitView(); });
    const bool notched = services ? services->isNotched() : Core::ScreenManager::IsIPhoneX();
    // Anchored after the open tween: anchoring earlier would fight the tween's moves.
    if (notched)
        OnOpenFinish.Add([this] {
            // The open tween may finish more than once in the window's life; the anchor is set
            // just once.
            if (notchAnchored_) return;
            notchAnchored_ = true;
            IphoneX();
        });
    Window::Awake();
}

void ChatPanelView::IphoneX() {
    if (auto* container = GetGameObject()->GetComponentAt<Engine::UIWidget>(kPanelContainerPath))
        container->SetAnchor(GetGameObject(), kNotchLeft, 0, kNotchRight, 0);
}

void ChatPanelView::OnDestroy() {
    // Without this the service's signals would call into a destroyed window.
    if (ChatService* chat = services ? services->chatService.get() : nullptr) {
        chat->chatInsertNewMsgSignal->RemoveListener(newLineListener_);
        chat->chatSelectChannelSignal->RemoveListener(channelListener_);
        chat->chatMsgReturnSignal->RemoveListener(sentListener_);
    }
    cleanDelay();
    Window::OnDestroy();
}

void ChatPanelView::InitView() {
    ChatService* chat = services ? services->chatService.get() : nullptr;
    if (!chat) return;
    ChatModel& model = chat->Model();
    if (VoiceLockedForLord())
        if (auto* shade = GetGameObject()->GetComponentAt<Engine::UIWidget>(kVoiceShadePath))
            shade->color = kVoiceLockedTint;
    // Optional opening arguments: a tab, then a player. Values of another type are ignored, and
    // the model keeps its last choice.
    if (parameters && !parameters->empty()) {
        const std::any& tab = (*parameters)[0];
        // any_cast matches the exact type, so a tab passed as signed or as unsigned needs its own
        // test.
        if (const auto* value = std::any_cast<std::uint32_t>(&tab))
            model.currentSelectTab = static_cast<std::int32_t>(*value);
        if (const auto* value = std::any_cast<std::int32_t>(&tab)) model.currentSelectTab = *value;
        if (parameters->size() > 1)
            if (const auto* player =
                    std::any_cast<std::shared_ptr<CommonUI::CommonPlayer>>(&(*parameters)[1]))
                model.currentSelectPlayer = *player;
    }
    // The tab comes first: filling its channel decides whether the private target's label shows,
    // and ShowPrivateTarget then places the prompt by that label's visibility and width.
    SelectTab(model.currentSelectTab);
    ShowPrivateTarget();
}

void ChatPanelView::SelectTab(std::int32_t tab) {
    // Without a tab bar the channel is filled directly.
    if (!mTabButtonList) {
        onTabToggle(tab);
        return;
    }
    mTabButtonList->InitTabButtonList();
    // Must be set before SetSelect, whose report through this handler is what fills the channel.
    mTabButtonList->OnSelectHandler = [this](int id) { onTabToggle(id); };
    // A tab that already looks selected reports nothing: its channel is filled here.
    const bool selected = std::any_of(
        mTabButtonList->buttonList.begin(), mTabButtonList->buttonList.end(),
        [tab](const Widgets::TabButton* button) { return button->id == tab && button->IsTabSelect(); });
    if (selected)
        onTabToggle(tab);
    else
        mTabButtonList->SetSelect(tab);
}

// Needs services and a chat service, which InitView has checked. With no player chosen the labels
// stay as they are.
void ChatPanelView::ShowPrivateTarget() {
    const auto& player = services->chatService->Model().currentSelectPlayer;
    if (!player) return;
    if (auto* target = GetGameObject()->GetComponentAt<Engine::UILabel>(kTargetPath))
        target->text(player->name);
    if (auto* target = GetGameObject()->GetComponentAt<Engine::UILabel>(kVoiceTargetPath))
        target->text("To" + player->name + ":");
    // The new name may change the label's width, from which the prompt is placed.
    PlacePleaseTalk();
}

void ChatPanelView::PlacePleaseTalk() {
    Engine::GameObject* prompt = Child(kPleaseTalkPath);
    if (!prompt) return;
    auto* name = GetGameObject()->GetComponentAt<Engine::UILabel>(kVoiceTargetPath);
    // ActiveSelf looks at the label's own switch, so a hidden parent does not alter the choice.
    if (name && name->GetGameObject()->ActiveSelf()) {
        // Half the label's width past its x, plus the gap: a label at 40 and 120 wide puts the
        // prompt at 100 plus the gap.
        const float x = name->GetGameObject()->LocalPosition().x + static_cast<float>(name->width()) / 2.f +
                        kPleaseTalkGap;
        prompt->SetLocalPosition({x, 0.f, 0.f});
    } else {
        prompt->SetLocalPosition({kPleaseTalkAloneX, 0.f, 0.f});
    }
}

void ChatPanelView::onTabToggle(std::int32_t tab) {
    ChatService* chat = services ? services->chatService.get() : nullptr;
    if (!chat) {
        Engine::EngineLog::Write(Engine::LogType::Warning,
                                 "ChatPanelView onTabToggle : chatService or chatService.Model is null");
        return;
    }
    // Tab numbers double as channel numbers, so a value outside the tabs must not reach the model:
    // -1 would turn into a huge unsigned channel.
    if (tab < 0 || tab >= kTabCount) return;
    chat->Model().currentSelectTab = tab;
    chat->Model().currentSelectType = static_cast<std::uint32_t>(tab);
    InitScrollView(static_cast<std::uint32_t>(tab));
}

// Refills the view without writing currentSelectType, which InsertNewMsg and OnSendButtonClick go
// by.
void ChatPanelView::onSelectChannelChange(std::uint32_t channel) { InitScrollView(channel); }

// The w of the clip region is its height. Without a panel the result is 0, which makes HangFromTop
// do nothing.
float ChatPanelView::PanelHeight() const { return mScrollPanel ? mScrollPanel->baseClipRegion.w : 0.f; }

void ChatPanelView::HangFromTop() {
    Engine::GameObject* container = Child(kContainerPath);
    if (!container || containerHeight_ >= PanelHeight()) return;
    // With a panel 500 high and 180 of lines the container moves to 320, so the top of the lines,
    // 180 above it, lands at 500.
    container->SetLocalPosition({0.f, PanelHeight() - containerHeight_, 0.f});
}

void ChatPanelView::InitScrollView(std::uint32_t channel) {
    Engine::EngineLog::Write(Engine::LogType::Info, "Init Chat Scroll View !");
    Engine::GameObject* container = Child(kContainerPath);
    if (container)
        for (Engine::GameObject* cell : container->Children()) Engine::Object::DestroyImmediate(cell);
    // The cells these pointers name have just been destroyed.
    cellList.clear();
    leftVos.clear();
    containerHeight_ = 0.f;
    if (container) container->SetLocalPosition({});
    auto* scroll = GetGameObject()->GetComponentAt<Engine::UIScrollView>(kScrollPath);
    // Back to the resting place: aligning to an empty list would move the view by a whole panel.
    if (mScrollPanel) {
        mScrollPanel->GetGameObject()->SetLocalPosition(restPanelPosition_);
        mScrollPanel->clipOffset({0.f, 0.f});
    }
    // OnScrollPanelMove measures scrolling from this offset.
    lastClipOffset = mScrollPanel ? mScrollPanel->clipOffset() : Engine::Vector2{};
    ChatService* chat = services ? services->chatService.get() : nullptr;
    if (chat && channel <= ChatModel::PERSONNAL) {
        const auto& lists = chat->Model().msgVOListDict;
        if (const auto found = lists.find(channel); found != lists.end()) {
            int shown = 0;
            // Runs newest first, as InsertOldMsg puts each line above the ones before. The first
            // MIN_COUNT become cells; the rest wait in leftVos in the same order, so its front is
            // the next older line.
            for (auto line = found->second.rbegin(); line != found->second.rend(); ++line) {
                if (shown++ < MIN_COUNT)
                    InsertOldMsg(*line);
                else
                    leftVos.push_back(*line);
            }
        }
    }
    if (containerHeight_ < PanelHeight())
        HangFromTop();
    else if (scroll)
        scroll->ResetPosition();
    const bool personal = channel == ChatModel::PERSONNAL;
    // The private channel types into the second input, which OnSendButtonClick sends from for that
    // channel only.
    ShowChild(kInput2Path, personal);
    ShowChild(kInput1Path, !personal);
    ShowChild(kVoiceTargetPath, personal);
    // Comes after the voice target's label is switched, since the placement depends on whether it
    // shows.
    PlacePleaseTalk();
}

// Clones the template into the container and returns null when the template, the container or the
// cell component is missing. It uses the services and their chat service without a test, so
// callers must have both.
ChatContentCell* ChatPanelView::MakeCell(const std::shared_ptr<ChatMsgVO>& line) {
    Engine::GameObject* cellTemplate = Child(kCellPath);
    Engine::GameObject* container = Child(kContainerPath);
    if (!cellTemplate || !container) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(*cellTemplate, container);
    copy->SetName("Line" + std::to_string(line->idx));
    copy->SetActive(true);
    auto* cell = copy->GetComponent<ChatContentCell>();
    if (!cell) {
        // A copy without the component would stay in the container as a stray row that cellList
        // does not know.
        Engine::Object::Destroy(copy);
        return nullptr;
    }
    ChatService* chat = services->chatService;
    // Id and services go in before Vo, which draws at once: without the id the player's own line
    // would be laid out on the left.
    if (chat->userData) cell->ownPlayerId = chat->userData->Account.playerId;
    cell->services = services;
    cell->Vo(line);
    return cell;
}

void ChatPanelView::InsertOldMsg(const std::shared_ptr<ChatMsgVO>& line) {
    if (!line) return;
    // Ordinary lines stop at the limit, which here counts notices among the cells too; a notice is
    // added regardless.
    if (!line->isNotice && static_cast<int>(cellList.size()) >= ChatModel::MAX_CONTENT_COUNT) return;
    ChatContentCell* cell = MakeCell(line);
    if (!cell) return;
    cellList.insert(cellList.begin(), cell);
    const float height = static_cast<float>(cell->Height());
    // A cell's y is its top edge above the container's origin: 172 of lines and a new cell of 86
    // put it at 258.
    cell->GetGameObject()->SetLocalPosition({0.f, containerHeight_ + height, 0.f});
    containerHeight_ += height;
    HangFromTop();
}

void ChatPanelView::InsertNewMsg(const std::shared_ptr<ChatMsgVO>& line) {
    ChatService* chat = services ? services->chatService.get() : nullptr;
    // Lines of other channels get no cell now; InitScrollView reads the model's list when their
    // tab opens.
    if (!line || !chat || line->channel != chat->Model().currentSelectType) return;
    ChatContentCell* cell = MakeCell(line);
    if (!cell) return;
    cellList.push_back(cell);
    // Re-stack from the newest up; from the 31st ordinary line on, older cells go.
    const float before = containerHeight_;
    float sum = 0.f;
    int ordinary = 0;
    destroyList.clear();
    // A newest cell 130 high and an older one of 86 end up at 130 and 216.
    for (int i = static_cast<int>(cellList.size()) - 1; i >= 0; --i) {
        ChatContentCell* shown = cellList[static_cast<std::size_t>(i)];
        // Notices do not use up the limit, but once the ordinary count is past it, every older
        // cell goes, notices included. The new cell is counted first and so stays, which lets the
        // code below keep using it.
        if (!shown->Vo()->isNotice) ++ordinary;
        if (ordinary <= ChatModel::MAX_CONTENT_COUNT) {
            sum += static_cast<float>(shown->Height());
            shown->GetGameObject()->SetLocalPosition({0.f, sum, 0.f});
        } else {
            destroyList.push_back(i);
        }
    }
    // Newest first, so each removal leaves the positions still to remove in place.
    for (const int i : destroyList) {
        ChatContentCell* gone = cellList[static_cast<std::size_t>(i)];
        gone->GetGameObject()->SetActive(false);
        Engine::Object::DestroyImmediate(gone->GetGameObject());
        cellList.erase(cellList.begin() + i);
    }
    containerHeight_ = sum;
    if (containerHeight_ < PanelHeight()) {
        HangFromTop();
    } else if (mScrollPanel && mScrollPanel->clipOffset().y > 1.f) {
        // Scrolled up to older lines: those in view stay where they are.
        const float growth = containerHeight_ - before;
        const Engine::Vector3 at = mScrollPanel->GetGameObject()->LocalPosition();
        // When the stack grows by 86, the older lines rise by 86; moving the panel down and its
        // clip window up by the same amount cancels that on screen.
        mScrollPanel->GetGameObject()->SetLocalPosition({at.x, at.y - growth, at.z});
        const Engine::Vector2 offset = mScrollPanel->clipOffset();
        mScrollPanel->clipOffset({offset.x, offset.y + growth});
        // Keeps this correction from counting as scrolling in later comparisons by
        // OnScrollPanelMove.
        lastClipOffset.y += growth;
    } else if (auto* scroll = GetGameObject()->GetComponentAt<Engine::UIScrollView>(kScrollPath)) {
        scroll->ResetPosition();
    }
    // UpdateView marks a voice unread without looking at its length, so an empty one loses the
    // mark here.
    if (!line->audioVO || line->audioVO->len == 0)
        if (Engine::GameObject* unread = cell->GetGameObject()->FindChild("unreadIcon"))
            unread->SetActive(false);
    AutoPlay(*line, *cell);
    chat->AudioCacheClear();
}

void ChatPanelView::AutoPlay(const ChatMsgVO& line, ChatContentCell& cell) {
    ChatService* chat = services->chatService;
    if (!chat->AutoPlay(line.channel)) return;
    if (chat->GetNetWorkState() != kLocalAreaNetwork) {
        Engine::EngineLog::Write(Engine::LogType::Info, "Not NetWork");
        return;
    }
    // The value 0 means switched on, which is also the result for an unset preference or missing
    // prefs.
    const bool wifiAutoPlay = !chat->prefs || chat->prefs->GetInt(ChatModel::SETTING_WIFIAUTOPLAY, 0) == 0;
    const bool own = chat->userData && line.playerId == chat->userData->Account.playerId;
    Engine::GameObject* voiceInput = Child(kVoiceModePath);
    // Nothing plays by itself for the player's own lines or while the voice input is switched off.
    if (!wifiAutoPlay || own || !voiceInput || !voiceInput->ActiveSelf()) return;
    Engine::EngineLog::Write(Engine::LogType::Info, "wifi auto play is open");
    if (!line.hasAudio() || !line.audioVO) return;
    // Done before the request, so the cell sees the state changes although nobody tapped its
    // bubble.
    cell.FollowEntry();
    chat->RequestPlayAudio(line.audioVO);
}

void ChatPanelView::OnScrollPanelMove(Engine::UIPanel* panel) {
    if (leftVos.empty() || !panel) return;
    // Scrolling towards older lines raises y. Each move of at least kPageInScroll adds one waiting
    // line, and the base is then set to the present offset, so the next line needs as much
    // scrolling again.
    if (panel->clipOffset().y - lastClipOffset.y < kPageInScroll) return;
    InsertOldMsg(leftVos.front());
    leftVos.erase(leftVos.begin());
    lastClipOffset = panel->clipOffset();
}

// Treats three fixed texts as switches rather than chat and returns true for them, so
// OnSendButtonClick sends nothing. Two of them store a mode, and the third deletes the stored key.
bool ChatPanelView::SendAccessCode(const std::string& text) {
    using DevTools::DebugLogManager;
    const bool on = text == DebugLogManager::GM_KEY_OPEN;
    const bool off = text == DebugLogManager::GM_KEY_CLOSE;
    if (!on && !off && text != DebugLogManager::GM_KEY_CLEAR) return false;
    if (Core::IPreferences* prefs = services->prefs) {
        // The preference records the mode, never the code itself.
        if (on || off)
            prefs->SetString(DebugLogManager::GM_KEY_PREFS,
                             on ? DebugLogManager::kModeOn : DebugLogManager::kModeOff);
        else
            prefs->DeleteKey(DebugLogManager::GM_KEY_PREFS);
        prefs->Save();
    }
    // Called after Save, so the callback can already read the new setting.
    if (services->switchLogGM) services->switchLogGM();
    return true;
}

// Sends from the input that belongs to the selected channel. The refusals return before the input
// is cleared, so the typed text is kept.
void ChatPanelView::OnSendButtonClick() {
    ChatService* chat = services ? services->chatService.get() : nullptr;
    auto* input1 = GetGameObject()->GetComponentAt<Engine::UIInput>(kInput1Path);
    auto* input2 = GetGameObject()->GetComponentAt<Engine::UIInput>(kInput2Path);
    if (!chat || RealNameRequired()) return;
    // Looks at the first input whatever the channel, and before the closed-group test, so a switch
    // text still works where chat would be refused.
    if (input1 && SendAccessCode(input1->value())) return;
    ChatModel& model = chat->Model();
    const std::uint32_t channel = model.currentSelectType;
    if (channel == ChatModel::PERSONNAL) {
        if (!input2 || input2->value().empty()) return;
        if (!model.currentSelectPlayer) {
            Sysmsg::SysmsgManager::Execute(kNoPrivateTargetMessage);
            return;
        }
        chat->SendPersonalMsg(model.currentSelectPlayer->playerId, input2->value());
        input2->value("");
        return;
    }
    if (!input1 || input1->value().empty()) return;
    // A line for a group not joined yet waits in the chat service for the join.
    const auto group = model.channelVoDict.find(channel);
    // Only a known but closed group refuses the line; a channel without an entry goes on to be
    // sent.
    if (group != model.channelVoDict.end() && !group->second.isOpen) {
        if (channel == ChatModel::Guild)
            Sysmsg::SysmsgManager::Execute(kClosedGuildMessage);
        else
            Engine::EngineLog::Write(
                Engine::LogType::Info,
                std::string(channel == ChatModel::WORLD ? "ChatModel.WORLD" : "ChatModel.COUNTRY") +
                    " isOpen = False");
        return;
    }
    chat->SendChannelMsg(channel, input1->value());
    input1->value("");
}

void ChatPanelView::OnSetVoiceButtonClick() {
    // Without a menu manager the button does nothing.
    if (menuManager) menuManager->OpenMenu(kVoiceSetMenu);
}

} // namespace Vek::Module::Chat
