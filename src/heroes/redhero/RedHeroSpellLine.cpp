/*
 * Keeps the spell chain consistent as spell words arrive. Each word sets one spell's state, then a
 * pass from the highest id down picks the current spell and marks those below it released. The
 * display list and red point are read from the resulting states.
 */
#include "heroes/redhero/RedHeroSpellLine.h"

#include <algorithm>

namespace Vek::Module::Hero {

void RedHeroSpellVO::state(int value) {
    if (value == _state) return;
    _state = value;
    stateChange.Dispatch();
}

RedHeroSpellLine::RedHeroSpellLine(const std::vector<const Core::PB::RedHeroSpellConfig*>& rows) {
    for (const auto* row : rows)
        if (row) list_.push_back(std::make_unique<RedHeroSpellVO>(*row));
    // The id order is what resetStatus() relies on to treat neighbours in the list as the previous
    // and next spell.
    std::stable_sort(list_.begin(), list_.end(),
                     [](const auto& a, const auto& b) { return a->id() < b->id(); });
}

// Word 0x205 puts spell 5 in state 2. An unknown id changes no named spell and answers null, yet
// the current spell is still derived anew.
RedHeroSpellVO* RedHeroSpellLine::resetSpellIndex(std::uint32_t spell) {
    RedHeroSpellVO* named = nullptr;
    for (auto& vo : list_)
        if (vo->id() == static_cast<int>(spell & 0xFFu)) named = vo.get();
    if (named) named->state(static_cast<int>(spell >> 8));
    resetStatus();
    return named;
}

// With states 2, 2, 0, 0 for ids 1 to 4, the pass skips 4 and 3, meets released 2 and picks 3.
void RedHeroSpellLine::resetStatus() {
    _currentVO = nullptr;
    // From the highest id down: the first spell ready, or the one after the highest
    // released (the last one itself when it is released); every spell below it is released.
    for (std::size_t i = list_.size(); i-- > 0;) {
        RedHeroSpellVO& vo = *list_[i];
        if (_currentVO) {
            if (vo.state() != RedHeroSpellVO::kReleased) vo.state(RedHeroSpellVO::kReleased);
            continue;
        }
        if (vo.state() == RedHeroSpellVO::kReady)
            _currentVO = &vo;
        else if (vo.state() != RedHeroSpellVO::kClosed)
            _currentVO = i + 1 < list_.size() ? list_[i + 1].get() : &vo;
        // The spells below the chosen one: those below a next spell are this one and lower.
        if (_currentVO && _currentVO != &vo && vo.state() != RedHeroSpellVO::kReleased)
            vo.state(RedHeroSpellVO::kReleased);
    }
    // With all spells closed, the chain starts at its lowest id; an empty list leaves no current
    // spell.
    if (!_currentVO && !list_.empty()) _currentVO = list_.front().get();
}

std::vector<RedHeroSpellVO*> RedHeroSpellLine::displayList() {
    std::vector<RedHeroSpellVO*> shown;
    for (auto& vo : list_)
        if (vo->state() != RedHeroSpellVO::kClosed) shown.push_back(vo.get());
    if (!_currentVO && !list_.empty()) _currentVO = list_.front().get();
    // A closed current spell is shown as well, and state 0 sorts it first: states 2, 2, 0, 0
    // display as 3, 2, 1.
    if (_currentVO && _currentVO->state() == RedHeroSpellVO::kClosed) shown.insert(shown.begin(), _currentVO);
    std::stable_sort(shown.begin(), shown.end(), [](const RedHeroSpellVO* a, const RedHeroSpellVO* b) {
        return a->state() != b->state() ? a->state() < b->state() : a->id() > b->id();
    });
    return shown;
}

bool RedHeroSpellLine::hasRedPoint() const {
    return std::any_of(list_.begin(), list_.end(),
                       [](const auto& vo) { return vo->state() == RedHeroSpellVO::kReady; });
}

void RedHeroSpellLine::Clean() {
    list_.clear();
    // The pointer refers into the list just destroyed, so it must be dropped with it.
    _currentVO = nullptr;
}

} // namespace Vek::Module::Hero
