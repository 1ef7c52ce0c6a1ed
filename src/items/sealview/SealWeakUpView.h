#pragma once
// The awakening window (menu 229): the seal now beside a preview of the seal it
// awakens into (one star, the old slot levels and stripes), the awakening's materials,
// and the OK button while the level and the slots allow it; a successful awakening
// shows the result.

#include "ui/framework/Window.h"

#include <memory>

namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine
namespace Vek::Core::PB {
class SealWeakUpConfig;
}
namespace Vek::Module::Inventory {
class ItemFactory;
}

namespace Vek::Module::Seal {

class SealItem;
class SealWeakUpAnimation;
class SealWeakUpPorperty;

class SealWeakUpView : public Engine::CloneableComponent<SealWeakUpView, UI::Window> {
public:
    static constexpr int kOwnedText = 833;
    // The flash plays this long before the result shows.
    static constexpr float kFlashSeconds = 1.2f;

    SealWeakUpView() = default;
    SealWeakUpView(const SealWeakUpView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SealWeakUpView"; }

    // The seal `seal` awakens into by `row`: a free-standing seal of the new id with one
    // star, the slot levels of the slots both have (opened) and the old stripe word.
    static std::shared_ptr<SealItem> Preview(const SealItem& seal, const Core::PB::SealWeakUpConfig& row,
                                             Inventory::ItemFactory& factory);

    void SetSealItem(std::shared_ptr<SealItem> seal);
    void OnClickWeakUp();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshButton();
    void SealWeakUpAnimaton();
    void ShowResult();
    void toHideSelf();

    std::shared_ptr<SealItem> _item;
    std::shared_ptr<SealItem> _newItem;
    const Core::PB::SealWeakUpConfig* _config = nullptr;
    int actSlot_ = -1;
    // Held weakly: children of the window, gone before it at teardown.
    Engine::Ref<Engine::UISprite> SealMaterial1, SealMaterial2;
    Engine::Ref<Engine::UILabel> itemNum1, itemNum2;
    Engine::Ref<SealWeakUpPorperty> letfProperty, rightProperty;
    Engine::Ref<SealWeakUpAnimation> weakupAnimation;
};

} // namespace Vek::Module::Seal
