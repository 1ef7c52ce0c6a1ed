/*
 * Keeps the daily sign-in model in step with the server and answers table questions about it.
 * Initialize loads the tables, builds the cumulative rows, then hooks three server messages and
 * two daily signals. Requests only go out; the model changes when a reply or a daily signal
 * arrives, after which the red point is recomputed and, for sign-ins and awards, a signal tells
 * listeners. Cleanup undoes the hooks and drops the tables.
 */
#include "activities/signin/RegisterManager.h"

#include "activities/signin/RegisterSignal.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserSignals.h"
#include "proto/C_DailySign_GetTotalAward_0x562.h"
#include "proto/C_DailySign_Info_0x563.h"
#include "proto/C_DailySign_SignCheck_0x561.h"
#include "proto/S_DailySign_InfoRes_0x563.h"
#include "proto/S_DailySign_ResTotalAward_0x562.h"
#include "proto/S_DailySign_SignCheckRes_0x561.h"
#include "startup/AppSignals.h"
#include "ui/text/StringUtils.h"

#include <algorithm>

namespace Vek::Module::Activity {

RegisterManager::RegisterManager()
    : passDay(std::make_shared<Core::PassDaySignal>()),
      vipDataChange(std::make_shared<Core::VipDataChangeSignal>()) {}

RegisterManager::~RegisterManager() {
    // The callbacks and listeners capture this, so they have to be gone before the object is.
    if (status_ != Core::InitState::None) Cleanup();
    // Another manager may have taken the slot since; its entry is left alone.
    if (instance == this) instance = nullptr;
}

void RegisterManager::Inject(Engine::Injector& injector) {
    // Only a raw pointer is kept, so the packet manager has to outlive this object's use of it,
    // Cleanup included. If nothing is found, the earlier pointer stays.
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    passDay = Core::ContextSignal<Core::PassDaySignal>(injector);
    vipDataChange = Core::ContextSignal<Core::VipDataChangeSignal>(injector);
}

void RegisterManager::Initialize() {
    // A second call starts from scratch, since otherwise each message and signal would be hooked
    // twice. This also drops tables that were set beforehand.
    if (status_ != Core::InitState::None) Cleanup();
    instance = this;
    if (configManager) {
        // A table set before the first call is kept; only an empty slot is filled from the
        // configuration manager.
        if (!registerConfigSet) registerConfigSet = configManager->GetConfig<std::string, RegisterConfig>();
        if (!addUpConfigSet) addUpConfigSet = configManager->GetConfig<std::int32_t, RegisterAddUpConfig>();
    }
    // Runs before the callbacks are added, because processAward looks up each award's day
    // threshold in these rows.
    BuildAddUp();
    if (packetManager) {
        packetManager->AddCallback<Core::PB::S_DailySign_InfoRes_0x563>(this,
                                                                        [this](const auto& m) { OnInfo(m); });
        packetManager->AddCallback<Core::PB::S_DailySign_SignCheckRes_0x561>(
            this, [this](const auto& m) { OnSignCheck(m); });
        packetManager->AddCallback<Core::PB::S_DailySign_ResTotalAward_0x562>(
            this, [this](const auto& m) { OnTotalAward(m); });
    } else {
        Core::Debugger::LogError("RegisterManager: no packet manager, the sign-in is not followed");
    }
    // Both signals carry the same list layout, so one handler serves them.
    auto daily = [this](std::vector<std::uint64_t> data) { HandlePassday(data); };
    listeners_.emplace_back(passDay.get(), passDay->AddListener(daily));
    listeners_.emplace_back(vipDataChange.get(), vipDataChange->AddListener(daily));
    status_ = Core::InitState::Inited;
}

void RegisterManager::Cleanup() {
    Clean();
    model_.addUpDic.clear();
    if (packetManager) {
        packetManager->RemoveCallback<Core::PB::S_DailySign_InfoRes_0x563>(this);
        packetManager->RemoveCallback<Core::PB::S_DailySign_SignCheckRes_0x561>(this);
        packetManager->RemoveCallback<Core::PB::S_DailySign_ResTotalAward_0x562>(this);
    }
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    status_ = Core::InitState::None;
}

// Drops only the table references. The calendar and constants tables are fetched again on demand,
// while the cumulative table is fetched only in Initialize.
void RegisterManager::Clean() {
    registerConfigSet.reset();
    addUpConfigSet.reset();
    constvarConfigset.reset();
}

// Turns each row's text into an item id and count: "1001,5" gives item 1001, count 5. Parts beyond
// the second are ignored, missing ones leave the defaults, and a repeated row id overwrites the
// earlier entry.
void RegisterManager::BuildAddUp() {
    if (!addUpConfigSet) return;
    for (const RegisterAddUpConfig& row : addUpConfigSet->Values()) {
        RegisterAddUpVO vo{.id = row.id(), .totalDays = row.totalDay()};
        std::vector<int> parts;
        std::string_view text = row.itemStr();
        while (!text.empty()) {
            const std::size_t comma = text.find(',');
            // An empty part adds nothing, so ",5" puts 5 in the item id. Without a comma, substr
            // takes the whole rest and the loop ends below.
            if (comma != 0) parts.push_back(Utils::StringUtils::ToInt32(text.substr(0, comma)));
            if (comma == std::string_view::npos) break;
            text.remove_prefix(comma + 1);
        }
        if (parts.size() > 0) vo.itemId = parts[0];
        if (parts.size() > 1) vo.itemNum = parts[1];
        model_.addUpDic[vo.id] = vo;
    }
}

void RegisterManager::sendRegisterCheck() {
    if (packetManager)
        packetManager->Session().Empty<Core::PB::C_DailySign_SignCheck_0x561>().Wait({0x561}).Exec();
}

void RegisterManager::sendGetAddUpAward(int id) {
    if (!packetManager) return;
    Core::PB::C_DailySign_GetTotalAward_0x562 request;
    request.uid = static_cast<std::uint32_t>(id);
    packetManager->Session().Proto(request).Wait({0x562}).Exec();
}

void RegisterManager::sendRegisterInfo() {
    if (packetManager) packetManager->Session().Empty<Core::PB::C_DailySign_Info_0x563>().Exec();
}

// Picks one of the row's four item pairs by rangNum; 1 and any value outside 2 to 4 use the first.
// A missing row is logged and yields a default VO, and a missing pair leaves the item fields at
// their defaults.
RegisterVO RegisterManager::getMonthInfo(int months, int days, int rangNum) {
    if (!registerConfigSet && configManager)
        registerConfigSet = configManager->GetConfig<std::string, RegisterConfig>();
    const RegisterConfig* row = registerConfigSet ? (*registerConfigSet)[RegisterKey(months, days)] : nullptr;
    if (!row) {
        Core::Debugger::LogError("registerConfig == null");
        return {};
    }
    RegisterVO vo{.days = row->days(), .vip = row->vip()};
    const Core::PB::ItemNum* pair = rangNum == 2   ? row->item2.get()
                                    : rangNum == 3 ? row->item3.get()
                                    : rangNum == 4 ? row->item4.get()
                                                   : row->item1.get();
    if (pair) {
        vo.itemId = pair->id();
        vo.itemNum = pair->num();
    }
    return vo;
}

int RegisterManager::getDay(int years, int months) {
    if (months < 1 || months > 12) return 0;
    if (months == 4 || months == 6 || months == 9 || months == 11) return 30;
    if (months == 2) {
        // Gregorian rule: 2000 is a leap year, 1900 is not.
        const bool leap = (years % 4 == 0 && years % 100 != 0) || years % 400 == 0;
        return leap ? 29 : 28;
    }
    return 31;
}

std::vector<int> RegisterManager::signLevels() {
    if (!constvarConfigset && configManager)
        constvarConfigset = configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
    const auto values = Core::ConstVars(constvarConfigset.get()).GetIntValues(kSignLevelsConst);
    return {values.begin(), values.end()};
}

// Recomputes totalState from the server's award words: 0 when at least one cumulative award can be
// taken now, else 1. Words in state 1 and ids without a table row do not count. With 7 days
// signed, an open award at 7 days gives 0. It reads alreadySignDay, so callers holding a new count
// must store it first.
void RegisterManager::processAward(const std::vector<std::uint32_t>& words) {
    model_.allAward = words;
    std::sort(model_.allAward.begin(), model_.allAward.end());
    model_.totalState = 1;
    for (const std::uint32_t word : model_.allAward) {
        if (AwardStateOf(word) == 1) continue;
        const auto it = model_.addUpDic.find(AwardIdOf(word));
        if (it == model_.addUpDic.end()) continue;
        if (model_.alreadySignDay >= it->second.totalDays) {
            model_.totalState = 0;
            break;
        }
    }
}

void RegisterManager::updateRedpoint() {
    // State 0 on either side means something is waiting. The call is also made with false, which
    // clears the mark once both are done.
    if (markMenu) markMenu(kRegisterMenu, model_.registerState == 0 || model_.totalState == 0);
}

void RegisterManager::OnInfo(const Core::PB::S_DailySign_InfoRes_0x563& message) {
    model_.alreadySignDay = static_cast<int>(message.signinfo);
    model_.registerState = static_cast<int>(message.isvipdouble);
    processAward(message.totalaward);
    updateRedpoint();
}

void RegisterManager::OnSignCheck(const Core::PB::S_DailySign_SignCheckRes_0x561& message) {
    // A refused sign-in leaves the model untouched and raises no signal.
    if (message.result != 0) return;
    model_.alreadySignDay = static_cast<int>(message.signinfo);
    model_.registerState = static_cast<int>(message.isvipdouble);
    processAward(message.totalaward);
    updateRedpoint();
    // Raised last, so that listeners reading the model see the new count and award state.
    RegisterSignal::registerCheck.Dispatch(message.items, message.inst);
}

void RegisterManager::OnTotalAward(const Core::PB::S_DailySign_ResTotalAward_0x562& message) {
    if (message.result != 0) return;
    // No count is taken from this reply, so the thresholds are checked against the stored one.
    processAward(message.totalaward);
    updateRedpoint();
    RegisterSignal::getAddUpAward.Dispatch(message.items, message.inst);
}

void RegisterManager::HandlePassday(const std::vector<std::uint64_t>& data) {
    // A list too short to hold the sign-in entries is ignored, which also keeps the indexing below
    // in range.
    if (data.size() < kDailyEntries) return;
    model_.registerState = static_cast<std::int32_t>(data[kStateEntry]);
    model_.alreadySignDay = static_cast<std::int32_t>(data[kCountEntry]);
    RegisterSignal::registerPassDay.Dispatch();
    updateRedpoint();
}

// Maps a level to a 1-based range; thresholds must be ascending and each is the inclusive start of
// the next range. With {10, 20, 30}, level 9 gives 1, 10 gives 2, 25 gives 3 and 30 gives 4. An
// empty list is logged and gives 1.
int ComputRange(const std::vector<int>& thresholds, int level) {
    if (thresholds.empty()) {
        Core::Debugger::LogError("manager == null || manager.signLevels.Length <= 0");
        return 1;
    }
    if (level < thresholds.front()) return 1;
    // Writing the bound as i + 1 < size avoids the unsigned wrap that size - 1 would risk on an
    // empty list.
    for (std::size_t i = 0; i + 1 < thresholds.size(); ++i)
        if (thresholds[i] <= level && level < thresholds[i + 1]) return static_cast<int>(i) + 2;
    return static_cast<int>(thresholds.size()) + 1;
}

} // namespace Vek::Module::Activity
