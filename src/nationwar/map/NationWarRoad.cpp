/*
 * Shows and measures the marker roads of the map and lays the cart routes on it. A road works on
 * its child objects, leaving out the two arrows that Awake() looks up, so marker indexes follow
 * child order. The cart-path layer starts from SetModel(): it gathers its template drawings once,
 * removes the copies of the previous run, then lays one copy per envoy and enters it in the
 * model's activePaths. The layer keeps its own list of copies so that the next run can destroy
 * them.
 */
#include "nationwar/map/NationWarRoad.h"

#include "battle/view/MyBezier.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarWorld.h"
#include "ui/text/Localized.h"

#include <string>

namespace Vek::Module::NationWar {

// The arrows are left out by comparing pointers, so before they are set, arrow children still
// count as spots.
std::vector<Engine::GameObject*> NationWarRoad::Spots() const {
    Engine::GameObject* object = GetGameObject();
    std::vector<Engine::GameObject*> spots = object ? object->Children() : std::vector<Engine::GameObject*>{};
    std::erase_if(spots,
                  [this](const Engine::GameObject* spot) { return spot == StartArrow || spot == EndArrow; });
    return spots;
}

int NationWarRoad::nodeCount() const { return static_cast<int>(Spots().size()); }

void NationWarRoad::Awake() {
    if (Engine::GameObject* object = GetGameObject()) {
        // An arrow given beforehand is kept; the lookup by name is just for a missing one.
        if (!StartArrow) StartArrow = object->FindChild("StartArrow");
        if (!EndArrow) EndArrow = object->FindChild("EndArrow");
    }
}

void NationWarRoad::Start() {
    for (Engine::GameObject* spot : Spots()) {
        const Engine::Vector3 at = spot->LocalPosition();
        spot->SetLocalPosition({at.x, at.y, 0});
    }
}

void NationWarRoad::ShowArrow(bool show) {
    for (Engine::GameObject* ending : {StartArrow, EndArrow})
        if (ending) ending->SetActive(show);
}

// The neighbour entries hold a plain pointer to this road, so they must go before the object does.
// With no world running there are no lists to tidy and the road is simply destroyed.
void NationWarRoad::DeleteRoad() {
    if (const NationWar* running = NationWarUtility::world)
        for (const int id : {StartCity, EndCity})
            if (NationWarCity* city = running->FindCity(id))
                std::erase_if(city->neighbours,
                              [this](const NationWarCity::Neighbour& entry) { return entry.road == this; });
    // This component goes with its object, so no member may be touched after this call.
    Engine::Object::DestroyImmediate(GetGameObject());
}

void NationWarRoad::ShowRoad(bool show, bool withArrow, bool startArrow) {
    const std::vector<Engine::GameObject*> spots = Spots();
    const std::size_t n = spots.size();
    // With the arrow the road needs three markers at least; a shorter one shows them all.
    const bool arrow = withArrow && n >= 3;
    // With 5 markers and an arrow, the start arrow leaves indexes 2 to 4 to be switched and the
    // end arrow indexes 0 to 2. Without an arrow all of 0 to 4 are switched.
    const std::size_t first = arrow && startArrow ? 2 : 0;
    const std::size_t end = arrow && !startArrow ? n - 2 : n;
    for (std::size_t i = first; i < end; ++i) spots[i]->SetActive(show);
    Engine::GameObject* shownArrow = startArrow ? StartArrow : EndArrow;
    if (arrow && shownArrow) shownArrow->SetActive(show);
    // Hiding also clears an arrow at the other end that an earlier call had shown.
    if (!show) ShowArrow(false);
}

std::vector<Engine::Vector3> NationWarRoad::SpotPositions() const {
    std::vector<Engine::Vector3> positions;
    const Engine::GameObject* object = GetGameObject();
    if (!object) return positions;
    // The road sits in its route variant, the variant in the drawing laid at the origin.
    Engine::Vector3 offset = object->LocalPosition();
    // Positions are simply added up, rotation and scale play no part: a variant at (10, 0), a road
    // at (5, 5) and a marker at (1, 2) give (16, 7).
    if (const Engine::GameObject* variant = object->Parent()) offset = offset + variant->LocalPosition();
    for (const Engine::GameObject* spot : object->Children())
        positions.push_back(offset + spot->LocalPosition());
    return positions;
}

void NWCartPathData::SetModel(NationWarModel* model) {
    model_ = model;
    PreparePaths();
}

void NWCartPathData::CollectTemplates() {
    Engine::GameObject* object = GetGameObject();
    if (!object) return;
    // A list that already has entries is left alone, which makes repeated calls harmless. The
    // holder is switched off because its drawings serve just as templates; the copies are parented
    // to the layer itself and so stay visible.
    const auto fill = [object](std::vector<Engine::GameObject*>& list, const char* holder) {
        if (!list.empty()) return;
        if (Engine::GameObject* templates = object->FindChild(holder)) {
            list = templates->Children();
            templates->SetActive(false);
        }
    };
    fill(allyPaths, "allyPaths");
    fill(normalPaths, "normalPaths");
}

void NWCartPathData::PreparePaths() {
    if (!model_ || !GetGameObject()) return;
    CollectTemplates();
    // Old copies go first, or each new run would stack another set on the map. activePaths points
    // at those copies and is therefore emptied along with them.
    for (Engine::GameObject* old : laid_) Engine::Object::Destroy(old);
    laid_.clear();
    model_->activePaths.clear();
    const NationWarStatus* status = model_->Status();
    const int target = status ? status->targetCountry() : -1;
    std::size_t place = 0;
    for (const auto& entry : model_->envoys) {
        const NationWarEnvoyVO& envoy = entry.second;
        // In the ordinary war, place advances even if a drawing is missing, so the following carts
        // keep their own drawings. In the union war a target of -1 turns into a huge index, which
        // the range check below catches: the cart is logged and skipped.
        const std::size_t index = model_->IsOpenNW ? place++ : static_cast<std::size_t>(target);
        const std::vector<Engine::GameObject*>& drawings = model_->IsOpenNW ? normalPaths : allyPaths;
        if (index >= drawings.size() || !drawings[index]) {
            Core::Debugger::LogError("no cart path drawing " + std::to_string(index) + " for path " +
                                     std::to_string(envoy.pathId));
            continue;
        }
        Engine::GameObject* copy = Engine::Object::Instantiate(*drawings[index], GetGameObject());
        copy->SetActive(true);
        copy->SetLocalPosition(Engine::Vector3::Zero());
        // Any path type other than 0 shows "Road1". Both variants are set explicitly, so the state
        // saved in the template does not matter.
        const int shown = envoy.pathType == 0 ? 0 : 1;
        if (Engine::GameObject* road = copy->FindChild("Road" + std::to_string(shown))) road->SetActive(true);
        if (Engine::GameObject* road = copy->FindChild("Road" + std::to_string(1 - shown)))
            road->SetActive(false);
        // Keyed by country: a second envoy of the same country replaces the entry, while laid_
        // still holds both copies for later removal.
        model_->activePaths[envoy.country] = copy;
        laid_.push_back(copy);
    }
}

// The text is looked up just here; the copy constructor takes over the source's name without a new
// lookup.
NWCopyLineTool::NWCopyLineTool() : roadName(Utils::Text(kRoadNameKey)) {}

// Copying takes over the source's curve pointer. Passing it through the clone map lets a clone
// refer to the curve cloned with it instead of the template's.
void NWCopyLineTool::RemapReferences(const Engine::CloneMap& map) { bz = map.Map(bz); }

} // namespace Vek::Module::NationWar
