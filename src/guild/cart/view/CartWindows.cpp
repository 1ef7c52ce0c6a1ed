/*
 * Ties each component class of the escort-cart window to the full name under which window
 * templates know it, in a single call that also brings in the guild's player widgets.
 */
#include "guild/cart/view/CartWindows.h"

#include "engine/scene/GameObject.h"

#include "guild/cart/view/CartAnimation.h"
#include "guild/cart/view/CartReportPanel.h"
#include "guild/cart/view/CartResultView.h"
#include "guild/cart/view/CartRobPanel.h"
#include "guild/cart/view/CartSelectPanel.h"
#include "guild/cart/view/CartView.h"
#include "guild/view/GuildPlayerWidgets.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Cart {

void RegisterCartTemplateComponents() {
    // The names are plain strings, so renaming a class or moving it to another namespace does not
    // change the name it is registered under. A new component needs its own line here, with the
    // class and the string kept in step.
    UI::RegisterTemplateComponent<CartView>("Vek.Module.Cart.CartView");
    UI::RegisterTemplateComponent<CartAnimation>("Vek.Module.Cart.CartAnimation");
    UI::RegisterTemplateComponent<CartAI>("Vek.Module.Cart.CartAI");
    UI::RegisterTemplateComponent<CartSelectPanel>("Vek.Module.Cart.CartSelectPanel");
    UI::RegisterTemplateComponent<CartSelectCell>("Vek.Module.Cart.CartSelectCell");
    UI::RegisterTemplateComponent<CartTooltips>("Vek.Module.Cart.CartTooltips");
    UI::RegisterTemplateComponent<CartRobPanel>("Vek.Module.Cart.CartRobPanel");
    UI::RegisterTemplateComponent<CartReportPanel>("Vek.Module.Cart.CartReportPanel");
    UI::RegisterTemplateComponent<CartReportCell>("Vek.Module.Cart.CartReportCell");
    UI::RegisterTemplateComponent<CartReportCellProxy>("Vek.Module.Cart.CartReportCellProxy");
    UI::RegisterTemplateComponent<CartReprotList>("Vek.Module.Cart.CartReprotList");
    UI::RegisterTemplateComponent<CartResultView>("Vek.Module.Cart.CartResultView");
    // Registered from here too, so a caller setting up the cart window needs no separate call for
    // them.
    Guild::RegisterPlayerWidgets();
}

} // namespace Vek::Module::Cart
