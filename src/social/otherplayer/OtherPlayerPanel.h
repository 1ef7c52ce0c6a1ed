#pragma once
// The other-player panel (menu 148): the player's head, name, guild and battle points,
// one button per detail view that constant 1880 names (position 0, the basic
// information, has none; views whose menu row is closed with open level 9999 are left
// out), a private-chat button and, when opened from chat, the blacklist button. A
// detail button fetches its data kind (constant 1881, same positions) and then opens
// the view with the record as its first parameter.

#include "social/otherplayer/OtherPlayerInfo.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::OtherPlayer {

struct OtherPlayerServices;

class OtherPlayerPanel : public Engine::CloneableComponent<OtherPlayerPanel, UI::Window> {
public:
    static constexpr int kMenuIdsConst = 1880, kTypesConst = 1881;
    static constexpr int kClosedLevel = 9999;
    static constexpr int kTreasureMenu = 400;
    static constexpr int kGuildText = 311, kBattleText = 365, kUnblockText = 366, kBlockText = 367;
    static constexpr std::uint32_t kGearBit = 4, kHorseBit = 8, kSealBit = 0x40;
    static constexpr const char* kNamePath = "playerName";
    static constexpr const char* kGuildPath = "guildName";
    static constexpr const char* kBattlePath = "battlePoint";
    static constexpr const char* kHeadPath = "playerIcon";
    static constexpr const char* kLevelPath = "playerIcon/Level";
    static constexpr const char* kButtonsPath = "buttonList";
    static constexpr const char* kSackPath = "sackButton";
    static constexpr const char* kSackLabelPath = "sackButton/Label";
    static constexpr const char* kChatPath = "chatButton";
    static constexpr const char* kClosePath = "closeButton";

    OtherPlayerPanel();
    OtherPlayerPanel(const OtherPlayerPanel& other);
    ~OtherPlayerPanel() override;
    std::string_view TypeName() const override { return "OtherPlayerPanel"; }

    OtherPlayerServices* services = nullptr;

    void SetPlayer(OtherPlayerInfoPtr player, int source);
    void ClickMenuButton(int menuId);
    void RequestChat();
    void ClickSack();
    void Request(int index);
    void OpenMenu(int menuid, const OtherPlayerInfoPtr& opinfo);
    // The position of a menu id in the panel's list, 0 when it is not there.
    int find(int menuId) const;
    void checkSackButtonState(bool InBlacklist);
    void OnOtherInfo(const Core::PB::S_Player_OtherInfo_0x28& reply, int index);

    const OtherPlayerInfoPtr& Player() const { return _playerInfo; }
    const std::vector<int>& MenuIds() const { return menuIds; }
    const std::vector<int>& Types() const { return types; }

protected:
    void Awake() override;

private:
    void ShowButtons();
    void SetLabel(const char* path, const std::string& text) const;

    OtherPlayerInfoPtr _playerInfo;
    std::vector<int> menuIds;
    std::vector<int> types;
    bool waiting_ = false;
};

} // namespace Vek::Module::OtherPlayer
