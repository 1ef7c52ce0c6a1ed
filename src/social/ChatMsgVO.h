#pragma once
// One chat line: a player's message, a system line or a send failure, with its
// sender, its voice entry and the two display texts (cached on first use).

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::Chat {

class ChatAudioVO;

enum class ChatMsgType : int { Common = 0, SysMsg = 1, Warning = 2 };

// A link argument of a system line: message id (i32), prefix text, siege id (u32),
// battle id (i32); battle-replay lines carry a u32 battle id and texts.
using ChatArg = std::variant<std::int32_t, std::uint32_t, std::string>;
using ChatArgs = std::vector<ChatArg>;

class ChatMsgVO {
public:
    // Texts of the table used by the display texts.
    static constexpr int kWorldName = 525, kCountryName = 523, kGuildName = 524, kPersonalName = 526;
    static constexpr int kColonText = 46, kEmptyMessageText = 539;
    static constexpr std::uint32_t kStepNameLord = 26, kNoticeColourLord = 32;

    ChatMsgVO();
    ~ChatMsgVO();

    std::uint32_t idx = 0;
    ChatMsgType cmType = ChatMsgType::Common;
    std::uint32_t channel = 0;
    std::uint32_t playerId = 0;
    std::string timeText;
    std::string msg;
    bool isNotice = false;
    ChatArgs args;
    std::uint64_t playerInfo = 0;
    std::uint32_t vip = 0;
    std::shared_ptr<CommonUI::CommonPlayer> limitplayer;
    std::shared_ptr<ChatAudioVO> audioVO;

    bool hasAudio() const { return audioId() != 0; }
    std::uint32_t audioId() const;
    // The channel head in the channel's colour (or a notice's own prefix).
    const std::string& preStr();
    // The one-line form of the main screen's chat strip.
    const std::string& chatStr();

private:
    std::string _preStr, _chatStr;
    bool preMade_ = false, chatMade_ = false;
};

} // namespace Vek::Module::Chat
