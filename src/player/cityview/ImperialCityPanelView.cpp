#include "player/cityview/ImperialCityPanelView.h"

#include "core/Debugger.h"
#include "data/config/ConstVars.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIDragObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "hud/MainUIPanelView.h"
#include "player/account/UserData.h"
#include "player/city/ImperialCityService.h"
#include "player/cityview/CityViewServices.h"
#include "player/cityview/ImperialCityAnimationEvent.h"
#include "player/cityview/ImperialCityData.h"
#include "player/cityview/ImperialCityMerchant.h"
#include "player/cityview/ImperialCityOptionView.h"
#include "player/cityview/ImperialCityPanelMediator.h"
#include "player/cityview/ImperialCitySoldierAnimation.h"
#include "player/cityview/ImperialCityStructureCell.h"
#include "player/cityview/SoldierParadeData.h"
#include "proto/ConstVarsConfig.h"
#include "ui/framework/GuideHooks.h"
#include "ui/template/TemplateComponents.h"

#include <iterator>

namespace Vek::Module::ImperialCity {

ImperialCityPanelView::ImperialCityPanelView() = default;
ImperialCityPanelView::ImperialCityPanelView(const ImperialCityPanelView& other)
    : CloneableComponent(other), services(other.services), nostalgic(other.nostalgic) {}
ImperialCityPanelView::~ImperialCityPanelView() = default;

void ImperialCityPanelView::Awake() {
    FindParts();
    if (services) mediator_ = std::make_unique<ImperialCityPanelMediator>(*this, *services);
    Window::Awake();
}

void ImperialCityPanelView::FindParts() {
    // The pre-load builds the map of a window that has not awoken yet.
    if (services == nullptr) services = CityViewServices::current;
    if (partsFound_) return;
    partsFound_ = true;
    Engine::GameObject* self = GetGameObject();
    structureContainer_ = self->FindChild("Map/StructureContainer");
    cellTemplate_ = self->FindChild("CellTemplate");
    if (cellTemplate_) {
        cellTemplate_->SetActive(false);
        // Every cell is a copy: a drag that starts on a structure drags the map.
        if (Engine::GameObject* image = cellTemplate_->FindChild("Image"))
            DragsMap(image->GetComponent<Engine::UIDragObject>());
    }
    if (Engine::GameObject* popUp = self->FindChild("PopUpText")) {
        popUpLabel_ = popUp->GetComponent<Engine::UILabel>();
        popUp->SetActive(false);
    }
    if (Engine::GameObject* option = self->FindChild("OptionView"))
        mOptionView_ = option->GetComponent<ImperialCityOptionView>();
    if (Engine::GameObject* map = self->FindChild("Map")) {
        Engine::UIEventListener::Get(map)->onClick = {[this](Engine::GameObject*) { OnMapContainerClick(); },
                                                      this, "OnMapContainerClick"};
        DragsMap(map->GetComponent<Engine::UIDragObject>());
    }
}

void ImperialCityPanelView::DragsMap(Engine::UIDragObject* drag) {
    Engine::GameObject* map = GetGameObject()->FindChild("Map");
    if (!drag || !map) return;
    drag->target = map;
    drag->dragEffect = Engine::UIDragObject::DragEffect::Momentum;
    drag->momentumAmount = kMapMomentum;
    drag->restrictWithinPanel = true;
    drag->contentRect = map->GetComponent<Engine::UIWidget>();
    drag->panelRegion = GetComponent<Engine::UIPanel>();
}

void ImperialCityPanelView::OnDestroy() {
    mediator_.reset();
    Window::OnDestroy();
}

void ImperialCityPanelView::Init() {
    Window::Init();
    if (mOptionView_) mOptionView_->HideView();
    if (Engine::GameObject* map = GetGameObject()->FindChild("Map"))
        cachedMapContainerPos_ = nostalgic ? Engine::Vector3::Zero() : map->LocalPosition();
    OnDeferShow.Add([this] { ShowMap(); });
}

void ImperialCityPanelView::ShowMap() {
    InitMap();
    if (mOptionView_) mOptionView_->HideView();
    const bool zoom = MapZoomDue();
    Engine::GameObject* map = GetGameObject()->FindChild("Map");
    if (zoom) {
        SetMapScale();
    } else {
        isShowMainUI_ = true;
        if (map) map->SetLocalScale(Engine::Vector3::One());
    }
    ShowSeasonIfPending();
    UpdateView();
    if (zoom && map) map->SetLocalPosition(nostalgic ? Engine::Vector3::Zero() : kZoomedMapAt);
}

bool ImperialCityPanelView::MapZoomDue() const {
    return services && services->service && services->service->mapHadZoomOut();
}

void ImperialCityPanelView::ShowMainUIPanel(bool shown) {
    if (MainUI::MainUIPanelView* hud = mainUI_.Get())
        if (Engine::GameObject* container = hud->PanelContainer()) container->SetActive(shown);
}

void ImperialCityPanelView::OnMainUIShow(MainUI::MainUIPanelView* hud) {
    mainUI_ = Engine::Ref<MainUI::MainUIPanelView>(hud);
    ShowMainUIPanel(isShowMainUI_);
}

void ImperialCityPanelView::OnMainUIHide() { mainUI_ = {}; }

void ImperialCityPanelView::SetMapScale() {
    isShowMainUI_ = false;
    if (Engine::GameObject* map = GetGameObject()->FindChild("Map")) map->SetLocalScale(kZoomedMapScale);
    ShowMainUIPanel(false);
}

void ImperialCityPanelView::PlayMapTween() {
    isShowMainUI_ = true;
    if (Engine::GameObject* map = GetGameObject()->FindChild("Map")) {
        Engine::TweenScale* tween = Engine::TweenScale::Begin(map, kMapTweenSeconds, Engine::Vector3::One());
        tween->onFinished.clear();
        tween->onFinished.push_back({[this] { OnMapTweenScaleFinish(); }, this, "OnMapTweenScaleFinish"});
    }
    if (MainUI::MainUIPanelView* hud = mainUI_.Get()) {
        ShowMainUIPanel(true);
        hud->PlayMainUIAlphaTween();
    }
}

void ImperialCityPanelView::OnMapTweenScaleFinish() {
    isShowMainUI_ = true;
    UpdateView();
}

void ImperialCityPanelView::InitMap() {
    FindParts();
    if (isImperialCityInited_) return;
    isImperialCityInited_ = true;
    ShowSeasonDecoration();
    if (!services || !services->loadText) return;
    Engine::Ref<ImperialCityPanelView> self(this);
    const std::string name = nostalgic ? kNostalgicLayoutAsset : kLayoutAsset;
    services->loadText(name, [self, name](const std::string& text) {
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
    Engine::GameObject* soldiers = GetGameObject()->FindChild("Map/AnimContainer/Soldier");
    if (!soldiers) return;
    if (auto* column = soldiers->GetComponent<ImperialCitySoldierAnimation>()) {
        column->Configure(parade);
        column->CountryStr(countryStr_);
    }
    if (auto* events = soldiers->GetComponent<ImperialCityAnimationEvent>()) events->clips = parade.clips;
}

std::string ImperialCityPanelView::MapAsset(bool nostalgic, std::int32_t season) {
    return std::string(nostalgic ? "Nostalgic_T_ImperialCity_Structure_Map_"
                                 : "T_ImperialCity_Structure_Map_") +
           std::to_string(season);
}

std::string ImperialCityPanelView::SeasonDecorationAsset(ImperialCitySeason season) {
    static constexpr const char* kNames[] = {"Spring", "Summer", "Fall", "Winter"};
    const auto index = static_cast<std::size_t>(season);
    return std::string("seasonFx_") + (index < std::size(kNames) ? kNames[index] : "");
}

void ImperialCityPanelView::ShowSeasonDecoration() {
    // Requested once per window, with the season of that moment.
    if (isSeasonFxInited_ || !services || !services->service || !services->loadTemplate) return;
    isSeasonFxInited_ = true;
    Engine::GameObject* container = GetGameObject()->FindChild("Map/SeasonFx");
    Engine::GameObject* decoration =
        container ? services->loadTemplate(SeasonDecorationAsset(services->service->Model().season))
                  : nullptr;
    if (!decoration) return;
    Engine::GameObject* copy = Engine::Object::Instantiate(*decoration, container);
    copy->SetActive(true);
    copy->SetLocalScale(Engine::Vector3::One());
    copy->SetLocalPosition(kSeasonDecorationAt);
}

namespace {
// Over the structure, where a pointer bobs down onto it.
constexpr Engine::Vector3 kAboveStructure{0.f, 70.f, 0.f};
} // namespace

void ImperialCityPanelView::setView(const std::vector<UI::IQuideView*>& views, UI::IGuideScenario& vo) {
    for (UI::IQuideView* view : views) {
        ImperialCityStructureCell* cell = GetStructureCell(view->varId());
        Engine::GameObject* image = cell ? cell->GetGameObject()->FindChild("Image") : nullptr;
        Engine::GameObject* shown = view->ViewObject();
        if (!image || !shown) continue;
        view->sObject(UI::ScenarioObject::Of(image));
        shown->SetPosition(image->TransformPoint(kAboveStructure));
        if (!vo.BindView(view->Step(), *view)) continue;
        UI::GuideViewRef placed = view;
        vo.OnEnd([placed] {
            if (UI::IQuideView* ended = placed.Get()) ended->End();
        });
    }
}

void ImperialCityPanelView::setAutoGuideView(const std::vector<UI::IAutoGuideView*>& views,
                                             UI::IAutoGuideData& data) {
    for (UI::IAutoGuideView* view : views) {
        ImperialCityStructureCell* cell = GetStructureCell(view->varId());
        Engine::GameObject* image = cell ? cell->GetGameObject()->FindChild("Image") : nullptr;
        if (!image || !data.BindView(view->step(), *view)) continue;
        view->AsComponent().GetGameObject()->SetPosition(image->TransformPoint(kAboveStructure));
        if (!image->GetComponent<UI::AutoGuideObj>()) image->AddComponent<UI::AutoGuideObj>();
    }
}

void ImperialCityPanelView::BuildMap(const ImperialCityData& layout) {
    if (!structureContainer_ || !cellTemplate_) return;
    for (Engine::GameObject* child : structureContainer_->Children()) Engine::Object::Destroy(child);
    structureCells_.clear();
    for (const ImperialCityStructureData& data : layout.cellDatas) {
        Engine::GameObject* object = Engine::Object::Instantiate(*cellTemplate_, structureContainer_);
        object->SetName(std::to_string(data.id));
        object->SetLocalPosition(data.cellTrans.p);
        object->SetLocalEulerAngles(data.cellTrans.r);
        object->SetLocalScale(data.cellTrans.s);
        if (Engine::GameObject* title = object->FindChild("Title")) {
            title->SetLocalPosition(data.nameTrans.p);
            title->SetLocalScale(data.nameTrans.s);
        }
        if (auto* image = object->FindChild("Image"); image && data.colliderData.s.x > 0)
            if (auto* widget = image->GetComponent<Engine::UIWidget>()) {
                widget->width(static_cast<int>(data.colliderData.s.x));
                widget->height(static_cast<int>(data.colliderData.s.y));
            }
        LayoutNamePlate(*object, data.id);
        auto* cell = object->GetComponent<ImperialCityStructureCell>();
        if (!cell) continue;
        cell->services = services;
        cell->nostalgic = nostalgic;
        cell->id = data.id;
        cell->icsData = data;
        object->SetActive(true);
        structureCells_.push_back(cell);
    }
    UpdateView();
    Core::Debugger::Log("ImperialCityPanelView InitMap Finish");
}

void ImperialCityPanelView::LayoutNamePlate(Engine::GameObject& cell, std::int32_t id) const {
    auto* plate = cell.GetComponentAt<Engine::UISprite>("Title");
    auto* name = cell.GetComponentAt<Engine::UILabel>("Title/Name");
    auto* level = cell.GetComponentAt<Engine::UILabel>("Title/Level");
    const auto infos = services && services->service ? services->service->InfoConfigSet() : nullptr;
    const InfoConfig* info = infos ? (*infos)[id] : nullptr;
    if (!plate || !name || !info) return;
    name->text(info->name());
    const int nameWidth = name->width();
    if (info->isCanLevelUp()) {
        // "16" holds a two-digit level's room until the record brings the level.
        plate->spriteName = kLevelPlateSprite;
        if (level) level->text("16");
        plate->width(nameWidth + kLevelPlatePadding);
        name->GetGameObject()->SetLocalPosition(
            {static_cast<float>(plate->width() / 2 - nameWidth / 2 - 20), 0.f, 0.f});
        if (level)
            level->GetGameObject()->SetLocalPosition(
                {static_cast<float>(-plate->width() / 2) + 15.5f, 0.f, 0.f});
    } else {
        plate->spriteName = kNamePlateSprite;
        if (level) level->text("");
        plate->width(nameWidth + kNamePlatePadding);
        name->GetGameObject()->SetLocalPosition({-5.f, 0.f, 0.f});
    }
}

void ImperialCityPanelView::UpdateView() {
    if (!services || !services->service || !services->userData) return;
    // Before the first structure list the map stays as it is.
    const auto& structures = services->service->Model().structureVoDict;
    if (!structures || structures->empty()) return;
    const auto season = static_cast<std::int32_t>(services->service->Model().season);
    if (Engine::GameObject* map = GetGameObject()->FindChild("Map"))
        if (auto* picture = map->GetComponent<Engine::UITexture>())
            if (auto texture = UI::TemplateTexture(MapAsset(nostalgic, season)))
                picture->mainTexture = texture;
    if (Engine::GameObject* map = GetGameObject()->FindChild("Map"))
        map->SetLocalPosition(cachedMapContainerPos_);
    for (ImperialCityStructureCell* cell : structureCells_) {
        if (ImperialCityStructureVO* vo = services->service->GetStructureVO(cell->id))
            cell->Vo(vo);
        else
            Core::Debugger::LogWarning("Cannot find the VO in the Dictionary : " + std::to_string(cell->id));
        cell->UpdateView();
        cell->GetGameObject()->SetActive(services->structureVisible(cell->id));
    }
    CheckAnimation();
    Core::Debugger::Log("ImperialCityPanelView UpdateView Finish");
}

ImperialCityStructureCell* ImperialCityPanelView::GetStructureCell(std::int32_t id) const {
    for (ImperialCityStructureCell* cell : structureCells_)
        if (cell->id == id) return cell;
    return nullptr;
}

void ImperialCityPanelView::PopUpNumber(std::int32_t structureId, std::uint32_t count) {
    if (!popUpLabel_) return;
    ImperialCityStructureCell* cell = GetStructureCell(structureId);
    Engine::GameObject* label = popUpLabel_->GetGameObject();
    if (cell) {
        // Over the cell wherever the map has been dragged.
        const Engine::Vector3 world = cell->GetGameObject()->Position();
        const Engine::Vector3 at = label->Parent() ? label->Parent()->InverseTransformPoint(world) : world;
        label->SetLocalPosition({at.x, at.y + 60.0f, 0});
    }
    popUpLabel_->text(std::to_string(count));
    label->SetActive(true);
}

void ImperialCityPanelView::ShowSeasonIfPending() {
    ImperialCityService* service = services ? services->service.get() : nullptr;
    if (!service) return;
    const ImperialCityModel& model = service->Model();
    if (!model.showSolarTerms || service->mapHadZoomOut())
        isShowMainUI_ = true;
    else
        SetShowSolarView();
}

void ImperialCityPanelView::SetShowSolarView() {
    const ImperialCityModel& model = services->service->Model();
    if (services->solarTermsOpen)
        services->solarTermsOpen->Dispatch(model.solarTermsId, model.totalLoginDays);
    ShowMainUIPanel(false);
}

void ImperialCityPanelView::OnSolarTermsOver() {
    ImperialCityService* service = services ? services->service.get() : nullptr;
    if (!service) return;
    service->Model().showSolarTerms = false;
    for (ImperialCityStructureCell* cell : structureCells_) {
        if (ImperialCityStructureVO* vo = service->GetStructureVO(cell->id)) {
            cell->Vo(vo);
            cell->ShowBubble();
        } else {
            Core::Debugger::LogWarning("Cannot find the VO in the Dictionary : " + std::to_string(cell->id));
        }
    }
    if (merchant_ && merchant_->GetGameObject()->ActiveSelf()) ChangeMerchantBubble();
    if (MainUI::MainUIPanelView* hud = mainUI_.Get(); hud && !MapZoomDue()) {
        isShowMainUI_ = true;
        if (auto* panel = hud->GetComponent<Engine::UIPanel>()) panel->alpha = kMainUIFadeFrom;
        ShowMainUIPanel(true);
        hud->PlayMainUIAlphaTween();
    }
}

void ImperialCityPanelView::CheckAnimation() {
    ImperialCityService* service = services ? services->service.get() : nullptr;
    const auto table = service ? service->ConstvarConfigset() : nullptr;
    const Core::PB::ConstVarsConfig* row = table ? (*table)[kMerchantLevelConst] : nullptr;
    const bool merchantTime = row && !row->value.empty() && service->LordLevel() >= row->value.front();
    if (Engine::GameObject* soldiers = GetGameObject()->FindChild("Map/AnimContainer/Soldier");
        soldiers && merchantTime)
        soldiers->SetActive(false);
    if (Engine::GameObject* merchant = GetGameObject()->FindChild("Map/AnimContainer/Merchant")) {
        merchant->SetActive(merchantTime);
        merchant_ = merchant->GetComponent<ImperialCityMerchant>();
    }
    if (!merchantTime) {
        UpdateSoldierAnimation();
        return;
    }
    if (merchant_) DragsMap(merchant_->Drag());
    ChangeMerchantBubble();
}

void ImperialCityPanelView::ChangeMerchantBubble() {
    if (merchant_ && services && services->service) {
        merchant_->services = services;
        merchant_->ChangeBubble(services->service->Model().merchantBubbleAssets);
    }
}

void ImperialCityPanelView::UpdateSoldierAnimation() {
    static constexpr const char* kCountries[] = {"wei", "shu", "wu"};
    const std::uint32_t faction =
        services && services->userData ? services->userData->Account.faction : std::size(kCountries);
    countryStr_ = faction < std::size(kCountries) ? kCountries[faction] : "";
    if (Engine::GameObject* soldiers = GetGameObject()->FindChild("Map/AnimContainer/Soldier")) {
        soldiers->SetActive(!countryStr_.empty());
        if (auto* label = soldiers->GetComponent<Engine::UILabel>(); label && !countryStr_.empty())
            label->text(countryStr_);
        if (auto* column = soldiers->GetComponent<ImperialCitySoldierAnimation>())
            column->CountryStr(countryStr_);
    }
}

void ImperialCityPanelView::OnMapContainerClick() {
    if (mOptionView_) mOptionView_->HideView();
    ImperialCitySignal::imperialCityMapClick.Dispatch();
}

} // namespace Vek::Module::ImperialCity
