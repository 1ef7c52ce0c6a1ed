#pragma once
// The red-hero dungeon's chapter window (menu 353): the chapter's name, the tries left
// and its map with one figure per unit. Parameter 0 is the chapter, parameter 1 an
// optional unit number (1-based) to point at: the arrow stands above that figure and
// the map centres on it; without one the first figure is focused and no arrow shown.
// A figure's click opens the unit window; the buttons buy tries and open the tasks.
// Each chapter names its map template (`mapIDStr`), loaded into the map panel when the
// chapter is shown and kept while the chapter shown next names the same one.

#include "core/Hook.h"
#include "pve/trialdupview/TrialDupViewKit.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <functional>
#include <string>
#include <vector>

namespace Vek::Module::TrialDup {

struct TrialDupVO;
struct TrialDupUintVO;

// One unit's figure on the chapter map: its hero and soldiers, its step and name, whether
// it is beaten, and the selection marker.
class TrialDupHero : public Engine::CloneableComponent<TrialDupHero, UI::MView> {
public:
    TrialDupHero() = default;
    TrialDupHero(const TrialDupHero& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TrialDupHero"; }

    using MView::Init;
    // Takes the unit and fills the figure in after `delay` seconds.
    void Init(const TrialDupUintVO* unit, float delay);
    void UpdataInfo();
    // 0 the next unit (title and name), above 0 beaten (title and state), below 0 ahead
    // (neither).
    void UpdateState(int state);
    void Select(bool on);
    void ClearHero();
    const TrialDupUintVO* Unit() const { return unit_; }

private:
    Engine::Routine FillIn(float delay);

    const TrialDupUintVO* unit_ = nullptr;
    Engine::RoutineHandle fill_;
};

// Where the map moves to centre a figure at `figure` (local to the map), the map staying
// over the whole view.
struct MapPlace {
    float x, y;
};
MapPlace CentreOn(float figureX, float figureY, float viewWidth, float viewHeight, float mapWidth,
                  float mapHeight);

class TrialDupView : public Engine::CloneableComponent<TrialDupView, UI::Window> {
public:
    static constexpr int kMenuId = 353, kUnitMenu = 354, kBuyMenu = 356, kTaskMenu = 357;
    static constexpr int kTaskKind = 2;
    static constexpr int kNoUnit = 1000;
    static constexpr float kArrowHeight = 247.f;
    static constexpr float kFigureDelay = 0.1f;

    using Loaded = std::function<void(const std::string& name, Engine::GameObject* loaded)>;
    // Reads a window template by name (set by the application's wiring; tests set their own).
    static inline Core::Hook<void(const std::string& name, Loaded done)> loadTemplate{
        "TrialDupView.loadTemplate"};

    TrialDupView() = default;
    TrialDupView(const TrialDupView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TrialDupView"; }

    void ShowView();
    void UpdataLabel();
    // A unit's state changed: the labels again, and the figures as they now stand.
    void UpdateLevel();
    // The tasks' effect shows while a finished task of the chapter waits to be claimed.
    void InitQuestRed();
    void OnClickUnit(std::size_t figure);
    void AddLeftCount();
    void ClickBox();
    void CloseView();
    void OnLoadMap(const std::string& name, Engine::GameObject* loaded);
    TrialDupVO* Chapter() const { return chapter_; }
    Engine::GameObject* Map() const { return map_.Get(); }
    std::size_t Focused() const { return focused_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void LoadMap();
    void DestroyMap();
    void InitTier();
    void RefreshMapHeros();
    void Centre(std::size_t figure);
    Engine::GameObject* Figure(std::size_t figure) const;
    TrialDupHero* Hero(std::size_t figure) const;

    TrialDupVO* chapter_ = nullptr;
    Engine::Ref<Engine::GameObject> map_;
    std::string mapIDStr_; // the template the loaded map was made from
    int monsterIndex_ = kNoUnit;
    std::size_t focused_ = 0;
    std::vector<Engine::ListenerId> listeners_;
};

} // namespace Vek::Module::TrialDup
