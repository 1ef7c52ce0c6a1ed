/*
 * Shows one horse with its stakes and lets the player bet on its lane. Before the window shows,
 * setData takes the horse chosen in the model, fills the texts and figure, and subscribes to bet
 * changes. Each change runs BetRefresh, which updates the count and picks either the stake display
 * or a message. A click sends the bet through the service.
 */
#include "activities/shop/race/HRTipView.h"

#include "activities/shop/race/HorseRacingService.h"
#include "activities/shop/race/RaceHorseModel.h"
#include "activities/shop/race/RaceViewKit.h"
#include "engine/scene/GameObject.h"
#include "ui/text/Localized.h"
#include "ui/text/TextBuilder.h"

namespace Vek::Module::HorseRacing {
namespace {

using RaceView::SetShown;
using RaceView::SetText;

constexpr const char* kLabelColor = "d7bd70";
constexpr const char* kValueColor = "47af2f";

using Utils::Text;

} // namespace

void HRTipView::Awake() {
    Engine::GameObject* self = GetGameObject();
    for (const auto& [path, stake] :
         {std::pair<const char*, int>{"buttonParent/Small", 0}, {"buttonParent/Big", 1}})
        RaceView::OnClick(
            self, path,
            [this, type = stake] {
                // The horse is read at the click, so one handler serves whichever horse the window
                // shows by then; type 0 is the small stake and 1 the big one.
                if (service && vo) service->SendRaceBet(vo->roadId, type);
            },
            this, stake == 0 ? "OnSmallBetClick" : "OnBigBetClick");
    // The service names the horse before it opens the window.
    OnDeferShow.Add([this] {
        if (!service) service = HorseRacingService::instance;
        if (service && service->Model().curRaceVO) setData(*service->Model().curRaceVO);
    });
    Window::Awake();
}

void HRTipView::OnDestroy() {
    // The listener captures this, so it must not outlive the window.
    betListener_.Remove();
    Window::OnDestroy();
}

void HRTipView::setData(const HorseRaceVO& horse) {
    if (!service) return;
    vo = horse;
    Engine::GameObject* self = GetGameObject();
    SetText(self, "bigBetMoney", std::to_string(service->BigBet()));
    SetText(self, "smallBetMoney", std::to_string(service->SmallBet()));
    SetText(self, "Name", horse.horseConfig ? horse.horseConfig->name() : std::string());
    SetText(self, "Desc", horse.horseConfig ? horse.horseConfig->desc() : std::string());
    Engine::GameObject* container = RaceView::Child(self, "Model");
    ClearHorseModels(container);
    LoadHorseModel(container, horse.horseId, kTipPlace,
                   [](Engine::GameObject* model) { PlayHorseState(model, "idle"); });
    HRModel& model = service->Model();
    // setData runs again each time the window is about to show; removing the old listener first
    // keeps a single one.
    betListener_.Remove();
    betListener_ =
        Engine::Subscription(&model.betAct, model.betAct.AddListener([this](int) { BetRefresh(); }));
    // The listener reacts only to later changes, so the first display is made here.
    BetRefresh();
}

void HRTipView::BetRefresh() {
    if (!service || !vo) return;
    HRModel& model = service->Model();
    const HRBetVO* counted = HRModel::BetOn(model.betVOs, vo->roadId);
    betNum = counted ? counted->betNum : 0;
    Engine::GameObject* self = GetGameObject();
    SetText(self, "BetCount",
            Utils::TextBuilder()
                .Start()
                .Str(Text(kBetsText), kLabelColor)
                .Int(betNum, kValueColor)
                .Str(Text(kBetsTailText), kLabelColor)
                .Get());
    const bool betting = model.status == static_cast<int>(HRaceStatus::Betting);
    // A bet held on this lane shows its stake in any phase. Otherwise, while betting is open, 2
    // bets held still offer the buttons and 3 lead to the message below.
    if ((betting && model.MyBetCount() < kStakeButtonBets) || model.HasBetOn(vo->roadId)) {
        StakeDisplay();
        return;
    }
    SetShown(self, "TipLabel", true);
    SetText(self, "TipLabel", Text(betting ? kNoBetsLeftText : kBetClosedText));
    // The window is reused, so whatever StakeDisplay showed earlier has to be hidden along with
    // the buttons.
    for (const char* hidden : {"buttonParent", "bigBetLable", "smallBetLable"}) SetShown(self, hidden, false);
}

// Relies on BetRefresh having checked service and vo. Without an own bet on the lane both stake
// labels are hidden and the buttons show; with one, the label of its type replaces them.
void HRTipView::StakeDisplay() {
    Engine::GameObject* self = GetGameObject();
    HRModel& model = service->Model();
    SetShown(self, "TipLabel", false);
    const HRBetVO* own = HRModel::BetOn(model.myBetVos, vo->roadId);
    SetShown(self, "bigBetLable", own && own->type == 1);
    SetShown(self, "smallBetLable", own && own->type == 0);
    SetShown(self, "buttonParent", !own);
}

} // namespace Vek::Module::HorseRacing
