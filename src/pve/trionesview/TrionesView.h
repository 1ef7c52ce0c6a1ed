#pragma once
// The triones tier map window (menu 180), opened with the tier's index: it keeps the
// tier's map (another tier's map is destroyed and the new one made from the template the
// tier's row names), the tries left, the chest that glows once the tier is passed (the
// pass-reward window, menu 186) and the sweep of the whole tier. Rewards of a fight or
// sweep won while the window was away come up in the reward list first.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <functional>
#include <string>
#include <vector>

namespace Vek::Module::Triones {

class TrionesMap;
class TrionesView;

// While registered: the daily data reloads the tier's map, a claimed pass reward redraws
// the chest, a single sweep shows its results and the sweep of the whole tier redraws.
class TrionesMediator {
public:
    explicit TrionesMediator(TrionesView& view);
    ~TrionesMediator();
    TrionesMediator(const TrionesMediator&) = delete;
    TrionesMediator& operator=(const TrionesMediator&) = delete;

private:
    std::vector<Engine::Subscription> listeners_;
};

class TrionesView : public Engine::CloneableComponent<TrionesView, UI::Window> {
public:
    static constexpr int kMenuId = 180, kRewardMenu = 186;
    static constexpr int kTriesText = 610, kLevelText = 613;
    static constexpr int kWipeLevelConst = 894;

    TrionesView() = default;
    TrionesView(const TrionesView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TrionesView"; }

    // Loads a window template by name (the maps are window templates) and calls back with
    // the name and the template, or null, at once or on a later frame; the wiring sets it.
    using Loaded = std::function<void(const std::string& name, Engine::GameObject* loaded)>;
    static inline Core::Hook<void(const std::string& name, Loaded done)> loadTemplate{
        "TrionesView.loadTemplate"};

    void DeferShow();
    void InitLevel();
    void OnLoadMap(const std::string& name, Engine::GameObject* loaded);
    void UpdateLevel();
    void UpdateLevelLoot();
    void UpdateChest();
    void OpenReward();
    void WipeAll();
    void OnWipe();
    void OnWipeAll();
    void OnTierPass();

    TrionesMap* currentMap() const { return currentMap_.Get(); }
    int currentTier() const { return currentTier_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Redraw(bool checkpass);

    Engine::Ref<TrionesMap> currentMap_;
    int currentTier_ = 0;
    int wipelv_ = 0;
    std::string strTemp_;
};

} // namespace Vek::Module::Triones
