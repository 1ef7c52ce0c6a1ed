#pragma once
// The window for a newly gained lord avatar (menu 820): the avatar's hero plays its
// animation on the red-hero animation panel, with the avatar's name below it. The
// animation panel belongs to the red-hero screens, which find it on the window; a window
// without one shows the name and closes on a click.

#include "core/Hook.h"
#include "items/core/HeroRoster.h"
#include "ui/framework/Window.h"

#include <functional>
#include <memory>
#include <string>

namespace Vek::Core::PB {
class HeroAvatarConfig;
}
namespace Vek::Engine {
class UILabel;
}

namespace Vek::Module::Inventory {

// What the avatar window asks of the red-hero animation panel.
class IAvatarAnimation {
public:
    virtual ~IAvatarAnimation() = default;
    virtual void SetHero(const HeroInfo& hero, const std::string& asset) = 0;
    virtual void SetHero(const HeroInfo& hero, int oldPotential) = 0;
    virtual void Restart() = 0;
    virtual void OnClick() = 0;
    std::function<void()> animationEnd;
};

class ItemGetAvatar : public Engine::CloneableComponent<ItemGetAvatar, UI::Window> {
public:
    static constexpr int kMenuId = 820;
    static constexpr int kStartPotential = 120;
    static constexpr const char* kDescPath = "Desc";

    ItemGetAvatar();
    ItemGetAvatar(const ItemGetAvatar& other);
    ~ItemGetAvatar() override;
    std::string_view TypeName() const override { return "ItemGetAvatar"; }

    // The red-hero screens' animation panel of the window, or null when it has none.
    static Core::Hook<IAvatarAnimation*(ItemGetAvatar&)> animationOf;

    std::function<void()> clickAction;

    void UpdateView(const Core::PB::HeroAvatarConfig& avatar);
    void playAnimationEnd();
    void OnClick();
    const std::shared_ptr<HeroInfo>& Hero() const { return _hero; }
    Engine::UILabel* DescLabel() const { return declabel_; }

protected:
    void Awake() override;
    void Start() override;

private:
    IAvatarAnimation* animation_ = nullptr;
    Engine::UILabel* declabel_ = nullptr;
    std::shared_ptr<HeroInfo> _hero;
    std::string asset_;
};

} // namespace Vek::Module::Inventory
