#pragma once
// The service behind the main HUD: the marks features raise on menu buttons, the
// stamina purchases of the day and the regain figures, the fold state; it also makes
// menu buttons for other views and can hide the HUD.

#include "core/Hook.h"
#include "core/IModel.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Vector.h"
#include "hud/BuyStaminaConfigRow.h"
#include "hud/MainUIModel.h"
#include "hud/MainUISignals.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Core {
class ConfigManager;
class PacketManager;
namespace PB {
class S_Player_Stamina_0x22;
class S_Player_StaminaBuy_0x23;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Module::UI {
class IMenuConfigSource;
class MenuManager;
} // namespace Vek::Module::UI

namespace Vek::Module::MainUI {

class MainUIService : public Core::IModel {
public:
    // Constants: stamina per purchase, the stamina up to which it regains, stamina per
    // regain step and seconds per step.
    static constexpr std::int32_t kStaminaUnitConst = 18;
    static constexpr std::int32_t kStaminaMaxConst = 20;
    static constexpr std::int32_t kRegainGapCountConst = 28;
    static constexpr std::int32_t kRegainGapTimeConst = 29;
    // Index of today's stamina purchases in the daily counters.
    static constexpr std::size_t kDailyStaminaBuyIndex = 7;

    static Core::Hook<MainUIService*> instance;

    MainUIService();
    ~MainUIService() override;
    MainUIService(const MainUIService&) = delete;
    MainUIService& operator=(const MainUIService&) = delete;

    // Collaborators, set by the wiring (or a test).
    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    UI::MenuManager* menuManager = nullptr;
    MenuButtonMarkSignal* menuButtonMarkSignal = nullptr;
    BuyStaminaUpdateSignal* buyStaminaUpdateSignal = nullptr;
    DailyCountersSignal* passDaySignal = nullptr;
    DailyCountersSignal* vipDataChange = nullptr;
    // Purchases allowed per day at the player's VIP level; unset without a VIP service.
    Core::Hook<std::int32_t()> vipStaminaBuyCount{"MainUIService.vipStaminaBuyCount"};
    // Built-in templates loaded at once by name (the asset manager's TryLoad).
    Core::Hook<Engine::GameObject*(const std::string& name)> loadTemplate{"MainUIService.loadTemplate"};

    // IModel
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    MainUIModel& Model() { return *model_; }
    const MainUIModel& Model() const { return *model_; }

    std::int32_t StaminaMaxBuyCount() const;
    std::int32_t StaminaMax() const;
    std::int32_t StaminaRegainGapCount() const;
    std::int32_t StaminaRegainGapTime() const;
    std::uint32_t StaminaRegainLeftTime() const { return model_->buyStamina_leftRegainTime; }
    // The first value of a constant; 0 without the table or the row.
    std::int32_t ConstFirstValue(std::int32_t id) const;

    // Sum of the prices of the purchases after today's: rows made+1 .. made+count.
    std::int64_t GetTotalStaminaPrice(std::int32_t count) const;
    void SendPlayerStaminaBuy(std::uint32_t count);
    void SendPlayerStamina();

    Engine::GameObject* CreateCommonMenuButton(std::int32_t menuId, const std::string& name,
                                               Engine::GameObject* parent, Engine::Vector3 localPos);
    Engine::GameObject* CreateMenuButtonCell(std::int32_t menuId, const std::string& name,
                                             Engine::GameObject* parent, Engine::Vector3 localPos);
    void ShrinkMainUI(bool isShrink) { model_->isMainUIShrink = isShrink; }
    void SetMainUIActive(bool isShow);

    // Handlers (public so that scripts and tests reach them as the server would).
    void OnMenuButtonMarkChange(std::int32_t menuId, bool isShow, MenuButtonMark mark);
    void onPlayerStaminaInfo(const Core::PB::S_Player_Stamina_0x22& message);
    void onPlayerStaminaBuy(const Core::PB::S_Player_StaminaBuy_0x23& message);
    void OnPassDay(const std::vector<std::uint64_t>& counters);

    std::shared_ptr<BuyStaminaTable> BuyStaminaConfigSet() const { return buyStaminaConfigSet_; }
    std::shared_ptr<Core::ConstVarsTable> ConstvarConfigset() const { return constvarConfigset_; }
    UI::IMenuConfigSource* MenuConfigSet() const { return menuConfigSet_; }

private:
    void Unsubscribe();
    Engine::GameObject* CopyTemplate(const std::string& templateName, Engine::GameObject* parent,
                                     Engine::Vector3 localPos);

    std::unique_ptr<MainUIModel> model_;
    Core::InitState status_ = Core::InitState::None;
    UI::IMenuConfigSource* menuConfigSet_ = nullptr;
    std::shared_ptr<BuyStaminaTable> buyStaminaConfigSet_;
    std::shared_ptr<Core::ConstVarsTable> constvarConfigset_;
    Engine::ListenerId passDayId_ = 0, vipDataId_ = 0, markId_ = 0;
};

} // namespace Vek::Module::MainUI
