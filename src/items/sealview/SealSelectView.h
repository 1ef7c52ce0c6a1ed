#pragma once
// The seal picker of the stripe activation: one cell per offered seal; a touch selects
// a seal, the OK button hands the selection (or none) to `onClickCloseAction` and hides
// the picker.

#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Module::Seal {

class SealItem;

class SealSelectView : public Engine::CloneableComponent<SealSelectView> {
public:
    std::string_view TypeName() const override { return "SealSelectView"; }

    std::function<void(std::shared_ptr<SealItem>)> onClickCloseAction;

    void SetSource(std::vector<std::shared_ptr<SealItem>> seals);
    void Select(std::uint32_t uid);
    void OnClickClose();
    const std::shared_ptr<SealItem>& selected() const { return _selectedItem; }

protected:
    void Awake() override;

private:
    std::vector<std::shared_ptr<SealItem>> source_;
    std::shared_ptr<SealItem> _selectedItem;
};

} // namespace Vek::Module::Seal
