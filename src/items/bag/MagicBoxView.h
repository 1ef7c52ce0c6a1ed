#pragma once
// The magic box window (menu 790): the box's candidate rewards in a sliding row; the
// player picks one and the box is opened for it. Every opening builds the row afresh
// from an empty row at its start position, so a reused window shows only this box's
// candidates.

#include "items/bag/MagicBoxLayout.h"
#include "items/core/IItemSubSys.h"
#include "ui/framework/Window.h"
#include "widgets/icons/MagicBoxIcon.h"

#include <vector>

namespace Vek::Module::Inventory {

class MagicBoxView : public Engine::CloneableComponent<MagicBoxView, UI::Window>,
                     public CommonUI::IMagicBoxView {
public:
    static constexpr int kMenuId = 790;
    static constexpr float kSlideSeconds = 0.2f;

    MagicBoxView() = default;
    MagicBoxView(const MagicBoxView& other) : CloneableComponent(other), layout(other.layout) {}
    std::string_view TypeName() const override { return "MagicBoxView"; }

    MagicBoxLayout layout;

    // The parameters of the opening: the box and the number of boxes opened together.
    void Open(ItemPtr box, int count);
    void MoveLeft();
    void MoveRight();
    void Sure();
    void Close();

    // IMagicBoxView
    void clearSelected() override;
    void target(int index) override { target_ = index; }
    void UpdateButton() override;

    int Target() const { return target_; }
    const std::vector<ItemPtr>& Candidates() const { return items_; }
    const std::vector<CommonUI::MagicBoxIcon*>& Icons() const { return icons_; }
    Engine::GameObject* Container() const { return container_; }

protected:
    void Awake() override;

private:
    void Build();
    void Slide(float by);
    float RowX() const;

    Engine::GameObject* container_ = nullptr;
    Engine::GameObject* template_ = nullptr;
    Engine::GameObject* left_ = nullptr;
    Engine::GameObject* right_ = nullptr;
    Engine::GameObject* sure_ = nullptr;
    float startX_ = 0.f;
    int target_ = -1;
    std::vector<ItemPtr> items_;
    std::vector<CommonUI::MagicBoxIcon*> icons_;
    ItemPtr source_;
    int count_ = 1;
    MagicBoxLayout::Row row_;
};

} // namespace Vek::Module::Inventory
