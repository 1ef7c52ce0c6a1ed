/*
 * Connects the leaderboard and the other-player panel to the client through shared service
 * structs. PlugOtherPlayers fills the other-player services first, then points the seal, chat and
 * guild views at them, and last sets up the leaderboard's model and services. These structs hold
 * plain pointers to objects from the context and to the packet manager and chat service passed in,
 * so those must outlive their use.
 */
#include "SocialWiring.h"

#include "core/ModuleContext.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/InjectionBinder.h"
#include "guild/model/GuildModel.h"
#include "guild/view/GuildViewServices.h"
#include "items/accessories/AccessoryModel.h"
#include "items/core/ItemFactory.h"
#include "items/sealview/SealViews.h"
#include "lua/LuaHostClasses.h"
#include "player/account/UserData.h"
#include "social/chat/ChatPanelView.h"
#include "social/otherplayer/OtherPlayerInfo.h"
#include "social/otherplayer/OtherPlayerMounts.h"
#include "social/otherplayer/OtherPlayerRegistration.h"
#include "social/otherplayer/OtherPlayerService.h"
#include "social/ranklist/RanklistModel.h"
#include "social/ranklist/RanklistRegistration.h"
#include "social/ranklist/RanklistServices.h"
#include "ui/framework/MenuConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/template/UiWiring.h"

namespace Vek::App {

void RegisterSocialParts() {
    Module::Ranklist::RegisterRanklistTemplateComponents();
    Module::OtherPlayer::RegisterOtherPlayerTemplateComponents();
    // Once per process, however many clients the process builds.
    static const bool scriptClasses = [] {
        // push_back would append the same binder again on a second call; the static initialiser
        // prevents that.
        Module::FeatureHostClasses().push_back(&Module::Ranklist::BindRanklistHostClasses);
        return true;
    }();
    (void)scriptClasses;
}

void PlugOtherPlayers(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::PacketManager* packets,
                      Module::Chat::ChatService* chat) {
    namespace OP = Module::OtherPlayer;
    Engine::InjectionBinder& binder = context.injectionBinder();
    Module::UI::UiWiring* windows = &ui;
    // One function serves both the leaderboard's model and its services further down. With no menu
    // manager the request is dropped.
    const auto openMenu = [windows](int menuId, Module::UI::Parameters parameters) {
        if (Module::UI::MenuManager* menus = windows->Menus()) menus->OpenMenu(menuId, std::move(parameters));
    };

    OP::OtherPlayerServices& others = OP::OtherPlayerServices::Shared();
    others.packetManager = packets;
    others.factory = binder.GetInstance<Module::Inventory::ItemFactory>().get();
    others.chatService = chat;
    others.menuManager = [windows] { return windows->Menus(); };
    // Uses a full request object because the plain OpenMenu call above has no place for the level
    // flag or the completion callback. Without a menu manager it returns early, and onShown is
    // never called.
    others.openWindow = [windows](int menuId, Module::UI::Parameters parameters,
                                  std::function<void(Module::UI::Window&)> onShown) {
        Module::UI::MenuManager* menus = windows->Menus();
        if (!menus) return;
        auto request = std::make_shared<Module::UI::MenuChangeVO>();
        request->menuId = menuId;
        // Sets the request to ignore the level, so this way of opening differs from openMenu.
        request->isIgnoreLevel = true;
        request->parameters = std::move(parameters);
        request->OnComplete = std::move(onShown);
        menus->OpenMenuByVO(std::move(request));
    };
    others.constList = [](int constId) {
        Core::ConfigManager* configs = Core::ConfigManager::instance;
        const auto table = configs ? configs->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
        // A missing table is passed on as null. The local variable table keeps the configuration
        // at hand until the values have been copied into the result.
        const auto values = Core::ConstVars(table.get()).GetIntValues(constId);
        return std::vector<int>(values.begin(), values.end());
    };
    // An empty result means that the menu has no row or no manager exists, which differs from an
    // open level of 0.
    others.openLevel = [windows](int menuId) -> std::optional<int> {
        Module::UI::MenuManager* menus = windows->Menus();
        const Module::UI::MenuConfig* row = menus ? menus->GetMenuConfig(menuId) : nullptr;
        if (!row) return std::nullopt;
        return row->openLevel;
    };
    // The accessory model is bound while plugging and held weakly; the colour is 0 once it is
    // gone.
    others.temperColour = [weak = std::weak_ptr(binder.GetOrBindSingle<Module::AccessoryModel>())](
                              const Module::Props::Prop& prop) {
        const auto model = weak.lock();
        return model ? model->FindTemperPropColor(&prop) : 0;
    };
    // Published after the fields above are set, so code that goes through current finds them
    // filled.
    OP::OtherPlayerServices::current = &others;
    // The seal window shows another player's seals from his record.
    Module::Seal::SealViews::otherSeals =
        [](const std::any& parameter) -> std::optional<Module::Seal::OtherSeals> {
        // The pointer form of any_cast gives null for a parameter of another type instead of
        // throwing. The second test catches a record pointer that is itself empty.
        const auto* record = std::any_cast<OP::OtherPlayerInfoPtr>(&parameter);
        if (!record || !*record) return std::nullopt;
        // The result carries the heroes and a lookup by hero uid; for a record without seals the
        // lookup answers null.
        return Module::Seal::OtherSeals{(*record)->heros, [seals = (*record)->otherSeal](int heroUid) {
                                            return seals ? seals->findSeal(heroUid) : nullptr;
                                        }};
    };

    // Every view that shows another player opens his panel through the one service.
    Module::Chat::ChatViewServices::Shared().openOtherPlayer = &OP::OtherPlayerService::Request;
    // The guild port passes only a player id, so this adapter supplies 0 as the second argument of
    // Request.
    Module::Guild::GuildViewServices::Shared().viewPlayer = [](std::uint32_t playerId) {
        OP::OtherPlayerService::Request(playerId, 0);
    };

    auto model = binder.GetOrBindSingle<Module::Ranklist::RanklistModel>();
    model->openMenu = openMenu;
    Module::Ranklist::RanklistServices& boards = Module::Ranklist::RanklistServices::Shared();
    // Only the address is stored here, so this line does not keep the model alive; the same holds
    // for the guild model and user data below.
    boards.model = model.get();
    boards.guildModel = binder.GetInstance<Module::Guild::GuildModel>().get();
    boards.userData = binder.GetInstance<Core::UserData>().get();
    boards.openMenu = openMenu;
    boards.viewPlayer = &OP::OtherPlayerService::Request;
    Module::Ranklist::RanklistServices::current = &boards;
}

} // namespace Vek::App
