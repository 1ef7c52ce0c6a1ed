/*
 * Shows a title and a content text in a panel that its close button hides.
 */
#include "guild/cart/view/CartResultView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "guild/view/GuildViewKit.h"

namespace Vek::Module::Cart {

void CartResultView::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"closeButton", [this] { Hide(); }}});
    MView::Awake();
}

// Opens the panel itself, so callers such as CartView::finishOpen need no separate Show.
void CartResultView::SetTitleAndContent(const std::string& title, const std::string& content) {
    Show();
    Guild::SetLabel(GetGameObject(), "title", title);
    Guild::SetLabel(GetGameObject(), "content", content);
}

} // namespace Vek::Module::Cart
