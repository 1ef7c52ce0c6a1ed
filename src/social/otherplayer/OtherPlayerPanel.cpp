/*
 * Shows another player's summary and opens the detail views about him. SetPlayer takes the record
 * and a source, loads the view ids and their request types as two parallel lists, and draws the
 * labels and buttons. A menu button click then either opens its view with the record at hand or
 * goes through Request, whose reply OnOtherInfo writes into the same shared record before OpenMenu
 * passes it on. A position found in menuIds also serves as the index into types, so the two lists
 * have to change together.
 */
#include "social/otherplayer/OtherPlayerPanel.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "hud/MenuButtonList.h"
#include "items/core/ItemFactory.h"
#include "net/PacketManager.h"
#include "proto/C_Player_OtherInfo_0x28.h"
#include "proto/S_Player_OtherInfo_0x28.h"
#include "social/ChatService.h"
#include "social/otherplayer/OtherPlayerService.h"
#include "ui/text/Localized.h"
#include "widgets/icons/PlayerWidgets.h"

#include <any>
#include <string>

namespace Vek::Module::OtherPlayer {

OtherPlayerPanel::OtherPlayerPanel() = default;
// The copy hands over the base part alone: a clone starts without services, record or lists and
// with waiting_ false, so Awake has to find the services again.
OtherPlayerPanel::OtherPlayerPanel(const OtherPlayerPanel& other) : CloneableComponent(other) {}

OtherPlayerPanel::~OtherPlayerPanel() {
    // The pending reply handler holds a raw this, so it has to go before the panel does.
    if (waiting_ && services && services->packetManager)
        services->packetManager->RemoveCallback<Core::PB::S_Player_OtherInfo_0x28>(this);
}

void OtherPlayerPanel::Awake() {
    // Services set beforehand win over the shared hook.
    if (!services) services = OtherPlayerServices::current;
    struct Click {
        const char* path;
        void (OtherPlayerPanel::*method)();
        const char* name;
    };
    for (Click click : {Click{kSackPath, &OtherPlayerPanel::ClickSack, "ClickSack"},
                        Click{kChatPath, &OtherPlayerPanel::RequestChat, "RequestChat"},
                        Click{kClosePath, &OtherPlayerPanel::Hide, "Hide"}}) {
        if (Engine::GameObject* button = GetGameObject()->FindChild(click.path))
            Engine::UIEventListener::Get(button)->onClick = {
                // m copies the method pointer, because click is a loop variable that is gone by
                // the time the button is pressed.
                [this, m = click.method](Engine::GameObject*) { (this->*m)(); }, this, click.name};
    }
    Window::Awake();
}

void OtherPlayerPanel::SetLabel(const char* path, const std::string& text) const {
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>(path)) label->text(text);
}

void OtherPlayerPanel::SetPlayer(OtherPlayerInfoPtr player, int source) {
    menuIds = services && services->constList ? services->constList(kMenuIdsConst) : std::vector<int>{};
    types = services && services->constList ? services->constList(kTypesConst) : std::vector<int>{};
    // Views closed for good have no button; lists of different lengths cannot be matched.
    if (menuIds.size() == types.size() && services && services->openLevel) {
        // Walks from the end so that an erase does not shift positions still to be checked. With
        // ids {5, 400, 7}, types {1, 4, 8} and 400 closed, both lists lose position 1 and become
        // {5, 7} and {1, 8}, still matched.
        for (std::size_t i = menuIds.size(); i-- > 0;) {
            // A menu without a row gives an empty optional, which compares unequal to
            // kClosedLevel, so its view stays.
            if (services->openLevel(menuIds[i]) == kClosedLevel) {
                menuIds.erase(menuIds.begin() + static_cast<std::ptrdiff_t>(i));
                types.erase(types.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    _playerInfo = std::move(player);
    const Utils::Localized& texts = Utils::Localized::Instance();
    if (const auto& summary = _playerInfo ? _playerInfo->playerInfo : nullptr) {
        SetLabel(kNamePath, summary->StepAndName());
        SetLabel(kGuildPath, texts.Replace(kGuildText) + summary->guildName);
        SetLabel(kBattlePath, texts.Replace(kBattleText) + std::to_string(summary->battlePoint));
        if (auto* icon = GetGameObject()->GetComponentAt<CommonUI::PlayerIcon>(kHeadPath)) {
            // Parts the icon lacks are looked up before it is given the player; the level label's
            // path starts at the panel, not at the icon.
            if (!icon->headSprite) icon->headSprite = icon->GetGameObject()->GetComponent<Engine::UISprite>();
            if (!icon->levelLabel)
                icon->levelLabel = GetGameObject()->GetComponentAt<Engine::UILabel>(kLevelPath);
            icon->source(summary);
        }
    }
    ShowButtons();
    Engine::GameObject* sack = GetGameObject()->FindChild(kSackPath);
    const bool fromChat = source == OtherPlayerService::kFromChat;
    if (sack) sack->SetActive(fromChat);
    if (fromChat && services && services->chatService && _playerInfo)
        checkSackButtonState(services->chatService->InBlacklist(_playerInfo->playerId()));
}

void OtherPlayerPanel::ShowButtons() {
    auto* list = GetGameObject()->GetComponentAt<MenuButtonList>(kButtonsPath);
    if (!list) return;
    list->menuManager = services && services->menuManager ? services->menuManager() : nullptr;
    list->OnClickButton = [this](int menuId) { ClickMenuButton(menuId); };
    // Position 0, the basic information, has no button.
    list->source(menuIds.size() < 2 ? std::vector<int>{}
                                    : std::vector<int>(menuIds.begin() + 1, menuIds.end()));
}

void OtherPlayerPanel::checkSackButtonState(bool InBlacklist) {
    Engine::EngineLog::Write(Engine::LogType::Info, std::string("OtherPlayerPanel InBlacklist = ") +
                                                        (InBlacklist ? "true" : "false"));
    SetLabel(kSackLabelPath, Utils::Localized::Instance().Replace(InBlacklist ? kUnblockText : kBlockText));
}

void OtherPlayerPanel::ClickSack() {
    if (!_playerInfo || !services || !services->chatService) return;
    // The label follows the state that ChangeBlacklist returns, so the panel keeps no blacklist
    // flag of its own.
    checkSackButtonState(services->chatService->ChangeBlacklist(_playerInfo->playerId()));
}

void OtherPlayerPanel::RequestChat() {
    if (_playerInfo && services && services->chatService)
        services->chatService->RequestPersonnalChat(_playerInfo->playerInfo);
    Hide();
}

int OtherPlayerPanel::find(int menuId) const {
    for (std::size_t i = 0; i < menuIds.size(); ++i)
        if (menuIds[i] == menuId) return static_cast<int>(i);
    return 0;
}

void OtherPlayerPanel::ClickMenuButton(int menuId) {
    const int index = find(menuId);
    if (_playerInfo && (_playerInfo->cache >> index) == 1u)
        OpenMenu(menuId, _playerInfo);
    else
        Request(index);
}

void OtherPlayerPanel::Request(int index) {
    if (!_playerInfo || !services || !services->packetManager) return;
    // types can be shorter than menuIds when the two constants differ in length, so the position
    // is checked before it is used as an index.
    if (index < 0 || static_cast<std::size_t>(index) >= types.size()) {
        Engine::EngineLog::Write(Engine::LogType::Error,
                                 "OtherPlayerPanel: no request type at position " + std::to_string(index));
        return;
    }
    Core::PacketManager& packets = *services->packetManager;
    // Stays true until the reply comes, which tells the destructor that a handler is still
    // registered. The handler is in place before the request leaves, and carries index by value so
    // that the reply knows which view was asked for.
    waiting_ = true;
    packets.AddCallback<Core::PB::S_Player_OtherInfo_0x28>(
        this, [this, index](const Core::PB::S_Player_OtherInfo_0x28& reply) { OnOtherInfo(reply, index); });
    Core::PB::C_Player_OtherInfo_0x28 request;
    request.id = _playerInfo->playerId();
    request.type = static_cast<std::uint32_t>(types[static_cast<std::size_t>(index)]);
    packets.Session().Proto(request).Wait({0x28}).Exec();
}

void OtherPlayerPanel::OnOtherInfo(const Core::PB::S_Player_OtherInfo_0x28& reply, int index) {
    // The handler serves one reply. index is a by-value parameter here, so it stays valid even
    // after the handler that passed it is removed.
    if (services && services->packetManager)
        services->packetManager->RemoveCallback<Core::PB::S_Player_OtherInfo_0x28>(this);
    waiting_ = false;
    if (!_playerInfo) return;
    OtherPlayerInfo& record = *_playerInfo;
    const int level = record.playerInfo ? record.playerInfo->level : 1;
    // The heroes are parsed before the gear, horse and seal, whose builders take the fresh list.
    record.heros = Hero::HeroInfo::ParseHeroList(reply.heros, level);
    Inventory::ItemFactory* factory =
        services && services->factory ? services->factory : Inventory::ItemFactory::instance;
    if (factory) {
        // The bits are tested independently: type 0x4C is 4 + 8 + 0x40 and rebuilds gear, horse
        // and seal, while type 4 leaves the record's horse and seal as they were.
        if (reply.type & kGearBit)
            record.otherGear = OtherPlayerGear::BuildFrom(*factory, reply, record.heros);
        if (reply.type & kHorseBit)
            record.otherHorse = OtherPlayerHorse::BuildFrom(*factory, reply, record.heros);
        if (reply.type & kSealBit)
            record.otherSeal = OtherPlayerSeal::BuildFrom(*factory, reply, record.heros);
    }
    record.luaTransmitDatas = reply.param1;
    // A negative index turns into a huge unsigned value and fails this test as well.
    if (static_cast<std::size_t>(index) < menuIds.size())
        OpenMenu(menuIds[static_cast<std::size_t>(index)], _playerInfo);
}

void OtherPlayerPanel::OpenMenu(int menuid, const OtherPlayerInfoPtr& opinfo) {
    if (!services || !opinfo) return;
    // The treasure view has its own hook, which takes the hero list and level instead of the
    // record.
    if (menuid == kTreasureMenu) {
        if (services->openPrecious)
            services->openPrecious(opinfo->heros, true, opinfo->playerInfo ? opinfo->playerInfo->level : 1);
        return;
    }
    // The parameter holds the shared pointer, so the view and the panel work on one record.
    if (services->openWindow)
        services->openWindow(menuid, std::make_shared<std::vector<std::any>>(std::vector<std::any>{opinfo}),
                             {});
}

} // namespace Vek::Module::OtherPlayer
