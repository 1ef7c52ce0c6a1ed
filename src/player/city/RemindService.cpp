/*
 * Builds an index and a grid of flags from the reminder table, then turns raised and lowered ids
 * into bubbles on city structures. Set and UnSet look the row up and hand it to Change, which
 * compares the group's lowest raised priority before and after the write and touches the city only
 * when that winner moves. The index and the grid are filled together by Initialize, so nothing can
 * be raised before it has run.
 */
#include "player/city/RemindService.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "player/city/ImperialCityService.h"

#include <algorithm>

namespace Vek::Module::ImperialCity {

Core::Hook<RemindService*> RemindService::instance{"RemindService.instance"};

namespace {
constexpr std::int32_t kStructureBubble = 0;
// The priority takes the low eight bits and the group the bits above: group 2, priority 5 gives 5
// | 512 = 517. A priority of 256 or more would spill into the group's bits.
std::int32_t IndexKey(std::int32_t group, std::int32_t priority) { return priority | group << 8; }
} // namespace

RemindService::RemindService() { instance = this; }

RemindService::~RemindService() {
    // A service constructed later may already have taken the slot, so only its own entry is
    // withdrawn.
    if (instance == this) instance = nullptr;
}

void RemindService::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
}

void RemindService::Initialize() {
    instance = this;
    Cleanup();
    if (configManager) table_ = configManager->GetConfig<std::int32_t, RemindConfig>();
    if (!table_) return;
    // Rows whose group or priority does not fit the grid (or the index key) would
    // write outside it or share a key with another row: they are left out.
    std::int32_t groupMax = -1;
    table_->Each([&](const RemindConfig& row) {
        if (row.group() < 0 || row.priority() < 0 || row.priority() >= kPriorityLimit) {
            Core::Debugger::LogError("remind " + std::to_string(row.id()) + ": group " +
                                     std::to_string(row.group()) + " or priority " +
                                     std::to_string(row.priority()) + " out of range; skipped");
            return;
        }
        if (rev_dict.contains(IndexKey(row.group(), row.priority()))) {
            Core::Debugger::LogError("remind " + std::to_string(row.id()) + " repeats group " +
                                     std::to_string(row.group()) + " priority " +
                                     std::to_string(row.priority()) + "; skipped");
            return;
        }
        // The index points into the rows of table_, so it is valid only while that table is held;
        // Cleanup drops both.
        rev_dict[IndexKey(row.group(), row.priority())] = &row;
        groupMax = std::max(groupMax, row.group());
        priomax = std::max(priomax, row.priority());
    });
    // The grid is sized after the pass because only then are both maxima known. Each group gets
    // priomax + 1 columns, and with no accepted row groupMax stays -1 and the grid is empty.
    remind_table.assign(static_cast<std::size_t>(groupMax + 1), std::vector<std::int32_t>(priomax + 1, 0));
}

void RemindService::Cleanup() {
    table_.reset();
    remind_table.clear();
    rev_dict.clear();
    priomax = 0;
}

void RemindService::Logout() {
    // Only the flags fall; the grid's shape and the index stay usable for the next login.
    for (auto& group : remind_table) std::fill(group.begin(), group.end(), 0);
}

void RemindService::Set(std::int32_t id) {
    if (const RemindConfig* row = table_ ? (*table_)[id] : nullptr) Change(*row, 1);
}

void RemindService::UnSet(std::int32_t id) {
    if (const RemindConfig* row = table_ ? (*table_)[id] : nullptr) Change(*row, 0);
}

// The group must be a row of the grid, which Change ensures by finding the row in the index first.
// Returns -1 when nothing in the group is raised.
std::int32_t RemindService::LowestRaised(std::int32_t group) const {
    const auto& flags = remind_table[static_cast<std::size_t>(group)];
    for (std::int32_t p = 0; p <= priomax; ++p)
        if (flags[static_cast<std::size_t>(p)] > 0) return p;
    return -1;
}

void RemindService::Change(const RemindConfig& row, std::int32_t value) {
    const auto at = rev_dict.find(IndexKey(row.group(), row.priority()));
    // Comparing ids matters because keys can coincide: group 0, priority 256 has the same key as
    // group 1, priority 0.
    if (at == rev_dict.end() || at->second->id() != row.id()) return; // a row left out at initialisation
    const std::int32_t before = LowestRaised(row.group());
    remind_table[static_cast<std::size_t>(row.group())][static_cast<std::size_t>(row.priority())] = value;
    const std::int32_t after = LowestRaised(row.group());
    if (before == after) return;
    // Clearing comes first: if both rows name the same structure and menu, the other order would
    // wipe the new bubble. With priority 3 raised, raising 0 clears 3's bubble and shows 0's;
    // lowering 0 brings 3 back.
    if (before >= 0) ClearRemind(*rev_dict.at(IndexKey(row.group(), before)));
    if (after >= 0) ExecRemind(*rev_dict.at(IndexKey(row.group(), after)));
}

ImperialCityService* RemindService::City() const {
    return cityService ? cityService : ImperialCityService::instance;
}

void RemindService::ClearRemind(const RemindConfig& row) {
    if (row.type() != kStructureBubble) return;
    if (ImperialCityService* city = City()) city->SetStructureBubble(row.param1(), row.param2(), "", 0);
}

void RemindService::ExecRemind(const RemindConfig& row) {
    if (row.type() != kStructureBubble) return;
    if (ImperialCityService* city = City())
        city->SetStructureBubble(row.param1(), row.param2(), row.param3(), 0);
}

} // namespace Vek::Module::ImperialCity
