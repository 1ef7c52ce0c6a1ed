/*
 * Runs chat between the server, the stored lines and the voice player. Outgoing text is filtered
 * and sent, or held back until its group's join is answered. Incoming messages become lines that
 * are stored in the model and announced by a signal, while warnings are announced without being
 * stored. Voice bytes are fetched on the first request to play, and the reply starts playback.
 * Inject comes before Initialize, which registers the packet callbacks and signal listeners that
 * Cleanup removes again.
 */
#include "social/ChatService.h"

#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "data/Preferences.h"
#include "engine/device/NetworkReachability.h"
#include "engine/inject/Injector.h"
#include "engine/ui/TextMarkup.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "proto/R_User_AudioInfo_0x8007.h"
#include "proto/R_User_ChannelMsg_0x8002.h"
#include "proto/R_User_JoinGroup_0x8001.h"
#include "proto/R_User_PersonalMsg_0x8004.h"
#include "proto/T_User_AudioInfo_0x8007.h"
#include "proto/T_User_ChannelMsg_0x8002.h"
#include "proto/T_User_ChannelReturn_0x8003.h"
#include "proto/T_User_JoinGroup_0x8001.h"
#include "proto/T_User_Login_0x8000.h"
#include "proto/T_User_PersonalMsg_0x8004.h"
#include "proto/T_User_PersonalReturn_0x8005.h"
#include "social/ChatAudioVO.h"
#include "social/ChatSignals.h"
#include "social/ChatSysLine.h"
#include "social/HarmonyService.h"
#include "social/SocialPorts.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuType.h"
#include "ui/sysmsg/SysmsgVO.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"

#include <chrono>
#include <cstdio>
#include <regex>

namespace Vek::Module::Chat {

namespace PB = Core::PB;

// A player's message as both kinds of the server's message carry it.
struct ChatService::Incoming {
    // The list the line is stored under. It is used as received, while MakeLine limits the line's
    // channel to 3: group type 7 is stored under key 7 and marked as channel 3.
    std::uint32_t listKey;
    std::uint32_t channel;
    std::uint32_t playerId;
    // The texts are references into the server's message, so an Incoming must not outlive the
    // handler that builds it. Receive copies what the line keeps.
    const std::string& msg;
    std::uint64_t playerInfo;
    const std::string& playerName;
    std::uint32_t audioid;
    std::uint32_t audiolen;
    std::optional<std::uint32_t> timeDiff;
};

namespace {

const std::string& TextOf(const std::optional<std::string>& field) {
    // Static because the caller gets a reference; a local empty string would be gone before
    // Receive reads it.
    static const std::string empty;
    return field ? *field : empty;
}

std::string HourMinute(Core::DateTime time) {
    // Rounding down to the day leaves the time within it, also for times before the epoch. Seconds
    // are cut off: 13:05:59 gives 13:05.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::hh_mm_ss clock(time - day);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()));
    return text;
}

std::string Localized(int id) { return Utils::Localized::Instance().Replace(id); }

// Only six-digit colour codes are removed from private texts.
std::string WithoutColourCodes(const std::string& text) {
    // Static, so the expression is compiled once. "[ff0000]hi[-]" becomes "hi[-]".
    static const std::regex kColour(R"(\[[0-9a-fA-F]{6}\])");
    return std::regex_replace(text, kColour, "");
}

template <class M>
void Send(Core::PacketManager* packets, const M& message) {
    // Without a packet manager the message is dropped silently; Initialize has logged that case.
    if (packets) packets->SendMessage(message);
}

} // namespace

// The service starts with its own signals and with models for no guild and no nobility, so it can
// dispatch and build lines before Inject connects it to the shared ones.
ChatService::ChatService()
    : guildModel(std::make_shared<NoGuildModel>()),
      nobilityModel(std::make_shared<NoNobilityModel>()),
      countryChooseFinishSignal(std::make_shared<Core::CountryChooseFinishSignal>()),
      guildEnterSignal(std::make_shared<GuildEnterSignal>()),
      guildLeaveSignal(std::make_shared<GuildLeaveSignal>()),
      chatInsertNewMsgSignal(std::make_shared<ChatInsertNewMsgSignal>()),
      chatMsgReturnSignal(std::make_shared<ChatMsgReturnSignal>()),
      chatSelectChannelSignal(std::make_shared<ChatSelectChannelSignal>()),
      chatContentClickSignal(std::make_shared<ChatContentClickSignal>()),
      model(std::make_unique<ChatModel>()),
      _audioPlayer(std::make_unique<AudioPlayer>()) {}

ChatService::~ChatService() {
    // The callbacks and listeners capture this object, so they must be removed before it goes.
    // After an earlier Cleanup the status is None and nothing is left to do.
    if (status != Core::InitState::None) Cleanup();
}

void ChatService::Inject(Engine::Injector& injector) {
    // Kept as plain pointers: the service doesn't own these managers, and the packet manager must
    // still exist when Cleanup removes the callbacks. One that isn't found leaves the earlier
    // pointer as it was.
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::TimeManager>()) timeManager = found.get();
    if (auto found = injector.Get<Harmony::HarmonyService>()) harmonyService = found.get();
    userData = injector.Get<Core::UserData>();
    // The signals are replaced here, while the listener ids belong to the signal that gave them.
    // Injecting after Initialize would leave ids that don't match the new signals.
    countryChooseFinishSignal = Core::ContextSignal<Core::CountryChooseFinishSignal>(injector);
    guildEnterSignal = Core::ContextSignal<GuildEnterSignal>(injector);
    guildLeaveSignal = Core::ContextSignal<GuildLeaveSignal>(injector);
    chatInsertNewMsgSignal = Core::ContextSignal<ChatInsertNewMsgSignal>(injector);
    chatMsgReturnSignal = Core::ContextSignal<ChatMsgReturnSignal>(injector);
    chatSelectChannelSignal = Core::ContextSignal<ChatSelectChannelSignal>(injector);
    chatContentClickSignal = Core::ContextSignal<ChatContentClickSignal>(injector);
}

void ChatService::Initialize() {
    model = std::make_unique<ChatModel>();
    if (packetManager) {
        Core::PacketManager& pm = *packetManager;
        pm.AddCallback<PB::T_User_Login_0x8000>(this, [this](const auto& m) { onChatLogin(m); });
        pm.AddCallback<PB::T_User_JoinGroup_0x8001>(this, [this](const auto& m) { onJoinGroup(m); });
        pm.AddCallback<PB::T_User_ChannelMsg_0x8002>(this, [this](const auto& m) { onChannelMsg(m); });
        pm.AddCallback<PB::T_User_ChannelReturn_0x8003>(this, [this](const auto& m) { onChannelReturn(m); });
        pm.AddCallback<PB::T_User_PersonalMsg_0x8004>(this, [this](const auto& m) { onPersonalMsg(m); });
        pm.AddCallback<PB::T_User_PersonalReturn_0x8005>(this,
                                                         [this](const auto& m) { onPersonalReturn(m); });
        pm.AddCallback<PB::T_User_AudioInfo_0x8007>(this, [this](const auto& m) { onAudioMsg(m); });
    } else {
        Core::Debugger::LogError("ChatService: no packet manager, chat is off");
    }
    // Done without a packet manager too; JoinAllGroup then sees session 0 and sends nothing.
    AddListeners();
    status = Core::InitState::Inited;
}

void ChatService::Cleanup() {
    if (packetManager) {
        Core::PacketManager& pm = *packetManager;
        pm.RemoveCallback<PB::T_User_Login_0x8000>(this);
        pm.RemoveCallback<PB::T_User_JoinGroup_0x8001>(this);
        pm.RemoveCallback<PB::T_User_ChannelMsg_0x8002>(this);
        pm.RemoveCallback<PB::T_User_ChannelReturn_0x8003>(this);
        pm.RemoveCallback<PB::T_User_PersonalMsg_0x8004>(this);
        pm.RemoveCallback<PB::T_User_PersonalReturn_0x8005>(this);
        pm.RemoveCallback<PB::T_User_AudioInfo_0x8007>(this);
    }
    RemoveListeners();
    model = std::make_unique<ChatModel>();
    // Lines still waiting for a join are dropped unsent. Playback and the fetched voices are not
    // touched here; Logout ends those.
    linesBeforeJoin_.clear();
    status = Core::InitState::None;
}

void ChatService::Logout() {
    // Callbacks and listeners stay registered, so the next login works without another Initialize.
    // What belongs to the player goes: the model, the waiting lines, the record of joins and the
    // voices.
    model = std::make_unique<ChatModel>();
    linesBeforeJoin_.clear();
    joinedSession_ = 0;
    joinedGroups_.clear();
    // The player lets go of its queue before the voices lose their bytes and samples, so nothing
    // emptied is left waiting to play.
    _audioPlayer->Clean();
    for (auto& [id, vo] : _audioVOs) vo->Clean();
    _audioVOs.clear();
}

void ChatService::AddListeners() {
    // Makes a repeated call harmless: otherwise the earlier listeners would stay and one signal
    // would run the join several times.
    RemoveListeners();
    const auto join = [this] { JoinAllGroup(); };
    if (countryChooseFinishSignal) countryListener_ = countryChooseFinishSignal->AddListener(join);
    if (guildEnterSignal) guildEnterListener_ = guildEnterSignal->AddListener(join);
    if (guildLeaveSignal) guildLeaveListener_ = guildLeaveSignal->AddListener(join);
}

void ChatService::RemoveListeners() {
    if (countryChooseFinishSignal && countryListener_)
        countryChooseFinishSignal->RemoveListener(countryListener_);
    if (guildEnterSignal && guildEnterListener_) guildEnterSignal->RemoveListener(guildEnterListener_);
    if (guildLeaveSignal && guildLeaveListener_) guildLeaveSignal->RemoveListener(guildLeaveListener_);
    // Id 0 means no listener, so a second removal does nothing.
    countryListener_ = guildEnterListener_ = guildLeaveListener_ = 0;
}

// ---- groups ----

void ChatService::JoinAllGroup() {
    const std::uint64_t session = packetManager ? packetManager->ChatSession() : 0;
    if (session == 0) {
        Core::Debugger::Log("chat: the groups are joined once the chat login is done");
        return;
    }
    // Joins are remembered per chat session. After a reconnect the number differs, the record is
    // emptied and the three groups are requested again.
    if (session != joinedSession_) {
        joinedSession_ = session;
        joinedGroups_.clear();
    }
    const std::uint32_t faction = userData ? userData->Account.faction : 0;
    // World is group 1. A country's group is its faction plus one, so faction 0 joins 1 and
    // faction 19 joins 20; 20 and above, or no user data, give 0. Group 0 stands for no group, and
    // onJoinGroup treats it as closed.
    const std::pair<std::uint32_t, std::uint32_t> groups[] = {
        {ChatModel::WORLD, 1},
        {ChatModel::COUNTRY, userData && faction <= 19 ? faction + 1 : 0},
        {ChatModel::Guild, guildModel ? guildModel->OwnGuildId() : 0},
    };
    for (const auto& [groupType, groupId] : groups) {
        const auto joined = joinedGroups_.find(groupType);
        // A group already requested with the same id is skipped, so entering a guild sends the
        // guild join alone. A changed id is sent, including the change to 0 on leaving.
        if (joined != joinedGroups_.end() && joined->second == groupId) continue;
        joinedGroups_[groupType] = groupId;
        SendJoinGroup(groupType, groupId);
    }
}

void ChatService::SendJoinGroup(std::uint32_t groupType, std::uint32_t groupId) {
    PB::R_User_JoinGroup_0x8001 request;
    request.groupType = groupType;
    request.groupId = groupId;
    Send(packetManager, request);
}

void ChatService::onJoinGroup(const PB::T_User_JoinGroup_0x8001& message) {
    // Private chat has no group to join, so types above Guild are ignored.
    if (message.groupType > ChatModel::Guild) return;
    // The entry itself marks the join as answered, even when the id is 0 and the group stays
    // closed. It must exist before the waiting lines are sent, or SendChannelMsg would put them
    // back in the queue.
    ChatChannelJoinGroupVO& group = model->channelVoDict[message.groupType];
    group.groupType = message.groupType;
    group.groupId = message.groupId;
    group.isOpen = message.groupId != 0;
    SendLinesWaitingFor(group);
}

void ChatService::SendLinesWaitingFor(const ChatChannelJoinGroupVO& group) {
    // The due lines are moved out first, because SendChannelMsg may itself add to
    // linesBeforeJoin_. They go out in the order they were written, and lines for other groups
    // stay.
    std::vector<WaitingLine> due;
    std::erase_if(linesBeforeJoin_, [&](WaitingLine& line) {
        if (line.groupType != group.groupType) return false;
        due.push_back(std::move(line));
        return true;
    });
    for (const WaitingLine& line : due) {
        // In a closed group each waiting line brings one refusal warning and is not tried again.
        if (group.isOpen)
            SendChannelMsg(line.groupType, line.msg, line.audio, line.audiolen);
        else
            Warn(kChannelRefusedText);
    }
}

void ChatService::onChatLogin(const PB::T_User_Login_0x8000& message) { model->loginResult = message.result; }

// ---- sending ----

std::uint64_t ChatService::OwnPlayerInfo() const {
    if (!userData) return 0;
    const auto& a = userData->Account;
    // Built in 32 bits without masking, as the server expects it.
    const std::uint32_t word = a.faction | a.sex << 2 | a.lord() << 3 |
                               static_cast<std::uint32_t>(a.level) << 10 |
                               static_cast<std::uint32_t>(a.vip) << 20;
    // Faction 2, sex 1, lord 5, level 30 and vip 3 give 2 + 4 + 40 + 30720 + 3145728 = 3176494.
    // MakeLine takes the same fields apart, so both must change together.
    return word;
}

void ChatService::SendChannelMsg(std::uint32_t groupType, const std::optional<std::string>& msg,
                                 const Audio& audio, std::uint32_t audiolen) {
    // Until its group's join reply the server takes no line for it: the line waits.
    if (groupType <= ChatModel::Guild && !model->channelVoDict.contains(groupType)) {
        // The line waits as typed; the word filter and the markup removal run when it is sent.
        // Types above Guild never get a join entry and so don't wait.
        linesBeforeJoin_.push_back({groupType, msg, audio, audiolen});
        Core::Debugger::Log("chat: a line for group " + std::to_string(groupType) + " waits for its join");
        return;
    }
    // Remembers whether the latest line sent carried voice, for the return handlers, whose replies
    // are not matched to a line. A waiting line returns earlier and leaves it unchanged.
    _lastIsAudio = false;
    std::string filtered =
        msg ? (harmonyService ? harmonyService->HarmonyReplace(*msg) : *msg) : std::string();
    PB::R_User_ChannelMsg_0x8002 request;
    request.groupType = groupType;
    request.playerInfo = OwnPlayerInfo();
    // The text field is left unset when there is no text or the filter leaves none, as with a line
    // of voice alone.
    if (!filtered.empty()) request.msg = Engine::StripMarkup(filtered);
    if (audio) {
        request.audio(audio);
        request.audiolen(audiolen);
        _lastIsAudio = true;
    }
    Send(packetManager, request);
}

void ChatService::SendPersonalMsg(std::uint32_t playerId, const std::optional<std::string>& msg,
                                  const Audio& audio, std::uint32_t audiolen) {
    // Private lines need no join, so they go out at once. They share this flag with the channel
    // lines.
    _lastIsAudio = false;
    std::string filtered =
        msg ? (harmonyService ? harmonyService->HarmonyReplace(*msg) : *msg) : std::string();
    PB::R_User_PersonalMsg_0x8004 request;
    request.playerId = playerId;
    request.playerInfo = OwnPlayerInfo();
    if (!filtered.empty()) {
        request.msg = WithoutColourCodes(filtered);
        Core::Debugger::Log("+++++++++++++++++Prevent player SendPersonalMsg font color text" + *request.msg);
    }
    if (audio) {
        request.audio(audio);
        request.audiolen(audiolen);
        _lastIsAudio = true;
    }
    Send(packetManager, request);
}

void ChatService::SendBattleReplay(std::int32_t channelId, std::int32_t msgID,
                                   const CommonUI::CommonPlayer& sideA, const CommonUI::CommonPlayer& sideB,
                                   std::uint32_t battleId, bool res) {
    const auto side = [](const CommonUI::CommonPlayer& player) {
        const auto& names = CommonUI::CommonPlayer::FactionName3();
        // A faction past the end takes the last name. The same index reads the colour table, which
        // therefore needs an entry for each name.
        const std::size_t faction = std::min<std::size_t>(player.faction, names.size() - 1);
        return Utils::StringUtils::AddColor(names[faction], CommonUI::CommonPlayer::FactionColor[faction]) +
               player.nobilityName;
    };
    // The order is what formatMsg gets: battle id, first side, second side, result text.
    const ChatArgs args{battleId, side(sideA), side(sideB),
                        Localized(res ? kBattleWinText : kBattleLoseText)};
    // Without a formatter or a text for the message the replay isn't sent, and the caller learns
    // of it only from the log.
    const std::optional<std::string> text = formatMsg ? formatMsg(msgID, args) : std::nullopt;
    if (!text) {
        Core::Debugger::LogWarning("ChatService: the replay line of message " + std::to_string(msgID) +
                                   " has no text");
        return;
    }
    // The message id goes in front of the text as a tag, so message 12 starts with
    // "[msgId]12[/msgId]". From here it is an ordinary channel line, which is filtered and may
    // wait for its join.
    SendChannelMsg(static_cast<std::uint32_t>(channelId),
                   "[msgId]" + std::to_string(msgID) + "[/msgId]" + *text);
}

// ---- receiving ----

std::string ChatService::NowText() const {
    return timeManager ? HourMinute(timeManager->RealDateTime()) : "00:00";
}

std::shared_ptr<ChatMsgVO> ChatService::MakeLine(ChatMsgType cmType, std::uint32_t channel,
                                                 std::uint32_t playerId, const std::string& playerName,
                                                 std::uint64_t playerInfo, std::string msg,
                                                 bool isNotice) const {
    // Callers still have to set the time text and the voice entry; the index comes from Store.
    auto line = std::make_shared<ChatMsgVO>();
    line->cmType = cmType;
    line->channel = std::min<std::uint32_t>(channel, ChatModel::PERSONNAL);
    line->playerId = playerId;
    line->msg = std::move(msg);
    line->isNotice = isNotice;
    line->playerInfo = playerInfo;
    // The bits from 20 up are the vip. Below them lie faction in bits 0 to 1, sex in bit 2, lord
    // in bits 3 to 9 and level in bits 10 to 19.
    line->vip = static_cast<std::uint32_t>(playerInfo >> 20);
    auto sender = std::make_shared<CommonUI::CommonPlayer>();
    sender->playerId = playerId;
    sender->name = Utils::StringUtils::GetServerFullName2(playerName, '%');
    sender->faction = static_cast<std::uint32_t>(playerInfo & 3);
    sender->sex = static_cast<std::uint32_t>((playerInfo >> 2) & 1);
    sender->lord(static_cast<std::uint32_t>((playerInfo >> 3) & 0x7F));
    sender->level = static_cast<std::int32_t>((playerInfo >> 10) & 0x3FF);
    sender->nobilityConfig = nobilityModel ? nobilityModel->GetNobilityConfig(sender->lord()) : nullptr;
    // Without a nobility entry for the lord, the sender keeps its default nobility name and step.
    if (sender->nobilityConfig) {
        sender->nobilityName = sender->nobilityConfig->lordName[std::min<std::uint32_t>(sender->faction, 3)];
        sender->nobilityStep = sender->nobilityConfig->step;
    }
    line->limitplayer = std::move(sender);
    return line;
}

void ChatService::Store(std::uint32_t listKey, const std::shared_ptr<ChatMsgVO>& line) {
    // Numbers run on across the lists and start again at 0 with a fresh model.
    line->idx = model->msgIdx++;
    model->msgVOListDict[listKey].push_back(line);
    // Announced after storing, so a listener that reads the model already finds the line.
    chatInsertNewMsgSignal->Dispatch(line);
}

void ChatService::Receive(const Incoming& in) {
    // A blocked sender's message is dropped before a line is made, so it takes no index and isn't
    // shown after unblocking.
    if (InBlacklist(in.playerId)) return;
    auto line =
        MakeLine(ChatMsgType::Common, in.channel, in.playerId, in.playerName, in.playerInfo, in.msg, false);
    // Lines without voice get an entry too, with id 0, so cells can follow a state on either kind.
    line->audioVO = std::make_shared<ChatAudioVO>(in.audioid, static_cast<std::int32_t>(in.audiolen));
    line->timeText =
        in.timeDiff ? HourMinute(Core::TimeManager::GetDateTimeByTimeStamp(*in.timeDiff)) : NowText();
    Store(in.listKey, line);
}

void ChatService::onChannelMsg(const PB::T_User_ChannelMsg_0x8002& m) {
    // The group type serves as both list key and channel. A message that carries no time is
    // stamped with the client's.
    Receive({m.groupType, m.groupType, m.playerId, TextOf(m.msg), m.playerInfo, TextOf(m.playerName),
             m.audioid(), m.audiolen(),
             m.timeDiffSpecified() ? std::optional<std::uint32_t>(m.timeDiff()) : std::nullopt});
}

void ChatService::onPersonalMsg(const PB::T_User_PersonalMsg_0x8004& m) {
    // Private messages from different senders share the one list under key 3. They are stamped on
    // arrival, as no time is passed on.
    Receive({ChatModel::PERSONNAL, ChatModel::PERSONNAL, m.playerId, TextOf(m.msg), m.playerInfo,
             TextOf(m.playerName), m.audioid(), m.audiolen(), std::nullopt});
}

void ChatService::Warn(int textId) {
    auto line = std::make_shared<ChatMsgVO>();
    line->cmType = ChatMsgType::Warning;
    // Shown in the channel the player has open, whichever one the failed line was meant for.
    line->channel = model->currentSelectType;
    line->timeText = NowText();
    line->isNotice = true;
    line->msg = Localized(textId);
    line->audioVO = std::make_shared<ChatAudioVO>(0, 0);
    // Dispatched without Store: the warning has no number of its own and isn't found in the model
    // later.
    chatInsertNewMsgSignal->Dispatch(line);
}

void ChatService::onChannelReturn(const PB::T_User_ChannelReturn_0x8003& m) {
    // 1 is a refusal and 2 means too many lines; other results bring no warning.
    if (m.result == 1)
        Warn(kChannelRefusedText);
    else if (m.result == 2)
        Warn(kTooOftenText);
    else if (m.result == 0)
        Core::Debugger::Log("Send Channel Message Success");
    // Sent whatever the result, so whoever waits for the end of a voice message also hears of a
    // failure.
    if (_lastIsAudio) chatMsgReturnSignal->Dispatch();
    Core::Debugger::Log("Chat Channel Return : groupType " + std::to_string(m.groupType) + "   result " +
                        std::to_string(m.result));
}

void ChatService::onPersonalReturn(const PB::T_User_PersonalReturn_0x8005& m) {
    if (m.result == 1)
        Warn(kPersonalRefusedText);
    else if (m.result == 2)
        Warn(kTooOftenText);
    if (_lastIsAudio) chatMsgReturnSignal->Dispatch();
    Core::Debugger::Log("Chat Personnal Return : playerId " + std::to_string(m.playerId) + "   result " +
                        std::to_string(m.result));
}

// ---- lines ----

std::shared_ptr<ChatMsgVO> ChatService::InsertChannelMsg(ChatMsgType cmType, std::uint32_t channel,
                                                         std::uint32_t playerId,
                                                         const std::string& playerName,
                                                         std::uint64_t playerInfo, const std::string& msg,
                                                         bool isNotice, ChatArgs args) {
    auto line = MakeLine(cmType, channel, playerId, playerName, playerInfo, msg, isNotice);
    // The arguments go in before Store, because its signal may make a listener build the display
    // texts, which read the notice prefix from them and are then kept.
    line->args = std::move(args);
    line->audioVO = std::make_shared<ChatAudioVO>(0, 0);
    line->timeText = NowText();
    Store(channel, line);
    return line;
}

void ChatService::InsertChannelMsg(const SysmsgVO* vo) {
    // A system message with no text or with no channel bit set makes no line.
    if (!vo || vo->content.empty() || vo->chatFix == 0) return;
    SysLineTags tags = CutSysLineTags(vo->content);
    // The positions matter: message id first, prefix second, where ChatMsgVO::preStr reads it.
    // Siege id and battle id follow when the text has them, told apart by their unsigned and
    // signed types.
    ChatArgs args{static_cast<std::int32_t>(vo->id), vo->preStr};
    // An id tagged in the text takes the place of the system message's own.
    if (tags.msgId) args[0] = *tags.msgId;
    if (tags.siegeId) args.push_back(*tags.siegeId);
    if (tags.battleId) args.push_back(*tags.battleId);
    const std::uint32_t playerId = tags.playerId.value_or(0);
    for (std::uint32_t channel = 0; channel <= ChatModel::PERSONNAL; ++channel) {
        // Bit n stands for channel n: a value of 5 (binary 101) puts the line into world and
        // guild.
        if ((vo->chatFix & (1u << channel)) == 0) continue;
        // Each chosen channel gets its own line and its own copy of the arguments. Without a
        // player in the tags the line is a notice; with one it reads as that player's.
        InsertChannelMsg(ChatMsgType::SysMsg, channel, playerId, tags.playerName.value_or(std::string()),
                         tags.playerInfo.value_or(0), tags.rest, playerId == 0, args);
    }
}

// ---- players ----

void ChatService::RequestPersonnalChat(std::shared_ptr<CommonUI::CommonPlayer> player) {
    if (openChat) openChat(UI::MenuId(UI::MenuType::Chat), ChatModel::PERSONNAL, std::move(player));
}

bool ChatService::InBlacklist(std::uint32_t playerId) const {
    return std::find(model->inBlacklist.begin(), model->inBlacklist.end(), playerId) !=
           model->inBlacklist.end();
}

bool ChatService::ChangeBlacklist(std::uint32_t playerId) {
    // Works as a switch: a blocked player is unblocked and the result is false, otherwise the
    // player is blocked and the result is true. Lines already stored stay. The list is part of the
    // model, so it goes when the model is replaced.
    if (std::erase(model->inBlacklist, playerId) > 0) return false;
    model->inBlacklist.push_back(playerId);
    return true;
}

bool ChatService::AutoPlay(std::uint32_t channelid) const {
    static constexpr const char* kKeys[] = {ChatModel::SETTING_WORLD, ChatModel::SETTING_COUNTRY,
                                            ChatModel::SETTING_GUILD, ChatModel::SETTING_PERSONNAL};
    // Checked before the key table is read, which has entries for channels 0 to 3.
    if (channelid > ChatModel::PERSONNAL) return false;
    // A setting counts as on at 0, so autoplay is on when the key is absent or there are no
    // preferences.
    return (prefs ? prefs->GetInt(kKeys[channelid], 0) : 0) == 0;
}

std::int32_t ChatService::GetNetWorkState() const {
    return static_cast<std::int32_t>(Engine::Device::internetReachability());
}

// ---- voice ----

void ChatService::RequestPlayAudio(const std::shared_ptr<ChatAudioVO>& vo) {
    if (!vo) return;
    vo->isRead = true;
    if (const auto it = _audioVOs.find(vo->id); it != _audioVOs.end()) {
        // Back to Idle first, so listeners hear a change even on a replay. It also lifts an
        // earlier Cancel: if the bytes are still on their way, the reply will then start playback.
        vo->state(ChatAudioVOState::Idle);
        if (vo->data) {
            // Set before the player is asked, because the player changes it to WaitPlay when
            // another message is playing.
            vo->state(ChatAudioVOState::Playing);
            _audioPlayer->PlayChatAudio(vo);
            return;
        }
    } else {
        vo->state(ChatAudioVOState::Loading);
        // Kept by id, since the server's reply names only that. The entry stays until Logout, so
        // later requests take the branch above.
        _audioVOs.emplace(vo->id, vo);
    }
    requestAudioData(vo);
}

void ChatService::requestAudioData(const std::shared_ptr<ChatAudioVO>& vo) {
    if (!vo) return;
    PB::R_User_AudioInfo_0x8007 request;
    request.id = vo->id;
    Send(packetManager, request);
}

void ChatService::onAudioMsg(const PB::T_User_AudioInfo_0x8007& m) {
    // The result is the voice message's id, and 0 says the server doesn't have it.
    if (m.result == 0) {
        Core::Debugger::LogWarning(Localized(kVoiceMissingText));
        return;
    }
    const auto it = _audioVOs.find(m.result);
    // The id is unknown when Logout emptied the cache before the reply came; the bytes are then
    // dropped.
    if (it == _audioVOs.end()) return;
    const auto& vo = it->second;
    // A message the player stopped while it was loading keeps its bytes for a later play
    // but does not start now.
    const bool stopped = vo->state() == ChatAudioVOState::Cancel;
    // A reply without bytes is stored as an empty recording, so the message counts as fetched and
    // isn't requested again. Cancel had to be read before this point, because Loaded overwrites
    // it.
    vo->data = m.audio().value_or(PB::Bytes{});
    vo->state(ChatAudioVOState::Loaded);
    if (!stopped) _audioPlayer->PlayChatAudio(vo);
}

void ChatService::StopChatAuio(const std::shared_ptr<ChatAudioVO>& vo) {
    if (!vo || !_audioVOs.contains(vo->id)) return;
    // For a message still loading, this mark is what keeps onAudioMsg from playing it. For the one
    // playing, the player's playNext then sets it to Idle.
    vo->state(ChatAudioVOState::Cancel);
    _audioPlayer->StopChatAudio(vo);
}

void ChatService::ChatAudioMute(bool mute) { _audioPlayer->ChatMute(mute); }

void ChatService::AudioCacheClear() {
    for (auto& [key, lines] : model->msgVOListDict) {
        // Works per list, so a busy channel doesn't cost the others their voices.
        if (lines.size() <= kVoiceLinesKept) continue;
        // Adding on the left avoids an unsigned subtraction. With three lines more than are kept,
        // indexes 0 to 2 lose bytes, samples and listeners, while the lines stay. Playing one
        // again finds its cache entry without bytes and fetches them anew.
        for (std::size_t i = 0; i + kVoiceLinesKept < lines.size(); ++i)
            if (lines[i]->audioVO) lines[i]->audioVO->Clean();
    }
}

} // namespace Vek::Module::Chat
