#pragma once
// The level-up window (menu 93): the lord's portrait and the level, stamina and main
// palace level counting up one row after another. The close button comes alive once
// the last row has started; closing it early cancels what is still pending and lets
// the paused scenarios go on.

#include "ui/framework/Window.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class Animation;
} // namespace Vek::Engine
namespace Vek::Module::CommonUI {
class UIImage;
}
namespace Vek::Core {
class UserData;
}

namespace Vek::Module::LevelUp {

class LevelUpItem;

class LevelUpView : public Engine::CloneableComponent<LevelUpView, UI::Window> {
public:
    static constexpr int kMenuId = 93;
    static constexpr float kBannerDelay = 0.1f;
    static constexpr float kRowsDelay = 0.5f;
    static constexpr float kRowGap = 0.6f;
    static constexpr float kButtonLead = 0.2f;
    static constexpr float kButtonDimmed = 0.1f;
    static constexpr const char* kMalePortrait = "Hero_FullBody_zhugong1";
    static constexpr const char* kFemalePortrait = "Hero_FullBody_zhugong2";
    static constexpr const char* kLevelClip = "LevelUp";
    static constexpr const char* kButtonClip = "LevelUpButton";

    LevelUpView();
    LevelUpView(const LevelUpView& other);
    ~LevelUpView() override;
    std::string_view TypeName() const override { return "LevelUpView"; }

    Core::UserData* userData = nullptr;
    // The banner's and the close button's clips: the window's animations that hold them.
    Engine::Animation* levelAnimation = nullptr;
    Engine::Animation* levelButtonAnimation = nullptr;

    void RestValue(int oldLevel, int newLevel, int oldStamina, int newStamina, int oldPalace, int newPalace);
    void resumeView();
    void OnClickClose();

    const std::vector<LevelUpItem*>& list() const { return list_; }
    const std::vector<int>& timeIds() const { return _timeIds; }
    bool ButtonEnabled() const { return buttonEnabled_; }
    bool BannerShown() const;
    const std::string& PortraitAsset() const { return portrait_; }

protected:
    void Awake() override;

private:
    void ShowRows(int oldLevel, int newLevel, int oldStamina, int newStamina, int oldPalace, int newPalace);
    void EnableButton(bool enabled);
    void RewindAnimations();

    CommonUI::UIImage* mainImage_ = nullptr;
    Engine::GameObject* grid_ = nullptr;
    Engine::GameObject* texture_ = nullptr;
    Engine::GameObject* button_ = nullptr;
    std::vector<LevelUpItem*> list_;
    std::vector<int> _timeIds;
    std::string portrait_;
    bool buttonEnabled_ = false;
    bool firstShown_ = false;
};

} // namespace Vek::Module::LevelUp
