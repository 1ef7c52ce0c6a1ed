/*
 * Installs and removes the static hooks through which icons, tips, alerts and player widgets reach
 * the rest of the client, and fills the HUD's service functions. PlugInterface works without the
 * binder, while PlugHudPorts and PlugItemTips take their models from it. UnplugInterface clears
 * the static hooks of all three, since several are raw pointers that would otherwise outlast their
 * targets.
 */
#include "UiPorts.h"

#include "SysmsgPorts.h"

#include "activities/shop/vip/VipService.h"
#include "data/AudioClipManager.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "heroes/core/HeroModel.h"
#include "hud/HudRegistration.h"
#include "hud/MainUIService.h"
#include "items/accessories/AccessoryModel.h"
#include "items/accessories/AccessoryTipsItem.h"
#include "items/core/HeroCardTipsItem.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysCurrency.h"
#include "items/equipment/EquipTipsServices.h"
#include "items/equipment/EquipmentTipsItem.h"
#include "items/equipment/HeroEquipSet.h"
#include "items/equipment/JewelTipsItem.h"
#include "platform/PlatformManager.h"
#include "player/account/UserData.h"
#include "ui/sysmsg/AlertPanelView.h"
#include "ui/template/AssetWindowTemplateSource.h"
#include "ui/template/UiWiring.h"
#include "widgets/controls/UISound.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/EquipmentTipsContent.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/KindTipsContents.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace Vek::App {

void PlugInterface(Core::PlatformManager* platform, Core::IPreferences* prefs, Module::UI::UiWiring& ui,
                   Core::AudioClipManager* sound) {
    PlugSysmsgNotice(platform, prefs);
    // The asset manager's immediate load.
    Module::CommonUI::ItemIcon::loadTemplate = [templates = &ui.Templates()](const std::string& name) {
        // Returns the template directly, with no callback, so an icon can use the result in the
        // same call.
        return templates->TryLoad(name);
    };
    Module::CommonUI::ItemIcon::menus = [windows = &ui] { return windows->Menus(); };
    // The sound hooks come last so that this early return skips nothing else. Both share one
    // player function, which holds `sound` as a raw pointer until UnplugInterface replaces it.
    if (!sound) return;
    const auto play = [sound](const std::string& name) { sound->LoadAndPlayAudio(name); };
    Module::Sysmsg::AlertPanelView::playSound = play;
    Module::Widgets::UISound::SetPlayer(play);
}

// Must run while the objects behind the hooks still exist. It also covers hooks set by
// PlugHudPorts and PlugItemTips, so a new static hook in any of the plug functions needs its reset
// here.
void UnplugInterface() {
    UnplugSysmsgNotice();
    Module::CommonUI::ItemIcon::loadTemplate = nullptr;
    Module::CommonUI::ItemIcon::menus = nullptr;
    Module::CommonUI::ItemTipsContent::tipsItem = nullptr;
    Module::CommonUI::IEquipTipsServices::installed = nullptr;
    Module::CommonUI::IAccountLevel::installed = nullptr;
    Module::CommonUI::IAccessoryModel::installed = nullptr;
    Module::Sysmsg::AlertPanelView::playSound = nullptr;
    Module::Widgets::UISound::SetPlayer({});
    Module::CommonUI::CommonPlayer::userData = nullptr;
}

void PlugHudPorts(Engine::InjectionBinder& binder, Core::PlatformManager* platform,
                  Module::MainUI::HudWiring& hud) {
    Module::MainUI::HudServices& services = hud.Services();
    // A null platform reads as "not in review mode".
    services.isReviewMode = [platform] { return platform && platform->IserotSAveRC(); };
    const std::weak_ptr<Module::Inventory::SubSysCurrency> currency =
        binder.GetOrBindSingle<Module::Inventory::SubSysCurrency>();
    services.fulfilTime = [currency](Core::CurrencyType type) {
        // The clamp has to come before the cast: -1 becomes 0, while casting it directly would
        // give 4294967295 seconds or so of waiting. A value of 90 passes through unchanged.
        const auto known = currency.lock();
        // A currency without regain answers -1: nothing to wait for.
        return known ? static_cast<std::uint32_t>(std::max(known->GetFulfilTime(static_cast<int>(type)), 0))
                     : 0u;
    };
    const std::shared_ptr<Core::UserData> account = binder.GetOrBindSingle<Core::UserData>();
    // This hook is a plain pointer that does not keep the account alive, whereas the stamina
    // lambda below takes a weak pointer and checks it on each call.
    Module::CommonUI::CommonPlayer::userData = account.get();
    const std::weak_ptr<Core::UserData> user = account;
    hud.Service().vipStaminaBuyCount = [user]() -> std::int32_t {
        Module::Vip::VipService* vip = Module::Vip::VipService::instance;
        const auto known = user.lock();
        const auto* row = vip && known ? vip->GetVIPConfig(static_cast<int>(known->Account.vip)) : nullptr;
        // With no VIP service, no account or no row for the level, no purchases are reported.
        return row ? row->staminaBuyCount() : 0;
    };
}

void PlugItemTips(Engine::InjectionBinder& binder) {
    // The `installed` pointers refer to these two objects after the function returns, so they have
    // to be static. A further call refills the same objects from the new binder.
    static Module::Inventory::EquipTipsServices tips;
    static Module::Inventory::AccessoryTipsModel accessories;
    accessories.model = binder.GetOrBindSingle<Module::AccessoryModel>();
    Module::CommonUI::IAccessoryModel::installed = &accessories;
    tips.userData = binder.GetOrBindSingle<Core::UserData>().get();
    tips.itemModel = binder.GetOrBindSingle<Module::Inventory::ItemModel>().get();
    tips.eqset = binder.GetOrBindSingle<Module::Inventory::HeroEquipSet>().get();
    tips.cm = Core::ConfigManager::instance;
    Module::CommonUI::IEquipTipsServices::installed = &tips;
    Module::CommonUI::IAccountLevel::installed = &tips;
    const std::weak_ptr<Module::Hero::HeroModel> heroes = binder.GetOrBindSingle<Module::Hero::HeroModel>();
    // The kinds are tried in turn, equipment, jewel, accessory and then hero card, and the first
    // non-null wrapper wins. The hero card's answer is returned as it is, so it may be null.
    Module::CommonUI::ItemTipsContent::tipsItem =
        [heroes](
            const std::shared_ptr<Module::CommonUI::Item>& item) -> std::shared_ptr<Module::CommonUI::Item> {
        namespace Inventory = Module::Inventory;
        if (auto piece = Inventory::EquipmentTipsItem::Of(item)) return piece;
        if (auto jewel = Inventory::JewelTipsItem::Of(item)) return jewel;
        if (auto accessory = Inventory::AccessoryTipsItem::Of(item)) return accessory;
        const auto model = heroes.lock();
        // If the hero model is gone, the card is built with an empty list of range names.
        return Inventory::HeroCardTipsItem::Of(item,
                                               model ? model->rangeTypeNames : std::vector<std::string>{});
    };
}

} // namespace Vek::App
