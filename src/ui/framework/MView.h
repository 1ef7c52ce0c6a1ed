#pragma once
// Base of the views inside windows that are not windows themselves (HUD boards,
// cells, tips, tab controls). It registers with the application context when it is
// created, turns activation into show and hide hooks, and shifts the depths of all
// its widgets together.

#include "engine/scene/Component.h"
#include "ui/framework/Hook.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vek::Engine {
class UIWidget;
}

namespace Vek::Module::UI {

class MView : public Engine::CloneableComponent<MView> {
public:
    MView() = default;
    MView(const MView& other) : CloneableComponent(other), deltaDepth(other.deltaDepth) {}

    Hook OnShow;
    Hook OnHide;
    std::int32_t deltaDepth = 0;

    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
    virtual void Init() { isHadInited_ = true; }
    virtual void Show();
    virtual void Hide();

    Engine::UIWidget* MWidget();
    const std::vector<Engine::UIWidget*>& AllWidgets();
    int MWidth();
    int MHeight();
    bool IsHadStarted() const { return isHadStarted_; }
    bool IsHadAwaked() const { return isHadAwaked_; }
    bool IsHadInited() const { return isHadInited_; }

    void InitWidgetsDepth();
    void ResetWidgetsDepth();
    void AdjustWidgetsDepth(std::int32_t offset);
    void AdjustWidgetsDepth();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UIWidget> mWidget_;
    std::vector<Engine::UIWidget*> allWidgets_;
    std::optional<std::vector<int>> cachedDepths_;
    bool isHadAwaked_ = false;
    bool isHadStarted_ = false;
    bool isHadInited_ = false;
};

} // namespace Vek::Module::UI
