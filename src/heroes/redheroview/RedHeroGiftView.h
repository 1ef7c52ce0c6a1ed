#pragma once
// The gift-tree window (menu 347) for one hero: its gifts as cells on a scrolling grid,
// the free and total points, and the reset of the whole tree. A section of the tree
// shows only once the gate gift of every earlier section is complete; the cells follow
// their gifts' changes, so a completed or reset gate reveals or hides the later sections.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "ui/framework/Window.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Module::Hero {

class HeroInfo;
class RedHeroGiftVO;
class RedHeroManager;

class RedHeroGiftItem : public Engine::CloneableComponent<RedHeroGiftItem> {
public:
    static constexpr int kLines = 3;
    static constexpr int kLevelMenu = 348;

    RedHeroGiftItem() = default;
    RedHeroGiftItem(const RedHeroGiftItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "RedHeroGiftItem"; }

    void source(RedHeroGiftVO* gift);
    RedHeroGiftVO* source() const { return _vo; }
    void onChange();
    void OnClick();

    // This cell holds its section's gate gift; RestPosition then updates the sections.
    bool moduleConfine = false;
    std::function<void(bool)> RestPosition;
    std::shared_ptr<HeroInfo> hero;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void resetLine();
    void resetImage();
    void resetLevel();
    void resetColorEffect();

    bool childIsOpen = false;
    RedHeroGiftVO* _vo = nullptr;
    Engine::Subscription changeListener_;
};

class RedHeroGiftView : public Engine::CloneableComponent<RedHeroGiftView, UI::Window> {
public:
    static constexpr int kMenuId = 347;
    static constexpr float kCellSize = 130.f, kTopRow = 260.f;
    static constexpr int kPointText = 742;

    RedHeroGiftView() = default;
    RedHeroGiftView(const RedHeroGiftView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "RedHeroGiftView"; }

    // The hero comes as the first parameter.
    void SetParameters(UI::Parameters values) override;
    void source(std::shared_ptr<HeroInfo> hero);
    void resetPoint();
    void onGiftPointChange(int uid);
    void RestPosition(bool resetPosition);
    void OnClickReset();
    const std::vector<RedHeroGiftItem*>& cells() const { return items; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void initItems();
    void ResetScroll();

    RedHeroManager* redHeroManager = nullptr;
    std::shared_ptr<HeroInfo> _hero;
    std::vector<RedHeroGiftItem*> items;
    Engine::Subscription pointListener_;
};

} // namespace Vek::Module::Hero
