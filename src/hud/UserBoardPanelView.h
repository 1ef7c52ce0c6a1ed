#pragma once
// The HUD's user board: the player's portrait, lord level, VIP level and country.
// A touch on the portrait opens the lord panel.

#include "engine/inject/Signal.h"
#include "ui/framework/MView.h"

#include <cstdint>
#include <memory>

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::CommonUI {
class UIImage;
}
namespace Vek::Core {
class UserInfoChangeSignal;
class UserInfoInitSignal;
} // namespace Vek::Core

namespace Vek::Module::MainUI {

struct HudServices;
class UserBoardPanelMediator;

class UserBoardPanelView : public Engine::CloneableComponent<UserBoardPanelView, UI::MView> {
public:
    static constexpr const char* kHeadPath = "Head";
    static constexpr const char* kLevelPath = "Level";
    static constexpr const char* kVipLevelPath = "Vip/Label";
    static constexpr const char* kCountryPath = "Country";
    static constexpr const char* kHeadPrefix = "T_UserBoard_";

    HudServices* services = nullptr;

    void Init() override;
    void UpdateView();
    void OnHeadIconClick();

    Engine::UILabel* LevelLabel() const { return level_; }
    Engine::UILabel* VipLevelLabel() const { return vipLevel_; }
    Engine::UILabel* CountryLabel() const { return countryLabel_; }
    CommonUI::UIImage* HeadImage() const { return headImage_; }
    std::string_view TypeName() const override { return "UserBoardPanelView"; }

    UserBoardPanelView();
    UserBoardPanelView(const UserBoardPanelView& other);
    ~UserBoardPanelView() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Paired with the view while it lives.
    std::unique_ptr<UserBoardPanelMediator> mediator_;
    CommonUI::UIImage* headImage_ = nullptr;
    Engine::UILabel* level_ = nullptr;
    Engine::UILabel* vipLevel_ = nullptr;
    Engine::UILabel* countryLabel_ = nullptr;
};

// Follows the account signals for the user board while the board is registered.
class UserBoardPanelMediator {
public:
    UserBoardPanelMediator(UserBoardPanelView& view, HudServices& services);
    ~UserBoardPanelMediator();
    UserBoardPanelMediator(const UserBoardPanelMediator&) = delete;
    UserBoardPanelMediator& operator=(const UserBoardPanelMediator&) = delete;

private:
    void Refresh();

    Engine::Ref<UserBoardPanelView> view_;
    Core::UserInfoInitSignal* infoInit_;
    Core::UserInfoChangeSignal* infoChange_;
    Engine::ListenerId initId_ = 0, changeId_ = 0;
};

} // namespace Vek::Module::MainUI
