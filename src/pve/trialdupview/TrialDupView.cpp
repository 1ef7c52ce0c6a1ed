#include "pve/trialdupview/TrialDupView.h"

#include "activities/quests/QuestManager.h"
#include "battle/view/UIAvatar.h"
#include "core/Debugger.h"
#include "data/AssetManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"
#include "pve/trialdup/TrialDupService.h"
#include "pve/trialview/TrialViewKit.h"
#include "ui/framework/MenuManager.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>
#include <any>
#include <cmath>

namespace Vek::Module::TrialDup {
namespace {

constexpr std::size_t kFigures = 16;

float Size(const Engine::GameObject* object, bool width) {
    const auto* widget = object ? object->GetComponent<Engine::UIWidget>() : nullptr;
    if (!widget) return 0.f;
    return static_cast<float>(width ? widget->width() : widget->height());
}

void Open(int menuId, std::vector<std::any> parameters) {
    if (UI::MenuManager* menus = UI::MenuManager::instance)
        menus->OpenMenu(menuId, std::make_shared<std::vector<std::any>>(std::move(parameters)));
}

} // namespace

MapPlace CentreOn(float figureX, float figureY, float viewWidth, float viewHeight, float mapWidth,
                  float mapHeight) {
    auto clamp = [](float target, float view, float map) {
        const float bound = std::fabs(map - view) / 2.f;
        return std::clamp(target, -bound, bound);
    };
    return {clamp(-figureX, viewWidth, mapWidth), clamp(-figureY, viewHeight, mapHeight)};
}

void TrialDupView::Awake() {
    Engine::GameObject* self = GetGameObject();
    OnClick(
        self, "CloseView", [this] { CloseView(); }, this, "CloseView");
    OnClick(
        self, "AddLeftCount", [this] { AddLeftCount(); }, this, "AddLeftCount");
    OnClick(
        self, "ClickBox", [this] { ClickBox(); }, this, "ClickBox");
    OnDeferShow.Add([this] {
        Subscribe();
        chapter_ = nullptr;
        monsterIndex_ = kNoUnit;
        if (parameters && !parameters->empty()) {
            if (auto* const* chapter = std::any_cast<TrialDupVO*>(&(*parameters)[0])) chapter_ = *chapter;
            if (parameters->size() > 1)
                if (const int* unit = std::any_cast<int>(&(*parameters)[1])) monsterIndex_ = *unit;
        }
        if (!chapter_) {
            Core::Debugger::LogError("DupVO = null");
            return;
        }
        if (chapter_->isStoC) {
            ShowView();
        } else if (TrialDupService* service = Service()) {
            service->SendTrialDupInfo(chapter_->chapterid);
        }
        InitQuestRed();
    });
    Window::Awake();
}

void TrialDupView::OnDestroy() {
    Unsubscribe();
    Window::OnDestroy();
}

void TrialDupView::Subscribe() {
    Unsubscribe();
    listeners_ = {TrialDupSignal::TrialDupVOChangeSignal.AddListener([this] { ShowView(); }),
                  TrialDupSignal::TrialDupUintStateChangeSignal.AddListener([this] { UpdateLevel(); }),
                  TrialDupSignal::TrialDupChallengeCountSignal.AddListener([this] { UpdataLabel(); }),
                  TrialDupSignal::TrialDupCheckQuestSignal.AddListener([this] { InitQuestRed(); })};
}

void TrialDupView::Unsubscribe() {
    if (listeners_.empty()) return;
    TrialDupSignal::TrialDupVOChangeSignal.RemoveListener(listeners_[0]);
    TrialDupSignal::TrialDupUintStateChangeSignal.RemoveListener(listeners_[1]);
    TrialDupSignal::TrialDupChallengeCountSignal.RemoveListener(listeners_[2]);
    TrialDupSignal::TrialDupCheckQuestSignal.RemoveListener(listeners_[3]);
    listeners_.clear();
}

Engine::GameObject* TrialDupView::Figure(std::size_t figure) const {
    return GetGameObject()->FindChild("mapPanel/map/units/unit" + std::to_string(figure));
}

TrialDupHero* TrialDupView::Hero(std::size_t figure) const {
    Engine::GameObject* object = Figure(figure);
    return object ? object->GetComponent<TrialDupHero>() : nullptr;
}

void TrialDupView::ShowView() {
    if (!chapter_) return;
    SetLabel(GetGameObject(), "chapterName", chapter_->chapterName);
    UpdataLabel();
    if (map_.Get() && mapIDStr_ != chapter_->mapIDStr) DestroyMap();
    if (!map_.Get()) return LoadMap();
    if (auto* background = GetGameObject()->GetComponentAt<CommonUI::UIImage>("mapPanel/map/background"))
        background->LoadImage("T_DungeonLevel_Map" + std::to_string(chapter_->battleMapId), false, false,
                              nullptr);
    InitTier();
}

void TrialDupView::LoadMap() {
    SetShown(GetGameObject(), "mask", true);
    const std::string name = chapter_->mapIDStr;
    if (!loadTemplate) return OnLoadMap(name, nullptr);
    loadTemplate(name, [weak = Engine::Ref<TrialDupView>(this)](const std::string& loadedName,
                                                                Engine::GameObject* loaded) {
        if (TrialDupView* alive = weak.Get()) alive->OnLoadMap(loadedName, loaded);
    });
}

void TrialDupView::OnLoadMap(const std::string& name, Engine::GameObject* loaded) {
    Engine::GameObject* container = GetGameObject()->FindChild("mapPanel");
    if (!container) {
        Core::Debugger::LogWarning("TrialDupView Error!!!");
        return;
    }
    // Only the map of the chapter shown now is built, once.
    if (!chapter_ || name != chapter_->mapIDStr || map_.Get()) return;
    if (!loaded) {
        Core::Debugger::LogWarning("TrialDupView: the map \"" + name + "\" is not there");
        return;
    }
    Engine::GameObject* made = Engine::Object::Instantiate(*loaded, container);
    made->SetName("map");
    made->SetActive(true);
    map_ = made;
    mapIDStr_ = name;
    for (std::size_t i = 0; i < kFigures; ++i)
        if (Engine::GameObject* figure = Figure(i)) {
            if (!figure->GetComponent<TrialDupHero>()) figure->AddComponent<TrialDupHero>();
            OnClick(
                figure, "", [this, i] { OnClickUnit(i); }, this, "OnClickUnit");
        }
    ShowView();
    SetShown(GetGameObject(), "mask", false);
}

void TrialDupView::DestroyMap() {
    for (std::size_t i = 0; i < kFigures; ++i)
        if (TrialDupHero* hero = Hero(i)) {
            hero->ClearHero();
            hero->GetGameObject()->SetActive(false);
        }
    SetShown(GetGameObject(), "mapPanel/map/arrow", false);
    if (Engine::GameObject* map = map_.Get()) Engine::Object::DestroyImmediate(map);
    map_ = nullptr;
    mapIDStr_.clear();
}

void TrialDupView::UpdateLevel() {
    if (!chapter_) return;
    SetLabel(GetGameObject(), "chapterName", chapter_->chapterName);
    UpdataLabel();
    if (map_.Get()) RefreshMapHeros();
}

void TrialDupView::InitQuestRed() {
    Activity::QuestManager* quests = Activity::QuestManager::instance;
    const bool waiting =
        chapter_ && quests &&
        (quests->CheckTrialDupRed(chapter_->chapterid) & Activity::QuestManager::kTrialDupMark) != 0;
    SetShown(GetGameObject(), "questEffect", waiting);
}

void TrialDupView::UpdataLabel() {
    TrialDupService* service = Service();
    SetLabel(GetGameObject(), "leftCount", std::to_string(service ? service->Model().challengeCount : 0));
}

void TrialDupView::InitTier() {
    std::size_t figures = 0;
    for (std::size_t i = 0; i < kFigures && Figure(i); ++i) {
        if (i >= chapter_->list.size()) {
            Core::Debugger::LogError("units.length > dupVO.list.Count");
            break;
        }
        if (TrialDupHero* hero = Hero(i))
            hero->Init(&chapter_->list[i], kFigureDelay * static_cast<float>(i));
        figures = i + 1;
    }
    const bool pointed = monsterIndex_ >= 1 && monsterIndex_ <= 99;
    focused_ = pointed ? static_cast<std::size_t>(monsterIndex_ - 1) : 0;
    if (focused_ >= figures) focused_ = 0;
    Engine::GameObject* arrow = GetGameObject()->FindChild("mapPanel/map/arrow");
    Engine::GameObject* focus = Figure(focused_);
    if (arrow) {
        arrow->SetActive(pointed && focus);
        if (pointed && focus) {
            const Engine::Vector3 at = focus->LocalPosition();
            arrow->SetLocalPosition({at.x, at.y + kArrowHeight, at.z});
        }
    }
    for (std::size_t i = 0; i < figures; ++i)
        if (TrialDupHero* hero = Hero(i)) hero->Select(i == focused_);
    Centre(focused_);
}

void TrialDupView::RefreshMapHeros() {
    for (std::size_t i = 0; i < kFigures; ++i) {
        Engine::GameObject* figure = Figure(i);
        if (!figure) break;
        figure->SetActive(true);
        if (i >= chapter_->list.size()) {
            Core::Debugger::LogError("units.length > dupVO.list.Count");
            break;
        }
        if (TrialDupHero* hero = Hero(i)) hero->Init(&chapter_->list[i], 0.f);
    }
}

void TrialDupHero::Init(const TrialDupUintVO* unit, float delay) {
    unit_ = unit;
    StopRoutine(fill_);
    if (delay <= 0.f) return UpdataInfo();
    fill_ = StartRoutine(FillIn(delay));
}

Engine::Routine TrialDupHero::FillIn(float delay) {
    co_await Engine::WaitSeconds{delay};
    UpdataInfo();
}

void TrialDupHero::UpdataInfo() {
    if (!unit_) return;
    Engine::GameObject* object = GetGameObject();
    object->SetActive(true);
    // The unit's hero leads, its soldiers stand around it.
    for (const char* path : {"hero", "soldier0", "soldier1"})
        if (auto* avatar = object->GetComponentAt<CommonUI::UIAvatar>(path)) {
            avatar->GetGameObject()->SetActive(true);
            avatar->UpdateView(unit_->heroid, path == std::string_view("hero"), false);
        }
    SetLabel(object, "name", UnitTitle(*unit_));
    SetLabelColor(object, "name", UnitNameColor(*unit_));
    SetLabel(object, "state", std::to_string(unit_->state));
    UpdateState(0);
}

void TrialDupHero::UpdateState(int state) {
    Engine::GameObject* object = GetGameObject();
    SetShown(object, "titleBack", state >= 0);
    SetShown(object, "name", state == 0);
    // The selection stays: a figure filled in after its delay keeps the mark the map gave it.
    SetShown(object, "state", state > 0);
}

void TrialDupHero::Select(bool on) { SetShown(GetGameObject(), "select", on); }

void TrialDupHero::ClearHero() {
    for (const char* path : {"hero", "soldier0", "soldier1"})
        if (Engine::GameObject* avatar = GetGameObject()->FindChild(path)) avatar->SetActive(false);
}

void TrialDupView::Centre(std::size_t figure) {
    Engine::GameObject* panel = GetGameObject()->FindChild("mapPanel");
    Engine::GameObject* map = GetGameObject()->FindChild("mapPanel/map");
    Engine::GameObject* object = Figure(figure);
    if (!panel || !map || !object) return;
    const Engine::Vector3 at = object->LocalPosition();
    const MapPlace place =
        CentreOn(at.x, at.y, Size(panel, true), Size(panel, false), Size(map, true), Size(map, false));
    map->SetLocalPosition({place.x, place.y, 0.f});
}

void TrialDupView::OnClickUnit(std::size_t figure) {
    if (!chapter_ || figure >= chapter_->list.size()) {
        Core::Debugger::LogError("OnClick TrialDup unit = null  or dupvo = null");
        return;
    }
    SetShown(GetGameObject(), "mapPanel/map/arrow", false);
    for (std::size_t i = 0; i < chapter_->list.size(); ++i)
        if (TrialDupHero* hero = Hero(i)) hero->Select(i == figure);
    Open(kUnitMenu, {chapter_, &chapter_->list[figure]});
}

void TrialDupView::AddLeftCount() {
    SetShown(GetGameObject(), "mapPanel/map/arrow", false);
    Open(kBuyMenu, {});
}

void TrialDupView::ClickBox() {
    SetShown(GetGameObject(), "mapPanel/map/arrow", false);
    if (chapter_) Open(kTaskMenu, {kTaskKind, chapter_->chapterid});
}

void TrialDupView::CloseView() {
    Unsubscribe();
    DestroyMap();
    // The map's pictures and their bundles go with it.
    if (Core::AssetManager* assets = Core::AssetManager::instance) assets->UnloadAssets(true, true);
    SetShown(GetGameObject(), "questEffect", false);
    if (UI::MenuManager* menus = UI::MenuManager::instance) menus->CloseMenu(kMenuId);
}

} // namespace Vek::Module::TrialDup
