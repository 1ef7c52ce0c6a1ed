#pragma once
// The worship service: mirrors the day's draw counts and the gem choice from the day
// update and the worship messages, sends draw and gem-change requests, shows the
// rewards, and keeps the bubble on home-city structure 11 while free draws are left.

#include "activities/shop/events/WorshipModel.h"
#include "activities/shop/events/WorshipTables.h"
#include "core/Hook.h"
#include "core/IModel.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Signal.h"
#include "ui/framework/MenuType.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {
class PacketManager;
class UserData;
class ConfigManager;
class UserLevelChangeSignal;
class PassDaySignal;
class VipDataChangeSignal;
namespace PB {
class S_Worship_InfoRes_0x900;
class S_Worship_Aword_0x901;
class S_Worship_ChangeRes_0x902;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::Vip {
class VipService;
}
namespace Vek::Module::CommonUI {
class Item;
class IHeadHero;
} // namespace Vek::Module::CommonUI
namespace Vek::Module::ImperialCity {
class ImperialCityStructureActivateSignal;
}

namespace Vek::Module::Worship {

// A hero as the worship windows show him; heroes are another feature's records.
struct WorshipHero {
    std::string name;
    std::string cardAsset;
    // The record a head icon shows.
    std::shared_ptr<CommonUI::IHeadHero> head;
};

// What worship asks of the rest of the client. Unset ports do nothing; the hero and
// home-city ports log once that their feature is missing.
struct WorshipPorts {
    Core::Hook<void(int id, std::vector<std::string> args)> showSysmsg{"WorshipPorts.showSysmsg"};
    // The item-get window with the items of the packed words and of the inventory keys.
    Core::Hook<void(std::vector<std::uint64_t> words, std::vector<std::uint32_t> keys)> showItems{
        "WorshipPorts.showItems"};
    Core::Hook<bool(int menuId)> isMenuOpen{"WorshipPorts.isMenuOpen"};
    Core::Hook<void(int structureId, int menuId, std::string icon, int priority)> setStructureBubble{
        "WorshipPorts.setStructureBubble"};
    Core::Hook<std::optional<WorshipHero>(int heroId)> createHero{"WorshipPorts.createHero"};
    // The item of an id, from the item factory; null for an id the item table does not know.
    Core::Hook<std::shared_ptr<CommonUI::Item>(int itemId)> makeItem{"WorshipPorts.makeItem"};
    Core::Hook<void(std::function<void()> call, float seconds)> delay{"WorshipPorts.delay"};
    Core::Hook<void(int menuId)> openMenu{"WorshipPorts.openMenu"};
    Core::Hook<void(int menuId)> closeMenu{"WorshipPorts.closeMenu"};
};

class WorshipManager : public Core::IModel {
public:
    static constexpr int kTypes = 4, kSoulType = 3;
    static constexpr int kWorshipMenu = static_cast<int>(UI::MenuType::Worship);
    static constexpr int kSelectMenu = static_cast<int>(UI::MenuType::WorshipSelect);
    static constexpr int kStructure = 11;
    static constexpr std::size_t kDailyEntries = 25, kGemEntry = 5;
    static constexpr std::array<std::size_t, 4> kCountEntries{13, 22, 23, 24};
    static constexpr std::array<int, 4> kPriceConsts{400, 402, 401, 473};
    static constexpr int kSoulOpenLevelConst = 474, kAutoLevelConst = 1360;
    static constexpr const char* kBubbleIcon = "T_ImperialCity_BubbleIcon7";
    // Carousel slots: positions and scales of front, left, back and right.
    static constexpr std::array<std::array<float, 3>, 4> posV{
        {{0, 0, 0}, {-223, 85, 0}, {0, 105, 0}, {223, 85, 0}}};
    static constexpr std::array<std::array<float, 3>, 4> scaV{
        {{1, 1, 1}, {0.8f, 0.82f, 0.8f}, {0.8f, 0.82f, 0.8f}, {0.8f, 0.82f, 0.8f}}};

    static inline Core::Hook<WorshipManager*> instance{"WorshipManager.instance"};

    WorshipManager();
    ~WorshipManager() override;

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    Vip::VipService* vipService = nullptr;
    std::shared_ptr<Core::UserLevelChangeSignal> userLevelChangeSignal;
    std::shared_ptr<Core::PassDaySignal> passDaySignal;
    std::shared_ptr<Core::VipDataChangeSignal> vipDataChangeSignal;
    std::shared_ptr<ImperialCity::ImperialCityStructureActivateSignal> imperialCityStructureActivateSignal;
    WorshipPorts ports;
    std::shared_ptr<WorshipConfigSet> worshipConfigSet;
    std::shared_ptr<WorshipGeemConfigSet> worshipGeemConfigSet;
    std::shared_ptr<Core::ConstVarsTable> constvarConfigset;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status_; }

    WorshipModel& model() { return model_; }

    void send_Worship_Info();
    void send_Worship_Request(int type, int count);
    void send_Worship_GeemChange(int heroId);

    int getVipFreeNum(int type);
    int getVipGoldNum(int type);
    // Free draws left of a type: the allowance less the free draws used (may be negative).
    int LaveFreeNum(int type);
    int soulWorshipOpenLevel();
    int autoLevel();
    int LordLevel() const;
    const std::vector<int>& parseWorshipConfig(int id);
    const std::vector<int>& getGoodsId(int heroId);
    std::optional<WorshipHero> createHero(int heroId);
    std::shared_ptr<CommonUI::Item> makeItem(int itemId);

    void OnDailyData(const std::vector<std::uint64_t>& data);
    void OnInfo(const Core::PB::S_Worship_InfoRes_0x900& message);
    void OnAword(const Core::PB::S_Worship_Aword_0x901& message);
    void OnChangeRes(const Core::PB::S_Worship_ChangeRes_0x902& message);
    void OnStructureActivate(int structureId);
    void getItemsView(const std::vector<std::uint64_t>& items, const std::vector<std::uint32_t>& inst);
    void updateLaveNum();
    void updateBubble(int laveNum);

private:
    Core::ConstVars Consts();
    void ShowSysmsg(int id, std::vector<std::string> args = {});

    Core::InitState status_ = Core::InitState::None;
    WorshipModel model_;
    std::vector<int> heroIds_;
    std::vector<Engine::Subscription> listeners_;
    bool heroWarned_ = false, cityWarned_ = false;
};

} // namespace Vek::Module::Worship
