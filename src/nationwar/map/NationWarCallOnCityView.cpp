/*
 * Picks one valid call from the city's record, describes it and counts its time down. SetCityData
 * and DeferShow both end in UpdatePanel, which chooses the call and writes the texts; Update runs
 * it again once the time is up. The button handlers send requests through the war's master or
 * service. The world is looked up at each use and may be null, in which case the handlers do
 * nothing.
 */
#include "nationwar/map/NationWarCallOnCityView.h"

#include "nationwar/map/CallText.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarCityRules.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarService.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/union/NWUnionService.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/util/ColorUtil.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerNeighbours.h"

#include <algorithm>
#include <iterator>

namespace Vek::Module::NationWar {
namespace {

// The call button stands in the middle when the group button is hidden, and moves 129 to the right
// when both are shown.
constexpr Engine::Vector3 kCallAlone{0, -98, 0}, kCallBeside{129, -98, 0};
constexpr int kCampColour = 5;

using Utils::Text;

using CallText::ById;
using CallText::Formatted;

std::string Colour(int index, const std::string& text) { return CallText::ByString(index, text); }

// A missing root or button is passed over, so a template may lack any of the bound buttons.
void BindClick(Engine::GameObject* root, std::string_view path, std::function<void()> action,
               Engine::Component* owner, const char* name) {
    if (Engine::GameObject* button = root ? root->FindChild(path) : nullptr)
        Engine::UIEventListener::Get(button)->onClick = {
            [action = std::move(action)](Engine::GameObject*) { action(); }, owner, name};
}

} // namespace

NationWar* NationWarCallOnCityView::World() const { return NationWarUtility::world; }

// Any missing link, from the world to the union service, counts as not open.
bool NationWarCallOnCityView::ThpOpen() const {
    const NationWar* world = World();
    const NWUnionService* service = world && world->model ? world->model->unionService : nullptr;
    return service && service->thpStage == ThousPeopleStage::Open;
}

void NationWarCallOnCityView::Awake() {
    Engine::GameObject* root = GetGameObject();
    BindClick(
        root, "callBtn", [this] { OnPublishCallClick(); }, this, "OnPublishCallClick");
    BindClick(
        root, "groupBtn", [this] { OnPublishGroupClick(); }, this, "OnPublishGroupClick");
    BindClick(
        root, "existCall/goToBtn", [this] { OnGoToClick(); }, this, "OnGoToClick");
    BindClick(
        root, "CloseButton", [this] { Hide(); }, this, "Hide");
    groupCallName = root->GetComponentAt<Engine::UILabel>("groupBtn/Label");
    callName = root->GetComponentAt<Engine::UILabel>("callBtn/Label");
    OnDeferShow.Add([this] { DeferShow(); });
    Window::Awake();
}

// Type 0 stands for the city's ordinary calls; any other value makes UpdatePanel look at the SOS
// alone.
void NationWarCallOnCityView::SetCityData(NationWarCity* shown, int type) {
    city = shown;
    type_ = type;
    UpdatePanel();
}

// Captions and button layout depend on the war's stage, so they are set again at each deferred
// show and not just once in Awake.
void NationWarCallOnCityView::DeferShow() {
    Engine::GameObject* root = GetGameObject();
    const bool thp = ThpOpen();
    if (Engine::UILabel* caption = groupCallName.Get())
        caption->text(Text(thp ? kThpGroupCaption : kGroupCaption));
    if (Engine::UILabel* caption = callName.Get()) caption->text(Text(thp ? kThpCallCaption : kCallCaption));
    if (Engine::GameObject* call = root->FindChild("callBtn"))
        call->SetLocalPosition(thp ? kCallAlone : kCallBeside);
    if (Engine::GameObject* group = root->FindChild("groupBtn")) group->SetActive(!thp);
    UpdatePanel();
}

// Tells the kind of call by which slot of the city record holds the same pointer, not by its type
// field. Needs a city with a record, which UpdatePanel has checked; a call that matches none of
// the tested slots gets the king's rank.
std::string NationWarCallOnCityView::RankPart(const CallPtr& call) const {
    const NationWarCityVO& record = *city->cityVO;
    if (call == record.sosVO || call == record.callVO) return CallText::NobilityRank(*call);
    if (call == record.groupVO) return CallText::GroupRank(call->rank);
    return Colour(kCampColour, Formatted(Text(call == record.campsVO ? kChampionRank : kKingRank)));
}

void NationWarCallOnCityView::UpdatePanel() {
    // Without a city or record the panel keeps its last texts and source.
    if (!city || !city->cityVO) return;
    source = nullptr;
    const NationWarCityVO& record = *city->cityVO;
    if (type_ != 0) {
        if (IsCallValid(record.sosVO)) source = record.sosVO;
    } else {
        // The order is the priority: when both the group call and the king's call are valid, the
        // group call is shown.
        for (const CallPtr* call : {&record.callVO, &record.groupVO, &record.campsVO, &record.kingVO})
            if (IsCallValid(*call)) {
                source = *call;
                break;
            }
    }
    description.clear();
    noCallText.clear();
    callShown = false;
    if (!source) {
        noCallText = Text(kNoCall);
    } else {
        description = RankPart(source) + ById(CallText::kNameColour, source->playerName) +
                      ById(CallText::kTextColour, Text(kSays)) +
                      ById(CallText::kNameColour, Formatted(source->cityName));
        const NationWar* world = World();
        const int own = world && world->model ? world->model->SelfCountry() : 0;
        // Type picks the closing words. Types other than 0, 1, 3 and 4 are treated as an SOS, and
        // one from the own country yields 0: the panel then shows the own-SOS line in place of the
        // call, which also hides the go-to button under "existCall".
        const int typeText = source->type == 0          ? kCallText
                             : source->type == 1        ? kGroupText
                             : source->type == 3        ? kChampionsText
                             : source->type == 4        ? kKingText
                             : source->countryId != own ? kSosAsked
                                                        : 0;
        if (typeText != 0) {
            description += ById(CallText::kTextColour, Text(typeText));
            callShown = true;
        } else {
            noCallText = Text(kOwnSos);
        }
    }
    SetVisible(callShown);
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("existCall/labelRank"))
        label->text(description);
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("nExistCall")) label->text(noCallText);
}

void NationWarCallOnCityView::SetVisible(bool shown) {
    if (Engine::GameObject* exist = GetGameObject()->FindChild("existCall")) exist->SetActive(shown);
    if (Engine::GameObject* none = GetGameObject()->FindChild("nExistCall")) none->SetActive(!shown);
}

void NationWarCallOnCityView::Update() {
    if (!source) return;
    const int left = source->leftTime.Seconds();
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("existCall/labelLeftTime"))
        label->text(Utils::StringUtils::SecondsToString(std::max(0, left)));
    // Picks again once less than a second is left, so a further valid call can take the place of
    // the one that ran out.
    if (left < 1) UpdatePanel();
}

void NationWarCallOnCityView::OnPublishCallClick() {
    const NationWar* world = World();
    if (!city || !city->cityVO || !world || !world->master) return;
    // The same button publishes a different type of call by stage: champions while the
    // thousand-people war is open, a plain call otherwise.
    world->master->SendNationWarCall(ThpOpen() ? CallType::Champions : CallType::call, *city->cityVO, true);
}

void NationWarCallOnCityView::OnPublishGroupClick() {
    const NationWar* world = World();
    if (!city || !city->cityVO || !world || !world->master) return;
    world->master->SendNationWarCall(ThpOpen() ? CallType::king : CallType::group, *city->cityVO, true);
}

void NationWarCallOnCityView::OnGoToClick() {
    NationWar* world = World();
    if (!source || !world || !world->model) return;
    const NationWarPlayer* self = world->model->selfPlayer.get();
    // A player already in the calling city needs no request to the server: the window closes and
    // the city battle opens directly. Otherwise the call is answered by its type and city id.
    if (self && self->currCity && self->currCity->id == source->cityId) {
        Hide();
        if (world->master) world->master->OpenNationWarSeigeView(self->currCity);
        return;
    }
    if (world->service) world->service->SendNationWarAccCall(source->type, source->cityId);
}

} // namespace Vek::Module::NationWar
