#pragma once
// The stripe activation window (menu 219): the stripe row to reach with its attributes,
// the seal to consume (picked from the pack's seals of the row's id and stars) and the
// material; the activate button sends the activation once both are at hand.

#include "ui/framework/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine
namespace Vek::Core::PB {
class SealStripeConfig;
}

namespace Vek::Module::Seal {

class SealItem;
class SealSelectView;
class SealWeakUpPorperty;
class SubSysSeal;

class SealStripeActView : public Engine::CloneableComponent<SealStripeActView, UI::Window> {
public:
    static constexpr int kNoSealMessage = 666, kShortMessage = 5, kOverRefinedAsk = 665;

    SealStripeActView() = default;
    SealStripeActView(const SealStripeActView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SealStripeActView"; }

    // The pack seals a row may consume: of its item id (expends 0) and stars (expends 1).
    static std::vector<std::shared_ptr<SealItem>> Candidates(SubSysSeal& seals,
                                                             const Core::PB::SealStripeConfig& row);

    void SetSealItem(std::shared_ptr<SealItem> seal, const Core::PB::SealStripeConfig* row,
                     const std::string& title);
    void OpenSelectView();
    void OnClickAct();
    void OnChoose(std::shared_ptr<SealItem> chosen);

protected:
    void Awake() override;

private:
    void RefreshView();

    std::shared_ptr<SealItem> _item;
    std::shared_ptr<SealItem> _expendItem;
    const Core::PB::SealStripeConfig* _config = nullptr;
    bool pickerBound_ = false;
    // Held weakly: children of the window, gone before it at teardown.
    Engine::Ref<SealWeakUpPorperty> propView;
    // The chosen seal and the material.
    Engine::Ref<Engine::UISprite> itemIcon1, itemIcon2;
    Engine::Ref<Engine::UILabel> itemName1, itemName2;
    Engine::Ref<Engine::GameObject> defaultSelect;
    Engine::Ref<SealSelectView> selectView;
};

} // namespace Vek::Module::Seal
