#pragma once
// The quality picker of the pellet tab: one cell per quality representative; the player
// ticks cells and confirms, and the assembly window then chooses every listed pellet
// material of the ticked colours. Cells and panel talk through two class-wide signals.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "items/core/IItemSubSys.h"

#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class UISprite;
}
namespace Vek::Module::Forge {

using Inventory::ItemPtr;
class FPlusCell;

struct FrogePlusSignal {
    // A cell was touched.
    static Engine::Signal<FPlusCell*>& FrogePlusCellOnClick();
    // The ticked items of a confirmation.
    static Engine::Signal<std::vector<ItemPtr>>& FrogePlusSelectItem();
};

class FPlusCell : public Engine::CloneableComponent<FPlusCell> {
public:
    static constexpr int kCaptionText = 744;

    FPlusCell() = default;
    FPlusCell(const FPlusCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "FPlusCell"; }

    void SetData(const ItemPtr& item, int position);
    void OnClickCell();
    bool IsSelect() const { return isSelect_; }
    void IsSelect(bool value);
    int GetIndex() const { return index_; }
    const ItemPtr& GetItem() const { return selectItem_; }

    // The caption: the name's first two characters and the text's last two; none when
    // either has fewer than two.
    static std::optional<std::string> Caption(const std::string& name, const std::string& text);

protected:
    void Awake() override;

private:
    // Finds the cell's parts on first use: a cell is filled before it was first shown.
    void Bind();

    bool bound_ = false;
    // The quality frame and the tick.
    Engine::Ref<Engine::UISprite> itemIconBg_, isSelectIcon_;
    int index_ = 0;
    ItemPtr selectItem_;
    bool isSelect_ = false;
};

class FPlusPanel : public Engine::CloneableComponent<FPlusPanel> {
public:
    static constexpr float kCellWidth = 110.f;

    FPlusPanel() = default;
    FPlusPanel(const FPlusPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "FPlusPanel"; }

    void SetData(const std::vector<ItemPtr>& items);
    void OnSelectItem();
    void OnClose();
    void hideCells();
    void OnHide();
    const std::vector<Engine::Ref<FPlusCell>>& Cells() const { return fPCells_; }

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<Engine::Ref<FPlusCell>> fPCells_;
    Engine::Subscription cellClick_;
};

} // namespace Vek::Module::Forge
