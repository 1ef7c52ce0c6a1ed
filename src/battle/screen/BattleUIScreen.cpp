/*
 * Passes battle requests on to the panel component that shares this object, turning world points
 * into interface points on the way. The panel is looked up again for each call and may be missing;
 * the request is then dropped, except that a full-screen text still reports its end.
 */
#include "battle/screen/BattleUIScreen.h"

#include "battle/core/scene/BattleWorld.h"
#include "battle/screen/BattleUIPanelView.h"
#include "battle/view/BattleView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIRoot.h"

namespace Vek::Module::Battle {

BattleUIPanelView* BattleUIScreen::Panel() const {
    return GetGameObject()->GetComponent<BattleUIPanelView>();
}

Engine::Vector3 BattleUIScreen::ToInterface(Engine::Vector3 world) const {
    BattleUIPanelView* panel = Panel();
    const BattleView* view = panel != nullptr && panel->world != nullptr
                                 ? panel->world->GetGameObject()->GetComponent<BattleView>()
                                 : nullptr;
    // A missing panel, world, view or camera gives the zero vector, which is the centre of the
    // interface layer.
    if (view == nullptr || view->camera == nullptr) return {};
    const Engine::Vector3 screen = view->camera->WorldToScreenPoint(world);
    const Engine::Vector2 size = Engine::UIRoot::ScreenSize();
    const std::vector<Engine::UIRoot*>& roots = Engine::UIRoot::list();
    const float scale = roots.empty() ? 1.f : roots.front()->pixelSizeAdjustment();
    // Taking off half the screen size moves the origin to the centre. On a 1280 by 720 screen with
    // an adjustment of 1.5, the point (960, 360) becomes (480, 0).
    return {(screen.x - size.x / 2.f) * scale, (screen.y - size.y / 2.f) * scale, 0.f};
}

void BattleUIScreen::PopText(const std::string& text, BattleTextChannel channel, Engine::Vector3 position,
                             const std::string& key) {
    if (BattleUIPanelView* panel = Panel()) panel->SetHudText(key, channel, ToInterface(position), text);
}

void BattleUIScreen::FlyGoods(const std::vector<std::int64_t>& items, Engine::Vector3 position) {
    if (BattleUIPanelView* panel = Panel()) panel->FlySchedularItem(items, ToInterface(position));
}

void BattleUIScreen::PlayFullscreenText(FullTextStyle style, std::function<void()> onComplete) {
    // Without a panel the callback runs at once, so a caller waiting for the text is not left
    // hanging.
    if (BattleUIPanelView* panel = Panel())
        panel->PlayFullScreenStyle(style, std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void BattleUIScreen::AddHeroCell(HeroAI* hero) {
    if (BattleUIPanelView* panel = Panel()) panel->Reinforcements(hero, false);
}

} // namespace Vek::Module::Battle
