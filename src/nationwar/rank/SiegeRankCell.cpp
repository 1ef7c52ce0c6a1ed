/*
 * Fills the country rows of the siege board from a list of entries. refershCells takes the target
 * country from `userData` and the allies' city total from `model`, lets SiegeRanking order and
 * place the entries, and then writes entry i into "row" + i. Both pointers may be null. The
 * helpers pass over a missing child or component, so a row lacking a part still gets the rest.
 */
#include "nationwar/rank/SiegeRankCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/rank/SiegeRanking.h"
#include "nationwar/status/NationWarStatus.h"
#include "ui/text/ColorPalette.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar {
namespace {

constexpr const char* kAllianceParts[] = {"countyNum", "countyName", "cityTotalName", "cityTotalNum",
                                          "mengSp"};

Engine::GameObject* Child(Engine::GameObject* root, std::string_view path) {
    return root ? root->FindChild(path) : nullptr;
}

void Label(Engine::GameObject* row, std::string_view path, std::string text) {
    Engine::GameObject* target = Child(row, path);
    if (auto* label = target ? target->GetComponent<Engine::UILabel>() : nullptr)
        label->text(std::move(text));
}

Engine::UISprite* Sprite(Engine::GameObject* row, std::string_view path) {
    Engine::GameObject* target = Child(row, path);
    return target ? target->GetComponent<Engine::UISprite>() : nullptr;
}

} // namespace

// Wraps the name in label colour markup, "[colour]name[-]", where "[-]" ends the colour. The
// partner's id indexes the names, so an id outside them gives an empty string, as does a missing
// partner.
std::string SiegeRankCell::GetCountyName(const NWSiegeRankVO& entry, const std::vector<NWSiegeRankVO>& list,
                                         int target) {
    const std::optional<std::int32_t> partner = SiegeRanking::Partner(entry, list, target);
    const auto& names = CommonUI::CommonPlayer::FactionName2();
    if (!partner || *partner < 0 || *partner >= static_cast<int>(names.size())) return {};
    const auto country = static_cast<std::size_t>(*partner);
    const auto colour = Utils::ColorPalette::COLOR_BY_ID_String[static_cast<std::size_t>(
        CommonUI::CommonPlayer::FactionColor[country])];
    return "[" + std::string(colour) + "]" + names[country] + "[-]";
}

// Here `allies` speaks of this one row: it is true for an ally's row and false for the target's
// row and for each row of a normal war.
void SiegeRankCell::AlliesDisplay(Engine::GameObject* row, bool allies, int total) {
    Label(row, "cityTotalNum", allies ? std::to_string(total) : std::string());
    for (const char* part : kAllianceParts)
        if (Engine::GameObject* shown = Child(row, part)) shown->SetActive(allies);
}

// Takes the list by value, so sorting it and filling in places leaves the caller's list alone.
void SiegeRankCell::refershCells(std::vector<NWSiegeRankVO> list) {
    const int target = userData ? userData->targetCountry() : NationWarStatus::kNoTarget;
    const bool allies = SiegeRanking::HasTarget(target);
    // The city total comes from the model, while the honours are summed from the list itself;
    // without a model the cities count as 0.
    const int alliesCities = allies && model ? model->GetAlliesTotalCitys(target) : 0;
    const int alliesHonours = allies ? SiegeRanking::GetAlliesTotalHonors(list, target) : 0;
    // Has to come before the rows are written, as it changes both the order of the entries and
    // their `flage`. A normal war keeps the order and places it was given.
    SiegeRanking::SigeRank(list, target, alliesCities, alliesHonours);
    Engine::GameObject* self = GetGameObject();
    for (std::size_t i = 0; i < list.size() && i < kRows; ++i) {
        Engine::GameObject* row = Child(self, "row" + std::to_string(i));
        if (!row) continue;
        const NWSiegeRankVO& entry = list[i];
        Label(row, "cityNum", std::to_string(entry.siegeNum));
        if (Engine::UISprite* badge = Sprite(row, "titleSp")) {
            // `flage` is the place, not a flag: place 1 gives "T_TrialRank_Rank1". The country
            // flag below goes by the country id.
            badge->spriteName = kBadgePrefix + std::to_string(entry.flage);
            badge->GetGameObject()->SetActive(true);
        }
        if (Engine::UISprite* flag = Sprite(row, "flage")) {
            flag->spriteName = kFlagPrefix + std::to_string(entry.countryId);
            flag->GetGameObject()->SetActive(true);
        }
        // The taller background goes to all rows of a union war, the target's included, so the
        // rows stay equal in height.
        if (Engine::UISprite* background = Sprite(row, "bg")) background->height(bgWidths[allies ? 0 : 1]);
        const bool ally = allies && entry.countryId != target;
        AlliesDisplay(row, ally, alliesCities);
        // The label "countyNum" carries the partner's name, not a number.
        if (ally) Label(row, "countyNum", GetCountyName(entry, list, target));
    }
    // Keeps the whole ordered list, also entries beyond the three rows drawn.
    shown_ = std::move(list);
}

void SiegeRankCell::OnDestroy() {
    for (int i = 0; i < kRows; ++i)
        if (Engine::UISprite* flag = Sprite(Child(GetGameObject(), "row" + std::to_string(i)), "flage"))
            flag->GetGameObject()->SetActive(false);
}

} // namespace Vek::Module::NationWar
