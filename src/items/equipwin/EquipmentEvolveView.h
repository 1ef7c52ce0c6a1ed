#pragma once
// The evolve window (menu 114): the piece an evolve makes, carrying the current piece's
// enhance level, its attributes, the materials owned against those needed, and the
// evolve request. One material row per material of the piece's evolve row.

#include "items/core/IItemSubSys.h"
#include "items/core/ItemSignals.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::Inventory {

class EquipmentItem;
class EquipmentEvolveMediator;

// One material row: its picture, the needed count and the count owned.
class EvolveRequireItem : public Engine::CloneableComponent<EvolveRequireItem, UI::MView> {
public:
    static constexpr int STR_OWNED = 240;

    std::string_view TypeName() const override { return "EvolveRequireItem"; }

    void SetItem(ItemPtr material, int need);
    void SetCount();
    void SetEmpty();
    bool Low() const { return num_ < needNum_; }
    void OpenLink() const;
    void onPackChange();
    const ItemPtr& GetItem() const { return item_; }

protected:
    void Awake() override;

private:
    void SetLabel(const std::string& path, const std::string& text) const;
    void ShowChild(const std::string& path, bool shown) const;

    ItemPtr item_;
    int needNum_ = 0;
    int num_ = 0;
};

class EquipmentEvolveView : public Engine::CloneableComponent<EquipmentEvolveView, UI::Window> {
public:
    static constexpr int kMenuId = 114;
    static constexpr int kAttributeRows = 4, kMaterialRows = 3;
    static constexpr int STR_ENHANCE = 462, STR_BASE = 468, kMaterialShortMessage = 5;

    EquipmentEvolveView();
    EquipmentEvolveView(const EquipmentEvolveView& other);
    ~EquipmentEvolveView() override;
    std::string_view TypeName() const override { return "EquipmentEvolveView"; }

    void InitView(const std::shared_ptr<EquipmentItem>& equipment);
    void EvolveClick();
    void UpdateView();

    const std::shared_ptr<EquipmentItem>& Target() const { return target_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DeferShow();
    void SetLabel(const std::string& path, const std::string& text) const;
    void ShowChild(const std::string& path, bool shown) const;
    EvolveRequireItem* Need(int row) const;

    // The picture and name of the piece the evolve makes.
    Engine::Ref<Engine::GameObject> eqImage_;
    Engine::Ref<Engine::UILabel> eqLabel_;
    std::shared_ptr<EquipmentItem> target_;
    std::unique_ptr<EquipmentEvolveMediator> mediator_;
};

// Counts the materials again on pack changes.
class EquipmentEvolveMediator {
public:
    EquipmentEvolveMediator(EquipmentEvolveView& view, std::shared_ptr<UpdatePackViewSignal> signal);
    ~EquipmentEvolveMediator();
    EquipmentEvolveMediator(const EquipmentEvolveMediator&) = delete;
    EquipmentEvolveMediator& operator=(const EquipmentEvolveMediator&) = delete;

private:
    std::shared_ptr<UpdatePackViewSignal> signal_;
    Engine::ListenerId id_ = 0;
};

} // namespace Vek::Module::Inventory
