#pragma once
// The stone-worship hero selection (menu 132): up to three heroes of the stone's
// group; the last clicked one is kept and confirmed by a gem change, which closes the
// window once it succeeds. Confirming without a click just closes it.

#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Module::Worship {

class WorshipManager;
class WorshipSelectItem;
class WorshipSelectPanelMediator;

class WorshipSelectPanelView : public Engine::CloneableComponent<WorshipSelectPanelView, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::WorshipSelect);
    static constexpr int kCells = 3;

    WorshipSelectPanelView();
    WorshipSelectPanelView(const WorshipSelectPanelView& other);
    ~WorshipSelectPanelView() override;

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
    // The heroes of the stone's group, as the last fill read them.
    std::vector<int> heroIdList_;
    int heroId_ = 0;
    std::unique_ptr<WorshipSelectPanelMediator> mediator_;
};

// Marks the clicked hero in the selection window while the window lives.
class WorshipSelectPanelMediator {
public:
    explicit WorshipSelectPanelMediator(WorshipSelectPanelView& view);
    ~WorshipSelectPanelMediator();
    WorshipSelectPanelMediator(const WorshipSelectPanelMediator&) = delete;
    WorshipSelectPanelMediator& operator=(const WorshipSelectPanelMediator&) = delete;

private:
    int listener_ = -1;
};

} // namespace Vek::Module::Worship
