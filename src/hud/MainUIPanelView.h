#pragma once
// The main HUD window (menu 4): it lies over every window whose menu row asks for it
// and shows the user, money and menu boards that row names.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Engine {
class TweenAlpha;
}
namespace Vek::Core {
class UserVoucherChangeSignal;
}

namespace Vek::Module::MainUI {

class MainUIPanelMediator;
class MenuBoardPanelView;
class MoneyBoardPanelView;
class UserBoardPanelView;
struct HudServices;

class MainUIPanelView : public Engine::CloneableComponent<MainUIPanelView, UI::Window> {
public:
    MainUIPanelView();
    MainUIPanelView(const MainUIPanelView& other);
    ~MainUIPanelView() override;

    static constexpr const char* kContainerPath = "Container";
    static constexpr const char* kUserBoardPath = "Container/UserBoard";
    static constexpr const char* kMoneyBoardPath = "Container/MoneyBoard";
    static constexpr const char* kMenuBoardPath = "Container/MenuBoard";

    // The window manager's parameters: 0 show the user board, 1 money-board ids,
    // 2 menu-board ids, 3 the drawing layer of the window below.
    using BoardIds = std::optional<std::vector<std::int32_t>>;

    HudServices* services = nullptr;

    void UpdateView();
    void UpdateMoneyBoardView();
    void ResetData() override;
    void PlayMainUIAlphaTween();
    void AddListener() override;
    void RemoveListener() override;

    Engine::GameObject* PanelContainer() const { return panelContainer_; }
    MenuBoardPanelView* MenuBoard() const { return mMenuBoardView; }
    MoneyBoardPanelView* MoneyBoard() const { return mMoneyBoardView; }
    UserBoardPanelView* UserBoard() const { return mUserBoardView; }
    std::string_view TypeName() const override { return "MainUIPanelView"; }

    // A guide highlight points at the menu button of its element number (a menu id); the
    // button's touch ends the step. The steps that point into the folding panels unfold them.
    static constexpr std::array<int, 3> kUnfoldingSteps{1107, 1304, 1804};
    void setView(const std::vector<UI::IQuideView*>& views, UI::IGuideScenario& vo) override;

protected:
    void Awake() override;

private:
    void FindBoards();

    Engine::GameObject* panelContainer_ = nullptr;
    MenuBoardPanelView* mMenuBoardView = nullptr;
    MoneyBoardPanelView* mMoneyBoardView = nullptr;
    UserBoardPanelView* mUserBoardView = nullptr;
    Engine::TweenAlpha* mainUIAnimation_ = nullptr;
    // Paired with the window while it listens.
    std::unique_ptr<MainUIPanelMediator> mediator_;
};

// Refreshes the HUD's money board on every voucher change while the HUD listens.
class MainUIPanelMediator {
public:
    MainUIPanelMediator(MainUIPanelView& view, Core::UserVoucherChangeSignal& voucherChange);
    ~MainUIPanelMediator();
    MainUIPanelMediator(const MainUIPanelMediator&) = delete;
    MainUIPanelMediator& operator=(const MainUIPanelMediator&) = delete;

private:
    Engine::Ref<MainUIPanelView> view_;
    Core::UserVoucherChangeSignal& userVoucherChangeSignal_;
    Engine::ListenerId voucherListener_ = 0;
};

} // namespace Vek::Module::MainUI
