#pragma once
// The awakening window (menu 229): the seal now beside a preview of the seal it
// awakens into (one star, the old slot levels and stripes), the awakening's materials,
// and the OK button while the level and the slots allow it; a successful awakening
// shows the result.

#include "ui/framework/Window.h"

#include <memory>

namespace Vek::Core::PB {
class SealWeakUpConfig;
}
namespace Vek::Module::Inventory {
class ItemFactory;
}

namespace Vek::Module::Seal {

class SealItem;

class SealWeakUpView : public Engine::CloneableComponent<SealWeakUpView, UI::Window> {
public:
    static constexpr int kOwnedText = 833;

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
    void OnDestroy() override;

private:
    void RefreshButton();
    void ShowSeal(const char* panel, const SealItem& seal, const std::string& skill);
    void OnWeakUpDone();

    std::shared_ptr<SealItem> _item;
    std::shared_ptr<SealItem> _newItem;
    const Core::PB::SealWeakUpConfig* _config = nullptr;
    int actSlot_ = -1;
};

} // namespace Vek::Module::Seal
