#pragma once
// The escort carts' one service: mirrors the server's carts, counters and reports into
// the model, sends the feature's requests, counts the carts and the rob cooldown down
// once a second, and follows the rob battles (types 7 and 8, run by the generic battle
// handler) to their loot. The server decides every outcome.
//
// A rob battle's end acts once: only a won battle shows the loot and marks the target,
// and the pending target is cleared either way, so a replay of a cart fight repeats
// nothing. Same-day daily data updates only the counters; a real day change replaces
// the own cart record.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "guild/cart/model/CartModel.h"
#include "startup/Manager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
class PacketManager;
class PassDaySignal;
class TimeManager;
class UserData;
class UserVipChangeSignal;
class VipDataChangeSignal;
namespace PB {
class S_Cart_ClearBattleCD_0x1AC;
class S_Cart_Finish_0x1A4;
class S_Cart_Info_0x1A0;
class S_Cart_NewReport_0x1AA;
class S_Cart_Panel_0x1A1;
class S_Cart_Refresh_0x1A3;
class S_Cart_Reports_0x1A9;
class S_Cart_Rob_0x1A5;
class S_Cart_SingleInfo_0x1AD;
class S_Cart_Start_0x1A2;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Module::Battle {
class BattleExitSignal;
class BattleVO;
} // namespace Vek::Module::Battle

namespace Vek::Module::Cart {

// What the service asks of the rest of the client; unset ports do nothing (the battle
// points and the VIP colour read 0).
struct CartPorts {
    Core::Hook<void(int id)> showSysmsg{"CartPorts.showSysmsg"};
    // The reward window (menu 80) with a title, an information line and item words.
    Core::Hook<void(std::string title, std::string info, std::vector<std::uint64_t> items)> openReward{
        "CartPorts.openReward"};
    // The battle points of the player's fighting heroes.
    Core::Hook<std::uint64_t()> ownBattlePoints{"CartPorts.ownBattlePoints"};
    // cartFirstQualityId of the VIP row of the player's VIP level.
    Core::Hook<int()> vipCartFirstQuality{"CartPorts.vipCartFirstQuality"};
    // The daily board's refresh of its cart card.
    Core::Hook<void()> dailyBoard{"CartPorts.dailyBoard"};
    // The item's display name, for the report lines.
    Core::Hook<std::string(int itemId)> itemName{"CartPorts.itemName"};
};

// A scene manager (every module answer "not handled") and a service of the data initialisation.
class CartService : public Core::IModel, public Core::Manager {
public:
    static constexpr int kCartPvE = 7, kCartPvP = 8;
    static constexpr std::size_t kCounterEntry = 6;
    static constexpr int kNotEnoughMessage = 1;
    static constexpr long long kFinishTitleText = 77, kFinishText = 78, kFinishTextEnd = 79,
                               kRobTitleText = 80, kRobText = 81, kRobTextEnd = 82, kNpcNameText = 83;
    static constexpr int kBonusActivityA = 1, kBonusActivityB = 2;

    static inline Core::Hook<CartService*> instance{"CartService.instance"};

    CartService();
    ~CartService() override;

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    Core::TimeManager* timeManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    std::shared_ptr<Core::PassDaySignal> passDaySignal;
    std::shared_ptr<Core::VipDataChangeSignal> vipDataChange;
    std::shared_ptr<Core::UserVipChangeSignal> userVipChange;
    std::shared_ptr<Battle::BattleExitSignal> battleExitSignal;
    // The activity-control signal (activity id, menu id, open); the process-wide one unless set.
    Engine::Signal<int, int, bool>* actStateChange = nullptr;
    CartPorts ports;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }
    // The recovery step does not wait for the carts.
    bool Sync() { return false; }
    // Hooks the once-a-second update on the time manager exactly once.
    void AddEvent();
    // Reads the constants into the model once until Cleanup (the scene calls it).
    void initConfig();
    bool isInitConfig() const { return isInitConfig_; }

    CartModel& Model() { return *model_; }
    const CartPtr& PendingTarget() const { return _vo; }

    // Requests.
    void SendInfo();
    void SendPanel();
    void SendFinish();
    void SendQuickFinish();
    void SendRob(const CartVO& cart);
    void SendClearBattleCD();
    // Asks for one cart's robbed count and battle points; `done` runs once with the reply.
    void SendSingleInfo(std::uint32_t playerId,
                        std::function<void(const Core::PB::S_Cart_SingleInfo_0x1AD&)> done);

    // Server messages and signals.
    void cartInfo(const Core::PB::S_Cart_Info_0x1A0& message);
    void cartList(const Core::PB::S_Cart_Panel_0x1A1& message);
    void cartStart(const Core::PB::S_Cart_Start_0x1A2& message);
    void cartRefresh(const Core::PB::S_Cart_Refresh_0x1A3& message);
    void cartFinish(const Core::PB::S_Cart_Finish_0x1A4& message);
    void cartRob(const Core::PB::S_Cart_Rob_0x1A5& message);
    void cartReports(const Core::PB::S_Cart_Reports_0x1A9& message);
    void newReport(const Core::PB::S_Cart_NewReport_0x1AA& message);
    void clearBattleCD(const Core::PB::S_Cart_ClearBattleCD_0x1AC& message);
    void battleEnd(const Battle::BattleVO& battle);
    void openActivity(int activityId, int menuId, bool open);
    // The daily data: `newDay` for a day change (a fresh own cart record), else the same day's data.
    void HandlePassday(const std::vector<std::uint64_t>& data, bool newDay);
    void refreshVip();
    // The once-a-second update.
    void update();

private:
    void Handlers(bool add);
    void ShowSysmsg(int id) const;
    // A cart of the colour word's colour, bonus and reward level.
    static CartPtr CartOf(std::uint32_t word);
    void initMyCart(CartVO& cart) const;
    CartPtr ParseCart(std::uint32_t id, const std::string& name, std::uint32_t word) const;
    void ReadConstants();
    void ReadExcessItem();

    Core::InitState status_ = Core::InitState::None;
    std::unique_ptr<CartModel> model_;
    bool isInitConfig_ = false;
    // The cart of the last accepted rob, until the battle's end or the next rob reply.
    CartPtr _vo;
    std::vector<Engine::Subscription> listeners_;
    Engine::Subscription vipListener_;
    Engine::Subscription secondListener_;
};

} // namespace Vek::Module::Cart
