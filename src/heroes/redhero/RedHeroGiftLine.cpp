/*
 * Groups table rows into gifts and sections, then links the gifts into a tree. initVOs takes the
 * rows one by one; ResetParentVOs follows once all are in, since a parent may come later. Gifts
 * forward their parents' change signals, so a level change reaches the gifts below it.
 */
#include "heroes/redhero/RedHeroGiftLine.h"

#include <algorithm>

namespace Vek::Module::Hero {

void RedHeroGiftVO::level(int value) {
    if (value == _level) return;
    initLevel(value);
    change.Dispatch();
}

void RedHeroGiftVO::initLevel(int value) {
    _level = value;
    config = getConfig(value);
}

const Core::PB::RedHeroGiftConfig* RedHeroGiftVO::getConfig(int level) const {
    // Needed because clamp would get an upper bound of -1. With three rows, level 5 gives index 2.
    if (_configs.empty()) return nullptr;
    return _configs[static_cast<std::size_t>(std::clamp(level, 0, totalLevel() - 1))];
}

// A gift without parents passes, as all_of accepts an empty list.
bool RedHeroGiftVO::canUp() const {
    return std::all_of(_parents.begin(), _parents.end(),
                       [](const RedHeroGiftVO* p) { return p->childIsOpen(); });
}

int RedHeroGiftVO::direction() const {
    if (!_displayParentVO) return -1;
    const int px = _displayParentVO->x(), py = _displayParentVO->y();
    if (x() == px && y() - py == 1) return 1;
    if (x() == px && py == y() + 1) return 2;
    if (y() == py && x() - px == 1) return 0;
    return -1;
}

void RedHeroGiftVO::AddParent(RedHeroGiftVO& vo) {
    // Relies on config still being the last row added; initLevel changes it later.
    if (vo.id() == parentId()) _displayParentVO = &vo;
    _parents.push_back(&vo);
    vo.change.AddListener([this] { change.Dispatch(); });
}

void RedHeroGiftVO::AddConfig(const Core::PB::RedHeroGiftConfig& row) {
    _configs.push_back(&row);
    config = &row;
}

void RedHeroGiftLine::initVOs(const Core::PB::RedHeroGiftConfig& row) {
    RedHeroGiftModule& section = modules_[static_cast<int>(row.moduleId())];
    section.moduleId = static_cast<int>(row.moduleId());
    auto& slot = giftVOs_[row.uuid()];
    if (!slot) {
        slot = std::make_unique<RedHeroGiftVO>();
        section.vos.push_back(slot.get());
    }
    slot->AddConfig(row);
    if (slot->y() == kConfineRow) section.openConfineId = slot->id();
}

// Links are appended and not cleared, so a second run on the same gifts would double them.
void RedHeroGiftLine::ResetParentVOs() {
    for (auto& [position, vo] : giftVOs_) {
        // The parents are those its last row names; then the gift shows the row of its level.
        if (vo->config)
            for (int parent : vo->config->puuid)
                if (RedHeroGiftVO* found = gift(parent)) vo->AddParent(*found);
        vo->initLevel(vo->level());
    }
}

void RedHeroGiftLine::ResetLevel() {
    for (auto& [position, vo] : giftVOs_) vo->level(0);
}

void RedHeroGiftLine::Clean() {
    giftVOs_.clear();
    // Sections hold bare pointers into giftVOs_, so both are emptied together.
    modules_.clear();
}

RedHeroGiftVO* RedHeroGiftLine::gift(int position) const {
    const auto found = giftVOs_.find(position);
    return found == giftVOs_.end() ? nullptr : found->second.get();
}

} // namespace Vek::Module::Hero
