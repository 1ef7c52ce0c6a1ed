/*
 * Turns one task row and the latest quest word into what the windows show: texts, target city,
 * rewards and a countdown. The constructor parses the reward strings for the war mode once;
 * ParseTaskVO then sets state, step and progress, and the getters work from the row and the
 * current step. Progress doubles as the start value of the countdown, so setting it also stamps
 * the clock. items() keeps a copy of the list it picked, and shwoItems() prefers that copy to its
 * own choice by step.
 */
#include "nationwar/tasks/NWTaskVO.h"

#include "core/Debugger.h"
#include "engine/time/Time.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace Vek::Module::NationWar {
namespace {

// Succeeds only when the number uses up the whole text, so "5a" and "5 " fail, as do empty and
// overflowing values.
bool ParseInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, out);
    return error == std::errc{} && rest == end && !text.empty();
}

// The fallback is built before the call even when the index is valid, so a caller that passes
// front() must rule out an empty list first.
template <class T>
T AtOr(const std::vector<T>& list, std::int32_t index, T fallback) {
    return index >= 0 && index < static_cast<std::int32_t>(list.size())
               ? list[static_cast<std::size_t>(index)]
               : std::move(fallback);
}

} // namespace

NWTaskVO::NWTaskVO(const Core::PB::NationWarTaskConfig& config, int warType) : _config(&config) {
    const auto& lists = warType == kThousandPeopleWar ? _config->thpItemStrs : _config->itemStrings;
    for (const std::string& text : lists) {
        TaskItems items = ParseRewards(text);
        if (!items.empty()) itemList_.push_back(std::move(items));
    }
}

TaskItems NWTaskVO::ParseRewards(const std::string& text) {
    TaskItems items;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view entry = rest.substr(0, comma);
        // The last entry leaves rest empty and ends the loop. A trailing comma therefore adds no
        // entry, while the gap in "1001x5,,1002x10" is logged and skipped.
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        const std::size_t times = entry.find('x');
        int id = 0, count = 0;
        if (times == std::string_view::npos || !ParseInt(entry.substr(0, times), id) ||
            !ParseInt(entry.substr(times + 1), count)) {
            Core::Debugger::LogWarning("NWTaskVO: reward item \"" + std::string(entry) + "\" of \"" + text +
                                       "\" is not id x count");
            continue;
        }
        items.push_back(Inventory::ItemNum::Create(id, count));
    }
    return items;
}

void NWTaskVO::ParseTaskVO(const QuestWord& word) {
    // Indexed by the server's status, whose numbers differ from the enum's: status 0 becomes
    // unfinished and status 1, claimable, becomes running. The mask keeps the index within the
    // four entries.
    static constexpr NationWarState kByStatus[] = {NationWarState::unfinished, NationWarState::running,
                                                   NationWarState::fail, NationWarState::receive};
    state = kByStatus[word.status & 0x3];
    step = word.step;
    progress(word.progress);
}

// Every call restarts the countdown, even with an unchanged value, because the start time is
// stamped again.
void NWTaskVO::progress(std::int32_t value) {
    _progress = value;
    _tiredCD = value;
    starTimer_ = Engine::Time::RealtimeSinceStartup();
}

std::int32_t NWTaskVO::tiredCD() const {
    // Only whole elapsed seconds count: 90 set 30.6 seconds ago leaves 60. Once the time is used
    // up the result stays at 0.
    const double elapsed = std::floor(Engine::Time::RealtimeSinceStartup() - starTimer_);
    const double left = static_cast<double>(_tiredCD) - elapsed;
    return left > 0 ? static_cast<std::int32_t>(left) : 0;
}

std::string NWTaskVO::name() const {
    if (type() == kNational) return AtOr(_config->names, step, std::string("None"));
    return _config->names.empty() ? std::string() : _config->names.front();
}

std::string NWTaskVO::iconAssets() const {
    return _config->iconAssetsSpecified() ? _config->iconAssets() : std::string("Quest_Icon_1");
}

std::int32_t NWTaskVO::stepTarget() const { return AtOr(_config->nationId, step, 0); }

// Puts the step's nationId into each "{0}": with ids 12 and 30 at step 1, "Take {0}" becomes "Take
// 30". A step outside the list gives "0".
std::string NWTaskVO::Format(const std::string& pattern) const {
    const std::string value = step >= 0 && step < static_cast<std::int32_t>(_config->nationId.size())
                                  ? std::to_string(_config->nationId[static_cast<std::size_t>(step)])
                                  : std::string("0");
    std::string out;
    std::string_view rest = pattern;
    for (std::size_t at; (at = rest.find("{0}")) != std::string_view::npos; rest = rest.substr(at + 3))
        out.append(rest.substr(0, at)).append(value);
    return out.append(rest);
}

std::string NWTaskVO::describes() const {
    const auto& formats = _config->describes;
    if (formats.empty()) return {};
    const std::string pattern = AtOr(formats, step, formats.front());
    if (type() != kPersonal && pattern.find("{0}") == std::string::npos) return pattern;
    return Format(pattern);
}

std::string NWTaskVO::unionDescribes() const {
    return _config->describes.size() > 1 ? Format(_config->describes[1]) : std::string();
}

std::int32_t NWTaskVO::cityid() const {
    const auto& ids = _config->nationId;
    return ids.empty() ? 0 : AtOr(ids, step, ids.front());
}

const TaskItems* NWTaskVO::items() {
    if (itemList_.empty()) return nullptr;
    const std::size_t index = step >= 0 && step < static_cast<std::int32_t>(itemList_.size())
                                  ? static_cast<std::size_t>(step)
                                  : itemList_.size() - 1;
    // The returned pointer leads into this member, so the next items() call changes the list
    // behind it, and it must not outlive the task.
    nowitems_ = itemList_[index];
    return &*nowitems_;
}

const TaskItems* NWTaskVO::shwoItems() const {
    if (nowitems_) return &*nowitems_;
    if (itemList_.empty()) return nullptr;
    // Without a remembered list the choice trails the step by one: steps 0 and 1 give the first
    // list, step 3 the third, and larger steps stop at the last.
    if (step < 2) return &itemList_.front();
    const std::size_t index = std::min(static_cast<std::size_t>(step - 1), itemList_.size() - 1);
    return &itemList_[index];
}

TaskItems NWTaskVO::allStepItems() const {
    TaskItems all;
    // The current step is left out: initStep 1 and step 3 collect lists 1 and 2.
    for (std::int32_t s = std::max(initStep, 0); s < step && s < static_cast<std::int32_t>(itemList_.size());
         ++s)
        for (const Inventory::ItemNum& item : itemList_[static_cast<std::size_t>(s)])
            all.push_back(item.Clone());
    return all;
}

} // namespace Vek::Module::NationWar
