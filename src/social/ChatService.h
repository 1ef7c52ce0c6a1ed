#pragma once
// The client side of the chat server: joins the player's chat groups, sends channel
// and private messages (texts pass the word filter first), turns the server's
// messages and the system messages flagged for chat into lines of the ChatModel,
// keeps a blacklist until logout and fetches voice messages when they are played.
//
// Requests are R_ messages, so they travel on the chat connection; none waits for a
// reply. Everything runs on the main thread.

#include "core/Hook.h"
#include "core/IModel.h"
#include "proto/Message.h"
#include "social/AudioPlayer.h"
#include "social/ChatModel.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SysmsgVO;

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class CountryChooseFinishSignal;
class IPreferences;
class PacketManager;
class TimeManager;
class UserData;
namespace PB {
class T_User_Login_0x8000;
class T_User_JoinGroup_0x8001;
class T_User_ChannelMsg_0x8002;
class T_User_ChannelReturn_0x8003;
class T_User_PersonalMsg_0x8004;
class T_User_PersonalReturn_0x8005;
class T_User_AudioInfo_0x8007;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Module::CommonUI {
class INobilityModel;
}
namespace Vek::Module::Harmony {
class HarmonyService;
}

namespace Vek::Module::Chat {

class ChatInsertNewMsgSignal;
class ChatMsgReturnSignal;
class ChatSelectChannelSignal;
class ChatContentClickSignal;
class GuildEnterSignal;
class GuildLeaveSignal;
class IGuildPort;

class ChatService final : public Core::IModel {
public:
    static constexpr int kChannelRefusedText = 101, kTooOftenText = 102, kPersonalRefusedText = 103,
                         kVoiceMissingText = 104, kBattleWinText = 187, kBattleLoseText = 188;
    // Lines of a list that keep their voice bytes when the cache is cleared.
    static constexpr std::size_t kVoiceLinesKept = 11;
    static constexpr std::uint32_t kGlobalGroup = 3;

    ChatService();
    ~ChatService() override;

    // Collaborators; Inject fills them from the application context, tests set them.
    Core::PacketManager* packetManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    Core::TimeManager* timeManager = nullptr;
    Harmony::HarmonyService* harmonyService = nullptr;
    Core::IPreferences* prefs = nullptr;
    // Neutral stand-ins until the guild and nobility models are bound.
    std::shared_ptr<IGuildPort> guildModel;
    std::shared_ptr<CommonUI::INobilityModel> nobilityModel;
    std::shared_ptr<Core::CountryChooseFinishSignal> countryChooseFinishSignal;
    std::shared_ptr<GuildEnterSignal> guildEnterSignal;
    std::shared_ptr<GuildLeaveSignal> guildLeaveSignal;
    std::shared_ptr<ChatInsertNewMsgSignal> chatInsertNewMsgSignal;
    std::shared_ptr<ChatMsgReturnSignal> chatMsgReturnSignal;
    std::shared_ptr<ChatSelectChannelSignal> chatSelectChannelSignal;
    std::shared_ptr<ChatContentClickSignal> chatContentClickSignal;
    // Opens the chat window on the private tab with the player (the window manager).
    Core::Hook<void(std::int32_t menuId, std::uint32_t tab, std::shared_ptr<CommonUI::CommonPlayer> player)>
        openChat{"ChatService.openChat"};
    // A system message's text with arguments (the system-message manager's FormatMsg).
    Core::Hook<std::optional<std::string>(int msgId, const ChatArgs& args)> formatMsg{
        "ChatService.formatMsg"};

    void Inject(Engine::Injector& injector);

    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status; }
    ChatModel& Model() { return *model; }

    // Joins the world, country and guild groups in the open chat session, those not yet
    // joined there with their current ids; without a session (the chat login not done
    // yet) nothing, since the session's login joins them all.
    void JoinAllGroup();
    void SendJoinGroup(std::uint32_t groupType, std::uint32_t groupId);
    void JoinGlobalGroup() { SendJoinGroup(kGlobalGroup, 1); }
    void LeaveGlobalGroup() { SendJoinGroup(kGlobalGroup, 0); }

    using Audio = std::optional<Core::PB::Bytes>;
    void SendChannelMsg(std::uint32_t groupType, const std::optional<std::string>& msg,
                        const Audio& audio = {}, std::uint32_t audiolen = 0);
    void SendChannelMsg_World(const std::optional<std::string>& msg, const Audio& audio = {},
                              std::uint32_t audiolen = 0) {
        SendChannelMsg(ChatModel::WORLD, msg, audio, audiolen);
    }
    void SendChannelMsg_Country(const std::optional<std::string>& msg, const Audio& audio = {},
                                std::uint32_t audiolen = 0) {
        SendChannelMsg(ChatModel::COUNTRY, msg, audio, audiolen);
    }
    void SendChannelMsg_Guild(const std::optional<std::string>& msg, const Audio& audio = {},
                              std::uint32_t audiolen = 0) {
        SendChannelMsg(ChatModel::Guild, msg, audio, audiolen);
    }
    void SendPersonalMsg(std::uint32_t playerId, const std::optional<std::string>& msg,
                         const Audio& audio = {}, std::uint32_t audiolen = 0);
    void SendBattleReplay(std::int32_t channelId, std::int32_t msgID, const CommonUI::CommonPlayer& sideA,
                          const CommonUI::CommonPlayer& sideB, std::uint32_t battleId, bool res);

    // A line made here and raised; stored under `channel` (as called) unless it is a warning.
    std::shared_ptr<ChatMsgVO> InsertChannelMsg(ChatMsgType cmType, std::uint32_t channel,
                                                std::uint32_t playerId, const std::string& playerName,
                                                std::uint64_t playerInfo, const std::string& msg,
                                                bool isNotice, ChatArgs args);
    // System lines, one per channel bit of the record.
    void InsertChannelMsg(const SysmsgVO* vo);

    void RequestPersonnalChat(std::shared_ptr<CommonUI::CommonPlayer> player);
    bool InBlacklist(std::uint32_t playerId) const;
    bool ChangeBlacklist(std::uint32_t playerId);
    bool AutoPlay(std::uint32_t channelid) const;
    // The device's connection: 2 local area (Wi-Fi), 1 carrier data, 0 none.
    std::int32_t GetNetWorkState() const;

    void RequestPlayAudio(const std::shared_ptr<ChatAudioVO>& vo);
    void StopChatAuio(const std::shared_ptr<ChatAudioVO>& vo);
    void requestAudioData(const std::shared_ptr<ChatAudioVO>& vo);
    void ChatAudioMute(bool mute);
    void AudioCacheClear();
    AudioPlayer& Player() { return *_audioPlayer; }

    void onChatLogin(const Core::PB::T_User_Login_0x8000& message);
    void onJoinGroup(const Core::PB::T_User_JoinGroup_0x8001& message);
    void onChannelMsg(const Core::PB::T_User_ChannelMsg_0x8002& message);
    void onChannelReturn(const Core::PB::T_User_ChannelReturn_0x8003& message);
    void onPersonalMsg(const Core::PB::T_User_PersonalMsg_0x8004& message);
    void onPersonalReturn(const Core::PB::T_User_PersonalReturn_0x8005& message);
    void onAudioMsg(const Core::PB::T_User_AudioInfo_0x8007& message);

    // The packed sender word of the own account record.
    std::uint64_t OwnPlayerInfo() const;

private:
    struct Incoming;
    void Receive(const Incoming& in);
    std::shared_ptr<ChatMsgVO> MakeLine(ChatMsgType cmType, std::uint32_t channel, std::uint32_t playerId,
                                        const std::string& playerName, std::uint64_t playerInfo,
                                        std::string msg, bool isNotice) const;
    void Store(std::uint32_t listKey, const std::shared_ptr<ChatMsgVO>& line);
    // Sends the lines that waited for the group's join reply, in their order; a closed
    // group's lines become a warning line each.
    void SendLinesWaitingFor(const ChatChannelJoinGroupVO& group);
    void Warn(int textId);
    std::string NowText() const;
    void AddListeners();
    void RemoveListeners();

    std::unique_ptr<ChatModel> model;
    std::unique_ptr<AudioPlayer> _audioPlayer;
    Core::InitState status = Core::InitState::None;
    bool _lastIsAudio = false;
    std::map<std::uint32_t, std::shared_ptr<ChatAudioVO>> _audioVOs;
    // Channel lines sent before their group's join reply; they go out once it comes.
    struct WaitingLine {
        std::uint32_t groupType = 0;
        std::optional<std::string> msg;
        Audio audio;
        std::uint32_t audiolen = 0;
    };
    std::vector<WaitingLine> linesBeforeJoin_;
    // The groups joined in the open chat session, by group type: a session joins each
    // group once, and again only when its id changes (another country, guild).
    std::uint64_t joinedSession_ = 0;
    std::map<std::uint32_t, std::uint32_t> joinedGroups_;
    int countryListener_ = 0, guildEnterListener_ = 0, guildLeaveListener_ = 0;
};

} // namespace Vek::Module::Chat
