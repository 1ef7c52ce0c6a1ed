#pragma once
// The result panel of the escort-cart scene: a title and a content text.

#include "ui/framework/MView.h"

#include <string>

namespace Vek::Module::Cart {

class CartResultView : public Engine::CloneableComponent<CartResultView, UI::MView> {
public:
    CartResultView() = default;
    CartResultView(const CartResultView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "CartResultView"; }

    void SetTitleAndContent(const std::string& title, const std::string& content);

protected:
    void Awake() override;
};

} // namespace Vek::Module::Cart
