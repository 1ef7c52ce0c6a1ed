/*
 * Keeps the player's worship state in step with the server and answers the cards' questions about
 * it. Packets and the pass-day and VIP signals write into the model; then signals tell the windows
 * and updateLaveNum renews the city bubble. Sending a request changes nothing locally: the model
 * moves only when the reply arrives. Inject has to run before Initialize, which attaches the
 * listeners to the signals held at that moment, and Cleanup undoes that registration. Tables and
 * windows are reached through optional pointers and ports, so a missing one mostly leads to zero,
 * an empty list or no action.
 */
#include "activities/shop/events/WorshipManager.h"

#include "activities/shop/events/WorshipSignal.h"
#include "activities/shop/vip/VipService.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "player/city/ImperialCitySignals.h"
#include "proto/C_Worship_GemChange_0x902.h"
#include "proto/C_Worship_Info_0x900.h"
#include "proto/C_Worship_Request_0x901.h"
#include "proto/S_Worship_Aword_0x901.h"
#include "proto/S_Worship_ChangeRes_0x902.h"
#include "proto/S_Worship_InfoRes_0x900.h"
#include "startup/AppSignals.h"

#include <charconv>
#include <string_view>

namespace Vek::Module::Worship {
namespace {

// The numbers of a text separated by ","; empty pieces are skipped, others not numbers are logged.
void ParseIds(std::string_view text, std::vector<int>& out, std::string_view where) {
    // Each round takes the piece before the next comma. "12,,7" yields 12 and 7. Parsing skips no
    // blanks, so in "12, 7" the second piece is logged and dropped. Results are appended, so
    // callers clear the list first.
    while (!text.empty()) {
        const auto comma = text.find(',');
        const std::string_view piece = text.substr(0, comma);
        if (!piece.empty()) {
            int value = 0;
            if (std::from_chars(piece.data(), piece.data() + piece.size(), value).ec == std::errc())
                out.push_back(value);
            else
                Core::Debugger::LogWarning(std::string(where) + ": \"" + std::string(piece) + "\" is no id");
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
}

} // namespace

// The manager starts with signals of its own, so Initialize can add listeners without null tests
// even when nothing was injected.
WorshipManager::WorshipManager()
    : userLevelChangeSignal(std::make_shared<Core::UserLevelChangeSignal>()),
      passDaySignal(std::make_shared<Core::PassDaySignal>()),
      vipDataChangeSignal(std::make_shared<Core::VipDataChangeSignal>()),
      imperialCityStructureActivateSignal(
          std::make_shared<ImperialCity::ImperialCityStructureActivateSignal>()) {}

WorshipManager::~WorshipManager() {
    if (status_ != Core::InitState::None) Cleanup();
    // Another manager may have taken over the shared instance since, and that one must stay in
    // place.
    if (instance == this) instance = nullptr;
}

// The packet, config and VIP services are held as plain pointers without ownership, so they must
// outlive this manager; the destructor may still use the packet manager. A service that is not
// found leaves its pointer as it was.
void WorshipManager::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    if (auto found = injector.Get<Vip::VipService>()) vipService = found.get();
    userData = injector.Get<Core::UserData>();
    userLevelChangeSignal = Core::ContextSignal<Core::UserLevelChangeSignal>(injector);
    passDaySignal = Core::ContextSignal<Core::PassDaySignal>(injector);
    vipDataChangeSignal = Core::ContextSignal<Core::VipDataChangeSignal>(injector);
    imperialCityStructureActivateSignal =
        Core::ContextSignal<ImperialCity::ImperialCityStructureActivateSignal>(injector);
}

void WorshipManager::Initialize() {
    // A second Initialize first drops the old callbacks and listeners; otherwise each message and
    // signal would be handled twice.
    if (status_ != Core::InitState::None) Cleanup();
    instance = this;
    if (configManager) {
        // A table that is already set is kept, so one supplied before the first Initialize is used
        // instead of the configured one.
        if (!worshipConfigSet) worshipConfigSet = configManager->GetConfig<std::int32_t, WorshipConfig>();
        if (!constvarConfigset)
            constvarConfigset = configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
    }
    const Core::ConstVars consts = Consts();
    for (int type = 0; type < kTypes; ++type) {
        // kPriceConsts is indexed by type and is not in ascending order: type 1 reads constant 402
        // and type 2 reads 401. Reordering the array would swap the prices.
        const auto prices = consts.GetIntValues(kPriceConsts[static_cast<std::size_t>(type)]);
        model_.costNum[type].assign(prices.begin(), prices.end());
    }
    if (packetManager) {
        packetManager->AddCallback<Core::PB::S_Worship_InfoRes_0x900>(this,
                                                                      [this](const auto& m) { OnInfo(m); });
        packetManager->AddCallback<Core::PB::S_Worship_Aword_0x901>(this,
                                                                    [this](const auto& m) { OnAword(m); });
        packetManager->AddCallback<Core::PB::S_Worship_ChangeRes_0x902>(
            this, [this](const auto& m) { OnChangeRes(m); });
    } else {
        Core::Debugger::LogError("WorshipManager: no packet manager, worship messages are not followed");
    }
    // Each subscription is stored with its signal so that Cleanup can remove it; the lambdas
    // capture this manager and must not outlive it.
    listeners_.emplace_back(userLevelChangeSignal.get(),
                            userLevelChangeSignal->AddListener([this](int, int) { updateLaveNum(); }));
    listeners_.emplace_back(
        passDaySignal.get(),
        passDaySignal->AddListener([this](std::vector<std::uint64_t> data) { OnDailyData(data); }));
    listeners_.emplace_back(
        vipDataChangeSignal.get(),
        vipDataChangeSignal->AddListener([this](std::vector<std::uint64_t> data) { OnDailyData(data); }));
    listeners_.emplace_back(imperialCityStructureActivateSignal.get(),
                            imperialCityStructureActivateSignal->AddListener(
                                [this](std::int32_t id) { OnStructureActivate(id); }));
    // Set even without a packet manager, since the signal listeners are attached by then and need
    // Cleanup.
    status_ = Core::InitState::Inited;
}

// Drops tables and registrations but keeps the model, so the counts survive until the server
// reports new ones. Repeating the call finds nothing more to remove.
void WorshipManager::Cleanup() {
    worshipConfigSet.reset();
    constvarConfigset.reset();
    if (packetManager) {
        packetManager->RemoveCallback<Core::PB::S_Worship_InfoRes_0x900>(this);
        packetManager->RemoveCallback<Core::PB::S_Worship_Aword_0x901>(this);
        packetManager->RemoveCallback<Core::PB::S_Worship_ChangeRes_0x902>(this);
    }
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    status_ = Core::InitState::None;
}

// Loads the table on demand, so level and price lookups also work before Initialize and after
// Cleanup, as long as a config manager is there.
Core::ConstVars WorshipManager::Consts() {
    if (!constvarConfigset && configManager)
        constvarConfigset = configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
    return Core::ConstVars(constvarConfigset.get());
}

void WorshipManager::ShowSysmsg(int id, std::vector<std::string> args) {
    if (ports.showSysmsg) ports.showSysmsg(id, std::move(args));
}

// ---- requests ----

void WorshipManager::send_Worship_Info() {
    if (packetManager) packetManager->Session().Empty<Core::PB::C_Worship_Info_0x900>().Exec();
}

// The outcome comes back through OnAword, for refusals as well. Without a packet manager the call
// does nothing.
void WorshipManager::send_Worship_Request(int type, int count) {
    if (!packetManager) return;
    Core::PB::C_Worship_Request_0x901 request;
    request.worshipType = static_cast<std::uint32_t>(type);
    request.worshipCount = static_cast<std::uint32_t>(count);
    packetManager->Session().Proto(request).Wait({0x901}).Exec();
}

void WorshipManager::send_Worship_GeemChange(int heroId) {
    if (!packetManager) return;
    Core::PB::C_Worship_GemChange_0x902 request;
    request.gemId = static_cast<std::uint32_t>(heroId);
    // The chosen hero is not stored here; OnChangeRes does that once the server has accepted it.
    packetManager->Session().Proto(request).Wait({0x902}).Exec();
}

// ---- allowances and tables ----

int WorshipManager::getVipFreeNum(int type) {
    const Vip::VipConfig* row =
        vipService && userData ? vipService->GetVIPConfig(userData->Account.vip) : nullptr;
    if (!row) return 0;
    switch (type) {
        case 0:
            return 2 * row->silverWorshipFreeCount();
        case 1:
            return 2 * row->equipWorshipFreeCount();
        case 2:
            return 2 * row->stoneWorshipFreeCount();
        case 3:
            return 2 * row->soulWorshipFreeCount();
        default:
            return 0;
    }
}

int WorshipManager::getVipGoldNum(int type) {
    const Vip::VipConfig* row =
        vipService && userData ? vipService->GetVIPConfig(userData->Account.vip) : nullptr;
    if (!row) return 0;
    switch (type) {
        case 0:
            return row->silverWorshipCount();
        case 1:
            return row->equipWorshipCount();
        case 2:
            return row->stoneWorshipCount();
        case 3:
            return row->soulWorshipCount();
        default:
            return 0;
    }
}

int WorshipManager::LaveFreeNum(int type) {
    // The upper half of the count word holds the free draws used. With an allowance of 4 and the
    // word 0x00030002, three free and two paid draws are used, so 4 - 3 = 1 is left. Callers test
    // for more than zero, as a smaller allowance can push the result below it.
    return getVipFreeNum(type) - static_cast<int>(model_.CountWord(type) >> 16);
}

int WorshipManager::soulWorshipOpenLevel() { return Consts().GetIntValue(kSoulOpenLevelConst); }
int WorshipManager::autoLevel() { return Consts().GetIntValue(kAutoLevelConst); }
// Without user data the level counts as 0, so a soul type with a positive opening level stays
// closed.
int WorshipManager::LordLevel() const { return userData ? userData->Account.level : 0; }

// The returned reference points at one shared list that the next call clears and refills; copy it
// to keep the ids of several rows. An unknown row gives an empty list.
const std::vector<int>& WorshipManager::parseWorshipConfig(int id) {
    heroIds_.clear();
    const WorshipConfig* row = worshipConfigSet ? (*worshipConfigSet)[id] : nullptr;
    if (row) ParseIds(row->idstr(), heroIds_, "worship row " + std::to_string(id));
    return heroIds_;
}

// Refills the model's goodsList and returns a reference to it, so the ids hold only until the next
// call. An unknown hero leaves it empty, which makes the goods icons disappear.
const std::vector<int>& WorshipManager::getGoodsId(int heroId) {
    model_.goodsList.clear();
    if (configManager) worshipGeemConfigSet = configManager->GetConfig<std::int32_t, WorshipGeemConfig>();
    const WorshipGeemConfig* row = worshipGeemConfigSet ? (*worshipGeemConfigSet)[heroId] : nullptr;
    if (row) ParseIds(row->stoneStr(), model_.goodsList, "worship_gem row " + std::to_string(heroId));
    return model_.goodsList;
}

std::optional<WorshipHero> WorshipManager::createHero(int heroId) {
    if (ports.createHero) return ports.createHero(heroId);
    // Warned once per manager, because cards may ask for the hero again and again.
    if (!heroWarned_)
        Core::Debugger::LogWarning(
            "WorshipManager: no hero records in this build; the stone card shows no hero");
    heroWarned_ = true;
    return std::nullopt;
}

std::shared_ptr<CommonUI::Item> WorshipManager::makeItem(int itemId) {
    return ports.makeItem ? ports.makeItem(itemId) : nullptr;
}

// ---- server data ----

void WorshipManager::OnDailyData(const std::vector<std::uint64_t>& data) {
    // The highest entry read below is 24, so 25 entries are needed. A shorter list is ignored as a
    // whole and the model is never half updated.
    if (data.size() < kDailyEntries) return;
    // One entry carries two ids: the stone in the upper 16 bits and the hero in the lower 16.
    // 0x00050007 becomes stone 5 and hero 7.
    model_.SetGemWord(static_cast<std::uint32_t>(data[kGemEntry]));
    for (int type = 0; type < kTypes; ++type)
        model_.countNum[type] =
            static_cast<std::uint32_t>(data[kCountEntries[static_cast<std::size_t>(type)]]);
    // Dispatched after the gem word and the counts are stored, so listeners read the new day's
    // values.
    WorshipSignal::worshipPassDay.Dispatch();
    updateLaveNum();
}

void WorshipManager::OnInfo(const Core::PB::S_Worship_InfoRes_0x900& message) {
    // The position in the list is the worship type. A type beyond the end of a shorter list keeps
    // the count it had.
    for (std::size_t k = 0; k < message.worshipNum.size(); ++k)
        model_.countNum[static_cast<int>(k)] = message.worshipNum[k];
    model_.SetGemWord(message.gemId);
    updateLaveNum();
}

void WorshipManager::OnAword(const Core::PB::S_Worship_Aword_0x901& message) {
    switch (message.result) {
        case 0:
            // The server sends the type's whole new count word, so it replaces the old one and is
            // not added to it.
            model_.countNum[static_cast<int>(message.worshipType)] = message.worshipCount;
            model_.crit = message.crit;
            model_.curType = static_cast<int>(message.worshipType);
            model_.items = message.items;
            model_.inst = message.inst;
            updateLaveNum();
            // Goes out last, because the listeners read multipliers, type and items from the
            // model. Refused draws skip it and leave the model as it was.
            WorshipSignal::worshipSignal.Dispatch();
            break;
        case 1:
            ShowSysmsg(406);
            break;
        case 2:
            ShowSysmsg(340, {"1"});
            break;
        case 3:
            ShowSysmsg(7);
            break;
        default:
            break;
    }
}

void WorshipManager::OnChangeRes(const Core::PB::S_Worship_ChangeRes_0x902& message) {
    if (message.result != 0) {
        ShowSysmsg(7);
        return;
    }
    // Only an accepted change reaches the model, and it is stored before selectSignal so that
    // listeners find the new hero.
    model_.heroId = message.gemId;
    WorshipSignal::selectSignal.Dispatch();
}

void WorshipManager::OnStructureActivate(int structureId) {
    if (structureId == kStructure) updateBubble(1);
}

void WorshipManager::getItemsView(const std::vector<std::uint64_t>& items,
                                  const std::vector<std::uint32_t>& inst) {
    if (ports.showItems) ports.showItems(items, inst);
}

// Clears the bubble first and sets it again for the first type with free draws left. With 0, 2 and
// 1 left for types 0 to 2, it is set once, with 2, and the rest are not looked at.
void WorshipManager::updateLaveNum() {
    updateBubble(-1);
    for (int type = 0; type < kTypes; ++type) {
        // Returning here skips nothing else, because the soul type is the last one. A type added
        // after it would be left out while the soul type is closed.
        if (type == kSoulType && LordLevel() < soulWorshipOpenLevel()) return;
        const int lave = LaveFreeNum(type);
        if (lave > 0) {
            updateBubble(lave);
            return;
        }
    }
}

// Does nothing unless the worship menu is reported open to the player, so an unset isMenuOpen port
// also means no bubble. The number is not shown; it only matters whether it is at least 1.
void WorshipManager::updateBubble(int laveNum) {
    if (!ports.isMenuOpen || !ports.isMenuOpen(kWorshipMenu)) return;
    if (!ports.setStructureBubble) {
        if (!cityWarned_)
            Core::Debugger::LogWarning(
                "WorshipManager: no home city in this build; its worship bubble is not shown");
        cityWarned_ = true;
        return;
    }
    ports.setStructureBubble(kStructure, kWorshipMenu, laveNum >= 1 ? kBubbleIcon : "", 0);
}

} // namespace Vek::Module::Worship
