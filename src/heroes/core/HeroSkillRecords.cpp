/*
 * Builds and caches a hero's skill entries, one slot per kind. Get fills an empty slot from a
 * fixed shape plus texts from the hero's own row or its line's table, remembers a missing row in a
 * parallel flag, and refreshes the legend flag and the dark texts of entries already cached.
 * Forget moves the entries aside and clears the flags, so the next Get starts over. Pointers
 * returned by Get stay owned here and remain valid until this object is destroyed.
 */
#include "heroes/core/HeroSkillRecords.h"

#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "ui/text/Localized.h"

#include <sstream>
#include <string>
#include <vector>

namespace Vek::Module::Hero {

namespace {

constexpr int kMainName = 216, kLegendName = 217, kRedName = 713;
constexpr int kDarkAssetConst = 1863, kSkillDarkColour = 10, kDarkDestinies = 5;
constexpr const char* kCarmotAsset = "T_SkillIcon_S71";

using Utils::Text;

// The fixed part of each entry: where it sorts, its kind and colour.
struct RecordShape {
    int sortId;
    SkillType type;
    int color;
};

// Indexed by HeroSkillKind, so the rows must keep the order of that enum. Get overwrites the main
// skill's colour 0 with the hero's own colour.
constexpr RecordShape kShapes[kHeroSkillKinds] = {
    {0, SkillType::MainSkill, 0},
    {20, SkillType::Legend, 5},
    {30, SkillType::RedHero, 6},
    {40, SkillType::RedHero, 7},
    {50, SkillType::RedHero, 8},
    {60, SkillType::CarmotHero, 9},
    {70, SkillType::DarkHero, kSkillDarkColour},
};

// Gives both name fields the same title; the copy to skillName must come before the move.
void Describe(SkillVO& skill, std::string title, const std::string& asset, const std::string& description) {
    skill.skillName = title;
    skill.name = std::move(title);
    skill.asset = asset;
    skill.description = description;
}

// Fills from the line's row of the hero; false when the table has none.
template <class Table, class Fill>
bool FromRow(const std::shared_ptr<Table>& table, int heroId, const Fill& fill) {
    const auto* row = table ? (*table)[heroId] : nullptr;
    if (row) fill(*row);
    return row != nullptr;
}

// Compares whole comma-separated ids, so hero 1 is not found in "12,15"; spaces are not trimmed,
// so " 1" would not match either.
bool HeroListed(const std::string& heroIds, int heroId) {
    std::stringstream list(heroIds);
    for (std::string id; std::getline(list, id, ',');)
        if (id == std::to_string(heroId)) return true;
    return false;
}

// The dark line's entry for the hero's destiny, or, before a destiny is chosen, the
// line's default entry naming the talents of the destinies the hero can take.
void DescribeDark(SkillVO& skill, const HeroInfo& hero, HeroConfigManager& tables) {
    // Talent rows are looked up at destiny * 10 + 1: destiny 3 reads row 31.
    const auto talents = tables.darkHeroTalentConfig();
    if (const auto* own = talents ? (*talents)[hero.darkHeroDestiny() * 10 + 1] : nullptr) {
        Describe(skill, own->skillName(), own->assetName(), own->skillDesc());
        return;
    }
    // Collects in destiny order, 1 to 5. A hero listed under destinies 2 and 4 gets the names of
    // rows 21 and 41; only the first two names reach the description, and with fewer than two the
    // entry keeps the description it had.
    std::vector<std::string> names;
    if (const auto destinies = tables.darkHeroDestinyConfig())
        for (int destiny = 1; destiny <= kDarkDestinies; ++destiny) {
            const auto* row = (*destinies)[destiny];
            if (!row || !HeroListed(row->heroIds(), hero.config.id())) continue;
            if (const auto* talent = talents ? (*talents)[destiny * 10 + 1] : nullptr)
                names.push_back(talent->skillName());
        }
    const auto constants = tables.constVarsConfig();
    const auto* assetRow = constants ? (*constants)[kDarkAssetConst] : nullptr;
    const std::string asset = assetRow && !assetRow->strValue.empty() ? assetRow->strValue[0] : skill.asset;
    const std::string description =
        names.size() >= 2 ? tables.FormatDarkNames("darkHeroSkillDescription", names[0], names[1])
                          : skill.description;
    Describe(skill, Text("darkHeroSkill"), asset, description);
}

} // namespace

// The move leaves each slot null, which is what makes Get build it again. Clearing missing_
// matters as much, since the new row may be present in a table where the old one was not.
void HeroSkillRecords::Forget() {
    for (std::unique_ptr<SkillVO>& record : records_)
        if (record) retired_.push_back(std::move(record));
    missing_ = {};
}

SkillVO* HeroSkillRecords::Get(HeroSkillKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    HeroConfigManager* tables = HeroConfigManager::instance;
    std::unique_ptr<SkillVO>& record = records_[index];
    // A remembered miss skips the table search until Forget.
    if (!record && !missing_[index]) {
        auto made = std::make_unique<SkillVO>();
        const RecordShape& shape = kShapes[index];
        made->sortId = shape.sortId;
        made->type = shape.type;
        made->color = shape.color;
        const int id = hero_.config.id();
        bool found = true;
        switch (kind) {
            case HeroSkillKind::Main:
                made->name = Text(kMainName);
                made->skillName = hero_.config.skillName();
                made->asset = hero_.config.skillAsset();
                made->description = hero_.config.skillDescription();
                made->color = hero_.color();
                made->activated(true);
                break;
            case HeroSkillKind::Legend:
                found = FromRow(tables ? tables->legendHeroConfig() : nullptr, id, [&](const auto& row) {
                    Describe(*made, Text(kLegendName), row.skillAsset(), row.description());
                });
                break;
            case HeroSkillKind::RedHero:
                found = FromRow(tables ? tables->redHeroConfigs() : nullptr, id, [&](const auto& row) {
                    Describe(*made, Text(kRedName), row.skillAsset(), row.description());
                });
                break;
            case HeroSkillKind::GoldHero:
                found = FromRow(tables ? tables->goldHeroConfig() : nullptr, id, [&](const auto& row) {
                    Describe(*made, Text("heroPanel1"), row.assetName(), row.desc());
                });
                break;
            case HeroSkillKind::VioletGold:
                found = FromRow(tables ? tables->violetHeroConfig() : nullptr, id, [&](const auto& row) {
                    Describe(*made, Text("heroPanel3"), row.assetName(), row.desc());
                });
                break;
            // This line reads no table row, so its entry is always made.
            case HeroSkillKind::CarmotHero:
                Describe(*made, Text("heroPanel6"), kCarmotAsset, Text("carmotHeroGoldSkill"));
                break;
            case HeroSkillKind::DarkHero:
                break; // described below, on every request
        }
        if (!found) {
            missing_[index] = true;
            return nullptr;
        }
        record = std::move(made);
    }
    if (!record) return nullptr;
    // The entry is cached but the hero can become a legend later, so the flag is set again on each
    // request.
    if (kind == HeroSkillKind::Legend) record->activated(hero_.isLegend());
    if (kind == HeroSkillKind::DarkHero && tables) DescribeDark(*record, hero_, *tables);
    return record.get();
}

} // namespace Vek::Module::Hero
