/*
 * Keeps the camp map in step with the guild-war model. initMapData sets up the whole map in one
 * pass. Later a button flips the model's isOurGuild and starts the clouds, and playScale, run by a
 * timer, redraws the map for the other half. updatePath runs the path search and then carries its
 * result on to the raid mark, the scores and the guild labels. The delayed steps share three timer
 * handles, in which 0 means that nothing is pending.
 */
#include "guild/war/view/GuildWarMap.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "data/config/ConstVars.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "guild/view/GuildViewKit.h"
#include "guild/war/model/GuildWarService.h"
#include "guild/war/view/GWCityEffect.h"
#include "guild/war/view/GWMainUIView.h"
#include "guild/war/view/GuildWarCity.h"
#include "guild/war/view/GuildWarViews.h"
#include "player/account/UserData.h"

namespace Vek::Module::GuildWar {
namespace {

using Guild::BindClick;
using Guild::ChildAt;
using Guild::SetLabel;
using Guild::SetShown;

constexpr const char* kCitiesPath = "GWMapContainer/GWCities";
// The camps whose fall moves the enemy half's view to the rear.
constexpr int kFrontGates[] = {9, 14, 25, 30};
constexpr const char* kClouds[] = {"smokeEffct/smoke1", "smokeEffct/smoke2", "smokeEffct/smoke3",
                                   "smokeEffct/smoke4"};

// A missing bar, or one without a progress component, is passed over.
void SetBar(Engine::GameObject* root, const char* path, float value) {
    if (Engine::GameObject* bar = ChildAt(root, path))
        if (auto* progress = bar->GetComponent<Engine::UIProgressBar>()) progress->value(value);
}

} // namespace

void GuildWarMap::Awake() {
    if (!views) views = GuildWarViews::current;
    Engine::GameObject* self = GetGameObject();
    BindClick(
        self, "toOurGuildBtn", [this] { onToOurGuild(); }, this, "onToOurGuild");
    BindClick(
        self, "toEnemyGuildBtn", [this] { onToEnemyGuild(); }, this, "onToEnemyGuild");
    MView::Awake();
}

// The clouds clear once when the map first appears, without a turn to another half.
void GuildWarMap::Start() {
    MView::Start();
    startPlayAnm(true);
    if (views && views->Notched()) {
        GuildWarViews::ShiftSideways(GetGameObject(), "toOurGuildBtn", kNotchShift);
        GuildWarViews::ShiftSideways(GetGameObject(), "toEnemyGuildBtn", -kNotchShift);
    }
}

// Timers still pending are dropped together with the map.
void GuildWarMap::OnDestroy() {
    CancelDelays();
    MView::OnDestroy();
}

void GuildWarMap::CancelDelays() {
    Core::CallUtil& calls = Core::CallUtil::Instance();
    for (int* pending : {&_time1, &_time2, &raidClose_}) {
        if (*pending != 0) calls.ClearTimeOut(*pending);
        *pending = 0;
    }
}

// Without a clip name the component's Play is called with no argument. A missing object or
// component means no animation, not an error.
void GuildWarMap::PlayAnimation(const std::string& path, const char* clip) {
    Engine::GameObject* target = ChildAt(GetGameObject(), path);
    auto* animation = target ? target->GetComponent<Engine::Animation>() : nullptr;
    if (!animation) return;
    if (clip)
        animation->Play(clip);
    else
        animation->Play();
}

// The index counts from 0 and the object names from 1, so City(12) finds "City13". Null when the
// object or its component is missing, which is why the loops below test each result.
GuildWarCity* GuildWarMap::City(int index) const {
    Engine::GameObject* city =
        ChildAt(GetGameObject(), std::string(kCitiesPath) + "/City" + std::to_string(index + 1));
    return city ? city->GetComponent<GuildWarCity>() : nullptr;
}

void GuildWarMap::initMapData() {
    PlayAnimation("anm");
    // The window is kept between showings and always starts in the view mode, whatever
    // mode it was left in.
    ShowViewMode(views && views->service && views->service->isDeployUI);
    // ShowViewMode has stopped the container's tweens by now, so none left from an earlier showing
    // can move it away from this position.
    updatePosition();
    updatePath();
    AssignCityId();
    updateTwofoldData();
    setBtnState();
    updatePlayerIcon(0);
    if (mainUIView) mainUIView->initView();
    UpdateOurGuildBtnRP();
    updateAllCityData();
}

// Only the model changes at once; the map itself is redrawn by playScale, when the clouds cover
// it.
void GuildWarMap::onToOurGuild() {
    if (views && views->service) views->service->Model().isOurGuild = true;
    startPlayAnm(false);
}

void GuildWarMap::onToEnemyGuild() {
    if (views && views->service) views->service->Model().isOurGuild = false;
    startPlayAnm(false);
}

// A switch of halves starts both timers together: playScale runs after 1.4 seconds and
// playSmokeOver after 1.8, which leaves 0.4 seconds of cloud over the redrawn map. The first
// showing needs only the second timer, as there is nothing to turn.
void GuildWarMap::startPlayAnm(bool firstTime) {
    if (Engine::GameObject* clouds = ChildAt(GetGameObject(), "smokeEffct")) {
        clouds->SetActive(true);
        for (const char* cloud : kClouds) PlayAnimation(cloud, firstTime ? "yunOut" : "yun 1");
    }
    if (!firstTime) Delay(&GuildWarMap::_time1, kScaleDelay, &GuildWarMap::playScale);
    Delay(&GuildWarMap::_time2, kSmokeDelay, &GuildWarMap::playSmokeOver);
}

void GuildWarMap::Delay(int GuildWarMap::*pending, float seconds, void (GuildWarMap::*step)()) {
    Core::CallUtil& calls = Core::CallUtil::Instance();
    if (this->*pending != 0) calls.ClearTimeOut(this->*pending);
    this->*pending = calls.SetTimeOut(
        [self = Engine::Ref<GuildWarMap>(this), pending, step] {
            // The reference is resolved only when the timer fires; if the map is gone by then, the
            // step is dropped.
            GuildWarMap* map = self.Get();
            if (!map) return;
            // Cleared before the step runs, so a step may start a new timer in the same handle
            // without losing it afterwards.
            map->*pending = 0;
            (map->*step)();
        },
        seconds);
}

// When the timer calls this, its own handle is already 0. The loop matters for a direct call,
// which ends the clouds early and must not leave a step behind.
void GuildWarMap::playSmokeOver() {
    SetShown(GetGameObject(), "smokeEffct", false);
    Core::CallUtil& calls = Core::CallUtil::Instance();
    for (int* pending : {&_time1, &_time2}) {
        if (*pending != 0) calls.ClearTimeOut(*pending);
        *pending = 0;
    }
}

void GuildWarMap::playDeployAnm() { PlayAnimation("deployAnm"); }

void GuildWarMap::playScale() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service) return;
    updatePosition();
    const bool our = service->Model().isOurGuild;
    // The enemy half offers only the way back. The own half offers the way to the enemy, except in
    // deployment mode, when neither button shows.
    SetShown(GetGameObject(), "toOurGuildBtn", !our);
    SetShown(GetGameObject(), "toEnemyGuildBtn", our && !service->isDeployUI);
    updatePath();
    updateAllCityData();
    updatePlayerIcon(0);
    if (mainUIView) {
        mainUIView->updateCount();
        mainUIView->updateTime(static_cast<std::uint32_t>(service->Model().lave_time));
    }
    PlayAnimation("anm");
}

// Reads isDeployUI, so the flag has to be changed before this is called.
void GuildWarMap::UIModelChange() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service) return;
    const bool deploy = service->isDeployUI;
    TweenViewMode(deploy);
    if (deploy) {
        // The mark is placed relative to the thirteenth camp: with that camp at (100, 200) it
        // stands at (84, 170).
        if (GuildWarCity* thirteenth = City(12))
            if (Engine::GameObject* raid = ChildAt(GetGameObject(), "tuxiEffect")) {
                const Engine::Vector3 at = thirteenth->GetGameObject()->LocalPosition();
                raid->SetLocalPosition({at.x + kRaidOffset.x, at.y + kRaidOffset.y, 0});
                raid->SetActive(true);
            }
    } else {
        CloseTuxiEffect();
    }
    for (int i = 0; i < kCities; ++i)
        if (GuildWarCity* city = City(i))
            if (GWCityEffect* marker = city->cityEffect()) marker->OnModelChange();
    for (int camp = 0; camp < kCities; ++camp) updatePlayerIcon(camp);
}

void GuildWarMap::ShowViewMode(bool deploy) {
    if (Engine::GameObject* container = ChildAt(GetGameObject(), "GWMapContainer")) {
        // A tween still running would go on writing its own values over the scale set here.
        for (Engine::UITweener* tween : container->GetComponents<Engine::UITweener>())
            tween->SetEnabled(false);
        container->SetLocalScale(deploy ? kDeployScale : kNormalScale);
    }
    for (int i = 0; i < kCities; ++i) {
        GuildWarCity* city = City(i);
        Engine::GameObject* plate = city ? ChildAt(city->GetGameObject(), "city_name") : nullptr;
        if (!plate) continue;
        // The city has no fade until TweenViewMode has run once, hence the test.
        if (city->tweenAlpha) city->tweenAlpha->SetEnabled(false);
        if (auto* widget = plate->GetComponent<Engine::UIWidget>()) widget->alpha(deploy ? 0.f : 1.f);
    }
}

void GuildWarMap::TweenViewMode(bool deploy) {
    if (Engine::GameObject* container = ChildAt(GetGameObject(), "GWMapContainer")) {
        // The start is set to the opposite mode's scale, so the change always runs the full way,
        // from 0.9 to 0.7 or back.
        if (Engine::TweenScale* scale =
                Engine::TweenScale::Begin(container, kModeSeconds, deploy ? kDeployScale : kNormalScale))
            scale->from = deploy ? kNormalScale : kDeployScale;
        // The own half: the deployment view's place, or the view mode's.
        Engine::TweenPosition::Begin(container, kModeSeconds, deploy ? positionTo : positionFrom);
    }
    // Each fade is stored in its city so that ShowViewMode can stop it later.
    for (int i = 0; i < kCities; ++i)
        if (GuildWarCity* city = City(i))
            if (Engine::GameObject* plate = ChildAt(city->GetGameObject(), "city_name"))
                city->tweenAlpha = Engine::TweenAlpha::Begin(plate, kModeSeconds, deploy ? 0.f : 1.f);
}

// If the search returns false, the raid mark, scores and labels stay as they are. Otherwise
// caculateScore comes before updateTwofoldData, which reads the scores from the model to show
// them.
void GuildWarMap::updatePath() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service || !search_.updatePath(service->Model())) return;
    updateRaidPath();
    caculateScore();
    updateTwofoldData();
}

// The narrow counterpart of updatePath: it goes straight on to the labels, without calling
// updateRaidPath or caculateScore.
void GuildWarMap::updateOnePath(int campId) {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service) return;
    search_.updateOnePath(service->Model(), campId, service->guildSide());
    updateTwofoldData();
}

void GuildWarMap::updateRaidPath() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service) return;
    GWModel& model = service->Model();
    search_.searchRaided(model);
    // The old mark goes first, so it stays hidden on the own half and when no raid is reported.
    CloseTuxiEffect();
    // On the own half raidId is left untouched here, so the mark can still appear once the enemy
    // half is shown.
    if (model.isOurGuild) return;
    if (model.raidId != 0) {
        for (int i = 0; i < kCities; ++i) {
            GuildWarCity* city = City(i);
            // The raid may be given in either side's numbering: 5 and 21 both mark the city with
            // id 5.
            if (!city || (city->id() != model.raidId && city->id() + 16 != model.raidId)) continue;
            if (Engine::GameObject* raid = ChildAt(GetGameObject(), "tuxiEffect")) {
                const Engine::Vector3 at = city->GetGameObject()->LocalPosition();
                raid->SetLocalPosition({at.x + kRaidOffset.x, at.y + kRaidOffset.y, 0});
                raid->SetActive(true);
            }
            // The raid's mark shows for a moment only.
            Delay(&GuildWarMap::raidClose_, kRaidShown, &GuildWarMap::CloseTuxiEffect);
        }
        // Reset once it has been handled, so the next update does not show the same raid again.
        model.raidId = 0;
    }
    GWPathSearch::collectRaidTargets(model, service->guildSide());
}

void GuildWarMap::caculateScore() {
    if (views && views->service) GWPathSearch::caculateScore(views->service->Model());
}

void GuildWarMap::updateTwofoldData() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service || !GetGameObject()) return;
    const GWModel& model = service->Model();
    // With a server name "S1" and a guild "Wolves" the label reads "S1.Wolves"; without a server
    // name it is just "Wolves".
    const std::string server = views->userData ? views->userData->Account.serverName_ : std::string();
    const std::string own = server.empty() ? model.myGuild : server + "." + model.myGuild;
    const std::string enemy = model.EnemyGuildShown();
    SetLabel(GetGameObject(), "RedGuild", model.side == 1 ? enemy : own);
    SetLabel(GetGameObject(), "BlueGuild", model.side == 1 ? own : enemy);
    guildInfo(model.blueScore, model.redScore);
}

// Uses views and the service without testing them, because updateTwofoldData has already done so
// before calling.
void GuildWarMap::guildInfo(int redScores, int blueScores) {
    GuildWarService* service = views->service;
    // Each bar shows its share of this total: a score of 30 out of 120 fills a quarter.
    const int total = service->totalScore();
    Engine::GameObject* self = GetGameObject();
    SetLabel(self, "RedScore", std::to_string(redScores));
    SetLabel(self, "BlueScore", std::to_string(blueScores));
    // Without a total the bars stand full rather than dividing by zero.
    SetBar(self, "redSlider/bar",
           total > 0 ? static_cast<float>(redScores) / static_cast<float>(total) : 1.f);
    SetBar(self, "blueSlider/bar",
           total > 0 ? static_cast<float>(blueScores) / static_cast<float>(total) : 1.f);
    // The numbers are written in every state but shown only during the battle and after it; the
    // bars are not hidden.
    const int state = service->Model().guildState;
    const bool shown = state == Battle || state == Ended;
    SetShown(self, "RedScore", shown);
    SetShown(self, "BlueScore", shown);
}

// Chooses one of the fixed places in moveArr. The own half uses entry 1, or entry 2 in deployment
// mode; the enemy half uses entry 0 or 1, depending on the front gates.
void GuildWarMap::updatePosition() {
    GuildWarService* service = views ? views->service : nullptr;
    Engine::GameObject* container = ChildAt(GetGameObject(), "GWMapContainer");
    if (!service || !container) return;
    const GWModel& model = service->Model();
    Engine::Vector3 at = moveArr[0];
    if (model.isOurGuild) {
        at = service->isDeployUI ? moveArr[2] : moveArr[1];
        // The special first place overrides the deployment one too. It is used up only on the own
        // half, so a map that starts on the enemy half keeps it for later.
        if (firstTime) {
            at = moveArr[3];
            firstTime = false;
        }
    } else {
        const bool gatesFallen = std::all_of(std::begin(kFrontGates), std::end(kFrontGates),
                                             [&model](int camp) { return Contains(model.failList, camp); });
        at = gatesFallen ? moveArr[1] : moveArr[0];
    }
    container->SetLocalPosition(at);
}

void GuildWarMap::setBtnState() {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service) return;
    const GWModel& model = service->Model();
    // Relies on the order of the state values: everything up to Deploying hides both buttons,
    // since there is no enemy half to visit yet.
    if (model.guildState <= Deploying) {
        SetShown(GetGameObject(), "toOurGuildBtn", false);
        SetShown(GetGameObject(), "toEnemyGuildBtn", false);
        return;
    }
    SetShown(GetGameObject(), "toOurGuildBtn", !model.isOurGuild);
    SetShown(GetGameObject(), "toEnemyGuildBtn", model.isOurGuild);
    // The reward window opens by itself, but only while resultReward is still 0.
    if (model.guildState == Ended && model.resultReward == 0) views->OpenMenu(kRewardMenu);
}

// Searches the camps first to last, counted from 1, for the one whose id is ownCamp and puts the
// icon beside it: a camp at (100, 200) gives (60, 230). If ownCamp is 0 or no camp matches, the
// icon is hidden.
void GuildWarMap::PlaceIcon(const char* icon, int first, int last, int ownCamp) {
    Engine::GameObject* target = ChildAt(GetGameObject(), icon);
    if (!target) return;
    for (int i = first; i <= last; ++i) {
        GuildWarCity* city = City(i - 1);
        if (!city || city->id() != ownCamp || ownCamp == 0) continue;
        const Engine::Vector3 at = city->GetGameObject()->LocalPosition();
        target->SetLocalPosition({at.x + kIconOffset.x, at.y + kIconOffset.y, 0});
        if (auto* picture = target->GetComponent<Engine::UISprite>(); picture && views->ownIcon)
            picture->spriteName = views->ownIcon();
        target->SetActive(true);
        return;
    }
    target->SetActive(false);
}

void GuildWarMap::updatePlayerIcon(int campId) {
    GuildWarService* service = views ? views->service : nullptr;
    if (!service) return;
    const GWModel& model = service->Model();
    if (!service->isDeployUI || !model.isOurGuild) {
        SetShown(GetGameObject(), "rearPlayerIcon", false);
        SetShown(GetGameObject(), "frontPlayerIcon", false);
        return;
    }
    // Folds the second side's numbers onto the object ids, so camp 20 becomes 4.
    const int camp = campId > 16 ? campId - 16 : campId;
    // Camp 0 refreshes both icons; another number touches only the icon that stands on that camp.
    // An icon without a camp is also processed, which hides it. Camps 1 to 8 are the rear and 9 to
    // 16 the front.
    if (model.myRearCityId == 0 || camp == 0 || camp == model.myRearCityId)
        PlaceIcon("rearPlayerIcon", 1, 8, model.myRearCityId);
    if (model.myFrontCityId == 0 || camp == 0 || camp == model.myFrontCityId)
        PlaceIcon("frontPlayerIcon", 9, 16, model.myFrontCityId);
}

// The ids are 1 to 16 on both halves; the offset of 16 is added in the city's initData, which runs
// as each id is set.
void GuildWarMap::AssignCityId() {
    if (!ChildAt(GetGameObject(), kCitiesPath)) {
        Core::Debugger::LogError("GWCities is null");
        return;
    }
    for (int i = 0; i < kCities; ++i)
        if (GuildWarCity* city = City(i)) city->id(i + 1);
}

void GuildWarMap::updateAllCityData() {
    for (int i = 0; i < kCities; ++i)
        if (GuildWarCity* city = City(i)) city->initData();
}

// Matches the loaded record's campId, not the object's id; a number that no object currently holds
// changes nothing.
void GuildWarMap::updateSingleCityData(int campId) {
    for (int i = 0; i < kCities; ++i)
        if (GuildWarCity* city = City(i); city && city->campId() == campId) city->initData();
}

// Refreshes the markers alone; records and labels stay as they are.
void GuildWarMap::UpdateCityEffect() {
    for (int i = 0; i < kCities; ++i)
        if (GuildWarCity* city = City(i)) city->UpdateEffect();
}

void GuildWarMap::UpdateOurGuildBtnRP() {
    GuildWarService* service = views ? views->service : nullptr;
    // Without a service the red point is hidden instead of keeping its last state.
    SetShown(GetGameObject(), "toOurGuildBtn/OurGuildRPoint",
             service && service->Model().OnOurGRP(service->Model().side));
}

// Called directly, and also run by Delay three seconds after a raid has been marked.
void GuildWarMap::CloseTuxiEffect() { SetShown(GetGameObject(), "tuxiEffect", false); }

} // namespace Vek::Module::GuildWar
