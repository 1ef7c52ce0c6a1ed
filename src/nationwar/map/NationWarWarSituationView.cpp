/*
 * Shows the state of the war as city tallies and one cell for each of the hottest cities.
 * DeferShow does the filling: it picks the normal or union layout, asks the master for the cities
 * and gives each one to a cell together with a fire template. A cell copies its looks from the
 * city's object on the map and lists the defending and attacking countries with their head counts.
 * Labels, flags and cells are found by numbered paths, so the template decides how many there are.
 * An explicitly set world goes before the shared one, and either may be null.
 */
#include "nationwar/map/NationWarWarSituationView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarSiegeModel.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/map/PathSearchWithAStar.h"
#include "nationwar/map/SiegeCountryCell.h"
#include "nationwar/status/NationWarStatus.h"
#include "ui/text/Localized.h"

#include <string>

namespace Vek::Module::NationWar {
namespace {

using Utils::Text;

// A path without a label is passed over, so a template may leave the field out. SetSprite works
// the same way.
void SetLabel(Engine::GameObject* root, const std::string& path, const std::string& text) {
    if (auto* label = root->GetComponentAt<Engine::UILabel>(path)) label->text(text);
}

void SetSprite(Engine::GameObject* root, const std::string& path, const std::string& sprite) {
    if (auto* shown = root->GetComponentAt<Engine::UISprite>(path)) shown->spriteName = sprite;
}

// An index outside the array counts as 0, so callers may pass a fallback id or the Union slot
// unchecked. With three entries, Union (4) gives 0.
int Victories(const NationWarModel& model, int country) {
    return country >= 0 && country < static_cast<int>(model.victories.size())
               ? model.victories[static_cast<std::size_t>(country)]
               : 0;
}

// Each country of `countries` with its head count in the city, on `side`.
std::vector<SiegeCountryPtr> Entries(const std::vector<Country>& countries, const NationWarCityVO& city,
                                     Side side) {
    std::vector<SiegeCountryPtr> entries;
    for (const Country country : countries)
        entries.push_back(
            std::make_shared<SiegeCountryVO>(SiegeCountryVO{Index(country), city.heads(country), side}));
    return entries;
}

// The components at `prefix`0, `prefix`1, ... up to the first missing one.
template <typename T>
std::vector<T*> Numbered(Engine::GameObject* root, const std::string& prefix) {
    // Stops at the first gap: with cell0, cell1 and cell3 present the result holds two entries.
    // The numbering must therefore start at 0 and run without holes.
    std::vector<T*> found;
    for (int i = 0;; ++i) {
        T* component = root->GetComponentAt<T>(prefix + std::to_string(i));
        if (!component) return found;
        found.push_back(component);
    }
}

} // namespace

NationWar* NationwarWarSituationCell::World() const { return world ? world : NationWarUtility::world; }

void NationwarWarSituationCell::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"participateButton", [this] { OnClickParticipate(); }}});
}

void NationwarWarSituationCell::UpdateCell(std::shared_ptr<NationWarCityVO> city,
                                           const Engine::GameObject* fireTemplate) {
    cityVO = std::move(city);
    Engine::GameObject* self = GetGameObject();
    self->SetActive(true);
    if (!cityVO) return;
    // A record may have no object on the map. Name and background are then blanked, so nothing of
    // an earlier city remains in them.
    const NationWarCity* object = cityVO->city;
    SetLabel(self, "cityName", object ? object->cityName : std::string());
    SetSprite(self, "cityBg", object ? object->citySpriteBg : std::string());
    // Serves twice: it shows the city's picture and is the parent of the fire.
    Engine::GameObject* citySprite = self->FindChild("citySprite");
    if (object && citySprite)
        if (auto* sprite = citySprite->GetComponent<Engine::UISprite>())
            if (const auto* own = object->GetGameObject()->GetComponentAt<Engine::UISprite>("citySprite"))
                sprite->spriteName = own->spriteName;
    // A fire of an earlier city goes with it.
    if (Engine::GameObject* earlier = fire.Get()) Engine::Object::Destroy(earlier);
    // Cleared right away, because the cell may get no new fire below and must not keep a reference
    // to the destroyed one.
    fire = {};
    if (fireTemplate && citySprite) {
        Engine::GameObject* placed = Engine::Object::Instantiate(*fireTemplate, citySprite);
        placed->SetLocalScale(Engine::Vector3::One());
        placed->SetLocalPosition({1, 1, 1});
        // The fire is made for a peaceful city as well but shown only in war. The status is read
        // once here, so a later change shows with the next UpdateCell.
        placed->SetActive(cityVO->status() == CityStatus::War);
        fire = placed;
    }
    const NationWar* running = World();
    const NationWarMaster* master = running ? running->master : nullptr;
    // Only the master can tell which countries stand together. Without one the cell still has its
    // name, picture and fire, but the country lists are not refreshed.
    if (!master) return;
    // Both lists are derived from the owner: its alliance defends and its enemies attack. The head
    // counts are copied into new entries, so they show the moment of this call.
    if (auto* defense = self->GetComponentAt<SiegeCountryList>("defenseList"))
        defense->source(Entries(master->GetAllianceCountries(cityVO->owner), *cityVO, Side::Defense));
    if (auto* attack = self->GetComponentAt<SiegeCountryList>("attackList"))
        attack->source(Entries(master->GetEnemyCountries(cityVO->owner), *cityVO, Side::Attack));
}

void NationwarWarSituationCell::OnClickParticipate() {
    NationWar* running = World();
    // Every link is checked because the cell can be clicked with no city, no map object or no
    // running world. The menu id tells the master which window asked for the move.
    if (cityVO && cityVO->city && running && running->master)
        running->master->MoveToCity(cityVO->city, NationWarWarSituationView::kMenuId);
}

NationWar* NationWarWarSituationView::World() const { return world ? world : NationWarUtility::world; }

void NationWarWarSituationView::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"CloseButton", [this] { Hide(); }}});
    // The group only holds the fire patterns. Its children are copied into the cells, so the
    // originals need not be visible.
    if (Engine::GameObject* fires = GetGameObject()->FindChild("fires")) fires->SetActive(false);
    // The filling is tied to the window's deferred show, so the data is read anew when that hook
    // fires and not at creation.
    OnDeferShow.Add([this] { DeferShow(); });
    Window::Awake();
}

std::vector<NationwarWarSituationCell*> NationWarWarSituationView::cells() const {
    return Numbered<NationwarWarSituationCell>(GetGameObject(), "cells/cell");
}

std::vector<Engine::UILabel*> NationWarWarSituationView::labelCityCount() const {
    return Numbered<Engine::UILabel>(GetGameObject(), "Normal/count");
}

std::vector<Engine::UISprite*> NationWarWarSituationView::UnionFlags() const {
    return Numbered<Engine::UISprite>(GetGameObject(), "union/flag");
}

std::vector<Engine::UILabel*> NationWarWarSituationView::unionCityCount() const {
    return Numbered<Engine::UILabel>(GetGameObject(), "union/count");
}

void NationWarWarSituationView::DeferShow() {
    const NationWar* running = World();
    const NationWarModel* model = running ? running->model : nullptr;
    // Without a model the window stays as it was last filled.
    if (!model) return;
    Engine::GameObject* self = GetGameObject();
    // Exactly one of the two layouts is active, since both calls test the same flag with opposite
    // sense.
    if (Engine::GameObject* normal = self->FindChild("Normal")) normal->SetActive(model->IsOpenNW);
    if (Engine::GameObject* unionLayout = self->FindChild("union")) unionLayout->SetActive(!model->IsOpenNW);
    if (model->IsOpenNW)
        ShowNormal(*model);
    else
        ShowUnion(*model);
    std::vector<std::shared_ptr<NationWarCityVO>> hottest;
    if (running->master) {
        const NationWarStatus* status = model->Status();
        // The search needs the same mode and target as the war itself. Without a status the target
        // falls back to 3, the Neutral index.
        PathSearchWithAStar search(model->IsOpenNW, status ? status->targetCountry() : 3);
        hottest = running->master->GetTheMostThreeFirestCities(search);
    }
    const std::vector<NationwarWarSituationCell*> shown = cells();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Cells beyond the found cities are hidden: with three cells and one city, cell 0 is
        // filled and cells 1 and 2 go dark. Dropping cityVO also leaves a hidden cell with no city
        // to move to.
        if (i >= hottest.size() || !hottest[i]) {
            shown[i]->cityVO = nullptr;
            shown[i]->GetGameObject()->SetActive(false);
            continue;
        }
        const NationWarCity* city = hottest[i]->city;
        // The city's EffectIndex selects the pattern, so index 2 takes "fires/fire2". With no city
        // object or no such child the pointer is null and the cell shows no fire.
        const Engine::GameObject* fire =
            city ? self->FindChild("fires/fire" + std::to_string(city->EffectIndex)) : nullptr;
        shown[i]->UpdateCell(hottest[i], fire);
    }
}

void NationWarWarSituationView::ShowNormal(const NationWarModel& model) {
    const std::vector<Engine::UILabel*> labels = labelCityCount();
    // Label i belongs to country i, and the shorter of the two lists ends the loop.
    for (std::size_t i = 0; i < labels.size() && i < model.victories.size(); ++i)
        labels[i]->text(Text(kCityCount) + std::to_string(model.victories[i]));
}

void NationWarWarSituationView::ShowUnion(const NationWarModel& model) {
    const NationWarStatus* status = model.Status();
    const int target = status ? status->targetCountry() : 3;
    const std::array<int, 2> allies = status ? status->allyCountry : std::array<int, 2>{3, 3};
    // The flag order is fixed: the target first, then its two opponents. Without a status all
    // three are 3 and the flags show that number.
    const int countries[] = {target, allies[0], allies[1]};
    const std::vector<Engine::UISprite*> flags = UnionFlags();
    for (std::size_t i = 0; i < flags.size() && i < std::size(countries); ++i)
        flags[i]->spriteName = kFlagSprite + std::to_string(countries[i]);
    // Cities held by either ally and those held by the Union itself count together: 3, 2 and 4
    // make 9.
    const int unionCities =
        Victories(model, allies[0]) + Victories(model, allies[1]) + Victories(model, Index(Country::Union));
    // Two totals stand against three flags, because the allies share one. Index 0 is the target,
    // index 1 the alliance.
    const int counts[] = {Victories(model, target), unionCities};
    const std::vector<Engine::UILabel*> labels = unionCityCount();
    for (std::size_t i = 0; i < labels.size() && i < std::size(counts); ++i)
        labels[i]->text(Text(kCityCount) + std::to_string(counts[i]));
}

} // namespace Vek::Module::NationWar
