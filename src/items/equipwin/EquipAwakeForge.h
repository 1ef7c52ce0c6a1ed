#pragma once
// The awakening forge (menu 129) of a piece of an awakening set: the piece against the
// preview of its next step (one awakening level up, or at the top level the piece it
// evolves into), the attribute comparison, the progress of the nine awakening levels, the
// materials held against those needed, and the forge button that sends the awakening
// step or, at the top, the evolution. A critical step plays its own effect.

#include "engine/inject/Signal.h"
#include "items/core/IItemSubSys.h"
#include "ui/framework/Window.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Core::PB {
class S_Item_Forge_0x59;
class S_Item_Evolve_0x3D;
} // namespace Vek::Core::PB

namespace Vek::Module::Inventory {

class EquipmentItem;

class EquipAwakeForge : public Engine::CloneableComponent<EquipAwakeForge, UI::Window> {
public:
    static constexpr int kMenuId = 129;
    static constexpr int kMaterialIcons = 4, kCompareRows = 4;
    static constexpr int STR_BASE = 468, STR_ENHANCE = 462;
    static constexpr int kMaterialShortMessage = 5, kItemGetMenu = 80;
    static constexpr int kTopLevels = 10, kEffectColour = 7;
    static constexpr float kItemGetDelay = 1.5f;

    EquipAwakeForge();
    EquipAwakeForge(const EquipAwakeForge& other);
    ~EquipAwakeForge() override;
    std::string_view TypeName() const override { return "EquipAwakeForge"; }

    // Seconds the progress bar takes to reach a new level.
    float progressTime = 0.5f;

    void SetValue(std::shared_ptr<EquipmentItem> equipment);
    void UpdateView(bool animate);
    void OnClickForge();
    void ReceiveResult(const Core::PB::S_Item_Forge_0x59& reply);
    void OnItemEvolve(const Core::PB::S_Item_Evolve_0x3D& reply);

protected:
    void Awake() override;
    void Update() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void DeferShow();
    void BuildIcons();
    void ShowMaterials();
    void ShowComparison();
    void PlaceBattlePoint();
    void SetLabel(const std::string& path, const std::string& text) const;

    // One label each per comparison row.
    std::array<Engine::Ref<Engine::UILabel>, kCompareRows> PropNameLabels, PropBaseLabels, PropDeltaLabels;
    Engine::Ref<Engine::GameObject> singleEffect_, critEffect_, critText_;
    std::shared_ptr<EquipmentItem> equip_;
    std::shared_ptr<EquipmentItem> preview_;
    bool needMore_ = false;
    bool isFinal_ = false;
    // The progress bar moves from `progressFrom_` to `progressTo_` over `progressTime`.
    float progressFrom_ = 0.f, progressTo_ = 0.f, progressElapsed_ = -1.f;
    Engine::ListenerId forgeId_ = 0;
};

} // namespace Vek::Module::Inventory
