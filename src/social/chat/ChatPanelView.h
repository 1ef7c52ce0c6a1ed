#pragma once
// The chat window (menu 32): one channel at a time (world, country, guild, private) in
// a scrolling list of line cells, newest at the bottom; the six newest lines on
// opening, older ones paged in while scrolling up, at most 30 ordinary lines kept.
// Its input bar sends typed text to the channel (or the private target); the
// game-master access codes typed there switch the log catcher and are never sent. In
// voice mode a hold of the talk button records a voice line, sent on release when it
// lasted half a second and the pointer stayed near; the overlay follows the hold.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Vector.h"
#include "engine/ui/Color.h"
#include "platform/ScreenManager.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
class TweenScale;
class UIPanel;
} // namespace Vek::Engine
namespace Vek::Core {
class IPreferences;
}

namespace Vek::Module::Widgets {
class TabButtonList;
}

namespace Vek::Module::Chat {

class AudioData;
class ChatContentCell;
class ChatMsgVO;
class ChatService;

// What the chat window is injected with; the wiring fills the shared set, tests their own.
struct ChatViewServices {
    Core::Hook<ChatService*> chatService{"ChatViewServices.chatService"};
    Core::Hook<Core::IPreferences*> prefs{"ChatViewServices.prefs"};
    // The log catcher's switch, run after an access code changed "gm_key".
    Core::Hook<void()> switchLogGM{"ChatViewServices.switchLogGM"};
    // Whether the device lets the client record; window 1081 asks for it when not.
    Core::Hook<bool()> hasRecordPermission{"ChatViewServices.hasRecordPermission"};
    // Opens the other player's panel (player id, source); that panel is built elsewhere.
    Core::Hook<void(std::uint32_t, int)> openOtherPlayer{"Chat.otherPlayer"};
    // Whether the screen has a notch; the screen manager answers.
    Core::Hook<bool()> isNotched{Core::ScreenManager::IsIPhoneX};
    // The real-name rule (panel type): opens the registration and answers true when the
    // player must register before chatting; unset, nobody has to.
    Core::Hook<bool(int)> realNameGate{"ChatViewServices.realNameGate"};

    static Core::Hook<ChatViewServices*> current;
    static ChatViewServices& Shared();
};

class ChatPanelView : public Engine::CloneableComponent<ChatPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 32;
    static constexpr int kVoiceSetMenu = 47;
    static constexpr int MIN_COUNT = 6;
    static constexpr float kPageInScroll = 66.f;
    static constexpr int kClosedGuildMessage = 98;
    static constexpr int kNoPrivateTargetMessage = 99;
    static constexpr int kPrivateToText = 95, kPrivateVoiceToText = 96;
    static constexpr int kTabCount = 4;
    static constexpr const char* kScrollPath = "mScrollView";
    static constexpr const char* kContainerPath = "mScrollView/contentContainer";
    static constexpr const char* kCellPath = "Cell";
    static constexpr const char* kInput1Path = "TextInputContainer/mInput1";
    static constexpr const char* kInput2Path = "TextInputContainer/mInput2";
    static constexpr const char* kSendPath = "TextInputContainer/SendButton";
    static constexpr const char* kTextModePath = "TextInputContainer";
    static constexpr const char* kVoiceModePath = "VoiceInputContainer";
    static constexpr const char* kTargetPath = "TextInputContainer/mInput2/personnalNameLabel";
    static constexpr const char* kVoiceTargetPath = "VoiceInputContainer/VoiceButton/personnalVoiceNameLabel";
    static constexpr const char* kPleaseTalkPath = "VoiceInputContainer/VoiceButton/pleaseTalkLabel";
    static constexpr const char* kVoiceShadePath = "ChangeInput/VoiceChangeShade";
    // Where the talk prompt sits when no private target's name stands before it.
    static constexpr float kPleaseTalkAloneX = -44.f, kPleaseTalkGap = 10.f;
    static constexpr Engine::Color kVoiceLockedTint{0.32f, 0.275f, 0.275f, 1.f};
    static constexpr int kRealNamePanel = 1;
    static constexpr const char* kClosePath = "closeButton";
    static constexpr const char* kVoiceButtonPath = "VoiceInputContainer/VoiceButton";
    static constexpr const char* kVoiceBgPath = "SendVoice_BG";
    static constexpr const char* kMicrophonePath = "SendVoice_BG/SendVoice_Microphone";
    static constexpr const char* kArrowsPath = "SendVoice_BG/SendVoice_Arrows";
    static constexpr const char* kRefreshPath = "SendVoice_BG/SendVoice_Refresh";
    static constexpr const char* kVoiceOkPath = "SendVoice_OK";
    static constexpr const char* kVoiceLabelPath = "SendVoiceLabel_Show";
    static constexpr const char* kVolumePath = "SendVoice_BG/Vol_object";
    static constexpr const char* kVolumeBarPath = "SendVoice_BG/Vol_object/VolBor";
    static constexpr const char* kPanelContainerPath = "panel_container";
    // The main panel's margins to the window on a notched screen.
    static constexpr int kNotchLeft = 40, kNotchRight = -576;
    static constexpr int kPermissionMenu = 1081;
    static constexpr const char* kRecordPermission = "android.permission.RECORD_AUDIO";
    static constexpr int kVoiceLockedMessage = 97;
    static constexpr int kHoldText = 97, kSendingText = 98, kMovedAwayText = 99, kSentText = 100;
    static constexpr float kShortestHold = 0.5f;
    static constexpr float kCancelDistance = 125.f;
    static constexpr float kSendResetSeconds = 5.f;
    // ChatService.GetNetWorkState's answer for a local-area (Wi-Fi) connection.
    static constexpr std::int32_t kLocalAreaNetwork = 2;

    ChatPanelView();
    ChatPanelView(const ChatPanelView& other);
    ~ChatPanelView() override;
    std::string_view TypeName() const override { return "ChatPanelView"; }

    ChatViewServices* services = nullptr;
    // The channel tabs ("Tabs"); their selection fills the list.
    Widgets::TabButtonList* mTabButtonList = nullptr;

    void InitView();
    void onTabToggle(std::int32_t tab);
    void onSelectChannelChange(std::uint32_t channel);
    void InitScrollView(std::uint32_t channel);
    void InsertOldMsg(const std::shared_ptr<ChatMsgVO>& line);
    void InsertNewMsg(const std::shared_ptr<ChatMsgVO>& line);
    void OnScrollPanelMove(Engine::UIPanel* panel);
    void OnSendButtonClick();
    void OnChangeInputUI();
    void OnSetVoiceButtonClick();
    void OnVoiceButtonPress();
    void OnVoiceButtonRelase();
    void SendVoiceMsg();
    void SendVoiceOK();
    void cancelSendVoice();
    void cleanDelay();
    void cleanButtonState();
    void SendVoiceShow();
    void SendVoiceClean();
    // Keeps the main panel clear of the notch.
    void IphoneX();

    float voiceinputtime = 15.f;
    float nowtime = 0.f;
    bool TimeisStart = false;
    Engine::Vector2 startPos{};
    std::shared_ptr<AudioData> adata;
    // Voice lines carry no text: nothing transcribes them.
    std::string recognition;
    // The microphone's pulse while held, and the sent mark's shrink whose end clears the
    // overlay text (the template's tweens; either may be missing).
    Engine::TweenScale* SendVoice_Microphone_scale = nullptr;
    Engine::TweenScale* SendVoice_OK_scale = nullptr;

    const std::vector<ChatContentCell*>& Cells() const { return cellList; }
    std::size_t LeftCount() const { return leftVos.size(); }
    float ContainerHeight() const { return containerHeight_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Voice needs VIP above 1 or level above 29.
    bool VoiceLocked() const;
    // The window's look also counts a player without a lord as locked.
    bool VoiceLockedForLord() const;
    // True when the player was sent to the real-name registration instead.
    bool RealNameRequired() const;
    // Selects the tab of a channel through the tab strip, which then fills the list.
    void SelectTab(std::int32_t tab);
    void ShowPrivateTarget();
    void PlacePleaseTalk();
    bool PrivateWithoutTarget() const;
    void SetVoiceLabel(int textId) const;
    // A new voice line of another player plays by itself on Wi-Fi while voice input is shown.
    void AutoPlay(const ChatMsgVO& line, ChatContentCell& cell);
    ChatContentCell* MakeCell(const std::shared_ptr<ChatMsgVO>& line);
    void HangFromTop();
    bool SendAccessCode(const std::string& text);
    // While held: away from the button a release cancels, and the overlay says so until
    // the pointer comes back.
    void FollowPointer();
    static void Restart(Engine::TweenScale* tween);
    void ShowChild(const char* path, bool shown) const;
    Engine::GameObject* Child(const char* path) const;
    float PanelHeight() const;

    std::vector<ChatContentCell*> cellList;
    // Positions in cellList of the cells a re-stack removes, newest first.
    std::vector<int> destroyList;
    std::vector<std::shared_ptr<ChatMsgVO>> leftVos;
    Engine::UIPanel* mScrollPanel = nullptr;
    Engine::Vector3 restPanelPosition_{};
    // The clip offset when the last older line was paged in.
    Engine::Vector2 lastClipOffset{};
    float containerHeight_ = 0.f;
    Engine::ListenerId newLineListener_ = 0;
    Engine::ListenerId channelListener_ = 0;
    Engine::ListenerId sentListener_ = 0;
    int _delayTime = -1;
    bool notchAnchored_ = false;
    bool pointerAway_ = false;
};

} // namespace Vek::Module::Chat
