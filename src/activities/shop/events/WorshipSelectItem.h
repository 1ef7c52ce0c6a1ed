#pragma once
// One hero of the stone-worship selection window: his head, name and goods, the mark
// while he is the chosen hero; a click on the cell or a goods slot names him.

#include "ui/framework/MView.h"

#include <cstdint>

namespace Vek::Module::Worship {

class WorshipManager;

class WorshipSelectItem : public Engine::CloneableComponent<WorshipSelectItem, UI::MView> {
public:
    WorshipSelectItem() = default;
    WorshipSelectItem(const WorshipSelectItem& other) : CloneableComponent(other) {}

    WorshipManager* manager = nullptr;

    void setNum(int position, int heroId);
    void updateView();
    void Mark(bool chosen);
    int index() const { return index_; }
    int heroId() const { return heroId_; }
    std::string_view TypeName() const override { return "WorshipSelectItem"; }

protected:
    void Awake() override;

private:
    void OnClick();

    int index_ = -1;
    int heroId_ = 0;
};

} // namespace Vek::Module::Worship
