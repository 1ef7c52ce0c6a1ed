/*
 * Fills the two rows of the union board in two steps with different lifetimes. FillRows writes
 * what comes from the service's status and constants (names, flags, needed counts) when the view
 * starts, and updateData writes the taken counts from the rank model, first at the end of FillRows
 * and then on each siege signal. Names and flags are therefore not redrawn if the alliance changes
 * while the view is up.
 */
#include "nationwar/unionentry/NWUnionRankView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/union/NWUnionService.h"
#include "nationwar/unionentry/NWUnionEntry.h"
#include "nationwar/unionentry/UnionEntryPorts.h"
#include "social/ranklist/NWRankModel.h"

namespace Vek::Module::NationWar {
namespace {

// A missing row, child or label component is skipped, so callers pass FindChild results without
// checking them.
void Label(Engine::GameObject* row, std::string_view path, std::string text) {
    Engine::GameObject* target = row ? row->FindChild(path) : nullptr;
    if (auto* label = target ? target->GetComponent<Engine::UILabel>() : nullptr)
        label->text(std::move(text));
}

void Flag(Engine::GameObject* row, std::string_view path, int country) {
    Engine::GameObject* target = row ? row->FindChild(path) : nullptr;
    if (auto* sprite = target ? target->GetComponent<Engine::UISprite>() : nullptr)
        sprite->spriteName = NWUnionEntry::kFlagPrefix + std::to_string(country);
}

// A country outside the array, such as the default 3, yields an empty name, which clears an ally's
// label.
std::string NameOf(const NWUnionService& service, int country) {
    return country >= 0 && country < static_cast<int>(service.serverNames.size())
               ? service.serverNames[static_cast<std::size_t>(country)]
               : std::string();
}

// Entry 0 is the target's count and entry 1 the allies'. With {5, 8} the rows show 5 and 8; with
// {5} alone the allies' row shows "0".
std::string Needed(const std::vector<int>& counts, std::size_t index) {
    return index < counts.size() ? std::to_string(counts[index]) : std::string("0");
}

NWRankModel* RankModel() {
    const auto& model = UnionEntryPorts::Current().rankModel;
    return model ? model() : nullptr;
}

} // namespace

void NWUnionRankView::Start() {
    FillRows();
    // Drops the subscription of an earlier Start, so that one siege board does not redraw the
    // counts twice.
    board_.Remove();
    // Without a rank model the rows are still filled, but the taken counts are neither written nor
    // followed.
    if (NWRankModel* model = RankModel())
        board_ = Engine::Subscription(&model->NationWarSiegeAction,
                                      model->NationWarSiegeAction.AddListener([this] { updateData(); }));
}

// The listener captures this view and must not outlive it.
void NWUnionRankView::OnDestroy() { board_.Remove(); }

void NWUnionRankView::FillRows() {
    const auto& servicePort = UnionEntryPorts::Current().service;
    const NWUnionService* service = servicePort ? servicePort() : nullptr;
    if (!service) return;
    const NationWarStatus& status = service->nationWarStatus();
    const int target = status.targetCountry();
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* targetRow = self->FindChild(kTargetRow);
    Engine::GameObject* alliesRow = self->FindChild(kAlliesRow);
    const std::vector<int> needed = service->GetWinCityNum();
    // Unlike the allies' names, the target's two labels keep their text when the country is out of
    // range. Both of them get the same name.
    if (target >= 0 && target < static_cast<int>(service->serverNames.size()))
        for (const char* name : {"serverName0", "serverName1"})
            Label(targetRow, name, NameOf(*service, target));
    Flag(targetRow, "Flag0", target);
    Flag(targetRow, "Flag1", target);
    Label(targetRow, "needCityNum", Needed(needed, 0));
    for (int k = 0; k < 2; ++k) {
        const int ally = status.allyCountry[static_cast<std::size_t>(k)];
        Label(alliesRow, "serverName" + std::to_string(k), NameOf(*service, ally));
        Flag(alliesRow, "Flag" + std::to_string(k), ally);
    }
    Label(alliesRow, "needCityNum", Needed(needed, 1));
    updateData();
}

// Needs both the service, for the target country, and the model, for the counts; if either is
// missing, the old numbers stay.
void NWUnionRankView::updateData() {
    const auto& servicePort = UnionEntryPorts::Current().service;
    const NWUnionService* service = servicePort ? servicePort() : nullptr;
    const NWRankModel* model = RankModel();
    if (!service || !model) return;
    const int target = service->nationWarStatus().targetCountry();
    Engine::GameObject* self = GetGameObject();
    Label(self->FindChild(kTargetRow), "seizeCityNum", std::to_string(model->GetTargetTotalCities(target)));
    // The allies' total is also looked up by the target country, not by an ally's number.
    Label(self->FindChild(kAlliesRow), "seizeCityNum", std::to_string(model->GetAlliesTotalCitys(target)));
}

} // namespace Vek::Module::NationWar
