/*
 * Connects the HUD to the client in stages: class names for window templates, class names for
 * injection, then live objects. HudWiring builds the service and hands the given managers and
 * signals to it, to the shared HudServices set and to RuleManager's statics. Notices from the time
 * manager reach HUD listeners through hooks that dispatch two of the process-wide signals. The
 * destructor puts the hooks back, empties the shared pointers and frees the service last.
 */
#include "hud/HudRegistration.h"

#include "core/InjectItemAttribute.h"
#include "core/TimeManager.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "hud/BuyStaminaPanelView.h"
#include "hud/HudTableRows.h"
#include "hud/MainUIPanelView.h"
#include "hud/MainUIService.h"
#include "hud/MenuBoardPanelView.h"
#include "hud/MenuButtonCell.h"
#include "hud/MoneyBoardPanelView.h"
#include "hud/MoneyCell.h"
#include "hud/MoneyItemView.h"
#include "hud/ScrollMessagePanelView.h"
#include "hud/SpeedChat.h"
#include "hud/UserBoardPanelView.h"
#include "ui/template/TemplateComponents.h"
#include "ui/util/CameraRotateAround.h"
#include "ui/util/FlyItem.h"
#include "ui/util/FollowViews.h"
#include "ui/util/ForkSharedMaterial.h"
#include "ui/util/GeneralLabel.h"
#include "ui/util/GrayScale.h"
#include "ui/util/RuleManager.h"
#include "ui/util/RunCirclePanelView.h"
#include "ui/util/Tooltip.h"
#include "ui/util/WarnTip.h"
#include "widgets/controls/CountField.h"
#include "widgets/controls/HorseDrageBar.h"
#include "widgets/controls/PropGrid.h"
#include "widgets/controls/TemplateHelpers.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/HeroIconList.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::MainUI {
namespace {

// Registers T unless the name is already taken, so a library that entered the same widget earlier
// keeps its entry. The lookup finishes before the name is moved from.
template <class T>
void SharedComponent(std::string fullName) {
    if (UI::FindTemplateComponent(fullName) == nullptr) UI::RegisterTemplateComponent<T>(std::move(fullName));
}

} // namespace

// The strings are the names templates refer to their components by, so they must match the
// template data exactly; a C++ class can be renamed without touching them.
void RegisterHudTemplateComponents() {
    UI::RegisterTemplateComponent<MainUIPanelView>("Vek.Module.MainUI.MainUIPanelView");
    UI::RegisterTemplateComponent<UserBoardPanelView>("Vek.Module.MainUI.UserBoardPanelView");
    UI::RegisterTemplateComponent<MoneyBoardPanelView>("Vek.Module.MainUI.MoneyBoardPanelView");
    UI::RegisterTemplateComponent<MoneyCell>("Vek.Module.MainUI.MoneyCell");
    UI::RegisterTemplateComponent<MoneyItemView>("Vek.Module.MainUI.MoneyItemView");
    UI::RegisterTemplateComponent<ScrollMessagePanelView>("Vek.Module.MainUI.ScrollMessagePanelView");
    UI::RegisterTemplateComponent<MenuBoardPanelView>("Vek.Module.MainUI.MenuBoardPanelView");
    UI::RegisterTemplateComponent<MenuButtonCell>("Vek.Module.MainUI.MenuButtonCell");
    UI::RegisterTemplateComponent<MenuButtonMarkCell>("Vek.Module.MainUI.MenuButtonMarkCell");
    UI::RegisterTemplateComponent<SpeedChat>("Vek.Module.MainUI.SpeedChat");
    UI::RegisterTemplateComponent<BuyStaminaPanelView>("Vek.Module.MainUI.BuyStaminaPanelView");
    UI::RegisterTemplateComponent<Tooltip::ToolTipPanelView>("Vek.Module.Tooltip.ToolTipPanelView");
    UI::RegisterTemplateComponent<Tooltip::StringTooltip>("Vek.Module.Tooltip.StringTooltip");
    UI::RegisterTemplateComponent<Tooltip::CartTooltip>("Vek.Module.Tooltip.CartTooltip");
    UI::RegisterTemplateComponent<WarnTip::WarnTipPanelView>("Vek.Module.WarnTip.WarnTipPanelView");
    UI::RegisterTemplateComponent<WarnTip::WarnTipCell>("Vek.Module.WarnTip.WarnTipCell");
    UI::RegisterTemplateComponent<Rule::RulePanel>("Vek.Module.Rule.RulePanel");
    UI::RegisterTemplateComponent<Utils::GeneralLabel>("Vek.Utils.GeneralLabel");
    UI::RegisterTemplateComponent<Utils::RunCirclePanelView>("Vek.Utils.RunCirclePanelView");
    UI::RegisterTemplateComponent<Utils::FlyItem>("Vek.Utils.FlyItem");
    UI::RegisterTemplateComponent<Utils::GrayScale>("Vek.Utils.GrayScale");
    UI::RegisterTemplateComponent<Utils::GrayAssist>("Vek.Utils.GrayAssist");
    UI::RegisterTemplateComponent<Utils::ForkSharedMaterial>("Vek.Utils.ForkSharedMaterial");
    UI::RegisterTemplateComponent<Utils::CameraRotateAround>("Vek.Utils.CameraRotateAround");
    UI::RegisterTemplateComponent<Utils::handBander>("Vek.Utils.handBander");
    UI::RegisterTemplateComponent<Utils::progressTargetCtrl>("Vek.Utils.progressTargetCtrl");
    UI::RegisterTemplateComponent<Utils::chainCtrl>("Vek.Utils.chainCtrl");
    Widgets::RegisterCountFieldTemplates();
    Widgets::RegisterHorseDrageBarTemplates();
    Widgets::RegisterEventParamTemplates();
    SharedComponent<CommonUI::UIImage>("Vek.Module.CommonUI.UIImage");
    SharedComponent<Widgets::PropGrid>("Vek.Module.Widgets.PropGrid");
    SharedComponent<CommonUI::HeadIcon>("Vek.Module.CommonUI.HeadIcon");
    SharedComponent<CommonUI::HeroIconList>("Vek.Module.CommonUI.HeroIconList");
}

// The service is supplied through a getter that reads MainUIService::instance when called, so
// registration can come before HudWiring constructs the service.
void RegisterHudInjectables(Engine::TypeRegistry& registry) {
    registry.AddExisting<MainUIService>(
        "Vek.Module.MainUI.MainUIService", [] { return MainUIService::instance.get(); },
        Core::InjectItemAttribute{.single = true});
    registry.Add<MenuButtonMarkSignal>("Vek.Module.MainUI.MenuButtonMarkSignal");
    registry.Add<BuyStaminaUpdateSignal>("Vek.Module.MainUI.BuyStaminaUpdateSignal");
    registry.Add<MainHeroChange>("Vek.Module.MainHeroChange");
}

// Built on the first call and the same object on each later one, so the service and outside
// listeners meet on one signal.
MenuButtonMarkSignal& HudWiring::MarkSignal() {
    static MenuButtonMarkSignal signal;
    return signal;
}
BuyStaminaUpdateSignal& HudWiring::BuyStaminaUpdate() {
    static BuyStaminaUpdateSignal signal;
    return signal;
}
// Same type as VipDataChange but a separate object: a listener here hears the daily reset and not
// a VIP change.
DailyCountersSignal& HudWiring::PassDay() {
    static DailyCountersSignal signal;
    return signal;
}
DailyCountersSignal& HudWiring::VipDataChange() {
    static DailyCountersSignal signal;
    return signal;
}

// The initializer creates the service first, because the body hands out its address. Null inputs
// are passed on as they are; the time manager alone is tested, since its fields are written here.
HudWiring::HudWiring(const HudWiringInputs& inputs) : service_(std::make_unique<MainUIService>()) {
    MainUIService& service = *service_;
    service.packetManager = inputs.packets;
    service.configManager = inputs.config;
    service.menuManager = inputs.menus;
    service.menuButtonMarkSignal = &MarkSignal();
    service.buyStaminaUpdateSignal = &BuyStaminaUpdate();
    service.passDaySignal = &PassDay();
    service.vipDataChange = &VipDataChange();
    service.loadTemplate = inputs.loadTemplate;
    if (inputs.time) {
        // Whoever hooked the two notices before keeps getting them (and gets them
        // back alone when the wiring goes).
        time_ = inputs.time;
        passdayBefore_ = time_->passday;
        vipDataBefore_ = time_->vipDataChange;
        // The earlier hook is copied into the new one and may be empty, hence the test. The signal
        // is held by reference, which works because PassDay() and VipDataChange() return statics.
        // With counters {2, 5}, the earlier hook gets {2, 5} first and the signal's listeners get
        // the same vector after it.
        auto chain = [](const DailyHook& before, DailyCountersSignal& signal) {
            return [before, &signal](const std::vector<std::uint64_t>& counters) {
                if (before) before(counters);
                signal.Dispatch(counters);
            };
        };
        time_->passday = chain(passdayBefore_, PassDay());
        time_->vipDataChange = chain(vipDataBefore_, VipDataChange());
    }
    // The registrar is a plain function with no pointer to this wiring, so the destructor can
    // leave it in place.
    Core::ConfigManager::AddRegistrar(&Utils::RegisterHudTables);

    HudServices& services = HudServices::Shared();
    // Clears what an earlier wiring or caller left. Fields without an input, such as chatMessages
    // or hasGuild, are empty afterwards, so whoever supplies them must do so after this
    // constructor.
    services = HudServices{};
    services.menuManager = inputs.menus;
    services.mainUIService = &service;
    services.userData = inputs.userData;
    services.timeManager = inputs.time;
    services.userCurrencyChangeSignal = inputs.currencyChange;
    services.userInfoInitSignal = inputs.infoInit;
    services.userInfoChangeSignal = inputs.infoChange;
    services.userVoucherChangeSignal = inputs.voucherChange;
    services.buyStaminaUpdateSignal = &BuyStaminaUpdate();
    services.openVipPanel = inputs.openVipPanel;
    // A view without services of its own reads this pointer when it wakes, so it is set once the
    // fields are filled.
    HudServices::current = &services;

    Rule::RuleManager::configManager = inputs.config;
    Rule::RuleManager::menuManager = inputs.menus;
}

HudWiring::~HudWiring() {
    // time_ stays null when no time manager was given. Otherwise it is written through here, so
    // the manager must still exist; a hook installed over these two after construction is replaced
    // as well.
    if (time_) {
        time_->passday = passdayBefore_;
        time_->vipDataChange = vipDataBefore_;
    }
    HudServices::Shared() = HudServices{};
    HudServices::current = nullptr;
    Rule::RuleManager::configManager = nullptr;
    Rule::RuleManager::menuManager = nullptr;
    Rule::RuleManager::Clean();
    // Freed after the shared set has dropped its pointer to the service.
    service_.reset();
}

} // namespace Vek::Module::MainUI
