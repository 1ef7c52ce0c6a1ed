#pragma once
// The spell window (menu 349): the account's red-hero spells as cards, the spell the
// player works on first and then the released ones. A ready card offers its release;
// a card whose spell becomes released plays its clip, after which the list is rebuilt.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "ui/framework/Window.h"

#include <functional>
#include <vector>

namespace Vek::Engine {
class Animation;
}

namespace Vek::Module::Hero {

class RedHeroSpellVO;

class RedHeroSpellItem : public Engine::CloneableComponent<RedHeroSpellItem> {
public:
    static constexpr const char* kClip = "RedHeroSpell";

    RedHeroSpellItem() = default;
    RedHeroSpellItem(const RedHeroSpellItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "RedHeroSpellItem"; }

    // Set by the window on each card it shows; the card template it keeps has none.
    std::function<void()> AnimationEndFun;

    void source(RedHeroSpellVO* spell);
    RedHeroSpellVO* source() const { return _vo; }
    void setState();
    void onStateChange();
    void PlayAnimation();
    void stopAnimation();
    // The release button.
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The release clip on the card, found on first use.
    Engine::Animation* Clip();

    Engine::Ref<Engine::Animation> activedAnimation;
    RedHeroSpellVO* _vo = nullptr;
    int oldState = 0;
    Engine::Subscription stateListener_;
};

class RedHeroSpellPanel : public Engine::CloneableComponent<RedHeroSpellPanel, UI::Window> {
public:
    static constexpr int kMenuId = 349;

    RedHeroSpellPanel() = default;
    RedHeroSpellPanel(const RedHeroSpellPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "RedHeroSpellPanel"; }

    void resetList();
    const std::vector<RedHeroSpellItem*>& items() const { return _items; }

protected:
    void Start() override;

private:
    std::vector<RedHeroSpellItem*> _items;
};

} // namespace Vek::Module::Hero
