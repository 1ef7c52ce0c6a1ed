/*
 * Runs the ring of buttons shown at a city. SetCity stores the city and calls DeferShow, which
 * places the buttons and decides whether the player can go there; Update then keeps the ring on
 * the city and refreshes the other buttons on every frame. The route search is left to DeferShow,
 * so gotoEnable holds its value between shows. Click handlers test their condition again where
 * they have one, because the gray look by itself does not stop a click from arriving.
 */
#include "nationwar/map/EnterCityView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "nationwar/map/ButtonLook.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarService.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/map/PathSearchWithAStar.h"
#include "nationwar/union/NWUnionService.h"
#include "player/account/UserData.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/UIColorLabel.h"

#include <algorithm>

namespace Vek::Module::NationWar {
namespace {

// Place in kButtons of the one button that SortPosition hides in the normal layout; reordering
// kButtons means changing this too.
constexpr std::size_t kSosButton = 4;

bool Valid(const CallPtr& call) { return call && !call->inValid(); }

} // namespace

NationWar* EnterCityView::World() { return NationWarUtility::world; }

// Counts as open without a world or a model, and UpdateButtons then leaves the sos button alone.
bool EnterCityView::IsOpenNW() const {
    const NationWar* world = World();
    return !world || !world->model || world->model->IsOpenNW;
}

void EnterCityView::Awake() {
    Engine::GameObject* root = GetGameObject();
    Engine::UIEventListener::BindClicks(root, this,
                                        {{"bg", [this] { OnClick(); }},
                                         {"goTo", [this] { OnClickGoTo(); }},
                                         {"rush", [this] { OnClickRush(); }},
                                         {"military", [this] { OnClickMilitarySituation(); }},
                                         {"call", [this] { OnClickCall(); }},
                                         {"sos", [this] { OnClickSos(); }}});
    labelGoTo = root->GetComponentAt<CommonUI::UIColorLabel>("goTo/Label");
    labelCall = root->GetComponentAt<CommonUI::UIColorLabel>("call/Label");
    labelRush = root->GetComponentAt<CommonUI::UIColorLabel>("rush/Label");
    labelSos = root->GetComponentAt<CommonUI::UIColorLabel>("sos/Label");
    callEffect = root->FindChild("call/effect");
    rushEffect = root->FindChild("rush/effect");
    SosEffect = root->FindChild("sos/effect");
    Window::Awake();
}

void EnterCityView::Start() {
    Window::Start();
    DeferShow();
}

void EnterCityView::AddListener() {
    // An id of 0 means not subscribed, so a repeated call does not add a second listener.
    if (NationWar* world = World(); world && mapClickListener_ == 0)
        mapClickListener_ = world->signals.OnMapClick.Add([this] { Hide(); });
    Window::AddListener();
}

void EnterCityView::RemoveListener() {
    if (NationWar* world = World(); world && mapClickListener_ != 0)
        world->signals.OnMapClick.Remove(mapClickListener_);
    // Cleared even when the world is already gone, so that the next AddListener subscribes again.
    mapClickListener_ = 0;
    Window::RemoveListener();
}

void EnterCityView::SetCity(NationWarCity* city) {
    city_ = city;
    DeferShow();
}

void EnterCityView::Hide() {
    GetGameObject()->SetActive(false);
    Window::Hide();
}

void EnterCityView::OnClick() { Hide(); }

// The layout with the sos button needs the war not to be open, an account lord value that reaches
// the configured one, and a faction that is not the target country. With a configured value of 30,
// a lord of 29 gets the normal layout and 30 the other. An empty table entry rules the layout out,
// while a missing status does not.
bool EnterCityView::UnionLayout() const {
    const NationWar* world = World();
    const NationWarModel* model = world ? world->model : nullptr;
    if (!model || model->IsOpenNW || !model->userData) return false;
    const std::vector<int> sosLord =
        model->tables.constant ? model->tables.constant(NWUnionService::kSosLord) : std::vector<int>{};
    const NationWarStatus* status = model->Status();
    const auto& account = model->userData->Account;
    return !sosLord.empty() && account.lord() >= static_cast<std::uint32_t>(std::max(sosLord.front(), 0)) &&
           (!status || static_cast<int>(account.faction) != status->targetCountry());
}

void EnterCityView::SortPosition() {
    const bool withSos = UnionLayout();
    const auto& places = withSos ? unionPos : normalPos;
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        Engine::GameObject* button = GetGameObject()->FindChild(kButtons[i]);
        if (!button) continue;
        // Places are matched to buttons by index, so both position tables have to follow the order
        // of kButtons.
        button->SetLocalPosition(places[i]);
        if (i == kSosButton) button->SetActive(withSos);
    }
}

void EnterCityView::DeferShow() {
    SortPosition();
    NationWar* world = World();
    const NationWarModel* model = world ? world->model : nullptr;
    const NationWarPlayer* self = model ? model->selfPlayer.get() : nullptr;
    gotoEnable = false;
    if (city_ && self && self->currCity) {
        const bool current = city_ == self->currCity;
        const NationWarStatus* status = model->Status();
        // Kept in a lambda so that the search runs only when the cheaper tests have not settled
        // the answer. Without a status the search gets 3 as the target country.
        const auto pathExists = [&] {
            PathSearchWithAStar search(model->IsOpenNW, status ? status->targetCountry() : 3);
            return !search.SearchPath(self->currCity, city_, self->country).empty();
        };
        const bool ally = !model->IsOpenNW && model->siegeModel && city_->cityVO &&
                          model->siegeModel->IsMyAlly(Index(city_->cityVO->owner));
        // The player's present city is usable without a search, even if an ally owns it. Another
        // city must not belong to an ally, which is tested only while the war is not open, and
        // must have a path to it.
        gotoEnable = current || (!ally && pathExists());
    }
    SetButton("goTo", labelGoTo.Get(), nullptr, gotoEnable, false);
    UpdateButtons();
}

void EnterCityView::Update() {
    if (!city_) return;
    Engine::GameObject* self = GetGameObject();
    const Engine::Vector3 place = city_->GetGameObject()->LocalPosition();
    // Only x and y are compared, so a change of z alone does not move the ring.
    if (self->LocalPosition().x != place.x || self->LocalPosition().y != place.y)
        self->SetLocalPosition(place);
    UpdateButtons();
}

void EnterCityView::UpdateButtons() {
    const std::uint32_t call = callEnable();
    // Either bit makes the button usable, but only bit 1 lights it: a value of 2 gives a usable
    // button without the glow, 1 or 3 one with it.
    SetButton("call", labelCall.Get(), callEffect.Get(), call != 0, (call & 1u) != 0);
    const bool rush = city_ && city_->canRush;
    SetButton("rush", labelRush.Get(), rushEffect.Get(), rush, rush);
    if (!IsOpenNW()) OnUpdateSosStatus();
}

void EnterCityView::OnUpdateSosStatus() {
    const std::uint32_t sos = SosEnable();
    SetButton("sos", labelSos.Get(), SosEffect.Get(), sos != 0, (sos & 1u) != 0);
}

void EnterCityView::SetButton(const char* name, CommonUI::UIColorLabel* caption, Engine::GameObject* glow,
                              bool usable, bool lit) {
    Engine::GameObject* button = GetGameObject()->FindChild(name);
    if (!button) return;
    SetButtonLook(button->GetComponent<Widgets::ColorEffect>(), caption, usable);
    // This runs on every frame, so the glow is switched only when its state really changes.
    if (glow && glow->ActiveSelf() != lit) glow->SetActive(lit);
}

// Bit 1 says that a valid call stands on the city, bit 2 that the player may publish one; both
// together give 3. While the thousand-people stage is open, the camps and king calls take the
// place of the plain and group calls, for reading and publishing alike. CanPublishCall answers 0
// when publishing is allowed.
std::uint32_t EnterCityView::callEnable() const {
    const NationWar* world = World();
    if (!city_ || !city_->cityVO || !world || !world->master || !world->model) return 0;
    const NationWarCityVO& record = *city_->cityVO;
    const NationWarMaster& master = *world->master;
    const bool thp = world->model->thpStage == ThousPeopleStage::Open;
    const CallPtr& first = thp ? record.campsVO : record.callVO;
    const CallPtr& second = thp ? record.kingVO : record.groupVO;
    std::uint32_t bits = Valid(first) || Valid(second) ? 1u : 0u;
    const CallType publishFirst = thp ? CallType::Champions : CallType::call;
    const CallType publishSecond = thp ? CallType::king : CallType::group;
    if (master.CanPublishCall(publishFirst, record, false) == 0 ||
        master.CanPublishCall(publishSecond, record, false) == 0)
        bits |= 2u;
    return bits;
}

// Uses the same bits as callEnable, for the single sos call of the city.
std::uint32_t EnterCityView::SosEnable() const {
    const NationWar* world = World();
    if (!city_ || !city_->cityVO || !world || !world->master) return 0;
    std::uint32_t bits = Valid(city_->cityVO->sosVO) ? 1u : 0u;
    if (world->master->CanPublishCall(CallType::Sos, *city_->cityVO, false) == 0) bits |= 2u;
    return bits;
}

void EnterCityView::OnClickGoTo() {
    Core::Debugger::Log("========>GoTo Click!");
    if (!gotoEnable) return;
    // Read before Hide, so the move does not depend on what hiding does to the window's state.
    NationWarCity* target = city_;
    Hide();
    if (NationWar* world = World(); world && world->master) world->master->MoveToCity(target, 0);
}

void EnterCityView::OnClickRush() {
    Core::Debugger::Log("========>Rush Click!");
    // canRush is read again at the click, as it may differ from what the last refresh showed. The
    // ring closes even when there is no service to send the rush.
    if (!city_ || !city_->canRush) return;
    if (NationWar* world = World(); world && world->service) world->service->SendNationWarRush(city_->id);
    Hide();
}

void EnterCityView::OnClickMilitarySituation() {
    Core::Debugger::Log("========>Military Click!");
    if (NationWar* world = World(); world && world->master) world->master->OpenNationWarCityInfoView(city_);
    Hide();
}

void EnterCityView::OnClickCall() {
    Core::Debugger::Log("========>Call Click!");
    // With nothing to show or publish, the click only closes the ring.
    if (callEnable() != 0)
        if (NationWar* world = World(); world && world->master)
            world->master->OpenNationWarCallOnCity(city_, 0);
    Hide();
}

// Unlike the call button, a click while the sos is unusable leaves the ring open. If a valid sos
// stands, its call window opens with 1 as the second argument, where the call button passes 0.
void EnterCityView::OnClickSos() {
    if (SosEnable() == 0 || !city_ || !city_->cityVO) return;
    NationWar* world = World();
    if (!world || !world->master) return;
    // After the test above, a missing or invalid sos means that bit 2 was set, so the player may
    // publish one and is asked to confirm it.
    if (!Valid(city_->cityVO->sosVO)) {
        const NationWarPorts& ports =
            world->service && world->service->ports ? *world->service->ports : NationWarPorts::Shared();
        // The answer can come after the ring has closed, so the callback holds the city's record
        // instead of the view and looks the world up again, doing nothing if it is gone.
        ports.Sysmsg(kSosConfirm, {}, [record = city_->cityVO] {
            const NationWar* alive = World();
            if (alive && alive->master) alive->master->SendNationWarCall(CallType::Sos, *record, true);
        });
    } else {
        world->master->OpenNationWarCallOnCity(city_, 1);
    }
    Hide();
}

} // namespace Vek::Module::NationWar
