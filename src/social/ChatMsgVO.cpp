/*
 * Builds the two display texts of a chat line from its fields and keeps them. The strip text
 * starts with the channel head for notices and for channels other than world. Fields must be set
 * before the first call, since later changes don't reach a kept text.
 */
#include "social/ChatMsgVO.h"

#include "social/ChatAudioVO.h"
#include "social/ChatModel.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/util/ColorUtil.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::Chat {
namespace {

constexpr std::string_view kNameColour = "ffe11a";
constexpr const char* kNoticeOpening = "[ffd16e]";
constexpr const char* kLineOpening = "[d8d5bb]";

using Utils::Text;

std::string_view ChannelColour(std::uint32_t channel) {
    return Utils::ColorUtil::COLOR_BY_ID_String[static_cast<std::size_t>(
        ChatModel::CHANNEL_COLOR_INDEX[channel])];
}

} // namespace

ChatMsgVO::ChatMsgVO() = default;
ChatMsgVO::~ChatMsgVO() = default;

std::uint32_t ChatMsgVO::audioId() const { return audioVO ? audioVO->id : 0; }

const std::string& ChatMsgVO::preStr() {
    if (preMade_) return _preStr;
    preMade_ = true;
    const std::uint32_t shown = std::min<std::uint32_t>(channel, 3);
    std::string head;
    if (isNotice) {
        // The prefix is the second argument and counts only when it holds a text; otherwise the
        // notice gets the world name.
        const std::string* prefix = args.size() >= 2 ? std::get_if<std::string>(&args[1]) : nullptr;
        head = prefix && !prefix->empty() ? *prefix : Text(kWorldName);
    } else {
        static constexpr int kNames[] = {kWorldName, kCountryName, kGuildName, kPersonalName};
        head = Text(kNames[shown]);
    }
    _preStr = Utils::StringUtils::AddColor(head, ChannelColour(shown));
    return _preStr;
}

const std::string& ChatMsgVO::chatStr() {
    if (chatMade_) return _chatStr;
    chatMade_ = true;
    const std::string name = limitplayer ? limitplayer->name : std::string();
    // Without a sender the lord is 0, which is below kStepNameLord, so the StepAndName branch
    // below is reached only with a sender.
    const std::uint32_t lord = limitplayer ? limitplayer->lord() : 0;
    const std::string colon = Text(kColonText);
    std::string head;
    if (isNotice)
        head = preStr();
    else if (channel != ChatModel::WORLD)
        head = preStr() + Utils::StringUtils::AddColor(name + colon, kNameColour);
    else if (lord < kStepNameLord)
        head = Utils::StringUtils::AddColor(name + colon, kNameColour);
    else
        head = limitplayer->StepAndName() + Utils::StringUtils::AddColor(colon, kNameColour);
    // Lord 32 gives a player's line the notice opening, while lord 31 keeps the ordinary one.
    const char* opening = isNotice || lord == kNoticeColourLord ? kNoticeOpening : kLineOpening;
    _chatStr = head + opening + (msg.empty() ? Text(kEmptyMessageText) : msg) + "[-]";
    return _chatStr;
}

} // namespace Vek::Module::Chat
