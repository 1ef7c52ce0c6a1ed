#pragma once
// The stone-worship hero selection (menu 132): up to three heroes of the stone's
// group; the last clicked one is kept and confirmed by a gem change, which closes the
// window once it succeeds. Confirming without a click just closes it.

#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <vector>

namespace Vek::Module::Worship {

class WorshipManager;
class WorshipSelectItem;

class WorshipSelectPanelView : public Engine::CloneableComponent<WorshipSelectPanelView, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::WorshipSelect);
    static constexpr int kCells = 3;

    WorshipSelectPanelView() = default;
    WorshipSelectPanelView(const WorshipSelectPanelView& other) : CloneableComponent(other) {}

    WorshipManager* manager = nullptr;

    void initData();
    void btnState(int heroId);
    void selectBtn();
    int heroId() const { return heroId_; }
    const std::vector<WorshipSelectItem*>& itemArr() const { return itemArr_; }
    std::string_view TypeName() const override { return "WorshipSelectPanelView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    WorshipManager* Manager() const;

    std::vector<WorshipSelectItem*> itemArr_;
    int heroId_ = 0;
    int listener_ = -1;
};

} // namespace Vek::Module::Worship
