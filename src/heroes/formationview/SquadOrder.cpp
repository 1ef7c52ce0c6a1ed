/*
 * Edits a squad between two squad words: Init decodes the request into candidates and slots, and
 * Confirm encodes the slots again. Both the slots and the shown list take their records from
 * dictHeroes_, so a status set by a tap shows in both places. UpdateHeroList has to run before
 * OnClickHero, which looks for the tapped record in that list. UpdateField has to run after a tap
 * or a change of formation and before Confirm, because it sorts the slots and fills the cells
 * Confirm checks.
 */
#include "heroes/formationview/SquadOrder.h"

#include "battle/core/data/UnitRecords.h"
#include "core/Debugger.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/formation/FormationModel.h"
#include "heroes/formationview/SquadWord.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace Vek::Module::UIFormation {

namespace {
// The numbers of a comma-separated list; an entry that is no number is logged and left out.
std::vector<int> Numbers(const std::string& text) {
    std::vector<int> numbers;
    std::size_t at = 0;
    // The bound includes the end of the text, so the entry after the last comma is read too; the
    // last step moves past the end and stops the loop. "5,,7" gives 5 and 7 with no warning for
    // the empty entry, whereas "5, 7" loses the 7, since from_chars does not skip blanks.
    while (at <= text.size()) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const std::string_view entry = std::string_view(text).substr(at, comma - at);
        int value = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
        if (error == std::errc{} && end == entry.data() + entry.size())
            numbers.push_back(value);
        else if (!entry.empty())
            Core::Debugger::LogWarning("squad order: \"" + std::string(entry) + "\" is no number");
        at = comma + 1;
    }
    return numbers;
}

// 0 stands for no hero, the same as a 0 byte in the squad word.
int HeroIdOf(const FormHeroPtr& record) {
    return record && record->heroInfo() ? static_cast<int>(record->heroInfo()->config.id()) : 0;
}
} // namespace

// The first call for an id decides the record's hero object and chief flag; later calls return
// that record and ignore both arguments. Init must therefore create a chief's record before
// UpdateHeroList asks for it without the flag.
FormHeroPtr SquadOrder::RecordOf(const std::shared_ptr<Hero::HeroInfo>& hero, bool chief) {
    FormHeroPtr& record = dictHeroes_[static_cast<int>(hero->config.id())];
    if (!record) record = FormHeroInfo::Create(hero, -1, chief);
    return record;
}

namespace {
// A hero named the story's way, its grade flags and star level set.
std::shared_ptr<Hero::HeroInfo> StoryHero(int word, bool& fixed) {
    auto hero = Hero::HeroInfo::CreateInstance(word & 0xFF);
    fixed = (word >> 9 & 1) != 0;
    if (!hero) return nullptr;
    // Grades build on each other: grade 2 sets both the legend and the red flag. For example, the
    // word 0xCA05 is hero 5, fixed, grade 2, star level 3.
    const int grade = word >> 10 & 0xF;
    hero->isLegend(grade >= 1);
    hero->redFlag = grade >= 2;
    hero->goldFlag = grade >= 3;
    hero->violetFlag = grade >= 4;
    hero->carmotFlag = grade >= 5;
    hero->darkFlag = grade >= 6;
    hero->rawStarLevel = word >> 14 & 0xFF;
    return hero;
}
} // namespace

bool SquadOrder::Init(const SquadOrderRequest& request, FormationModel& model) {
    dictHeroes_.clear();
    listHeroes_.clear();
    // The story's squad lists its candidates by formation priority and id only.
    sortByColour_ = request.form == SquadOrderRequest::KeyForm::SquadKey;
    // On this way out the slots, the candidates and the formations keep their earlier values; only
    // the records, the shown list and the sort rule have been reset.
    if (!request.keys || request.keys->empty()) return false;
    const int formation = SquadWord::FormationOf(request.word);
    if (request.maxNum > SquadWord::kMaxMembers)
        Core::Debugger::LogWarning("squad order: a squad of " + std::to_string(request.maxNum) +
                                   " is cut to " + std::to_string(SquadWord::kMaxMembers));
    _maxNum = std::clamp(request.maxNum, 0, SquadWord::kMaxMembers);
    const std::vector<int> squadIds = SquadWord::HeroIds(request.word);
    // The slot count stays at _maxNum from here on, with null for a free slot. A maxNum of 9 gives
    // six slots, a negative one gives none.
    currentHeroes_.assign(static_cast<std::size_t>(_maxNum), nullptr);
    _heros.clear();
    int n = 0;
    std::set<int> met;
    for (const int key : Numbers(*request.keys)) {
        // Drops repeats of the same key only. Keys 5 and 261 (0x105) both name hero 5 and both
        // become candidates.
        if (!met.insert(key).second) continue;
        if (request.form == SquadOrderRequest::KeyForm::StoryHeroWord) {
            bool fixed = false;
            auto hero = StoryHero(key, fixed);
            if (!hero) continue;
            const int id = static_cast<int>(hero->config.id());
            const bool member = std::find(squadIds.begin(), squadIds.end(), id) != squadIds.end();
            // During this loop dictHeroes_ holds only heroes that already have a slot, so the
            // lookup keeps a hero from taking two. Slots fill in the order of the keys, not of the
            // word. A fixed hero that finds the squad full gets no slot and is not marked as
            // chief.
            if (n < _maxNum && (fixed || member) && !dictHeroes_.contains(id)) {
                FormHeroPtr record = RecordOf(hero, fixed);
                hero->state(Hero::HeroState::Fight);
                record->status(FormHeroInfo::kSelected);
                currentHeroes_[static_cast<std::size_t>(n++)] = record;
            }
            _heros.push_back(std::move(hero));
            continue;
        }
        const SquadKey named = SquadKey::Of(key);
        auto hero = Hero::HeroInfo::CreateInstance(named.heroId);
        if (!hero) continue;
        // A hero id named by two keys (two kinds of one hero) takes one place.
        const bool member = std::find(squadIds.begin(), squadIds.end(), named.heroId) != squadIds.end();
        if (n < _maxNum && member && !dictHeroes_.contains(named.heroId)) {
            FormHeroPtr record = RecordOf(hero);
            hero->state(Hero::HeroState::Fight);
            record->status(FormHeroInfo::kSelected);
            currentHeroes_[static_cast<std::size_t>(n++)] = record;
        }
        if (named.kind == SquadKey::Violet) hero->violetFlag = true;
        if (named.kind == SquadKey::Red) hero->redFlag = true;
        if (named.kind == SquadKey::Legend) hero->isLegend(true);
        hero->rawStarLevel = 3;
        // Kinds 0, 1 and 2 give 4, 5 and 6, and keys from 0x300 on give 8: key 0x205 ends with 6,
        // key 0x305 with 8.
        hero->rawStarColor = key < 0x300 ? named.kind + 4 : 8;
        _heros.push_back(std::move(hero));
    }
    selected_ = n;
    // The slots are still in key order, so the next UpdateField has to sort them.
    resort_ = true;
    currentData_ = nullptr;
    // The word's formation counts only when the request offers no formations of its own; otherwise
    // the first offered one is shown.
    if (!request.formations) {
        current_ = model.FormationRow(formation);
        opened_ = model.FormationOpened();
        FindCurrent();
    } else {
        opened_.clear();
        for (const int id : Numbers(*request.formations)) opened_.push_back(model.FormationRow(id));
        // The first offered formation is shown, also when its id has no row (an empty entry).
        currentIndex_ = opened_.empty() ? -1 : 0;
        current_ = opened_.empty() ? nullptr : opened_.front();
    }
    if (current_) currentData_ = model.GetFormationData(current_->id());
    return true;
}

void SquadOrder::FindCurrent() {
    const auto found = std::find(opened_.begin(), opened_.end(), current_);
    // The null check matters because opened_ can hold null entries, and a null current_ would
    // otherwise match one of them.
    currentIndex_ = found == opened_.end() || !current_ ? -1 : static_cast<int>(found - opened_.begin());
}

// The shown formation and its layout stay as they are even when the new list lacks them; only the
// list and the index change.
void SquadOrder::Reoffer(FormationModel& model) {
    opened_ = model.FormationOpened();
    // The index alone would name another formation once the list is a different one.
    FindCurrent();
}

// An index outside the list changes nothing. An entry without a row can be chosen and leaves no
// layout.
void SquadOrder::Move(int index, FormationModel& model) {
    if (index < 0 || index >= static_cast<int>(opened_.size())) return;
    currentIndex_ = index;
    current_ = opened_[static_cast<std::size_t>(index)];
    currentData_ = current_ ? model.GetFormationData(current_->id()) : nullptr;
}

// Sorts by formation priority, then by higher star colour if sortByColour_ is set, then by id. If
// two candidates share an id, the first in this order sets the place in the list, but the record
// shown is the one dictHeroes_ already holds. The returned reference is to a member that the next
// call rewrites.
const std::vector<FormHeroPtr>& SquadOrder::UpdateHeroList() {
    std::stable_sort(_heros.begin(), _heros.end(), [byColour = sortByColour_](const auto& a, const auto& b) {
        if (a->FormationPrio() != b->FormationPrio()) return a->FormationPrio() < b->FormationPrio();
        if (byColour && a->starColor() != b->starColor()) return a->starColor() > b->starColor();
        return a->config.id() < b->config.id();
    });
    listHeroes_.clear();
    std::set<int> listed;
    for (const auto& hero : _heros)
        if (listed.insert(static_cast<int>(hero->config.id())).second) listHeroes_.push_back(RecordOf(hero));
    return listHeroes_;
}

std::vector<FormHeroPtr> SquadOrder::SameHero(int heroId) const {
    std::vector<FormHeroPtr> same;
    for (const auto* list : {&listReinforce_, &listHeroes_})
        for (const FormHeroPtr& record : *list)
            if (HeroIdOf(record) == heroId) same.push_back(record);
    return same;
}

// A tap switches a hero between free and selected, and a chief is refused in either case.
// Selecting marks the hero's other records as taken, and deselecting frees them all again. Any
// other status, such as taken, leaves everything unchanged and returns 0.
int SquadOrder::OnClickHero(const FormHeroPtr& record) {
    if (!record) return 0;
    if (record->chief()) return kChiefMessage;
    const int heroId = HeroIdOf(record);
    const std::vector<FormHeroPtr> same = SameHero(heroId);
    const bool listed = std::find(same.begin(), same.end(), record) != same.end();
    if (record->status() == FormHeroInfo::kSelected) {
        for (const FormHeroPtr& other : same) other->status(FormHeroInfo::kFree);
        selected_ = std::max(selected_ - 1, 0);
        if (same.empty()) return 0;
        const auto slot = std::find(currentHeroes_.begin(), currentHeroes_.end(), record);
        // The slot is emptied, not erased, so the number of slots holds; the sort in UpdateField
        // closes the gap.
        if (slot != currentHeroes_.end()) slot->reset();
    } else if (record->status() == FormHeroInfo::kFree) {
        if (selected_ >= _maxNum) return kFullMessage;
        for (const FormHeroPtr& other : same)
            other->status(other == record ? FormHeroInfo::kSelected : FormHeroInfo::kTaken);
        ++selected_;
        if (!listed) return 0;
        const auto slot = std::find(currentHeroes_.begin(), currentHeroes_.end(), nullptr);
        if (slot != currentHeroes_.end()) *slot = record;
    } else {
        return 0;
    }
    resort_ = true;
    return 0;
}

void SquadOrder::UpdateField(const Battle::FormationData* layout) {
    if (resort_)
        std::stable_sort(currentHeroes_.begin(), currentHeroes_.end(), [](const auto& a, const auto& b) {
            // Filled slots go before empty ones. Two empty slots count as equal, which the sort
            // needs for a consistent order.
            if (!a || !b) return a && !b;
            return a->heroInfo()->config.formation() < b->heroInfo()->config.formation();
        });
    resort_ = false;
    fieldHeroCache_ = {};
    if (!layout) return;
    for (std::size_t i = 0; i < fieldHeroCache_.size(); ++i) {
        // Two lookups lead to a hero: mapping turns the cell into a grid position, and the grid
        // holds the slot number there. If the mapping gives 4 and grid[4] is 2, the cell shows the
        // third slot. A number outside the grid or the slots leaves the cell empty.
        const int p = FormationModel::mapping[i];
        if (p < 0 || static_cast<std::size_t>(p) >= layout->grid.size()) continue;
        const int order = layout->grid[static_cast<std::size_t>(p)];
        if (order >= 0 && order < static_cast<int>(currentHeroes_.size()))
            fieldHeroCache_[i] = currentHeroes_[static_cast<std::size_t>(order)];
    }
}

// No word together with message 0 means the formation id did not fit, which is only logged.
std::optional<std::uint64_t> SquadOrder::Confirm(int& message) const {
    message = 0;
    if (std::none_of(fieldHeroCache_.begin(), fieldHeroCache_.end(),
                     [](const auto& r) { return r != nullptr; })) {
        message = kEmptyFieldMessage;
        return std::nullopt;
    }
    const int formation = current_ ? current_->id() : 0;
    // Four bits hold the formation: a larger id would name another formation.
    if (formation < 0 || formation >= SquadWord::kFormationLimit) {
        Core::Debugger::LogWarning("squad order: formation " + std::to_string(formation) +
                                   " does not fit a squad word; nothing is sent");
        return std::nullopt;
    }
    // The ids come from the slots, not from the nine cells, so a member the layout has no cell for
    // is still sent. Empty slots are skipped and the ids close up.
    std::vector<int> ids;
    for (const FormHeroPtr& record : currentHeroes_)
        if (record) ids.push_back(HeroIdOf(record));
    const std::uint64_t word = SquadWord::Compose(formation, ids);
    Core::Debugger::Log("=====================adjustFormationView squads:" + std::to_string(word));
    return word;
}

} // namespace Vek::Module::UIFormation
