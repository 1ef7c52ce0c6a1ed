/*
 * Builds and runs the home-city screen. The first show loads the layout and the soldier column;
 * the layout becomes one cell per structure, and each refresh gives the cells their records from
 * the service. Depending on the lord's level the map also carries marching soldiers or the
 * merchant, and both are thrown away when the listeners are removed. A guide zoom and a seasonal
 * view can each hold back the HUD, which isShowMainUI_ remembers. Loads and the guide's end may
 * report late, so their callbacks hold a Ref and test it.
 */
#include "player/cityview/ImperialCityPanelView.h"

#include "battle/screen/PopUpTextContainer.h"
#include "core/Debugger.h"
#include "core/ModuleContext.h"
#include "data/config/ConstVars.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIDragObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "guide/newbie/NewbieGuideManager.h"
#include "hud/MainUIPanelView.h"
#include "hud/MainUISignals.h"
#include "platform/PlatformManager.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "player/city/ImperialCityService.h"
#include "player/cityview/CityViewServices.h"
#include "player/cityview/ImperialCityAnimationEvent.h"
#include "player/cityview/ImperialCityData.h"
#include "player/cityview/ImperialCityMerchant.h"
#include "player/cityview/ImperialCityOptionCell.h"
#include "player/cityview/ImperialCityOptionView.h"
#include "player/cityview/ImperialCityPanelMediator.h"
#include "player/cityview/ImperialCitySoldierAnimation.h"
#include "player/cityview/ImperialCityStructureCell.h"
#include "player/cityview/SoldierParadeData.h"
#include "proto/ConstVarsConfig.h"
#include "startup/AppSignals.h"
#include "ui/framework/GuideHooks.h"
#include "ui/framework/MenuConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"
#include "widgets/icons/UIImage.h"

#include <any>
#include <exception>
#include <iterator>

namespace Vek::Module::ImperialCity {

ImperialCityPanelView::ImperialCityPanelView() = default;
// Of this class's own members the copy takes the services and the edition alone. The part
// pointers, cells and mediator belong to the other window's objects, so the copy has to find and
// make its own.
ImperialCityPanelView::ImperialCityPanelView(const ImperialCityPanelView& other)
    : CloneableComponent(other), services(other.services), nostalgic(other.nostalgic) {}
ImperialCityPanelView::~ImperialCityPanelView() = default;

void ImperialCityPanelView::Awake() {
    FindParts();
    // The mediator subscribes in its constructor, so it is made once the services are known.
    // Signals that come before the screen has started are dropped by the mediator.
    if (services) mediator_ = std::make_unique<ImperialCityPanelMediator>(*this, *services);
    Window::Awake();
}

void ImperialCityPanelView::FindParts() {
    // The pre-load builds the map of a window that has not awoken yet.
    if (services == nullptr) services = CityViewServices::current;
    if (partsFound_) return;
    partsFound_ = true;
    Engine::GameObject* self = GetGameObject();
    // Looked up before the drag handlers are set: DragsMap does nothing while mapContainer is
    // null.
    mapContainer = self->FindChild("Map");
    mapImage = self->GetComponentAt<CommonUI::UIImage>("Map/MapImage");
    mapAnimation = GetComponent<Engine::Animation>();
    structureContainer_ = self->FindChild("Map/StructureContainer");
    cellTemplate_ = self->FindChild("CellTemplate");
    if (cellTemplate_) {
        cellTemplate_->SetActive(false);
        // Every cell is a copy: a drag that starts on a structure drags the map.
        if (Engine::GameObject* image = cellTemplate_->FindChild("Image"))
            DragsMap(image->GetComponent<Engine::UIDragObject>());
    }
    popUpTextContainer_ = self->GetComponentAt<Battle::PopUpTextContainer>("PopUpTextContainer");
    animContainer_ = self->FindChild("Map/AnimContainer");
    seasonFxContainer_ = self->FindChild("Map/SeasonFx");
    if (Engine::GameObject* option = self->FindChild("OptionView"))
        optionView_ = option->GetComponent<ImperialCityOptionView>();
    if (Engine::GameObject* map = mapContainer) {
        Engine::UIEventListener::Get(map)->onClick = {[this](Engine::GameObject*) { OnMapContainerClick(); },
                                                      this, "OnMapContainerClick"};
        DragsMap(map->GetComponent<Engine::UIDragObject>());
    }
}

// Makes a handler move the map instead of the object it sits on. The map, the cell template and
// the merchant's horse all go through here, so a drag behaves alike wherever it starts.
void ImperialCityPanelView::DragsMap(Engine::UIDragObject* drag) {
    Engine::GameObject* map = mapContainer;
    if (!drag || !map) return;
    drag->target = map;
    drag->dragEffect = Engine::UIDragObject::DragEffect::Momentum;
    drag->momentumAmount = kMapMomentum;
    drag->restrictWithinPanel = true;
    drag->contentRect = map->GetComponent<Engine::UIWidget>();
    drag->panelRegion = GetComponent<Engine::UIPanel>();
}

void ImperialCityPanelView::OnDestroy() {
    // Its destructor takes the handlers off the signals, which has to happen before the window
    // they call into is torn down.
    mediator_.reset();
    Window::OnDestroy();
}

void ImperialCityPanelView::Init() {
    Window::Init();
    FindParts();
    if (optionView_) optionView_->HideView();
    if (auto* soldiers = soldierAnimation_.Get()) soldiers->GetGameObject()->SetActive(false);
    if (auto* merchant = merchant_.Get()) merchant->GetGameObject()->SetActive(false);
    // Remembered before anything moves the map. RefreshMap puts the map back to this place, so a
    // position read after a drag or a zoom would become the new home.
    if (mapContainer)
        cachedMapContainerPos_ = nostalgic ? Engine::Vector3::Zero() : mapContainer->LocalPosition();
    if (animContainer_)
        animContainer_->SetLocalPosition(nostalgic ? kNostalgicAnimContainerAt : kAnimContainerAt);
    if (mapAnimation) {
        const char* clip = nostalgic ? kNostalgicMapTweenClip : kMapTweenClip;
        // Playing selects the edition's clip; it runs when the guide calls for the zoom.
        if (mapAnimation->Play(clip)) mapAnimation->Stop();
        // The event sits at the clip's end, with the length read after Play has selected the clip.
        // The name has to match the message registered on the next line, or the end of the zoom
        // goes unnoticed.
        mapAnimation->AddEvent(clip, mapAnimation->clipLength, "OnMapTweenScaleFinish");
        RegisterMessage("OnMapTweenScaleFinish", [this](const std::any&) { OnMapTweenScaleFinish(); });
    }
    // Init adds the handler, and each deferred show then runs ShowMap; the work that must happen
    // once is guarded inside InitMap.
    OnDeferShow.Add([this] { ShowMap(); });
}

void ImperialCityPanelView::AddListener() {
    Window::AddListener();
    listeners_.emplace_back(&MainUI::MainUISignal::mainUIShowSignal,
                            MainUI::MainUISignal::mainUIShowSignal.AddListener(
                                [this](MainUI::MainUIPanelView* hud) { OnMainUIShow(hud); }));
    listeners_.emplace_back(&MainUI::MainUISignal::mainUIHideSignal,
                            MainUI::MainUISignal::mainUIHideSignal.AddListener([this] { OnMainUIHide(); }));
    // The service stores the asset first (it listens from its initialisation on).
    listeners_.emplace_back(
        &ImperialCitySignal::merchantBubble,
        ImperialCitySignal::merchantBubble.AddListener([this](const std::string&) { checkAnimation(); }));
    if (!services) return;
    if (ImperialCityService* service = services->service; service && service->userLevelChangeSignal) {
        // The member keeps the signal alive while listeners_ holds its bare pointer; the
        // subscription must be removed before this pointer is let go.
        accountUserLevelChangeSignal = service->userLevelChangeSignal;
        listeners_.emplace_back(
            accountUserLevelChangeSignal.get(),
            accountUserLevelChangeSignal->AddListener([this](int, int) { checkAnimation(); }));
    }
    if ((solarTermsOverSignal = services->solarTermsOver))
        listeners_.emplace_back(solarTermsOverSignal.get(),
                                solarTermsOverSignal->AddListener([this] { OnSolarTermsOver(); }));
}

void ImperialCityPanelView::RemoveListener() {
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    // The soldiers and the merchant do not outlast a hide. The next refresh makes them again
    // through checkAnimation.
    ClearAnimation();
    Window::RemoveListener();
}

void ImperialCityPanelView::ShowMap() {
    InitMap();
    if (optionView_) optionView_->HideView();
    const bool zoom = MapZoomDue();
    Engine::GameObject* map = mapContainer;
    if (zoom) {
        SetMapScale();
    } else {
        isShowMainUI_ = true;
        if (map) map->SetLocalScale(Engine::Vector3::One());
    }
    ShowSeasonIfPending();
    UpdateView();
    // Placed last on purpose: UpdateView can move the map back to its cached position, which would
    // undo the zoomed one.
    if (zoom && map) map->SetLocalPosition(nostalgic ? Engine::Vector3::Zero() : kZoomedMapAt);
}

bool ImperialCityPanelView::MapZoomDue() const {
    // Without a watcher no zoom is due, and the map opens at its normal scale.
    const NewbieGuide::NewbieGuideWatcher* watcher = ImperialCityModel::newbieGuideWatcher;
    return watcher && watcher->mapHadZoomOut();
}

void ImperialCityPanelView::ShowMainUIPanel(bool shown) {
    if (MainUI::MainUIPanelView* hud = mainUIPanelView_.Get())
        if (Engine::GameObject* container = hud->PanelContainer()) container->SetActive(shown);
}

void ImperialCityPanelView::OnMainUIShow(MainUI::MainUIPanelView* hud) {
    // The HUD may appear after the city, so the reference is taken here and the remembered flag is
    // applied at once. Until then ShowMainUIPanel has nothing to switch.
    mainUIPanelView_ = Engine::Ref<MainUI::MainUIPanelView>(hud);
    ShowMainUIPanel(isShowMainUI_);
}

void ImperialCityPanelView::OnMainUIHide() { mainUIPanelView_ = {}; }

void ImperialCityPanelView::SetMapScale() {
    // The flag is set as well as the panel hidden, so a HUD that shows up later is hidden by
    // OnMainUIShow.
    isShowMainUI_ = false;
    if (mapContainer) mapContainer->SetLocalScale(kZoomedMapScale);
    ShowMainUIPanel(false);
}

// Ends the guide's zoom: the map grows back to scale 1 over the length of the clip while the HUD
// fades in. If the clip cannot play, the scale tween is not started either.
void ImperialCityPanelView::PlayMapTween() {
    isShowMainUI_ = true;
    // The clip's end event finishes the zoom; the map's scale follows the clip's length.
    if (mapAnimation && mapAnimation->Play(nostalgic ? kNostalgicMapTweenClip : kMapTweenClip) &&
        mapContainer)
        Engine::TweenScale::Begin(mapContainer, mapAnimation->clipLength, Engine::Vector3::One());
    if (MainUI::MainUIPanelView* hud = mainUIPanelView_.Get()) {
        ShowMainUIPanel(true);
        hud->PlayMainUIAlphaTween();
    }
}

void ImperialCityPanelView::OnMapTweenScaleFinish() {
    isShowMainUI_ = true;
    // The refresh was not part of the tween; it brings the map to its resting position and the
    // cells up to date once the clip is over.
    UpdateView();
}

void ImperialCityPanelView::InitMap() {
    FindParts();
    if (isImperialCityInited_) return;
    // Set before the loads begin, so a second show does not ask again, whatever their result. The
    // pre-load and the first show can therefore both call this.
    isImperialCityInited_ = true;
    ShowSeasonDecoration();
    if (!services || !services->loadText) return;
    Engine::Ref<ImperialCityPanelView> self(this);
    const std::string name = nostalgic ? kNostalgicLayoutAsset : kLayoutAsset;
    services->loadText(name, [self, name](const std::string& text) {
        // The window may be gone by the time the text arrives; the Ref then gives null and the
        // text is dropped.
        ImperialCityPanelView* view = self.Get();
        if (!view) return;
        std::string error;
        const auto layout = ParseImperialCityData(text, error);
        if (!layout) {
            Core::Debugger::LogError("ImperialCityPanelView: the layout " + name +
                                     " is unreadable: " + error);
            return;
        }
        view->BuildMap(*layout);
    });
    // Loaded apart from the layout, so either may arrive first and a bad soldier text does not
    // stop the map.
    services->loadText(kSoldierAsset, [self](const std::string& text) {
        ImperialCityPanelView* view = self.Get();
        if (!view) return;
        std::string error;
        const auto parade = ParseSoldierParadeData(text, error);
        if (!parade) {
            Core::Debugger::LogError(std::string("ImperialCityPanelView: the soldier column ") +
                                     kSoldierAsset + " is unreadable: " + error);
            return;
        }
        view->ConfigureSoldiers(*parade);
    });
}

void ImperialCityPanelView::ConfigureSoldiers(const SoldierParadeData& parade) {
    // Kept for the columns made later: the column is made again after every hide.
    parade_ = std::make_unique<SoldierParadeData>(parade);
    // Covers a column that was made before its data arrived. When the data comes first,
    // soldierAnimation() applies it on creation, so both orders end alike.
    if (ImperialCitySoldierAnimation* column = soldierAnimation_.Get()) ApplyParade(*column);
}

void ImperialCityPanelView::ApplyParade(ImperialCitySoldierAnimation& column) const {
    if (!parade_) return;
    column.Configure(*parade_);
    column.CountryStr(countryStr_);
    // The clips sit on a separate component, which a column may lack; the rest of the setup does
    // not depend on it.
    if (auto* events = column.GetComponent<ImperialCityAnimationEvent>()) events->clips = parade_->clips;
}

std::string ImperialCityPanelView::MapAsset(bool nostalgic, std::int32_t season) {
    // The season goes in as its number: the nostalgic edition with season 3 gives
    // "Nostalgic_T_ImperialCity_Structure_Map_3".
    return std::string(nostalgic ? "Nostalgic_T_ImperialCity_Structure_Map_"
                                 : "T_ImperialCity_Structure_Map_") +
           std::to_string(season);
}

std::string ImperialCityPanelView::SeasonDecorationAsset(ImperialCitySeason season) {
    static constexpr const char* kNames[] = {"Spring", "Summer", "Fall", "Winter"};
    const auto index = static_cast<std::size_t>(season);
    // Index 2 gives "seasonFx_Fall". A value past the table, or a negative one made huge by the
    // unsigned cast, gives the bare prefix instead of reading outside the array.
    return std::string("seasonFx_") + (index < std::size(kNames) ? kNames[index] : "");
}

void ImperialCityPanelView::ShowSeasonDecoration() {
    // Requested once per window, with the season of that moment.
    if (isSeasonFxInited_ || !services || !services->service || !services->loadTemplate) return;
    // Set before the template is asked for, so a failed load is not repeated. A call that came
    // without services has returned above and leaves the request open.
    isSeasonFxInited_ = true;
    Engine::GameObject* decoration =
        seasonFxContainer_ ? services->loadTemplate(SeasonDecorationAsset(services->service->Model().season))
                           : nullptr;
    if (!decoration) return;
    Engine::GameObject* copy = Engine::Object::Instantiate(*decoration, seasonFxContainer_);
    copy->SetActive(true);
    copy->SetLocalScale(Engine::Vector3::One());
    copy->SetLocalPosition(kSeasonDecorationAt);
}

namespace {

// Where the guide's pointer of a step sits on its target, in the classic and the nostalgic
// edition; a step not listed keeps its template's offset.
struct PointerPlace {
    int step;
    Engine::Vector3 classic, nostalgic;
};
// Step 2503, for example, puts the pointer at (-24, 40) on its target in the classic edition and
// at (-66, 40) in the nostalgic one. Steps that share a target position still need an entry each,
// since the search is by exact step number.
constexpr PointerPlace kPointerPlaces[] = {
    {1103, {-16, 42, 0}, {-66, 11, 0}},  {5001, {-16, 42, 0}, {-66, 11, 0}},
    {20004, {-16, 42, 0}, {-66, 11, 0}}, {1203, {-12, 10, 0}, {-71, 36, 0}},
    {1703, {-12, 10, 0}, {-71, 36, 0}},  {2104, {-12, 10, 0}, {-71, 36, 0}},
    {2201, {-12, 10, 0}, {-71, 36, 0}},  {2303, {-15, 16, 0}, {-67, 34, 0}},
    {2503, {-24, 40, 0}, {-66, 40, 0}},  {2603, {-8, 18, 0}, {-83, 18, 0}},
    {3003, {-30, 60, 0}, {-62, 44, 0}},  {20008, {-30, 60, 0}, {-62, 44, 0}},
    {20009, {-30, 60, 0}, {-62, 44, 0}}, {4001, {18, 70, 0}, {-58, 58, 0}},
    {20012, {18, 70, 0}, {-58, 58, 0}},
};

// Element numbers below this are structures; from it on, the option of menu (number - it).
constexpr int kOptionGuideBase = 100;

} // namespace

Engine::GameObject* ImperialCityPanelView::GuideTarget(int varId) const {
    // Number 7 means the picture of structure 7, and 490 means the button of menu 390. An option
    // exists as a target only while the option view holds that button, so the result can change
    // between two calls.
    if (varId < kOptionGuideBase) {
        ImperialCityStructureCell* cell = GetStructureCell(varId);
        return cell ? cell->GetGameObject()->FindChild("Image") : nullptr;
    }
    ImperialCityOptionCell* option =
        optionView_ ? optionView_->GetOptionCell(varId - kOptionGuideBase) : nullptr;
    return option ? option->GetGameObject() : nullptr;
}

void ImperialCityPanelView::setView(const std::vector<UI::IQuideView*>& views, UI::IGuideScenario& vo) {
    std::vector<UI::GuideViewRef> placed;
    for (UI::IQuideView* view : views) {
        Engine::GameObject* shown = view->ViewObject();
        // A view the scenario refuses is left out of the placed list, so the clean-up at the end
        // does not touch its object.
        if (!shown || !vo.BindView(view->Step(), *view)) continue;
        placed.push_back(view);
        Engine::GameObject* target = GuideTarget(view->varId());
        // A view without a target stays where it is, but it was already noted as placed, so its
        // object is still removed when the scenario ends.
        if (!target) continue;
        UI::ScenarioObject* clicked = UI::ScenarioObject::Of(target);
        view->sObject(clicked);
        // Structures alone get this flag here; option buttons keep what their marker already has.
        if (view->varId() < kOptionGuideBase) clicked->closeOnClick = true;
        // Read before the pointer moves, because the local position is the template's own offset
        // and serves any step missing from the table. The target then turns it into a world
        // position with z at 0.
        Engine::Vector3 offset = shown->LocalPosition();
        for (const PointerPlace& place : kPointerPlaces)
            if (place.step == view->Step()) offset = nostalgic ? place.nostalgic : place.classic;
        shown->SetPosition(target->TransformPoint({offset.x, offset.y, 0.f}));
    }
    // The scenario's end takes the pointers and their targets' markers away.
    Engine::Ref<ImperialCityPanelView> self(this);
    vo.OnEnd([self, placed] {
        ImperialCityPanelView* screen = self.Get();
        if (!screen) return;
        for (const UI::GuideViewRef& ref : placed) {
            UI::IQuideView* view = ref.Get();
            if (!view) continue;
            // The target is looked up again and not remembered: the cells or buttons may have been
            // replaced since, and a kept pointer would lead to a destroyed object.
            if (Engine::GameObject* target = screen->GuideTarget(view->varId()))
                if (auto* marker = target->GetComponent<UI::ScenarioObject>())
                    Engine::Object::Destroy(marker);
            if (Engine::GameObject* pointer = view->ViewObject()) Engine::Object::Destroy(pointer);
        }
    });
}

void ImperialCityPanelView::setAutoGuideView(const std::vector<UI::IAutoGuideView*>& views,
                                             UI::IAutoGuideData& data) {
    for (UI::IAutoGuideView* view : views) {
        // For an option number a target also proves that optionView_ exists, which the choice of
        // the holder below relies on.
        Engine::GameObject* target = GuideTarget(view->varId());
        if (!target || !data.BindView(view->step(), *view)) continue;
        // Structure pointers ride on their cell, option pointers on the option menu.
        Engine::GameObject* holder =
            view->varId() < kOptionGuideBase ? target->Parent() : optionView_->GetGameObject();
        Engine::GameObject* pointer = view->AsComponent().GetGameObject();
        if (holder && pointer->Parent() != holder) pointer->SetParent(holder);
        // Two views may point at the same target, so the marker is added just once.
        if (!target->GetComponent<UI::AutoGuideObj>()) target->AddComponent<UI::AutoGuideObj>();
    }
}

// Replaces the whole set of cells with the layout's. The picture and the map widget are sized
// first and keep their size even when the container or the template is absent and no cell can be
// made.
void ImperialCityPanelView::BuildMap(const ImperialCityData& layout) {
    const int width = nostalgic ? kNostalgicMapWidth : kMapWidth;
    const int height = nostalgic ? kNostalgicMapHeight : kMapHeight;
    if (mapImage) {
        mapImage->GetGameObject()->SetLocalPosition(Engine::Vector3::Zero());
        mapImage->SetDimensions(width, height);
    }
    if (auto* container = mapContainer ? mapContainer->GetComponent<Engine::UIWidget>() : nullptr)
        container->SetDimensions(width, height);
    if (!structureContainer_ || !cellTemplate_) return;
    for (Engine::GameObject* child : structureContainer_->Children()) Engine::Object::Destroy(child);
    // The list holds bare pointers into the children just destroyed, so it is emptied before new
    // cells are added.
    structureCells_.clear();
    for (const ImperialCityStructureData& data : layout.cellDatas) {
        Engine::GameObject* object = Engine::Object::Instantiate(*cellTemplate_, structureContainer_);
        object->SetName(std::to_string(data.id));
        object->SetLocalPosition(data.cellTrans.p);
        object->SetLocalEulerAngles(data.cellTrans.r);
        object->SetLocalScale(data.cellTrans.s);
        if (Engine::GameObject* title = object->FindChild("Title")) {
            title->SetLocalPosition(data.nameTrans.p);
            title->SetLocalEulerAngles(data.nameTrans.r);
            title->SetLocalScale(data.nameTrans.s);
        }
        // The touch area is the layout's, whatever the picture's size.
        if (auto* collider = object->GetComponentAt<Engine::UICollider>("Image")) {
            collider->autoSize = false;
            collider->center = {data.colliderData.c.x, data.colliderData.c.y};
            collider->size = {data.colliderData.s.x, data.colliderData.s.y};
        }
        LayoutNamePlate(*object, data.id);
        auto* cell = object->GetComponent<ImperialCityStructureCell>();
        if (!cell) continue;
        cell->services = services;
        cell->nostalgic = nostalgic;
        cell->id = data.id;
        cell->IcsData(data);
        // Switched on after the services, edition, id and layout data are set, so a cell that
        // wakes here already has them.
        object->SetActive(true);
        // Winter's pictures show before the first structure list; the other seasons' come
        // with the cell's first refresh.
        if (services && services->service && services->service->Model().season == ImperialCitySeason::Winter)
            cell->ShowImage(ImperialCityStructureCell::ImageAsset(nostalgic, data.id, 0, true));
        structureCells_.push_back(cell);
    }
    // When the structure list came before the layout, this call is what gives the new cells their
    // records. When it has not come yet, the refresh returns early and the mediator asks for
    // another.
    UpdateView();
    Core::Debugger::Log("ImperialCityPanelView InitMap Finish");
}

// Fits the plate to the name in the configuration table. A structure that can level up gets a
// wider plate with the level on the left; the others get the name alone. Without a table row,
// plate or name label the template's look stays.
void ImperialCityPanelView::LayoutNamePlate(Engine::GameObject& cell, std::int32_t id) const {
    auto* plate = cell.GetComponentAt<Engine::UISprite>("Title");
    auto* name = cell.GetComponentAt<Engine::UILabel>("Title/Name");
    auto* level = cell.GetComponentAt<Engine::UILabel>("Title/Level");
    const auto infos = services && services->service ? services->service->InfoConfigSet() : nullptr;
    const InfoConfig* info = infos ? (*infos)[id] : nullptr;
    if (!plate || !name || !info) return;
    name->text(info->name());
    // Measured after the text is set, since the plate's width and the label's place are derived
    // from it.
    const int nameWidth = name->width();
    if (info->isCanLevelUp()) {
        // "16" holds a two-digit level's room until the record brings the level.
        plate->spriteName = kLevelPlateSprite;
        if (level) level->text("16");
        plate->width(nameWidth + kLevelPlatePadding);
        // On a plate 140 wide with a name 80 wide, the name's x is 70 - 40 - 20 = 10. With both
        // centred on their positions, that leaves 20 free at the right edge. The level's x is -70
        // + 15.5 = -54.5, near the left edge.
        name->GetGameObject()->SetLocalPosition(
            {static_cast<float>(plate->width() / 2 - nameWidth / 2 - 20), 0.f, 0.f});
        if (level)
            level->GetGameObject()->SetLocalPosition(
                {static_cast<float>(-plate->width() / 2) + 15.5f, 0.f, 0.f});
    } else {
        plate->spriteName = kNamePlateSprite;
        // The template's level text is cleared, as no record will replace it with a level here.
        if (level) level->text("");
        plate->width(nameWidth + kNamePlatePadding);
        name->GetGameObject()->SetLocalPosition({-5.f, 0.f, 0.f});
    }
}

void ImperialCityPanelView::UpdateView() {
    // A failing part of the refresh is logged; the map stays as far as it got.
    try {
        RefreshMap();
    } catch (const std::exception& error) {
        Core::Debugger::LogException(error);
    }
}

void ImperialCityPanelView::RefreshMap() {
    if (!services || !services->service || !services->userData) return;
    // Before the first structure list the map stays as it is.
    const auto& structures = services->service->Model().structureVoDict;
    // A null list and an empty one both mean that no records have come, and without them each cell
    // would be reported as lacking its record.
    if (!structures || structures->empty()) return;
    const auto season = static_cast<std::int32_t>(services->service->Model().season);
    if (mapImage) mapImage->AssetName(MapAsset(nostalgic, season));
    // Each refresh takes the map home, so a drag made before is undone. ShowMap has to set its
    // zoomed position after this.
    if (mapContainer) mapContainer->SetLocalPosition(cachedMapContainerPos_);
    for (ImperialCityStructureCell* cell : structureCells_) {
        // A cell without a record keeps the one it had; it is logged and still refreshed, so one
        // gap does not stop the others.
        if (ImperialCityStructureVO* vo = services->service->GetStructureVO(cell->id))
            cell->Vo(vo);
        else
            Core::Debugger::LogWarning("Cannot find the VO in the Dictionary : " + std::to_string(cell->id));
        cell->UpdateView();
        // Visibility is decided anew at each refresh, which is how a cell that BuildMap switched
        // on can be hidden again.
        cell->GetGameObject()->SetActive(services->structureVisible(cell->id));
    }
    checkAnimation();
    Core::Debugger::Log("ImperialCityPanelView UpdateView Finish");
}

ImperialCityStructureCell* ImperialCityPanelView::GetStructureCell(std::int32_t id) const {
    for (ImperialCityStructureCell* cell : structureCells_)
        if (cell->id == id) return cell;
    // Null is the normal answer for an id that is not in the layout; the callers test it and do
    // nothing.
    return nullptr;
}

void ImperialCityPanelView::PopUpNumber(std::int32_t structureId, std::uint32_t count) {
    ImperialCityStructureCell* cell = GetStructureCell(structureId);
    if (!popUpTextContainer_ || !cell) return;
    // The layer places its texts in its own space: the cell's point there, wherever the map
    // has been dragged.
    const Engine::Vector3 world = cell->GetGameObject()->Position() + Engine::Vector3{0.f, 0.1f, 0.f};
    popUpTextContainer_->SetHudText2D(kCollectTextKey, Battle::BattleTextChannel::OtherText,
                                      popUpTextContainer_->GetGameObject()->InverseTransformPoint(world),
                                      std::to_string(count));
}

void ImperialCityPanelView::ShowSeasonIfPending() {
    ImperialCityService* service = services ? services->service.get() : nullptr;
    if (!service) return;
    const ImperialCityModel& model = service->Model();
    // The platform's review mode never shows the seasonal view.
    const Core::PlatformManager* platform = Core::PlatformManager::instance;
    // Three things keep the seasonal view away: nothing pending, a guide zoom that is due, or the
    // platform's review mode. The HUD may then show.
    if (!model.showSolarTerms || MapZoomDue() || (platform && platform->IserotSAveRC()))
        isShowMainUI_ = true;
    else
        SetShowSolarView();
}

void ImperialCityPanelView::SetShowSolarView() {
    // The services and the service are used without a test here; ShowSeasonIfPending has checked
    // them before it calls.
    const ImperialCityModel& model = services->service->Model();
    if (Core::ModuleContext* context = services->moudleContext)
        context->DispatchSignal<Core::SolarTermsOpenSignal>(model.solarTermsId, model.totalLoginDays);
    // The HUD opens over the city with the city's boards, on the city's layer.
    if (UI::MenuManager* menus = services->menuManager) {
        const UI::MenuConfig* row = menus->GetMenuConfig(UI::MenuId(UI::MenuType::ImperialCity));
        using BoardIds = decltype(row->moneyBoardIds);
        // The arguments go by position: true, the money boards, the menu boards, then this
        // window's layer. A missing menu row gives empty board lists, so the positions stay the
        // same.
        menus->OpenMenu(UI::MenuId(UI::MenuType::MainUI),
                        std::make_shared<std::vector<std::any>>(
                            std::vector<std::any>{true, row ? row->moneyBoardIds : BoardIds{},
                                                  row ? row->menuBoardIds : BoardIds{}, MLayer()}));
    }
    // Done after the opening: if the HUD reports itself during that call, OnMainUIShow may switch
    // its container on, and this leaves it hidden under the seasonal view.
    ShowMainUIPanel(false);
}

void ImperialCityPanelView::OnSolarTermsOver() {
    ImperialCityService* service = services ? services->service.get() : nullptr;
    if (!service) return;
    // Cleared before any bubble is asked for, because the merchant's ChangeBubble keeps its bubble
    // hidden while the flag is set.
    service->Model().showSolarTerms = false;
    for (ImperialCityStructureCell* cell : structureCells_) {
        if (ImperialCityStructureVO* vo = service->GetStructureVO(cell->id)) {
            cell->Vo(vo);
            // Just the bubble is brought back; the cell's picture and the map's position are left
            // as they are, so a dragged map does not jump.
            cell->ShowBubble();
        } else {
            Core::Debugger::LogWarning("Cannot find the VO in the Dictionary : " + std::to_string(cell->id));
        }
    }
    if (ImperialCityMerchant* merchant = merchant_.Get())
        merchant->ChangeBubble(service->Model().merchantBubbleAssets);
    // A zoom that is still due keeps the HUD hidden; PlayMapTween will bring it in later.
    if (MainUI::MainUIPanelView* hud = mainUIPanelView_.Get(); hud && !MapZoomDue()) {
        isShowMainUI_ = true;
        // Set before the container is switched on, so the HUD starts faint and does not flash at
        // full strength before the fade.
        if (auto* panel = hud->GetComponent<Engine::UIPanel>()) panel->alpha = kMainUIFadeFrom;
        ShowMainUIPanel(true);
        hud->PlayMainUIAlphaTween();
    }
}

// Picks between the soldiers and the merchant by the first value of the constant's row: with 30
// there, level 29 gets the soldiers and level 30 the merchant. A missing service, row or value
// counts as not reached. Refreshes, level changes and bubble signals all come through here.
void ImperialCityPanelView::checkAnimation() {
    ImperialCityService* service = services ? services->service.get() : nullptr;
    const auto table = service ? service->ConstvarConfigset() : nullptr;
    const Core::PB::ConstVarsConfig* row = table ? (*table)[kMerchantLevelConst] : nullptr;
    if (row && !row->value.empty() && service->LordLevel() >= row->value.front()) {
        // This removes an earlier merchant as well as the soldiers, so UpdateMerchant starts from
        // a new copy on each pass.
        ClearAnimation();
        UpdateMerchant();
    } else {
        UpdateSoldierAnimation();
    }
}

void ImperialCityPanelView::UpdateMerchant() {
    ImperialCityMerchant* merchant = Merchant();
    if (!merchant) return;
    // CopyAnimation leaves the copy switched off. It has to be on before ChangeBubble, which stops
    // short of sizing the icon and setting the bob while the bubble is inactive in the hierarchy.
    merchant->GetGameObject()->SetActive(true);
    DragsMap(merchant->Drag());
    if (services && services->service) {
        merchant->services = services;
        merchant->ChangeBubble(services->service->Model().merchantBubbleAssets);
    }
}

void ImperialCityPanelView::ClearAnimation() {
    if (ImperialCitySoldierAnimation* soldiers = soldierAnimation_.Get())
        Engine::Object::Destroy(soldiers->GetGameObject());
    if (ImperialCityMerchant* merchant = merchant_.Get()) Engine::Object::Destroy(merchant->GetGameObject());
    // The references are dropped in the same step, so the next getter makes a new copy and cannot
    // return an object already given up.
    soldierAnimation_ = {};
    merchant_ = {};
}

Engine::GameObject* ImperialCityPanelView::CopyAnimation(const char* templateName, Engine::Vector3 at) {
    Engine::GameObject* source =
        services && services->loadTemplate ? services->loadTemplate(templateName) : nullptr;
    if (!source || !animContainer_) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(*source, animContainer_);
    // Left off so that the caller can name and set up the copy first; switching it on is the
    // caller's part.
    copy->SetActive(false);
    copy->SetLocalEulerAngles(Engine::Vector3::Zero());
    copy->SetLocalScale(Engine::Vector3::One());
    copy->SetLocalPosition(at);
    return copy;
}

ImperialCitySoldierAnimation* ImperialCityPanelView::soldierAnimation() {
    if (ImperialCitySoldierAnimation* existing = soldierAnimation_.Get()) return existing;
    Engine::GameObject* copy = CopyAnimation(kSoldierTemplate, kSoldierAt);
    if (!copy) return nullptr;
    // Named as the parade's parts name it.
    copy->SetName("Soldier");
    auto* column = copy->GetComponent<ImperialCitySoldierAnimation>();
    // A template without the component still works, as the component is added to the copy.
    if (!column) column = copy->AddComponent<ImperialCitySoldierAnimation>();
    soldierAnimation_ = Engine::Ref<ImperialCitySoldierAnimation>(column);
    // Does nothing until the soldier text has been read; ConfigureSoldiers then catches up on this
    // column.
    ApplyParade(*column);
    return column;
}

ImperialCityMerchant* ImperialCityPanelView::Merchant() {
    if (ImperialCityMerchant* existing = merchant_.Get()) return existing;
    Engine::GameObject* copy = CopyAnimation(kMerchantTemplate, Engine::Vector3::Zero());
    if (!copy) return nullptr;
    copy->SetName("Merchant");
    auto* merchant = copy->GetComponent<ImperialCityMerchant>();
    if (!merchant) merchant = copy->AddComponent<ImperialCityMerchant>();
    merchant_ = Engine::Ref<ImperialCityMerchant>(merchant);
    return merchant;
}

void ImperialCityPanelView::UpdateSoldierAnimation() {
    static constexpr const char* kCountries[] = {"wei", "shu", "wu"};
    // Without account data the faction becomes 3, one past the table, which gives an empty name
    // just as an unknown faction does. Faction 1 gives "shu".
    const std::uint32_t faction =
        services && services->userData ? services->userData->Account.faction : std::size(kCountries);
    countryStr_ = faction < std::size(kCountries) ? kCountries[faction] : "";
    // Called after countryStr_ is set, because making a new column applies the parade with that
    // name.
    ImperialCitySoldierAnimation* column = soldierAnimation();
    if (!column) return;
    Engine::GameObject* soldiers = column->GetGameObject();
    // Without a faction the column exists but stays hidden, and the choice of a faction calls this
    // method again to show it.
    soldiers->SetActive(!countryStr_.empty());
    if (countryStr_.empty()) return;
    if (auto* label = soldiers->GetComponent<Engine::UILabel>()) label->text(countryStr_);
    column->CountryStr(countryStr_);
}

void ImperialCityPanelView::OnMapContainerClick() {
    // The option view's background, over the whole screen, closes the view itself.
    ImperialCitySignal::imperialCityMapClick.Dispatch();
}

} // namespace Vek::Module::ImperialCity
