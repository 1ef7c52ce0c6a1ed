/*
 * Fills the call window and its cells and turns their buttons into requests. Showing the window
 * sorts the model's own call list in place and passes it to the list control. A cell redraws when
 * it gets another record, then rewrites its countdown on each update until the call lapses, when
 * it hides and has the grid close the gap. The world is fetched through the hook at each use,
 * since the window can outlive it, and the buttons that need it do nothing while it is gone.
 */
#include "nationwar/map/NationwarCallInCityView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/CallText.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/union/NWUnionService.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace Vek::Module::NationWar {
namespace {

using Utils::Text;

NationWar* World() { return NationWarUtility::world; }

// A child the layout lacks is skipped, but `root` itself must not be null.
void ShowChild(Engine::GameObject* root, std::string_view path, bool shown) {
    if (Engine::GameObject* child = root->FindChild(path)) child->SetActive(shown);
}

void SetCallLabel(Engine::GameObject* root, std::string_view path, const std::string& text) {
    if (auto* label = root->GetComponentAt<Engine::UILabel>(path)) label->text(text);
}

void SetCallSprite(Engine::GameObject* root, std::string_view path, const std::string& sprite) {
    if (auto* shown = root->GetComponentAt<Engine::UISprite>(path)) shown->spriteName = sprite;
}

constexpr int TypeOf(CallType type) { return static_cast<int>(type); }

} // namespace

void NationwarCallCell::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"GotoBtn", [this] { OnGoToClick(); }}});
    // The templates stay hidden under their parent; the visible fire is a copy placed directly
    // under the cell.
    ShowChild(GetGameObject(), "fires", false);
}

void NationwarCallCell::source(const CallPtr& value) {
    if (!value || value == source_) return;
    // Stored before drawing, because UpdateCell reads the record from source_.
    source_ = value;
    UpdateCell();
}

void NationwarCallCell::UpdateCell() {
    if (!source_) return;
    Engine::GameObject* self = GetGameObject();
    const NationWarCallVO& call = *source_;
    // The level is noted only once its template is found. A call of level 2 on a fresh cell looks
    // up "fires/fire2", removes any earlier copy and places the new one. Where the template is
    // missing, the earlier fire stays and the next redraw tries again.
    if (call.fireIndex != fireIndex)
        if (const Engine::GameObject* fireTemplate =
                self->FindChild("fires/fire" + std::to_string(call.fireIndex))) {
            if (Engine::GameObject* earlier = fire.Get()) Engine::Object::Destroy(earlier);
            Engine::GameObject* placed = Engine::Object::Instantiate(*fireTemplate, self);
            placed->SetActive(true);
            fire = placed;
            fireIndex = call.fireIndex;
        }
    SetCallSprite(self, "cityBg", call.cityBg);
    SetCallSprite(self, "citySprite", call.citySprite);
    // Types other than group and call leave the rank empty, so the label shows just the coloured
    // name.
    std::string rank;
    if (call.type == TypeOf(CallType::group)) {
        rank = CallText::GroupRank(call.rank);
    } else if (call.type == TypeOf(CallType::call)) {
        rank = CallText::NobilityRank(call);
    }
    SetCallLabel(self, "labelRank", rank + CallText::ById(CallText::kNameColour, call.playerName));
    SetCallLabel(self, "labelCityName", call.cityName);
    ShowChild(self, "sosSprite", call.type == TypeOf(CallType::Sos));
    ShowChild(self, "callSprite", call.type > 0);
    // The type indexes callNames, so it is checked against both ends; a type outside keeps the
    // sprite name the cell had.
    if (call.type >= 0 && static_cast<std::size_t>(call.type) < callNames.size())
        SetCallSprite(self, "callSprite", callNames[static_cast<std::size_t>(call.type)]);
    const NationWar* world = World();
    const int own = world && world->model ? world->model->SelfCountry() : -1;
    // Only an Sos of the own country loses the button. With own country 1, an Sos from country 1
    // hides it and one from country 2 shows it; every other type keeps it. Without a world the own
    // country is -1, which a call's country is compared with in the same way.
    ShowChild(self, "GotoBtn", call.type != TypeOf(CallType::Sos) || call.countryId != own);
}

void NationwarCallCell::Update() {
    if (!source_) return;
    SetCallLabel(GetGameObject(), "labelTimeLeft",
                 Utils::StringUtils::SecondsToString(source_->leftTime.Seconds()));
    // A true inValid() ends the cell. It is hidden before the grid is laid out again, so that the
    // grid finds it already inactive.
    if (!source_->inValid()) return;
    GetGameObject()->SetActive(false);
    Engine::UIGrid* closing = grid ? grid : GetGameObject()->GetComponentInParent<Engine::UIGrid>();
    if (closing) closing->Reposition();
}

void NationwarCallCell::OnGoToClick() {
    if (NationWar* world = World(); world && source_) world->OnGoToClickCall(*source_);
}

void NationwarCallInCityView::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"callBtn", [this] { OnPublishCallClick(); }},
                                         {"groupBtn", [this] { OnPublishGroupClick(); }},
                                         {"CloseButton", [this] { Hide(); }}});
    OnDeferShow.Add([this] { DeferShow(); });
    Window::Awake();
}

// The second argument is not used, and nothing is drawn until DeferShow runs.
void NationwarCallInCityView::SetCityData(NationWarCity* shown, int) { city = shown; }

// Any missing link, be it world, model or union service, counts as not open, so the window falls
// back to the ordinary captions and call types.
bool NationwarCallInCityView::ThpOpen() const {
    const NationWar* world = World();
    const NWUnionService* service = world && world->model ? world->model->unionService : nullptr;
    return service && service->thpStage == ThousPeopleStage::Open;
}

// Also serves as the refresh through UpdatePanel, so it must stay fit to run many times on an open
// window. Without a model it leaves the window as it was.
void NationwarCallInCityView::DeferShow() {
    NationWar* world = World();
    NationWarModel* model = world ? world->model : nullptr;
    if (!model) return;
    Engine::GameObject* root = GetGameObject();
    const bool thp = ThpOpen();
    SetCallLabel(root, "callBtn/Label", Text(thp ? kThpCallCaption : kCallCaption));
    SetCallLabel(root, "groupBtn/Label", Text(thp ? kThpGroupCaption : kGroupCaption));
    if (Engine::GameObject* call = root->FindChild("callBtn"))
        call->SetLocalPosition(thp ? kCallAlone : kCallBeside);
    ShowChild(root, "groupBtn", !thp);
    // Empty entries go last and two of them count as equal, which the sort needs for a consistent
    // order. Times 40, none, 15 become 15, 40, none, and calls with equal times keep their order.
    std::stable_sort(model->Calls.begin(), model->Calls.end(), [](const CallPtr& a, const CallPtr& b) {
        if (!a || !b) return a && !b;
        return a->leftTime.Get() < b->leftTime.Get();
    });
    ShowChild(root, "NotExistCall", model->Calls.empty());
    if (model->Calls.empty()) return;
    if (auto* list = root->GetComponentAt<NationWarCallList>("callList")) list->source(model->Calls);
}

// The stage is read again at the click, so the call type follows the stage of that moment even if
// the caption was drawn earlier. The city may have gone with its world, hence the check of it and
// its record before use.
void NationwarCallInCityView::OnPublishCallClick() {
    const NationWar* world = World();
    if (!city || !city->cityVO || !world || !world->master) return;
    world->master->SendNationWarCall(ThpOpen() ? CallType::Champions : CallType::call, *city->cityVO, true);
}

// DeferShow hides this button in the open stage, so a click sends `king` only if the stage opened
// after the last drawing.
void NationwarCallInCityView::OnPublishGroupClick() {
    const NationWar* world = World();
    if (!city || !city->cityVO || !world || !world->master) return;
    world->master->SendNationWarCall(ThpOpen() ? CallType::king : CallType::group, *city->cityVO, true);
}

} // namespace Vek::Module::NationWar
