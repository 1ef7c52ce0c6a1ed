/*
 * Keeps the HUD's stamina and menu-mark state in one model and feeds it from server packets,
 * daily-counter signals and mark signals. Initialize reads the config tables and registers the
 * handlers; a handler writes the model first and then dispatches a signal, so views read fresh
 * values. Cleanup undoes Initialize, and the destructor runs it too, so the collaborators must
 * outlive the service. The remaining methods send stamina requests, build menu buttons from
 * templates and show or hide the HUD window.
 */
#include "hud/MainUIService.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "hud/MenuButtonCell.h"
#include "net/PacketManager.h"
#include "proto/C_Player_StaminaBuy_0x23.h"
#include "proto/C_Player_Stamina_0x22.h"
#include "proto/S_Player_StaminaBuy_0x23.h"
#include "proto/S_Player_Stamina_0x22.h"
#include "ui/framework/MenuConfigTable.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"
#include "widgets/controls/CommonMenuButton.h"

namespace Vek::Module::MainUI {

Core::Hook<MainUIService*> MainUIService::instance{"MainUIService.instance"};

// The dash keeps pairs apart: menu 1 with mark value 12 gives "1-12", while menu 11 with mark
// value 2 gives "11-2".
std::string MenuButtonMarkKey(std::int32_t menuId, MenuButtonMark mark) {
    return std::to_string(menuId) + "-" + std::to_string(static_cast<int>(mark));
}

bool MenuButtonMarkVO::isOpened(UI::MenuManager* menuManager) const {
    return menuManager != nullptr && menuManager->CheckMenuOpen(menuId, false);
}

// The newest service takes over the static instance.
MainUIService::MainUIService() : model_(std::make_unique<MainUIModel>()) { instance = this; }

MainUIService::~MainUIService() {
    Cleanup();
    // A later service may have replaced the instance, and its pointer must survive this
    // destructor.
    if (instance == this) instance = nullptr;
}

// Set the collaborators before this call: a null one is skipped, and its tables or listeners stay
// absent until the next Initialize.
void MainUIService::Initialize() {
    Unsubscribe(); // a second initialisation must not listen twice
    menuConfigSet_ = menuManager ? menuManager->MenuConfigSet() : nullptr;
    if (configManager) {
        buyStaminaConfigSet_ = configManager->GetConfig<std::int32_t, BuyStaminaConfig>();
        constvarConfigset_ = configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
    }
    // Needs constvarConfigset_ from the step above; without it the unit count becomes 0.
    model_->buyStamina_unitCount = static_cast<std::uint32_t>(ConstFirstValue(kStaminaUnitConst));
    if (packetManager) {
        // Registered under this, the key by which Unsubscribe removes the callback again.
        packetManager->AddCallback<Core::PB::S_Player_Stamina_0x22>(
            this, [this](const Core::PB::S_Player_Stamina_0x22& m) { onPlayerStaminaInfo(m); });
        packetManager->AddCallback<Core::PB::S_Player_StaminaBuy_0x23>(
            this, [this](const Core::PB::S_Player_StaminaBuy_0x23& m) { onPlayerStaminaBuy(m); });
    }
    // Both signals carry the same counter list, so one handler serves the daily reset and the VIP
    // change.
    auto onDaily = [this](std::vector<std::uint64_t> counters) { OnPassDay(counters); };
    if (passDaySignal) passDayId_ = passDaySignal->AddListener(onDaily);
    if (vipDataChange) vipDataId_ = vipDataChange->AddListener(onDaily);
    if (menuButtonMarkSignal)
        markId_ =
            menuButtonMarkSignal->AddListener([this](std::int32_t menuId, bool isShow, MenuButtonMark mark) {
                OnMenuButtonMarkChange(menuId, isShow, mark);
            });
    status_ = Core::InitState::Inited;
}

// Drops the tables and the unit count but leaves the purchase counts and marks in the model;
// Logout is what discards those.
void MainUIService::Cleanup() {
    menuConfigSet_ = nullptr;
    buyStaminaConfigSet_.reset();
    constvarConfigset_.reset();
    model_->buyStamina_unitCount = 0;
    Unsubscribe();
    status_ = Core::InitState::None;
}

// A listener id of 0 means not registered, so repeated calls do nothing more. The signal pointers
// must still be the ones used in Initialize, since an id belongs to the signal that issued it.
void MainUIService::Unsubscribe() {
    if (packetManager) {
        packetManager->RemoveCallback<Core::PB::S_Player_Stamina_0x22>(this);
        packetManager->RemoveCallback<Core::PB::S_Player_StaminaBuy_0x23>(this);
    }
    if (passDaySignal && passDayId_) passDaySignal->RemoveListener(passDayId_);
    if (vipDataChange && vipDataId_) vipDataChange->RemoveListener(vipDataId_);
    if (menuButtonMarkSignal && markId_) menuButtonMarkSignal->RemoveListener(markId_);
    passDayId_ = vipDataId_ = markId_ = 0;
}

// Replaces the whole model, so a reference taken from Model() earlier is dangling afterwards.
void MainUIService::Logout() { model_ = std::make_unique<MainUIModel>(); }

std::int32_t MainUIService::ConstFirstValue(std::int32_t id) const {
    if (!constvarConfigset_) return 0;
    const Core::PB::ConstVarsConfig* row = (*constvarConfigset_)[id];
    return row ? Core::GetIntValue(*row) : 0;
}

// Without the hook the limit reads as 0, meaning no purchases allowed.
std::int32_t MainUIService::StaminaMaxBuyCount() const {
    return vipStaminaBuyCount ? vipStaminaBuyCount() : 0;
}
std::int32_t MainUIService::StaminaMax() const { return ConstFirstValue(kStaminaMaxConst); }
std::int32_t MainUIService::StaminaRegainGapCount() const { return ConstFirstValue(kRegainGapCountConst); }
std::int32_t MainUIService::StaminaRegainGapTime() const { return ConstFirstValue(kRegainGapTimeConst); }

// With 2 purchases made and a count of 3, rows 3, 4 and 5 are added; prices of 10, 20 and 20 give
// 50. A missing row adds nothing, and a count of 0 or less gives 0.
std::int64_t MainUIService::GetTotalStaminaPrice(std::int32_t count) const {
    if (!buyStaminaConfigSet_) return 0;
    std::int64_t total = 0;
    // Widened to 64 bits so that made + count cannot wrap before the range check below.
    const std::int64_t made = model_->buyStamina_hadBuyCount;
    for (std::int64_t times = made + 1; times <= made + count; ++times) {
        // Rows are keyed by a 32-bit purchase number; later purchases have no row.
        if (times > INT32_MAX) break;
        if (const BuyStaminaConfig* row = (*buyStaminaConfigSet_)[static_cast<std::int32_t>(times)])
            total += row->price();
    }
    return total;
}

// Sends the count without storing it. The reply handler adds buyStamina_currentBuyCount, so the
// model must hold the same count when the reply arrives.
void MainUIService::SendPlayerStaminaBuy(std::uint32_t count) {
    if (!packetManager) return;
    Core::PB::C_Player_StaminaBuy_0x23 request;
    request.count = count;
    packetManager->Session().Proto(request).Exec();
}

void MainUIService::SendPlayerStamina() {
    if (packetManager) packetManager->SendMessageEmpty<Core::PB::C_Player_Stamina_0x22>();
}

// Clearing a mark keeps its record with isShow false; raising it again reuses that record under
// the same key.
void MainUIService::OnMenuButtonMarkChange(std::int32_t menuId, bool isShow, MenuButtonMark mark) {
    MenuButtonMarkVO& record = model_->menuButtonMarkDict[MenuButtonMarkKey(menuId, mark)];
    record.menuId = menuId;
    record.isShow = isShow;
    record.mark = mark;
    MainUISignal::updateMarkCells.Dispatch();
}

// Both fields are optional, and an absent one leaves the old value. A time of 90 means regain is
// running with 90 left; a time of 0 means it has stopped.
void MainUIService::onPlayerStaminaInfo(const Core::PB::S_Player_Stamina_0x22& message) {
    if (message.countSpecified()) model_->buyStamina_hadBuyCount = message.count();
    if (message.timeSpecified()) {
        model_->buyStamina_isStopRegain = message.time() == 0;
        model_->buyStamina_leftRegainTime = message.time();
    }
    MainUISignal::staminaInfoSignal.Dispatch();
}

// Success turns 2 made and 3 pending into 5 made, with the pending count back at 1. Any other
// result leaves both counts alone, but the buy window closes either way.
void MainUIService::onPlayerStaminaBuy(const Core::PB::S_Player_StaminaBuy_0x23& message) {
    model_->buyStamina_buyResult = message.result;
    if (message.result == 0) {
        model_->buyStamina_hadBuyCount += model_->buyStamina_currentBuyCount;
        model_->buyStamina_currentBuyCount = 1;
        // Dispatched after the counts change, so that listeners compute from the new total.
        if (buyStaminaUpdateSignal) buyStaminaUpdateSignal->Dispatch();
    }
    if (menuManager && menuManager->CheckMenuVisible(UI::MenuId(UI::MenuType::BuyStamina)))
        menuManager->CloseMenu(UI::MenuType::BuyStamina);
}

// The counter is the day's total, so it replaces the local count instead of adding to it. A list
// of fewer than 8 entries has no such counter and is ignored.
void MainUIService::OnPassDay(const std::vector<std::uint64_t>& counters) {
    if (counters.size() <= kDailyStaminaBuyIndex) return;
    model_->buyStamina_hadBuyCount = static_cast<std::uint32_t>(counters[kDailyStaminaBuyIndex]);
    MainUISignal::staminaInfoSignal.Dispatch();
}

// Returns null after logging when the loader is unset or finds nothing; callers pass that null on.
Engine::GameObject* MainUIService::CopyTemplate(const std::string& templateName, Engine::GameObject* parent,
                                                Engine::Vector3 localPos) {
    Engine::GameObject* source = loadTemplate ? loadTemplate(templateName) : nullptr;
    if (source == nullptr) {
        Core::Debugger::LogError("MainUIService: no template " + templateName);
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Object::Instantiate(*source, parent);
    copy->SetActive(true);
    // The copy takes its parent's layer, so that it is drawn along with the parent.
    if (parent) copy->SetLayer(parent->Layer());
    copy->SetLocalPosition(localPos);
    copy->SetLocalEulerAngles({});
    copy->SetLocalScale(Engine::Vector3::One());
    return copy;
}

// The name argument is unused. A template without the button component is still returned, just not
// configured.
Engine::GameObject* MainUIService::CreateCommonMenuButton(std::int32_t menuId, const std::string&,
                                                          Engine::GameObject* parent,
                                                          Engine::Vector3 localPos) {
    Engine::GameObject* copy = CopyTemplate("P_CommonUI_CommonMenuButton", parent, localPos);
    if (copy == nullptr) return nullptr;
    if (auto* button = copy->GetComponent<Widgets::CommonMenuButton>()) {
        // The manager goes in before source and updateView run, and one already set on the button
        // is kept.
        if (button->menuManager == nullptr) button->menuManager = menuManager;
        button->source(menuId);
        button->updateView();
    }
    return copy;
}

Engine::GameObject* MainUIService::CreateMenuButtonCell(std::int32_t menuId, const std::string&,
                                                        Engine::GameObject* parent,
                                                        Engine::Vector3 localPos) {
    Engine::GameObject* copy = CopyTemplate("P_CommonUI_MenuButton", parent, localPos);
    if (copy == nullptr) return nullptr;
    if (auto* cell = copy->GetComponent<MenuButtonCell>()) {
        // Without a menu manager the cell is configured with a null row.
        cell->Config(menuManager ? menuManager->GetMenuConfig(menuId) : nullptr);
        cell->UpdateView();
    }
    return copy;
}

// Switches the window's object and leaves the fold state alone; without a HUD window it does
// nothing.
void MainUIService::SetMainUIActive(bool isShow) {
    if (!menuManager) return;
    if (UI::Window* hud = menuManager->GetWindow(UI::MenuId(UI::MenuType::MainUI)))
        hud->GetGameObject()->SetActive(isShow);
}

} // namespace Vek::Module::MainUI
