/*
 * Runs the battle screen of a city: Show fills its parts from the siege model and Bind subscribes
 * to the signals that keep them current. Button clicks go to the service as requests; the replies
 * change the model, whose signals call the update methods here. Countdowns raise no signal for
 * this and are read anew in Update each frame. Subscriptions last from Show to Hide or OnDestroy,
 * and each must be taken off the same object it was put on. The world, its model and the siege can
 * be missing at any moment, so methods look them up on each call and do not keep them.
 */
#include "nationwar/map/NationWarSiege.h"

#include "core/Debugger.h"
#include "data/AssetManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "heroes/core/UserHeroData.h"
#include "nationwar/citybattle/PlayerInfoService.h"
#include "nationwar/citybattle/SiegeUnit.h"
#include "nationwar/map/CountryCardCell.h"
#include "nationwar/map/NWSiegeBox.h"
#include "nationwar/map/NationWarBarbarianPanel.h"
#include "nationwar/map/NationWarBattleRoller.h"
#include "nationwar/map/NationWarBuffCell.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/NationWarHeroList.h"
#include "nationwar/map/NationWarMaster.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarNewsRoller.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarResultViews.h"
#include "nationwar/map/NationWarService.h"
#include "nationwar/map/NationWarSiegeField.h"
#include "nationwar/map/NationWarSiegeModel.h"
#include "nationwar/map/NationWarStrategyView.h"
#include "nationwar/map/NationWarWorld.h"
#include "nationwar/map/PlayerBuffContainer.h"
#include "nationwar/map/ReportMsg.h"
#include "nationwar/map/SiegeCountryCell.h"
#include "nationwar/union/NationWarSignals.h"
#include "net/PacketManager.h"
#include "proto/S_Battle_Request_0x210.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/RenderQueue.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/UIColorLabel.h"

#include <cmath>

namespace Vek::Module::NationWar {

// A world set on this screen goes before the shared one. The result can be null, and callers test
// it.
NationWar* NationWarSiege::World() const { return world ? world : NationWarUtility::world; }

// There is always something to return: without a running world, master or ports the shared ports
// stand in. Single functions inside can still be empty and are tested before they are called.
const NationWarPorts& NationWarSiege::Ports() const {
    const NationWar* running = World();
    return running && running->master && running->master->ports ? *running->master->ports
                                                                : NationWarPorts::Shared();
}

// The names are paths below the window's object and must match its layout. The clicks are bound
// once for the window's life and are not part of Bind.
void NationWarSiege::Awake() {
    Engine::UIEventListener::BindClicks(
        GetGameObject(), this,
        {{"randomButton", [this] { OnClickRandomButton(); }},
         {"previewButton", [this] { OnClickPreviewButton(); }},
         {"retreatButton", [this] { OnClickRetreatButton(); }},
         {"strategyButton", [this] { OnClickStrategyButton(); }},
         {"commandButton", [this] { OnClickCommandButton(); }},
         {"SelectBtn", [this] { OnClickSelectButton(); }},
         {"pkButton", [this] { OnClickPKButton(); }},
         {"formationButton", [this] { OnClickFormationButton(); }},
         {"speedUpButton", [this] { OnClickSpeedUp(); }},
         {"barbarianPanel/atkBarButton", [this] { OnClickBarAttackButton(); }},
         {"selectPanel/okButton", [this] { OnSelectEnemy(); }},
         {"selectPanel/closeButton", [this] { OnHideSelectEnemy(); }},
         {"CloseButton", [this] { OnClickCloseButton(); }}});
    Window::Awake();
}

// A child the layout does not have is passed over, so callers need not test for it.
void NationWarSiege::ShowChild(const char* path, bool shown) {
    if (Engine::GameObject* child = GetGameObject()->FindChild(path)) child->SetActive(shown);
}

// Puts the screen's listeners on or takes them off. The handles are kept in fields, because a
// removal needs the handle that its subscription returned.
void NationWarSiege::Bind(bool add) {
    NationWar* running = World();
    NationWarSiegeModel* siege = running && running->model ? running->model->siegeModel.get() : nullptr;
    Core::PacketManager* packets = running && running->service ? running->service->packetManager : nullptr;
    // A repeated call with the same value changes nothing. Hide followed by OnDestroy therefore
    // unbinds once, and a second Show does not double the listeners.
    if (add == bound_) return;
    bound_ = add;
    // Taken off before it is put on, so a new box is never shown twice.
    NationWarSignals::onAppearTreasure().Remove(treasureListener_);
    if (add) treasureListener_ = NationWarSignals::onAppearTreasure().Add([this] { OnAppearTreasure(); });
    if (packets) {
        // A battle request means that the match was found, so the matching effect ends before its
        // timer does.
        if (add)
            packets->AddCallback<Core::PB::S_Battle_Request_0x210>(
                this,
                [this](const Core::PB::S_Battle_Request_0x210&) { ShowChild("matchingEffect", false); });
        else
            packets->RemoveCallback<Core::PB::S_Battle_Request_0x210>(this);
    }
    NationWarModel* model = running ? running->model : nullptr;
    if (model && add) {
        // The effect is a routine because it may wait for the card's delay; it gets its own copy
        // of the card's config.
        cardListener_ = model->OnCardUse.Add(
            [this](const NationWarCardVO& card) { StartRoutine(PlayCardEffect(card.config)); });
        buffListener_ = model->OnBuffListChange.Add([this] { UpdateBuffList(); });
    } else if (model) {
        model->OnCardUse.Remove(cardListener_);
        model->OnBuffListChange.Remove(buffListener_);
    }
    // Dropped in both directions, so binding starts without an old subscription and unbinding ends
    // without one.
    heroList_.Remove();
    if (Hero::HeroListChangeSignal* heroChangeSignal =
            add && Ports().heroChangeSignal ? Ports().heroChangeSignal() : nullptr)
        heroList_ = Engine::Subscription(heroChangeSignal, heroChangeSignal->AddListener([this] {
            if (GetGameObject()->ActiveInHierarchy()) FillHeads();
        }));
    // The record followed is remembered weakly. The model may hold another record by now, and the
    // listeners must come off the one they were put on; if that one is gone, so are its listeners.
    if (const PlayerVOPtr followed = chainRecord_.lock()) {
        followed->OnChainChange.Remove(chainListener_);
        followed->onDeathCDChanged.Remove(deathListener_);
    }
    chainRecord_.reset();
    if (add && model && model->selfPlayerVO) {
        chainRecord_ = model->selfPlayerVO;
        chainListener_ = model->selfPlayerVO->OnChainChange.Add([this] {
            if (GetGameObject()->ActiveInHierarchy()) UpdateCombo();
        });
        // A report of death leads to closing the screen, just as the end of a lost battle does;
        // the report that death is over changes nothing here.
        deathListener_ = model->selfPlayerVO->onDeathCDChanged.Add([this](bool dead) {
            if (dead) OnDeathCDChangeComplete();
        });
    }
    // Null ends the following of the old city without starting a new one.
    if (!add) FollowBarStatus(nullptr);
    if (!siege) return;
    if (add) {
        // A country chosen in the old city means nothing in the new one, so the choice is reset
        // before its label is redrawn. The stage and the lists are then filled again, and the
        // barbarian status is followed on the new city's record.
        cityListener_ = siege->OnCityChange.Add([this] {
            selectedEnemy = -1;
            if (auto* roller = GetGameObject()->GetComponentAt<NationWarBattleRoller>("battleRoller"))
                roller->Clear();
            UpdateTargetLabel();
            UpdateCity();
            SpawnStage();
            UpdateBuffList();
            if (const NationWar* shown = World(); shown && shown->model && shown->model->siegeModel)
                FollowBarStatus(shown->model->siegeModel->cityVO);
        });
        numsListener_ = siege->OnPlayerNumsChange.Add([this] {
            UpdateCity();
            UpdateBuffList();
        });
        ownerListener_ = siege->OnOwerChange.Add([this] { OnOwerChange(); });
        barResponseListener_ =
            siege->OnAtkBarResponse.Add([this](int result, int type) { OnAtkBarResponse(result, type); });
        // A change of the king's health redraws just the bar, not the whole barbarian panel.
        kingHpListener_ = siege->OnBKingHPChange.Add([this] {
            if (auto* panel = GetGameObject()->GetComponentAt<NationWarBarbarianPanel>("barbarianPanel"))
                panel->UpdateHpBar();
        });
        // A preview closed while the own unit lies dead leaves nothing to fight for here.
        previewListener_ = siege->OnPreviewClose.Add([this] {
            const NationWar* shown = World();
            const NationWarModel* current = shown ? shown->model : nullptr;
            if (current && current->selfPlayer && current->selfPlayer->isDie) OnClickCloseButton();
        });
        // The signal above fires on a change of city, so the city already set must be followed
        // here.
        FollowBarStatus(siege->cityVO);
    } else {
        siege->OnPreviewClose.Remove(previewListener_);
        siege->OnAtkBarResponse.Remove(barResponseListener_);
        siege->OnBKingHPChange.Remove(kingHpListener_);
        siege->OnOwerChange.Remove(ownerListener_);
        siege->OnCityChange.Remove(cityListener_);
        siege->OnPlayerNumsChange.Remove(numsListener_);
    }
}

// The parts are filled in a fixed order: effects off, listeners on, then the contents. The two
// early exits come after that, for a war that is over and for a dead unit.
void NationWarSiege::Show() {
    Window::Show();
    {
        const NationWar* shown = World();
        const NationWarModel* model = shown ? shown->model : nullptr;
        const NationWarSiegeModel* siege = model ? model->siegeModel.get() : nullptr;
        // The button for choosing an enemy country shows just in a neutral city while the model's
        // IsOpenNW is false.
        ShowChild("SelectBtn", model && !model->IsOpenNW && siege && siege->cityVO &&
                                   siege->cityVO->owner == Country::Neutral);
    }
    ShowChild("selectPanel", false);
    UpdateTargetLabel();
    // Effects can still be active from the last time the screen was open, when a timer or signal
    // that ends them may have been missed.
    for (const char* effect : {"matchingEffect", "atkLoseEffect", "defLoseEffect", "canRushEffect", "atkCdGO",
                               "tiredCdGO", "comboEffect"})
        ShowChild(effect, false);
    Bind(true);
    {
        // A change met while the screen was closed is shown for its own city only.
        const NationWar* shown = World();
        const NationWarSiegeModel* siege = shown && shown->model ? shown->model->siegeModel.get() : nullptr;
        if (siege && siege->ownerChange != OwnerChangeType::None && siege->cityVO &&
            siege->ownerChangeCity == siege->cityVO->id)
            OnOwerChange();
    }
    // The roller works on the siege's own news queue through a pointer, so this has to be set
    // again on every Show. Without a siege both pointers become null.
    if (auto* roller = GetGameObject()->GetComponentAt<NationWarNewsRoller>("newsRoller")) {
        NationWar* shown = World();
        NationWarSiegeModel* siege = shown && shown->model ? shown->model->siegeModel.get() : nullptr;
        roller->siegeModel = siege;
        roller->queue = siege ? &siege->pendingNews : nullptr;
    }
    SetUpBattleRoller();
    FillHeads();
    UpdateCity();
    SpawnStage();
    UpdateAtkCd();
    UpdateBuffList();
    OnAppearTreasure();
    UpdateBarbarian();
    NationWar* running = World();
    NationWarModel* model = running ? running->model : nullptr;
    // After the war's end the result takes over, and neither the city news nor the combo is
    // started.
    if (model && model->isOver) {
        if (running->master) running->master->OpenNationWarResult();
        return;
    }
    if (model && model->selfPlayer && model->selfPlayer->isDie) {
        OnClickCloseButton();
        return;
    }
    // Reached just by a living unit in a running war, so a screen that closes at once queues no
    // news of entering the city.
    if (running && running->service && model && model->siegeModel && model->siegeModel->cityVO)
        running->service->EnqueueEnterCityNews(model->siegeModel->cityVO->id);
    StartRoutine(UpdateComboLater());
}

// The combo is shown a little after the screen opens; its count is read after the wait, so a
// change in between is included.
Engine::Routine NationWarSiege::UpdateComboLater() {
    co_await Engine::WaitSeconds{kComboDelaySeconds};
    UpdateCombo();
}

// The heroes come from a port. Without one an empty list is passed, which replaces what was shown
// before.
void NationWarSiege::FillHeads() {
    auto* heads = GetGameObject()->GetComponentAt<NationWarHeroList>("headList");
    NationWar* running = World();
    if (!heads || !running) return;
    heads->model = running->model;
    const NationWarPorts& ports = Ports();
    heads->InitHeros(ports.fightingHeroes ? ports.fightingHeroes() : std::vector<NationWarHeroHead>{});
}

void NationWarSiege::SetUpBattleRoller() {
    Engine::GameObject* root = GetGameObject();
    auto* roller = root->GetComponentAt<NationWarBattleRoller>("battleRoller");
    if (!roller) return;
    const NationWar* shown = World();
    roller->siegeModel = shown && shown->model ? shown->model->siegeModel.get() : nullptr;
    roller->report = root->GetComponentAt<ReportMsg>("battleRoller/report");
    ReportMsg* report = roller->report;
    // A cell that is already set means the parts were found at an earlier Show. The siege model
    // and the report above are still set each time, as the siege can change.
    if (!report || report->cell) return;
    // The report's parts are its own children, found once per window.
    Engine::GameObject* reportObject = report->GetGameObject();
    report->cell = reportObject->FindChild("cell");
    if (report->cell) report->cell->SetActive(false);
    report->panel = reportObject->FindChild("panel");
    report->bg = reportObject->FindChild("bg");
    report->redPoint = reportObject->FindChild("redPoint");
    report->labelNum = reportObject->GetComponentAt<Engine::UILabel>("num");
}

void NationWarSiege::UpdateCombo() {
    const NationWar* running = World();
    const NationWarModel* model = running ? running->model : nullptr;
    // A missing player counts as no chain. From 1 upwards the effect is shown with the number: 3
    // chains show 3, and 0 hides it.
    const int chains = model && model->selfPlayerVO ? model->selfPlayerVO->chains() : 0;
    ShowChild("comboEffect", chains >= 1);
    if (chains >= 1)
        if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("comboEffect/comboLabel"))
            label->text(std::to_string(chains));
    if (auto* animator = GetGameObject()->GetComponentAt<Engine::Animator>("comboEffect"))
        animator->Play(Engine::Animator::StringToHash(kComboState));
}

// The field component is added to the stage on first use and found again later. Null means that
// the layout has no stage.
NationWarSiegeField* NationWarSiege::Field() {
    Engine::GameObject* stage = GetGameObject()->FindChild("stage");
    if (!stage) return nullptr;
    auto* field = stage->GetComponent<NationWarSiegeField>();
    return field ? field : stage->AddComponent<NationWarSiegeField>();
}

// Builds the stage anew from the current siege. Clearing first makes repeated calls replace the
// units instead of adding to them, and without a siege the stage stays empty.
void NationWarSiege::SpawnStage() {
    NationWarSiegeField* field = Field();
    if (!field) return;
    field->Clear();
    NationWar* running = World();
    NationWarModel* model = running ? running->model : nullptr;
    const NationWarSiegeModel* siege = model ? model->siegeModel.get() : nullptr;
    field->model = model;
    field->account = model && model->selfPlayerVO ? model->selfPlayerVO->comPlayer : nullptr;
    field->playerInfoService = PlayerInfo();
    field->playerBuffContainer = GetGameObject()->GetComponentAt<PlayerBuffContainer>("playerBuffContainer");
    field->cityName = siege && siege->cityVO && siege->cityVO->city ? siege->cityVO->city->cityName : "";
    // An asset manager already set on the field is kept.
    if (!field->assetManager) field->assetManager = Core::AssetManager::instance;
    // Spawning comes last, since the field works from the values set above.
    if (siege) field->SpawnPlayers();
}

// Finds or adds the component on the window. The packet manager is filled in while it is still
// missing, so a call made before the service exists is made good by a later one.
PlayerInfoService* NationWarSiege::PlayerInfo() {
    auto* service = GetGameObject()->GetComponent<PlayerInfoService>();
    if (!service) service = GetGameObject()->AddComponent<PlayerInfoService>();
    const NationWar* running = World();
    if (!service->packetManager && running && running->service)
        service->packetManager = running->service->packetManager;
    return service;
}

// The units go and the listeners come off before the window hides, so a late signal does not
// rebuild a hidden stage. An open battle preview is closed as well.
void NationWarSiege::Hide() {
    if (NationWarSiegeField* field = Field()) field->Clear();
    Bind(false);
    ShowChild("matchingEffect", false);
    Ports().Close(kPreviewMenu, true);
    Window::Hide();
}

void NationWarSiege::OnDestroy() {
    // Covers a window destroyed without being hidden; after a Hide this does nothing. Left on, the
    // listeners would call into a destroyed screen.
    Bind(false);
    // A battle preview opened from this screen goes with it.
    Ports().Close(kPreviewMenu, true);
    Core::Debugger::Log("Siege Destroied");
    Window::OnDestroy();
}

void NationWarSiege::OnAppearTreasure() {
    auto* box = GetGameObject()->GetComponentAt<NWSiegeBox>("SiegeBox");
    if (!box) return;
    const NationWar* running = World();
    const NationWarModel* model = running ? running->model : nullptr;
    const NationWarSiegeModel* siege = model ? model->siegeModel.get() : nullptr;
    // Minus 1 stands for no city.
    const int city = siege && siege->cityVO ? siege->cityVO->id : -1;
    const NationWarBoxVO* shown = nullptr;
    if (model)
        for (const NationWarBoxVO& candidate : model->boxVOs)
            if (candidate.cityID == city) {
                // The first box of this city is enough. The pointer leads into the model's own
                // list and is not a copy, and null is passed on when the city has none.
                shown = &candidate;
                break;
            }
    box->vo(shown);
}

// The card is taken by value: the routine can outlast the signal that started it, and a reference
// would be stale after the delay.
Engine::Routine NationWarSiege::PlayCardEffect(NationWarCardConfig card) {
    // The strategy window is held weakly, so a closed one is passed over while the effect on the
    // stage still plays.
    if (NationWarStrategyView* view = strategy_.Get()) view->PlayCard();
    if (card.fxAsset.empty()) co_return;
    if (card.delay > 0) co_await Engine::WaitSeconds{card.delay};
    if (card.fxTarget == kFxOnOwnFigure) {
        // Looked up after the delay, because the stage may have been rebuilt meanwhile and the
        // unit replaced. The effect hangs on the unit's effect container, or on the unit itself if
        // it has none.
        NationWarSiegeField* field = Field();
        if (SiegeUnit* self = field ? field->selfPlayer.Get() : nullptr)
            PlaceCardEffect(card.fxAsset, self->fxContainer ? self->fxContainer : self->GetGameObject(),
                            true);
    } else if (card.fxTarget == kFxOnBuffCells) {
        // Each visible cell that shows this card's buff gets the effect; with no such cell nothing
        // is placed.
        for (NationWarBuffCell* cell : GetGameObject()->GetComponentsInChildren<NationWarBuffCell>())
            if (cell->GetGameObject()->ActiveInHierarchy() && cell->source() &&
                cell->source()->config.id == card.buffId)
                PlaceCardEffect(card.fxAsset, cell->GetGameObject(), false);
    }
}

void NationWarSiege::PlaceCardEffect(const std::string& asset, Engine::GameObject* parent, bool reorder) {
    const PlayerBuffContainer::Loader& load = PlayerBuffContainer::SharedLoader();
    if (!load) return;
    // The asset may arrive after the screen has closed or the unit has been removed. Both are held
    // weakly and tested before anything is created, so a late load has no effect.
    const Engine::Ref<NationWarSiege> self = this;
    const Engine::Ref<Engine::GameObject> target = parent;
    load(asset, [self, target, asset, reorder](Engine::GameObject* loaded) {
        if (!loaded) {
            Core::Debugger::LogWarning("Missing BuffFx " + asset);
            return;
        }
        if (!self || !target || !self->GetGameObject()->ActiveInHierarchy()) return;
        // Each call makes a new copy of the loaded object under the target.
        Engine::GameObject* shown = Engine::Object::Instantiate(*loaded, target.Get());
        shown->SetName(asset);
        shown->SetActive(true);
        // The figure's container keeps its effects in front of the stage: it takes in the new
        // effect's renderers.
        if (reorder)
            for (Widgets::SetRenderQueue* order :
                 target->GetComponentsInChildren<Widgets::SetRenderQueue>(true))
                order->ResetAllRenderers();
    });
}

// Redraws the two country lists, the city's name and the preview switch. List 0 shows the
// attackers and list 1 the defenders, in the order of countryLists.
void NationWarSiege::UpdateCity() {
    NationWar* running = World();
    const NationWarModel* model = running ? running->model : nullptr;
    const NationWarSiegeModel* siege = model ? model->siegeModel.get() : nullptr;
    Engine::GameObject* root = GetGameObject();
    if (siege) {
        const std::array<SiegeCountryList*, 2> lists = countryLists();
        if (lists[0]) lists[0]->source(siege->atkCountries);
        if (lists[1]) lists[1]->source(siege->defCountries);
        if (auto* label = root->GetComponentAt<Engine::UILabel>("cityLabel"))
            label->text(siege->cityVO && siege->cityVO->city ? siege->cityVO->city->cityName : std::string());
    }
    // Without a model the preview counts as on, which is also what OnBattleRequest assumes.
    const bool preview = !model || model->bBattlePreview;
    ShowChild("previewButton/previewButtonOn", preview);
    ShowChild("previewButton/previewButtonOff", !preview);
}

// Shows who won or lost the city. It runs from the siege's signal, or from Show for a change that
// came while the screen was closed.
void NationWarSiege::OnOwerChange() {
    NationWar* running = World();
    NationWarSiegeModel* siege = running && running->model ? running->model->siegeModel.get() : nullptr;
    if (!siege) return;
    // The stage is rebuilt for every kind of change, also for those without an effect of their
    // own.
    SpawnStage();
    const OwnerChangeType change = siege->ownerChange;
    if (change == OwnerChangeType::AtkWin) {
        isOwnerChangeWin_ = true;
        OpenTakeCity();
    } else if (change == OwnerChangeType::AtkLose || change == OwnerChangeType::DefLose) {
        isOwnerChangeWin_ = false;
        // The name is kept so that the effect can be hidden later by whichever ends it first, the
        // timer or the death signal.
        currOwerChangeEffect_ = change == OwnerChangeType::AtkLose ? "atkLoseEffect" : "defLoseEffect";
        ShowChild(currOwerChangeEffect_, true);
        StartRoutine(OnOwerChangeComplete());
    }
    // Marks the change as shown. Left standing, it would be played again at the next Show for this
    // city.
    siege->ownerChange = OwnerChangeType::None;
}

void NationWarSiege::OpenTakeCity() {
    const NationWarPorts& ports = Ports();
    if (!ports.openMenuThen) return;
    // The window may be ready later, so the world is held weakly and the siege is looked up again
    // then. This local name hides the screen's own world field.
    Engine::Ref<NationWar> world(World());
    ports.openMenuThen(NationWarTakeCity::kMenuId, [world](UI::Window& window) {
        auto* view = dynamic_cast<NationWarTakeCity*>(&window);
        const NationWar* alive = world.Get();
        const NationWarModel* model = alive ? alive->model : nullptr;
        const NationWarSiegeModel* siege = model ? model->siegeModel.get() : nullptr;
        if (!view || !siege || !siege->cityVO) return;
        const std::string cityName = siege->cityVO->city ? siege->cityVO->city->cityName : std::string();
        // While IsOpenNW holds, the winner shown is the player's own country. Otherwise it is
        // taken from the siege's user data and status, and without both of them the view gets no
        // faction.
        if (model->IsOpenNW)
            view->SetFaction(model->SelfCountry(), cityName);
        else if (siege->userData && siege->nationWarStatus)
            view->SetFaction(*siege->userData, *siege->nationWarStatus, cityName);
    });
}

Engine::Routine NationWarSiege::OnOwerChangeComplete() {
    co_await Engine::WaitSeconds{kLoseEffectSeconds};
    // Read after the wait, not before. If a win came in while the loss was being shown, the flag
    // is true by now: the effect is hidden and the screen stays open. Otherwise the screen closes.
    if (!isOwnerChangeWin_) {
        OnDeathCDChangeComplete();
        co_return;
    }
    if (currOwerChangeEffect_) ShowChild(currOwerChangeEffect_, false);
    currOwerChangeEffect_ = nullptr;
}

// Shared by the end of a loss and by the unit's death. The effect may already be gone, so it is
// hidden just when its name is still set.
void NationWarSiege::OnDeathCDChangeComplete() {
    if (currOwerChangeEffect_) ShowChild(currOwerChangeEffect_, false);
    currOwerChangeEffect_ = nullptr;
    OnClickCloseButton();
}

// Index 0 is the attackers' list and 1 the defenders'. Either can be null if the layout lacks it.
std::array<SiegeCountryList*, 2> NationWarSiege::countryLists() const {
    return {GetGameObject()->GetComponentAt<SiegeCountryList>(kCountryListPaths[0]),
            GetGameObject()->GetComponentAt<SiegeCountryList>(kCountryListPaths[1])};
}

// The listener comes off the old record before the new one is followed, so at most one city drives
// the panel. The record is held weakly and is not kept alive by this screen.
void NationWarSiege::FollowBarStatus(const CityPtr& city) {
    if (const CityPtr followed = barRecord_.lock()) followed->OnBarStatusChange.Remove(barStatusListener_);
    barRecord_ = city;
    if (!city) return;
    barStatusListener_ = city->OnBarStatusChange.Add([this] {
        if (auto* panel = GetGameObject()->GetComponentAt<NationWarBarbarianPanel>("barbarianPanel"))
            panel->UpdateStatus();
    });
}

// The panel gets its model before its city. Without a city it is switched off.
void NationWarSiege::UpdateBarbarian() {
    NationWar* running = World();
    NationWarModel* model = running ? running->model : nullptr;
    auto* panel = GetGameObject()->GetComponentAt<NationWarBarbarianPanel>("barbarianPanel");
    if (!panel || !model || !model->siegeModel) return;
    panel->model = model;
    if (model->siegeModel->cityVO)
        panel->cityVO(model->siegeModel->cityVO);
    else
        panel->GetGameObject()->SetActive(false);
}

void NationWarSiege::OnClickBarAttackButton() {
    NationWar* running = World();
    NationWarModel* model = running ? running->model : nullptr;
    const NationWarPorts& ports = Ports();
    // A model implies a running world, so this test also covers the use of running further down.
    // No attack is sent while another battle is running.
    if (!model || !running->service || (ports.battleRunning && ports.battleRunning())) return;
    // Disabled before the request goes out, so a second click does not send it twice. The reply
    // refreshes the panel.
    if (auto* panel = GetGameObject()->GetComponentAt<NationWarBarbarianPanel>("barbarianPanel"))
        panel->DisableButton();
    const CityPtr city = model->siegeModel ? model->siegeModel->cityVO : nullptr;
    const CityBarStatus status = city ? city->barStatus() : CityBarStatus::None;
    if (status != CityBarStatus::Npc && status != CityBarStatus::King) {
        Core::Debugger::LogError("cannot attack barbarian when they are not in city");
        return;
    }
    const bool king = status == CityBarStatus::King;
    // King and ordinary barbarians have separate cooldowns, so one may still run while the other
    // can be attacked.
    if ((king ? model->bKingAttackCD : model->barAttackCD).Get() > 0) {
        Core::Debugger::LogError("button should be disabled");
        return;
    }
    // 1 means the king and 0 the ordinary barbarians, the same numbers by which the reply picks
    // its cooldown.
    running->service->SendNationWarBarAttackCall(king ? 1 : 0);
}

void NationWarSiege::OnAtkBarResponse(int result, int /*type*/) {
    static constexpr std::array<const char*, 4> kRefusalLogs{"no bar npc to atk", "no bking to attack",
                                                             "unable to atk bar", "atk in cd"};
    if (result == 0) {
        Core::Debugger::Log("atk bar success");
    } else if (result >= 1 && result <= static_cast<int>(kBarRefusals.size())) {
        // Results count from 1 and the tables from 0: result 1 uses entry 0. The bound above comes
        // from the message table but the index also reads the log table, so the two must keep the
        // same length.
        const auto index = static_cast<std::size_t>(result - 1);
        Core::Debugger::Log(kRefusalLogs[index]);
        Ports().Sysmsg(kBarRefusals[index]);
    } else {
        Core::Debugger::LogWarning("barbarian attack answered with result " + std::to_string(result));
    }
    NationWar* running = World();
    const NationWarModel* model = running ? running->model : nullptr;
    const CityPtr city = model && model->siegeModel ? model->siegeModel->cityVO : nullptr;
    // Worked out again after every answer, refusals included, since a refusal can mean that the
    // status shown was out of date.
    if (city && running->master) city->barStatus(running->master->EvaluateCityBarStatus(*city));
    UpdateBarbarian();
}

// Shows the buffs in two places: the list on the screen and the player's own unit on the stage.
void NationWarSiege::UpdateBuffList() {
    NationWar* running = World();
    NationWarModel* model = running ? running->model : nullptr;
    if (!model) return;
    Engine::GameObject* root = GetGameObject();
    if (auto* list = root->GetComponentAt<NationWarBuffList>("buffList"))
        list->source(model->GetUIBuffList());
    if (NationWarSiegeField* field = Field()) field->ShowSelfBuffs();
}

// The random button and its disabled twin change places with the cooldown. The label is rounded
// down: 3.7 shows 3, and the last part of a second shows 0 while the button is still disabled.
void NationWarSiege::UpdateAtkCd() {
    NationWar* running = World();
    const NationWarSiegeModel* siege = running && running->model ? running->model->siegeModel.get() : nullptr;
    const float cd = siege ? siege->atkCd() : 0.f;
    const bool cooling = cd > 0;
    ShowChild("atkCdGO", cooling);
    ShowChild("randomDisableGO", cooling);
    ShowChild("randomButton", !cooling);
    if (cooling)
        if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("atkCdGO/atkCdLabel"))
            label->text(std::to_string(static_cast<int>(std::floor(cd))));
}

void NationWarSiege::Update() {
    Window::Update();
    NationWar* running = World();
    const NationWarModel* model = running ? running->model : nullptr;
    const NationWarCity* city = model && model->selfPlayer ? model->selfPlayer->currCity : nullptr;
    // Retreat is offered when the unit's own city is at war or otherwise not at peace; without a
    // city the button is hidden.
    ShowChild("retreatButton", city && city->cityVO && city->cityVO->status() != CityStatus::Peace);
    ShowChild("commandButton/commandButtonPoint", model && !model->Calls.empty());
    UpdateAtkCd();
    UpdateTiredCD();
}

// Asks for a match once no battle is running and an enemy is present. The attack cooldown is not
// tested here; UpdateAtkCd hides the button while it runs.
void NationWarSiege::OnClickRandomButton() {
    NationWar* running = World();
    NationWarModel* model = running ? running->model : nullptr;
    const NationWarPorts& ports = Ports();
    if (!model || !running->service || (ports.battleRunning && ports.battleRunning())) return;
    if (!model->siegeModel || model->siegeModel->GetEnemeyCount() < 1) {
        ports.Sysmsg(kNoEnemy);
        return;
    }
    const NationWarPlayerVO* self = model->selfPlayerVO.get();
    const bool tired = self && self->tiredCD.Get() >= 1;
    // Just a tired unit that is still protected is asked to pay first. Tired without protection,
    // it goes straight on to the match.
    if (tired && self->isTiredProtected) {
        NationWarService* service = running->service;
        ports.Sysmsg(kClearAsk, {model->clearCdCost},
                     [service] { service->SendNationWarResetCondition(false); });
        return;
    }
    // Minus 1, the value after a change of city, leaves the country open.
    running->service->SendNationWarMatch(selectedEnemy);
    ShowChild("matchingEffect", true);
    StartRoutine(HideMatchingLater());
}

// The fallback for a match that brings no battle; a battle request hides the effect sooner.
Engine::Routine NationWarSiege::HideMatchingLater() {
    co_await Engine::WaitSeconds{kMatchingSeconds};
    ShowChild("matchingEffect", false);
}

void NationWarSiege::OnClickPreviewButton() {
    NationWar* running = World();
    if (!running || !running->model) return;
    // OnBattleRequest reads this flag when a request arrives, so the switch counts for the next
    // battle and not for one already running.
    running->model->bBattlePreview = !running->model->bBattlePreview;
    UpdateCity();
}

void NationWarSiege::OnClickRetreatButton() {
    NationWar* running = World();
    const NationWarModel* model = running ? running->model : nullptr;
    const NationWarCity* city = model && model->selfPlayer ? model->selfPlayer->currCity : nullptr;
    if (city && running->service) running->service->SendNationWarRetreat(city->id);
}

void NationWarSiege::OnClickStrategyButton() {
    NationWar* running = World();
    const NationWarPorts& ports = Ports();
    if (!running || !ports.openMenuThen) return;
    Engine::Ref<NationWar> world(running);
    // Screen and world are held weakly because the window may be ready after either has gone; the
    // view is then left unfilled.
    Engine::Ref<NationWarSiege> self(this);
    ports.openMenuThen(NationWarStrategyView::kMenuId, [self, world](UI::Window& window) {
        auto* view = dynamic_cast<NationWarStrategyView*>(&window);
        const NationWar* alive = world.Get();
        NationWarSiege* screen = self.Get();
        if (!view || !alive || !screen) return;
        view->service = alive->service;
        view->model = alive->model;
        // The cards are set after service and model, which the view needs for them. The view is
        // remembered below so that PlayCardEffect can reach it.
        view->SetCards();
        screen->strategy_ = Engine::Ref<NationWarStrategyView>(view);
    });
}

void NationWarSiege::OnClickCommandButton() {
    NationWar* running = World();
    NationWarModel* model = running ? running->model : nullptr;
    if (running && running->master && model && model->selfPlayer)
        running->master->OpenNationWarCallInCity(model->selfPlayer->currCity);
}

void NationWarSiege::OnClickSelectButton() {
    NationWar* running = World();
    const NationWarSiegeModel* siege = running && running->model ? running->model->siegeModel.get() : nullptr;
    if (!siege || siege->GetEnemeyCount() < 1) {
        Ports().Sysmsg(kNoEnemy);
        return;
    }
    ShowChild("selectPanel", true);
    // Filled each time the panel opens, so it lists the enemies present now.
    if (auto* cards = GetGameObject()->GetComponentAt<CountryCardList>("selectPanel/countryCardList"))
        cards->source(siege->getSelectEnmeyList());
}

void NationWarSiege::OnSelectEnemy() {
    // Hiding the panel first does not disturb the reading below: ActiveSelf is a card's own flag
    // and stays true under a hidden parent, where ActiveInHierarchy would be false.
    OnHideSelectEnemy();
    auto* cards = GetGameObject()->GetComponentAt<CountryCardList>("selectPanel/countryCardList");
    if (!cards) return;
    for (const CountryCardCell* card : cards->cells)
        if (card && card->GetGameObject()->ActiveSelf() && card->isOn() && card->source()) {
            // The first card that is on wins. If none is on, the earlier choice stays.
            selectedEnemy = card->source()->faction;
            break;
        }
    UpdateTargetLabel();
}

void NationWarSiege::OnHideSelectEnemy() { ShowChild("selectPanel", false); }

void NationWarSiege::UpdateTargetLabel() {
    const auto& names = CommonUI::CommonPlayer::FactionName3();
    // The country number is used as an index into the names, so both ends are tested. Minus 1 or a
    // number past the list hides the label.
    const bool chosen = selectedEnemy >= 0 && static_cast<std::size_t>(selectedEnemy) < names.size();
    ShowChild("selectTarget", chosen);
    if (!chosen) return;
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("selectTarget/selectTargetLabel"))
        label->text(Utils::Text(kTargetText) + names[static_cast<std::size_t>(selectedEnemy)]);
}

void NationWarSiege::UpdateTiredCD() {
    const NationWar* running = World();
    const NationWarModel* model = running ? running->model : nullptr;
    const NationWarPlayerVO* self = model ? model->selfPlayerVO.get() : nullptr;
    // Without a player record this is 0. A value of 1 or more therefore proves that the record
    // exists, and the uses of it below rely on that.
    const int tired = self ? self->tiredCD.Seconds() : 0;
    ShowChild("tiredCdGO", tired >= 1);
    // Nothing to clear without tiredness.
    ShowChild("speedUpButton", tired >= 1 && self->isTiredProtected);
    if (tired < 1) return;
    const bool shielded = self->isTiredProtected;
    if (auto* label = GetGameObject()->GetComponentAt<CommonUI::UIColorLabel>("tiredCdGO/cdLabel")) {
        label->text(Utils::StringUtils::SecondsToString(tired));
        // The colour tells whether the tired unit is still protected.
        label->MColorId(shielded ? kProtectedColor : kTiredColor);
    }
}

void NationWarSiege::OnClickPKButton() {
    const NationWar* running = World();
    if (running && running->model) Ports().OpenRank(running->model->IsOpenNW);
}

void NationWarSiege::OnClickFormationButton() { Ports().Open(kTaskMenu); }

void NationWarSiege::OnClickSpeedUp() {
    NationWar* running = World();
    // Here the service puts the question about the cost itself, since this button has not asked
    // yet.
    if (running && running->service) running->service->SendNationWarResetCondition(true);
}

// Closing goes through the ports by menu id rather than by calling Hide here, so the screen ends
// like any other menu.
void NationWarSiege::OnClickCloseButton() { Ports().Close(kMenuId, false); }

} // namespace Vek::Module::NationWar
