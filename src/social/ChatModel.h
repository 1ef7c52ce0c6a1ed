#pragma once
// All chat state of one login: the joined groups, the stored lines by list key, the
// blacklist and the chat window's selection. The service replaces it with a fresh
// one at initialisation, clean-up and logout.

#include "social/ChatMsgVO.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Vek::Module::Chat {

struct ChatChannelJoinGroupVO {
    std::uint32_t groupType = 0;
    std::uint32_t groupId = 0;
    bool isOpen = false; // the group id is not 0
};

class ChatModel {
public:
    static constexpr std::uint32_t WORLD = 0, COUNTRY = 1, Guild = 2, PERSONNAL = 3;
    static constexpr int MAX_CONTENT_COUNT = 30;
    // Index per channel into the colour-code table.
    static constexpr std::array<int, 4> CHANNEL_COLOR_INDEX{2, 2, 2, 1};
    // Integer preferences, 0 (or absent) on, 1 off; spelled as stored.
    static constexpr const char* SETTING_WORLD = "chat_setting_world";
    static constexpr const char* SETTING_COUNTRY = "chat_stting_country";
    static constexpr const char* SETTING_GUILD = "chat_stting_guild";
    static constexpr const char* SETTING_PERSONNAL = "chat_stting_personnal";
    static constexpr const char* SETTING_WIFIAUTOPLAY = "chat_stting_wifiautoplay";
    static constexpr const char* SETTING_WIFIAUTORECOGNITION = "chat_setting_wifisutorecognition";

    std::uint32_t loginResult = 0;
    std::uint32_t currentSelectType = 0;
    std::shared_ptr<CommonUI::CommonPlayer> currentSelectPlayer;
    std::uint32_t msgIdx = 0;
    std::map<std::uint32_t, ChatChannelJoinGroupVO> channelVoDict;
    std::map<std::uint32_t, std::vector<std::shared_ptr<ChatMsgVO>>> msgVOListDict;
    std::vector<std::uint32_t> inBlacklist;
    std::int32_t currentSelectTab = 0;
};

} // namespace Vek::Module::Chat
