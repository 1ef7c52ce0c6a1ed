/*
 * Unpacks the packed words of the hero messages into one hero's training, growth and gift fields,
 * and reads the hero's line numbers from its table row. The training and growth parsers share one
 * floor-and-compare step, while the line getters share a row looked up once and kept until the
 * hero's id is reset.
 */
#include "heroes/redhero/RedHeroModel.h"

#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroVO.h"

namespace Vek::Module::Hero {

namespace {
constexpr int kDefaultLine = 1;
}

void RedHeroModel::Plug() {
    HeroGrowthLines::makeRedHero = [](HeroVO& hero) { return std::make_unique<RedHeroModel>(hero); };
}

// Null when the hero holds no red-hero line or one of another class, so callers must check the
// result.
RedHeroModel* RedHeroModel::Of(HeroVO& hero) { return dynamic_cast<RedHeroModel*>(hero.redHeroModelModel()); }

// Compares after raising 0 to 1, so a zero word for a hero still at state 1 counts as no change.
bool RedHeroModel::Floor(std::uint16_t& state, std::uint16_t before, bool init) {
    if (!init) hero_->potentialChange();
    if (state < 1) state = 1;
    return state != before;
}

// For example, word 0x3F2 gives state 2 and progress 63, all six stars.
bool RedHeroModel::parseTrain(std::uint32_t word, bool init) {
    const std::uint16_t before = trainState;
    trainState = static_cast<std::uint16_t>(word & 0xFu);
    trainProgress = static_cast<std::uint16_t>(word >> 4);
    return Floor(trainState, before, init);
}

bool RedHeroModel::parseGrow(std::uint32_t word, bool init) {
    const std::uint16_t before = growState;
    growState = static_cast<std::uint16_t>(word & 0xFFFFu);
    growProgress = static_cast<std::uint16_t>(word >> 16);
    return Floor(growState, before, init);
}

void RedHeroModel::parseGiftPoint(std::uint32_t word) {
    giftTotalPoint = static_cast<std::uint16_t>(word & 0xFFFFu);
    giftPoint = static_cast<std::uint16_t>(word >> 16);
}

// Rebuilds the list, lowest bits first: word 13 yields levels 5 and 1, then nineteen zeros.
void RedHeroModel::parseGiftLevel(const std::vector<std::uint64_t>& gifts) {
    giftLevel.clear();
    for (std::uint64_t word : gifts)
        for (int k = 0; k < kLevelsPerWord; ++k)
            giftLevel.push_back(static_cast<std::uint8_t>((word >> (3 * k)) & 7u));
}

void RedHeroModel::setLevelOnPos(int pos, int level) {
    if (pos <= 0) return;
    const auto index = static_cast<std::size_t>(pos - 1);
    if (giftLevel.size() <= index) giftLevel.resize(index + 2, 0);
    giftLevel[index] = static_cast<std::uint8_t>(level);
}

// Every point becomes free again, so userd() drops to 0.
void RedHeroModel::resetGiftPoint() {
    giftPoint = giftTotalPoint;
    giftLevel.clear();
}

const Core::PB::RedHeroConfig* RedHeroModel::redHeroConfig() {
    if (!rowLooked_) {
        // Set before the lookup, so a missing table or row is remembered too and not searched
        // again until ResetId().
        rowLooked_ = true;
        HeroConfigManager* tables = HeroConfigManager::instance;
        const auto rows = tables ? tables->redHeroConfigs() : nullptr;
        row_ = rows ? (*rows)[hero_->id()] : nullptr;
    }
    return row_;
}

int RedHeroModel::trainLine() {
    const auto* row = redHeroConfig();
    return row ? static_cast<int>(row->trainLine()) : kDefaultLine;
}

int RedHeroModel::growLine() {
    const auto* row = redHeroConfig();
    return row ? static_cast<int>(row->growLine()) : kDefaultLine;
}

int RedHeroModel::giftLine() {
    const auto* row = redHeroConfig();
    return row ? static_cast<int>(row->giftLine()) : kDefaultLine;
}

void RedHeroModel::SkillEffects(std::vector<std::string>& effects) {
    if (const auto* row = redHeroConfig()) effects.push_back(row->effet());
}

// Copies the state alone; star progress stays as it was.
void RedHeroModel::CopyTrainState(const IRedHeroLine& source) {
    if (const auto* red = dynamic_cast<const RedHeroModel*>(&source)) trainState = red->trainState;
}

void RedHeroModel::ResetId() {
    rowLooked_ = false;
    row_ = nullptr;
}

} // namespace Vek::Module::Hero
