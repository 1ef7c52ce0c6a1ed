/*
 * Shows one chapter's map and marks its current level, and runs the short window shown after a
 * finished chapter. A show leads through InitMap to the picture, then the layout, then BuildCells
 * and UpdateView; the loads answer by callback, to a window that may be gone. UpdateView fills the
 * cells and picks currentCell_, TweenToNextCell scrolls to it, and RevealCurrentCell then shows it
 * and places the marks. The mediator repeats the later steps on campaign signals. levelCells_ and
 * currentCell_ are raw pointers into the cell container, so they are cleared whenever its children
 * are destroyed.
 */
#include "pve/campaignview/DungeonLevelPanelView.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "data/AssetManager.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/TextureAsset.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "hud/MainUISignals.h"
#include "pve/campaign/DungeonRules.h"
#include "pve/campaign/DungeonService.h"
#include "pve/campaignview/DungeonLevelData.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/campaignview/PairedMediator.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuSignal.h"
#include "widgets/controls/RenderQueue.h"
#include "widgets/icons/AssetLoad.h"

#include <algorithm>
#include <any>
#include <cmath>

namespace Vek::Module::Dungeon {
namespace {

constexpr const char* kCellContainer = "panelContainer/mapContainer/cellContainer";
constexpr const char* kMapContainer = "panelContainer/mapContainer";
constexpr const char* kMapImage = "panelContainer/mapContainer/mapImage";
constexpr const char* kMapEffectContainer = "panelContainer/mapContainer/mapEffectContainer";
constexpr const char* kLevelCellTemplate = "LevelCell";

// Fills {0}, {1} and so on with the argument of that index: "{1}/{2}" with the arguments x, 3 and
// 10 gives "3/10". The search goes on after the inserted text, so an argument that holds its own
// mark does not loop forever.
std::string Replaced(std::string text, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[i].size()))
            text.replace(at, mark.size(), args[i]);
    }
    return text;
}

// The arrow's lift over a level is given in the world units of a root that maps the
// screen's height onto two of them; under this client's root a world unit is one UI unit,
// so the lift is scaled by half the root's height.
float MarkUnit(const Engine::GameObject& mark) {
    // A root 640 units high gives 320; without a root above the mark the lift is used unscaled.
    const auto* root = mark.GetComponentInParent<Engine::UIRoot>();
    return root ? static_cast<float>(root->activeHeight()) * 0.5f : 1.f;
}

bool ScenarioIdle(const DungeonService& service) {
    return service.Model().scenarioState == ScenarioState::Idle;
}

int WidthOf(const Engine::GameObject* object) {
    const auto* widget = object ? object->GetComponent<Engine::UIWidget>() : nullptr;
    return widget ? widget->width() : 0;
}

int HeightOf(const Engine::GameObject* object) {
    const auto* widget = object ? object->GetComponent<Engine::UIWidget>() : nullptr;
    return widget ? widget->height() : 0;
}

void Resize(Engine::GameObject* object, int width, int height) {
    if (auto* widget = object ? object->GetComponent<Engine::UIWidget>() : nullptr) {
        widget->width(width);
        widget->height(height);
    }
}

} // namespace

// The handlers capture this mediator, so follow keeps each signal with its listener id for the
// destructor to detach. Without a service nothing is subscribed.
DungeonLevelPanelMediator::DungeonLevelPanelMediator(DungeonLevelPanelView& view) : view_(view) {
    DungeonService* service = Service();
    if (!service) return;
    const auto follow = [this](Engine::SignalBase* signal, Engine::ListenerId id) {
        listeners_.emplace_back(signal, id);
    };
    follow(service->levelUpdateSignal.get(), service->levelUpdateSignal->AddListener([this] {
        if (!view_.IsHadStarted()) return;
        view_.CheckDungeonChapterPassEffect();
        view_.UpdateView();
    }));
    follow(service->levelPassSignal.get(),
           service->levelPassSignal->AddListener([this](int) { view_.UpdateTimes(); }));
    follow(service->wipeResultSignal.get(), service->wipeResultSignal->AddListener([this] {
        if (view_.IsHadStarted()) view_.UpdateTimes();
    }));
    follow(service->passDaySignal.get(),
           service->passDaySignal->AddListener([this](std::vector<std::uint64_t>) { view_.UpdateTimes(); }));
    follow(service->rewardResultSignal.get(),
           service->rewardResultSignal->AddListener([this](std::vector<Inventory::ItemPtr>) {
               if (view_.IsHadStarted()) view_.UpdateRewardBox();
           }));
    follow(&view_.SelectSignal(), view_.SelectSignal().AddListener([this](DungeonLevelCell* cell) {
        if (view_.IsHadStarted()) view_.ShowCircleEffect(cell);
    }));
    // UpdateView holds the scroll back while the level-up window is up or on its way; closing that
    // window runs it here. The service is looked up again, as it may be gone by then.
    menuCloseListener_ = UI::MenuSignal::menuCloseSignal.Add([this](int menu) {
        DungeonService* alive = Service();
        if (menu == DungeonLevelPanelView::kLevelUpMenu && view_.IsHadStarted() && alive &&
            ScenarioIdle(*alive))
            view_.TweenToNextCell();
    });
}

DungeonLevelPanelMediator::~DungeonLevelPanelMediator() {
    // The service's signals outlive the windows; the view's own signal goes with it.
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    // menuCloseSignal is static and its handler captures this; left in place, it would run on a
    // destroyed mediator.
    UI::MenuSignal::menuCloseSignal.Remove(menuCloseListener_);
}

DungeonLevelPanelView::~DungeonLevelPanelView() = default;

Engine::GameObject* DungeonLevelPanelView::Part(const char* path) const {
    return GetGameObject()->FindChild(path);
}

void DungeonLevelPanelView::Awake() {
    // The particle systems are collected once and kept as Refs, so RevealCurrentCell can replay
    // them and skip any that have gone since.
    if (Engine::GameObject* transfer = Part("transferEffect"))
        for (Engine::ParticleSystem* particle :
             transfer->GetComponentsInChildren<Engine::ParticleSystem>(true))
            particles_.emplace_back(particle);
    if (Engine::GameObject* map = Part(kMapContainer))
        if (auto* tween = map->GetComponent<Engine::TweenPosition>()) {
            // The template's scroll runs only when a current level is brought into view.
            tween->SetEnabled(false);
            mapContainerTween_ = Engine::Ref<Engine::TweenPosition>(tween);
        }
    for (const char* effect : {"circleEffect", "arrowEffect", "transferEffect"})
        SetShown(GetGameObject(), effect, false);
    // The template stays in the window, hidden; BuildCells copies it and switches each copy on.
    SetShown(GetGameObject(), kLevelCellTemplate, false);
    OnClick(
        GetGameObject(), "CloseButton", [this] { ToHide(); }, this, "ToHide");
    OnClick(
        GetGameObject(), "rewardBox", [this] { RewardBoxButtonClick(); }, this, "RewardBoxButtonClick");
    // The map is tied to show and hide, not to the object's life: a show runs InitMap, and a hide
    // runs Clean, which forgets the chapter so that the next show builds the map afresh.
    OnDeferShow.Add([this] { InitMap(); });
    OnDeferHide.Add([this] { Clean(); });
    RegisterWithMediators(*this);
    Window::Awake();
}

void DungeonLevelPanelView::OnDestroy() {
    RemoveFromMediators(this);
    CancelMapClean();
    Window::OnDestroy();
}

// Dropping the old listeners first allows a repeated call; otherwise a second registration would
// overwrite the ids and the first pair could no longer be removed.
void DungeonLevelPanelView::AddListener() {
    RemoveListener();
    menuOpenListener_ =
        UI::MenuSignal::menuOpenSignal.Add([this](int menu) { OnCheckDungeonInfoOpen(menu); });
    scenarioListener_ =
        DungeonSignal::dungeonScenariosStateChange.AddListener([this] { ShowArrowEffect(currentCell_); });
}

void DungeonLevelPanelView::RemoveListener() {
    UI::MenuSignal::menuOpenSignal.Remove(menuOpenListener_);
    DungeonSignal::dungeonScenariosStateChange.RemoveListener(scenarioListener_);
    menuOpenListener_ = scenarioListener_ = 0;
}

// The menu number is ignored. Whether the info window is visible is asked afresh, so another
// window opening on top of it does not bring the arrow back.
void DungeonLevelPanelView::OnCheckDungeonInfoOpen(int) {
    UI::MenuManager* menus = UI::MenuManager::instance;
    if (menus && menus->CheckMenuVisible(kInfoMenu))
        SetShown(GetGameObject(), "arrowEffect", false);
    else
        ShowArrowEffect(currentCell_);
}

// The timer's own callback also sets _time to 0, so an id that has already fired is not cleared
// later.
void DungeonLevelPanelView::CancelMapClean() {
    if (_time != 0) Core::CallUtil::Instance().ClearTimeOut(_time);
    _time = 0;
}

void DungeonLevelPanelView::ToHide() { Hide(); }

void DungeonLevelPanelView::RewardBoxButtonClick() {
    if (UI::MenuManager* menus = UI::MenuManager::instance) menus->OpenMenu(kRewardMenu);
}

// Only reads the flag. ShowPass in the pass window clears it, so until that has run each call asks
// for the window again.
void DungeonLevelPanelView::CheckDungeonChapterPassEffect() {
    DungeonService* service = Service();
    if (!service || !service->Model().level_isShowChapterPassEffect) return;
    if (UI::MenuManager* menus = UI::MenuManager::instance) menus->OpenMenu(kChapterPassMenu);
}

void DungeonLevelPanelView::InitMap() {
    CheckDungeonChapterPassEffect();
    DungeonService* service = Service();
    if (!service || !service->battleManager) {
        Core::Debugger::LogWarning("BattleManager is NULL !!!");
        return;
    }
    const DungeonModel& model = service->Model();
    const int chapter = static_cast<int>(model.level_currentChapterId);
    const int power = static_cast<int>(model.chapter_chapterType);
    // An unchanged chapter and grade needs no new map. Clean sets only the chapter to -1, which is
    // enough to break this match and force a reload.
    if (chapter == currentChapterId_ && power == currentPower_) {
        Core::Debugger::Log("The Map Had Inited Before : " + std::to_string(chapter));
        return;
    }
    currentChapterId_ = chapter;
    currentPower_ = power;
    const DungeonChapterConfig* row = service->ChapterConfigSet(power, chapter);
    // Must come before the load: a release left over from the last hide could otherwise clear the
    // new picture.
    CancelMapClean();
    const std::string name = row ? row->map() : std::string();
    Engine::Ref<DungeonLevelPanelView> self(this);
    CommonUI::LoadWidgetAsset(name, true, [self](const std::string& asked, Engine::AssetPtr asset) {
        if (DungeonLevelPanelView* view = self.Get()) view->OnMapTexture(asked, asset);
    });
}

void DungeonLevelPanelView::OnMapTexture(const std::string& name, const Engine::AssetPtr& asset) {
    const auto* picture = dynamic_cast<const Engine::TextureAsset*>(asset.get());
    // Without a usable picture the method stops before it touches the map, so no layout is
    // requested and no cells are built.
    if (!picture || !picture->texture()) {
        Core::Debugger::LogWarning("Map Texture is NULL : " + name);
        return;
    }
    Engine::GameObject* image = Part(kMapImage);
    Engine::GameObject* map = Part(kMapContainer);
    Engine::GameObject* cells = Part(kCellContainer);
    const int width = picture->texture()->width(), height = picture->texture()->height();
    if (auto* texture = image ? image->GetComponent<Engine::UITexture>() : nullptr) {
        texture->mainTexture = picture->texture();
        texture->MakePixelPerfect();
    }
    // The containers take the picture's size because TweenToNextCell later reads the map's extent
    // from this widget, not from the texture.
    Resize(map, width, height);
    Resize(cells, width, height);
    if (image) image->SetLocalPosition(Engine::Vector3::Zero());
    if (cells) cells->SetLocalPosition(Engine::Vector3::Zero());
    // RevealCurrentCell keeps a raw cell pointer across its waits, so it is stopped before the
    // cells are destroyed.
    StopRoutine(reveal_);
    DestroyChildren(cells);
    levelCells_.clear();
    currentCell_ = nullptr;
    Engine::GameObject* panel = Part("panelContainer");
    // The start position comes from half the panel: a 960 by 640 panel and a 2000 by 1200 picture
    // give x = -480 and y = 1200 - 320 = 880. With the map's origin at its top left corner, that
    // shows the bottom left part of the picture.
    if (map)
        map->SetLocalPosition(
            {static_cast<float>(-(WidthOf(panel) / 2)), static_cast<float>(height - HeightOf(panel) / 2), 0});
    LoadLayout(static_cast<int>(Service() ? Service()->Model().level_currentChapterId : 0));
    LoadScenery(currentChapterId_);
    Core::Debugger::Log("InitMap Finish !!!");
}

void DungeonLevelPanelView::LoadLayout(int chapter) {
    const DungeonViewPorts& ports = DungeonViewPorts::Current();
    if (!ports.loadText) {
        Core::Debugger::LogWarning("DungeonLevelPanelView InitMap : LevelData is NULL : " +
                                   std::to_string(chapter));
        return;
    }
    Engine::Ref<DungeonLevelPanelView> self(this);
    // The reply may come after the window is destroyed, hence the Ref. Empty text counts as a
    // missing asset and is logged without a parse reason.
    ports.loadText(kLevelDataPrefix + std::to_string(chapter), [self, chapter](const std::string& text) {
        DungeonLevelPanelView* view = self.Get();
        if (!view) return;
        std::string error;
        const auto layout = text.empty() ? std::nullopt : ParseDungeonLevelData(text, error);
        if (!layout) {
            Core::Debugger::LogWarning("DungeonLevelPanelView InitMap : LevelData is NULL : " +
                                       std::to_string(chapter) + (error.empty() ? "" : " (" + error + ")"));
            return;
        }
        view->BuildCells(*layout);
        view->UpdateView();
    });
}

void DungeonLevelPanelView::LoadScenery(int chapter) {
    Engine::GameObject* container = Part(kMapEffectContainer);
    if (!container) return;
    // The previous chapter's scenery is removed now, not when the new one arrives, so a chapter
    // without scenery does not keep the old.
    DestroyChildren(container);
    Engine::Ref<DungeonLevelPanelView> self(this);
    // A chapter without scenery only logs the missing asset.
    CommonUI::LoadWidgetObject(container, kSceneryPrefix + std::to_string(chapter),
                               [self](Engine::GameObject* made) {
                                   DungeonLevelPanelView* view = self.Get();
                                   if (!view) return;
                                   made->SetLocalEulerAngles(Engine::Vector3::Zero());
                                   made->SetLocalScale({kSceneryScale, kSceneryScale, kSceneryScale});
                                   auto* order = made->GetComponent<Widgets::SetRenderQueue>();
                                   if (!order) order = made->AddComponent<Widgets::SetRenderQueue>();
                                   // The cells draw on the window's own panel.
                                   order->mPanel = view->MPanel();
                                   order->gapToPanel = kSceneryQueueGap;
                                   order->isIncludeChildren = true;
                               });
}

void DungeonLevelPanelView::BuildCells(const DungeonLevelData& layout) {
    Engine::GameObject* container = Part(kCellContainer);
    Engine::GameObject* cellTemplate = Part(kLevelCellTemplate);
    DungeonService* service = Service();
    if (!container || !cellTemplate || !service) return;
    // The order of the records matters: UpdateView takes the cell at index 0 as level 1, index 1
    // as level 2, and computes its key from that. data.id only picks the config for Build.
    for (const DungeonLevelCellData& data : layout.cellDatas) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*cellTemplate, container);
        copy->SetActive(true);
        copy->SetLayer(container->Layer());
        auto* cell = copy->GetComponent<DungeonLevelCell>();
        if (!cell) continue;
        cell->selectSignal = &selectSignal_;
        cell->Build(data, service->LevelConfig(data.id));
        levelCells_.push_back(cell);
    }
}

void DungeonLevelPanelView::UpdateView() {
    DungeonService* service = Service();
    if (!service) return;
    // The three effects hang under the window and not under the map, so they would stay behind
    // when it scrolls. They are hidden here, and the marks are placed again once the map has come
    // to rest.
    for (const char* effect : {"circleEffect", "arrowEffect", "transferEffect"})
        SetShown(GetGameObject(), effect, false);
    DungeonModel& model = service->Model();
    const int chapter = static_cast<int>(model.level_currentChapterId);
    const int grade = static_cast<int>(model.level_currentChapterType);
    const DungeonChapterConfig* row = service->ChapterConfigSet(grade, chapter);
    SetLabel(GetGameObject(), "titleLabel",
             Text(kNthText) + ChapterNumber(chapter) + Text(kChapterText) +
                 (row ? row->name() : std::string()) + Text(kDotText) +
                 service->GradeName(static_cast<std::size_t>(grade)));
    UpdateRewardBox();
    // Cleared before the scan, so a chapter without a current level reaches TweenToNextCell with
    // none. If several levels were marked current, the last would win.
    currentCell_ = nullptr;
    UpdateTimes();
    for (std::size_t i = 0; i < levelCells_.size(); ++i) {
        DungeonLevelCell* cell = levelCells_[i];
        const int key = LevelIdOf(chapter, grade, static_cast<int>(i) + 1);
        cell->GetGameObject()->SetName(std::to_string(key));
        cell->vo = model.Level(key);
        // An ordinary level is switched off by this rule even when it is listed; RevealCurrentCell
        // later switches the current one on, behind its effect.
        const DungeonLevelConfig* level = cell->vo ? cell->vo->config : nullptr;
        // A level the server did not list stays off the map.
        cell->GetGameObject()->SetActive(level && !level->isHide() && level->isProgress());
        cell->UpdateView();
        if (cell->vo && cell->vo->isCurrent) {
            currentCell_ = cell;
            Core::Debugger::Log("CurrentLevelCell : " + std::to_string(key));
        }
    }
    // An optional level id to focus, used once: the list is reset below, so later updates go back
    // to the level marked isCurrent. A first entry that is not an int gives a null pointer and
    // matches nothing, and a level that is not open is passed over.
    if (parameters && !parameters->empty()) {
        const int* wanted = std::any_cast<int>(&parameters->front());
        for (DungeonLevelCell* cell : levelCells_)
            if (wanted && cell->vo && cell->vo->isOpen && cell->vo->id == *wanted) {
                // The replaced cell no longer goes through RevealCurrentCell, so it is shown
                // directly. With the seventh cell current and the open third one asked for, the
                // seventh simply appears, while the third gets the scroll and the marks.
                if (currentCell_) currentCell_->GetGameObject()->SetActive(true);
                currentCell_ = cell;
                Core::Debugger::Log(
                    "DungeonLevelPanelView UpdateView parameter is not empty, currentCell : " +
                    std::to_string(cell->vo->id));
                break;
            }
        parameters.reset();
    }
    UI::MenuManager* menus = UI::MenuManager::instance;
    // The level-up window counts as waiting while it is visible, cached, opening or still loading,
    // so the map does not scroll under it; the mediator's close handler starts the scroll instead.
    const bool levelUpWaiting =
        menus && (menus->CheckMenuVisible(kLevelUpMenu) || menus->IsMenuCached(kLevelUpMenu) ||
                  menus->IsMenuOpening(kLevelUpMenu) || menus->IsMenuWaitLoad(kLevelUpMenu));
    if (ScenarioIdle(*service) && !levelUpWaiting) TweenToNextCell();
    Core::Debugger::Log("DungeonLevelPanelView Current ScenarioState : " +
                        ScenarioStateName(model.scenarioState));
}

void DungeonLevelPanelView::TweenToNextCell() {
    Engine::GameObject* panel = Part("panelContainer");
    Engine::GameObject* map = Part(kMapContainer);
    if (!panel || !map) return;
    const int hw = WidthOf(panel) / 2, hh = HeightOf(panel) / 2;
    const int w = WidthOf(map), h = HeightOf(map);
    // Without a current level the map jumps to its far end and gets no marks: for a 960 by 640
    // panel and a 2000 by 1200 map, x = -(2000 - 480) = -1520 and y = 320.
    if (!currentCell_) {
        map->SetLocalPosition({static_cast<float>(-(w - hw)), static_cast<float>(hh), 0});
        SetShown(GetGameObject(), "transferEffect", false);
        return;
    }
    // ScrollTarget is given distances from the map's origin, so signs are dropped and fractions
    // rounded: a cell at (700.4, -350.6) is passed as 700 and 351.
    const Engine::Vector3 at = currentCell_->GetGameObject()->LocalPosition();
    const MapOffset target = ScrollTarget(static_cast<int>(std::lround(std::fabs(at.x))),
                                          static_cast<int>(std::lround(std::fabs(at.y))), hw, hh, w, h);
    const Engine::Vector3 end{target.x, target.y, 0};
    Engine::TweenPosition* tween = mapContainerTween_.Get();
    if (!tween) {
        map->SetLocalPosition(end);
        OnMapScrolled();
        return;
    }
    // Starts from where the map stands now, so a call during a running scroll turns it towards the
    // new target without a jump.
    tween->from = map->LocalPosition();
    tween->to = end;
    // The callback of an interrupted scroll is dropped first, or the reveal would be started once
    // for each scroll.
    tween->onFinished.clear();
    tween->onFinished.push_back({[this] {
                                     if (Engine::TweenPosition* done = mapContainerTween_.Get()) {
                                         done->onFinished.clear();
                                         done->SetEnabled(false);
                                     }
                                     OnMapScrolled();
                                 },
                                 this, "TweenToNextCell"});
    // The one tween serves every scroll and may still stand at its end from the last, so it is
    // rewound before it plays.
    tween->ResetToBeginning();
    tween->PlayForward();
}

void DungeonLevelPanelView::OnMapScrolled() {
    // A new scroll may finish while an earlier reveal still waits; that one is stopped so that two
    // do not switch the same effect on and off.
    StopRoutine(reveal_);
    reveal_ = StartRoutine(RevealCurrentCell());
}

Engine::Routine DungeonLevelPanelView::RevealCurrentCell() {
    DungeonLevelCell* cell = currentCell_;
    const DungeonLevelConfig* row = cell && cell->vo ? cell->vo->config : nullptr;
    Engine::GameObject* transfer = Part("transferEffect");
    Engine::GameObject* anchor = cell ? cell->CircleAnchor() : nullptr;
    // Only an ordinary level gets the transfer effect; a main-line level takes the plain branch
    // below.
    if (cell && row && !row->isProgress() && transfer && anchor) {
        Core::Debugger::Log("Particle Systems Play Start : " +
                            std::to_string(Engine::Time::RealtimeSinceStartup()));
        transfer->SetPosition(anchor->Position());
        transfer->SetLocalEulerAngles(anchor->LocalEulerAngles());
        transfer->SetActive(true);
        float longest = 0.f;
        for (const auto& ref : particles_)
            if (Engine::ParticleSystem* particle = ref.Get()) {
                // Looping is turned off so that each system plays once. The longest duration is
                // only logged; the fixed waits below set the timing.
                particle->loop = false;
                particle->Play();
                longest = std::max(longest, particle->duration);
            }
        // The cell appears 0.3 s into the effect, and the effect is switched off at 0.6 s,
        // whatever the particles' own duration.
        co_await Engine::WaitSeconds{kRevealStepSeconds};
        cell->GetGameObject()->SetActive(true);
        co_await Engine::WaitSeconds{kRevealStepSeconds};
        Core::Debugger::Log(
            "Particle Systems Play Finish : " + std::to_string(Engine::Time::RealtimeSinceStartup()) + "   " +
            std::to_string(longest));
        transfer->SetActive(false);
    } else if (cell) {
        // Without the transfer effect an ordinary level simply shows.
        cell->GetGameObject()->SetActive(true);
    }
    // currentCell_ is read again here instead of the local copy, because UpdateView may have
    // chosen another cell during the waits.
    ShowArrowEffect(currentCell_);
    ShowCircleEffect(currentCell_);
}

void DungeonLevelPanelView::ShowCircleEffect(DungeonLevelCell* cell) {
    Engine::GameObject* circle = Part("circleEffect");
    if (!circle) return;
    Engine::GameObject* anchor = cell ? cell->CircleAnchor() : nullptr;
    // A null cell, a level that is not open or a missing anchor hides the circle, so callers can
    // pass currentCell_ unchecked.
    if (!cell || !cell->vo || !cell->vo->isOpen || !anchor) {
        circle->SetActive(false);
        return;
    }
    circle->SetActive(true);
    // The position is copied in world space, since the circle hangs under the window and the
    // anchor comes from the cell; the rotation is copied as a local one.
    circle->SetPosition(anchor->Position());
    circle->SetLocalEulerAngles(anchor->LocalEulerAngles());
}

void DungeonLevelPanelView::ShowArrowEffect(DungeonLevelCell* cell) {
    Engine::GameObject* arrow = Part("arrowEffect");
    DungeonService* service = Service();
    if (!arrow || !service) return;
    // This runs again on each scenario state change, so the arrow leaves when the state is no
    // longer Idle and returns when it is, provided the level is open.
    if (!cell || !cell->vo || !cell->vo->isOpen || !cell->vo->config || !ScenarioIdle(*service)) {
        arrow->SetActive(false);
        Core::Debugger::Log("DungeonLevelPanelView Current ScenarioState : " +
                            ScenarioStateName(service->Model().scenarioState));
        return;
    }
    arrow->SetActive(true);
    Engine::GameObject* self = cell->GetGameObject();
    const float unit = MarkUnit(*arrow);
    Engine::Vector3 at;
    // A main-line level takes x from the boss and y from the title plate: under a root 640 high, a
    // title at y = 100 puts the arrow at 100 + 0.3 * 320 = 196. An ordinary level uses its soldier
    // for both, with 0.5 * 320 = 160 added to y. A missing part is replaced by the cell itself.
    if (cell->vo->config->isProgress()) {
        const Engine::GameObject* boss = cell->heroAvatar() ? cell->heroAvatar() : self;
        const Engine::GameObject* title = self->FindChild("Title");
        at = {boss->Position().x, (title ? title->Position().y : self->Position().y) + kArrowOverTitle * unit,
              0};
    } else {
        const Engine::GameObject* soldier = self->FindChild("Soldier");
        const Engine::Vector3 p = (soldier ? soldier : self)->Position();
        at = {p.x, p.y + kArrowOverSoldier * unit, 0};
    }
    arrow->SetPosition(at);
}

void DungeonLevelPanelView::UpdateRewardBox() {
    DungeonService* service = Service();
    if (!service) return;
    const auto grade = static_cast<std::size_t>(service->Model().level_currentChapterType);
    const DungeonGrade* record = service->Model().Grade(grade);
    SetShown(GetGameObject(), "rewardBox", record && record->maxOpenChapterId != 0);
    bool glow = false;
    // Chapters count from 1, the lists from 0. With star counts {30, 12}, 30 stars needed in each
    // chapter and reward flags {true}, chapter 1 is ruled out by its flag and chapter 2 is short,
    // so nothing glows. With {false} or an empty flag list, chapter 1 lights the box and ends the
    // loop.
    if (record)
        for (std::size_t c = 1; c <= record->getStarCounts.size() && !glow; ++c) {
            const DungeonChapterConfig* row =
                service->ChapterConfigSet(static_cast<int>(grade), static_cast<int>(c));
            glow = row && record->getStarCounts[c - 1] >= row->stars() &&
                   !(c - 1 < record->getRewardStats.size() && record->getRewardStats[c - 1]);
        }
    SetShown(GetGameObject(), "rewardBox/boxEffect", glow);
}

void DungeonLevelPanelView::UpdateTimes() {
    DungeonService* service = Service();
    if (!service) return;
    const DungeonModel& model = service->Model();
    const int cap = service->GradeCap(model.chapter_chapterType);
    SetShown(GetGameObject(), "labelLimit", cap >= 1);
    // A cap below 1 leaves the label hidden, so no text is built for it. Without a grade record
    // the count reads 0.
    if (cap < 1) return;
    const DungeonGrade* grade = model.Grade(model.level_currentChapterType);
    SetLabel(
        GetGameObject(), "labelLimit",
        Replaced(Text(kLimitText), {service->GradeName(model.chapter_chapterType),
                                    std::to_string(grade ? grade->dailychallenge : 0), std::to_string(cap)}));
}

void DungeonLevelPanelView::Clean() {
    // The order below matters: the reveal stops while its cell still exists, each cell cleans up
    // before its object is destroyed, and the pointers are dropped after that.
    currentChapterId_ = -1;
    StopRoutine(reveal_);
    for (DungeonLevelCell* cell : levelCells_) cell->Clean();
    DestroyChildren(Part(kCellContainer));
    levelCells_.clear();
    currentCell_ = nullptr;
    if (Core::AssetManager* assets = Core::AssetManager::instance) assets->UnloadAssets(true, true);
    CancelMapClean();
    // The timer holds a Ref instead of this and checks it, since the window may be destroyed
    // within the half second.
    _time = Core::CallUtil::Instance().SetTimeOut(
        [self = Engine::Ref<DungeonLevelPanelView>(this)] {
            DungeonLevelPanelView* view = self.Get();
            if (!view) return;
            view->_time = 0;
            if (Engine::GameObject* image = view->Part(kMapImage))
                if (auto* texture = image->GetComponent<Engine::UITexture>()) texture->mainTexture = nullptr;
        },
        kMapCleanDelaySeconds);
}

void DungeonChapterPassPanel::Awake() {
    SetShown(GetGameObject(), "chapterPassEffect", false);
    OnDeferShow.Add([this] { ShowPass(); });
    OnDeferHide.Add([this] { ++showSerial_; });
    Window::Awake();
}

void DungeonChapterPassPanel::ShowPass() {
    SetShown(GetGameObject(), "chapterPassEffect", true);
    if (Engine::GameObject* effect = GetGameObject()->FindChild("chapterPassEffect"))
        for (Engine::ParticleSystem* particle : effect->GetComponentsInChildren<Engine::ParticleSystem>(true))
            particle->Play();
    // Cleared as soon as the window shows; left set, the next map show or level update would open
    // this window again.
    if (DungeonService* service = Service()) service->Model().level_isShowChapterPassEffect = false;
    // The delayed call remembers the serial of its show. If the first show takes 1, an early hide
    // makes it 2 and a second show takes 3, so the first timer finds 1 against 3 and does nothing.
    const int serial = ++showSerial_;
    Engine::Ref<DungeonChapterPassPanel> self(this);
    const auto& delay = DungeonViewPorts::Current().delay;
    // Without a delay port the window closes within the same call, since no timer would come to
    // close it.
    if (!delay) {
        onDungeonChapterPass();
        return;
    }
    delay(
        [self, serial] {
            DungeonChapterPassPanel* panel = self.Get();
            if (panel && panel->showSerial_ == serial) panel->onDungeonChapterPass();
        },
        kCloseDelaySeconds);
}

void DungeonChapterPassPanel::onDungeonChapterPass() {
    // Makes a still pending delayed close stale, so a direct call is not followed by a second
    // unlock and hide.
    ++showSerial_;
    // This window's module is the level map's, which the campaign locked at the pass.
    if (const auto& unlock = DungeonViewPorts::Current().unlockMenuBehind) unlock(kMenuId, kLevelUpMenu);
    Hide();
}

} // namespace Vek::Module::Dungeon
