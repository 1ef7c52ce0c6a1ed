#pragma once
// The lord panel (menu 92): the signed-in player's lord with name, faction flag, VIP,
// power, level and experience, city limit, guild and stamina with the time until it
// is full; its buttons lead to the account, the settings and the rename window. The
// mediator keeps the values current on account and currency changes.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Vek::Engine {
class UILabel;
class UIProgressBar;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::LordInfo {

struct LordServices;
class LordInfoPanelMediator;

class LordInfoPanelView : public Engine::CloneableComponent<LordInfoPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 92;
    static constexpr int kSwitchAccountMenu = 200;
    static constexpr int kSystemSetMenu = 103;
    static constexpr int kRenameMenu = 94;
    static constexpr int kAccountText = 300, kGuestText = 306, kCenterText = 307;
    static constexpr int kLevelText = 309, kCityLimitText = 310, kLevelSuffix = 34;
    static constexpr int kGuildText = 311, kNoGuildText = 312, kStaminaText = 313, kUntilFullText = 314;
    static constexpr const char* kFlagPrefix = "T_CommonUI_CountryFlag";
    static constexpr const char* kIdleState = "daiji";
    static constexpr const char* kVoicePrefix = "audio_zhugong";
    static constexpr const char* kStaminaColor = "d7bd70";
    static constexpr const char* kCountdownColor = "11d311";

    LordInfoPanelView();
    LordInfoPanelView(const LordInfoPanelView& other);
    ~LordInfoPanelView() override;
    std::string_view TypeName() const override { return "LordInfoPanelView"; }

    LordServices* services = nullptr;
    // Seconds until stamina is full; 0 when full.
    std::uint32_t fullTime = 0;

    void InitList();
    void updateLabel();
    void refreshData() { updateLabel(); }
    void refreshBtn();
    void refreshTransforms();
    void TiliLabel();
    void onTimeCountDown();
    void OnAccountInfoChange();
    void exitButton();
    void setButton();
    void OnClickRenameButton();

    Engine::UILabel* NameLabel() const { return nameLabel_; }
    Engine::UILabel* ExpLabel() const { return expLabel_; }
    Engine::UILabel* StaminaLabel() const { return staminaLabel_; }
    Engine::UILabel* GuildLabel() const { return guildLabel_; }
    Engine::UIProgressBar* ExpBar() const { return expBar_; }
    Engine::GameObject* VipGroup() const { return vipGroup_; }
    Engine::GameObject* PowerGroup() const { return powerGroup_; }
    Engine::GameObject* RenameButton() const { return renameButton_; }

    void RemoveListener() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void initData();
    void ShowModel();
    void StopTick();
    void FollowInfo();
    void UnfollowInfo();

    std::unique_ptr<LordInfoPanelMediator> mediator_;
    Engine::UILabel* nameLabel_ = nullptr;
    Engine::UILabel* staminaLabel_ = nullptr;
    Engine::UILabel* levelLabel_ = nullptr;
    Engine::UILabel* guildLabel_ = nullptr;
    Engine::UILabel* cityLimitLabel_ = nullptr;
    Engine::UILabel* powerLabel_ = nullptr;
    Engine::UILabel* vipLabel_ = nullptr;
    Engine::UILabel* expLabel_ = nullptr;
    Engine::UILabel* accountLabel_ = nullptr;
    Engine::UIProgressBar* expBar_ = nullptr;
    Engine::UISprite* flag_ = nullptr;
    Engine::GameObject* male_ = nullptr;
    Engine::GameObject* female_ = nullptr;
    Engine::GameObject* vipGroup_ = nullptr;
    Engine::GameObject* renameButton_ = nullptr;
    Engine::GameObject* powerGroup_ = nullptr;
    Engine::ListenerId infoListener_ = 0;
    Engine::ListenerId secondHook_ = 0;
};

// Redraws the panel's values on every account or currency change while it lives.
class LordInfoPanelMediator {
public:
    LordInfoPanelMediator(LordInfoPanelView& view, LordServices& services);
    ~LordInfoPanelMediator();
    LordInfoPanelMediator(const LordInfoPanelMediator&) = delete;
    LordInfoPanelMediator& operator=(const LordInfoPanelMediator&) = delete;

private:
    Engine::Ref<LordInfoPanelView> view_;
    LordServices& services_;
    Engine::ListenerId infoId_ = 0, currencyId_ = 0;
};

} // namespace Vek::Module::LordInfo
