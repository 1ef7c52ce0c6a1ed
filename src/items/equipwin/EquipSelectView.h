#pragma once
// The equipment selection window (menu 113): the pack pieces that fit one worn slot of a
// hero, to fill the empty slot or to replace the worn piece with a higher grade, the
// chosen piece on the left and the equip request. The same request fills and replaces.

#include "items/core/IItemSubSys.h"
#include "items/core/ItemSignals.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::CommonUI {
class ItemIcon;
}

namespace Vek::Module::Inventory {

class EquipmentDescription;
class EquipmentItem;
class EquipSelectMediator;
class ItemGrid;

class EquipSelectView : public Engine::CloneableComponent<EquipSelectView, UI::Window> {
public:
    static constexpr int kMenuId = 113;
    static constexpr int STR_GRADE = 467, STR_DO_EQUIP = 497, STR_DO_ALTER = 498;
    static constexpr const char* kArmSound = "audio_equip_arm";

    EquipSelectView();
    EquipSelectView(const EquipSelectView& other);
    ~EquipSelectView() override;
    std::string_view TypeName() const override { return "EquipSelectView"; }

    void InitEquip(std::uint32_t heroUid, int slot);
    void InitAlter(std::uint32_t heroUid, int slot, int grade);
    void UpdateList();
    void Source(std::vector<ItemPtr> list);
    void OnClickItem(CommonUI::ItemIcon* icon);
    void OnClickEquip();
    void ClosePanel();

    const std::vector<ItemPtr>& Listed() const { return source_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateLeft();
    Engine::Ref<CommonUI::ItemIcon> icon_;
    Engine::Ref<Engine::UILabel> nameLabel_, battlePoint_, gradeLabel_, labelButton_;
    Engine::Ref<EquipmentDescription> descPanel_;
    Engine::Ref<Engine::GameObject> battlePointText_, btnEquip_, descBack_, nonEquip_;
    ItemGrid* grid_ = nullptr;
    std::vector<ItemPtr> source_;
    std::shared_ptr<EquipmentItem> selection_;
    std::optional<std::uint32_t> heroId_;
    int slot_ = 0;
    // The worn piece's grade in replace mode; none when filling an empty slot.
    std::optional<int> grade_;
    std::unique_ptr<EquipSelectMediator> mediator_;
};

// Rebuilds the list on pack changes while the window is shown and not closing.
class EquipSelectMediator {
public:
    EquipSelectMediator(EquipSelectView& view, std::shared_ptr<UpdatePackViewSignal> signal);
    ~EquipSelectMediator();
    EquipSelectMediator(const EquipSelectMediator&) = delete;
    EquipSelectMediator& operator=(const EquipSelectMediator&) = delete;

private:
    std::shared_ptr<UpdatePackViewSignal> signal_;
    Engine::ListenerId id_ = 0;
};

} // namespace Vek::Module::Inventory
