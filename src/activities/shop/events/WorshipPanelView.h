#pragma once
// The worship window (menu 131): the four cards in their carousel slots, the front
// card driving the draw buttons, rebuilt on every show and every new day's data; a
// successful draw plays on its card and a gem change refills the stone card.

#include "engine/inject/Signal.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <memory>
#include <utility>
#include <vector>

namespace Vek::Module::Worship {

class WorshipManager;
class WorshipItem;
class WorshipPanelMediator;

class WorshipPanelView : public Engine::CloneableComponent<WorshipPanelView, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::Worship);

    WorshipPanelView();
    WorshipPanelView(const WorshipPanelView& other);
    ~WorshipPanelView() override;

    WorshipManager* manager = nullptr;

    void openPanel();
    void updateData();
    void changeHero();
    void openSelectPanel();
    const std::vector<WorshipItem*>& itemArr() const;
    std::string_view TypeName() const override { return "WorshipPanelView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<WorshipPanelMediator> mediator_;
};

// Follows the service's signals for the worship window while the window lives: a draw
// plays on its card, a gem change refills the stone card, a new day rebuilds the cards.
class WorshipPanelMediator {
public:
    explicit WorshipPanelMediator(WorshipPanelView& view);
    ~WorshipPanelMediator();
    WorshipPanelMediator(const WorshipPanelMediator&) = delete;
    WorshipPanelMediator& operator=(const WorshipPanelMediator&) = delete;

private:
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::Worship
