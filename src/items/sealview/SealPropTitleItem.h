#pragma once
// One attribute-slot row of the seal window: the slot's icon, name and "+level" when
// open, its opening text in grey when closed; a touch opens the refine window on the slot.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <memory>

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Module::Seal {

class SealItem;
struct SealPropVO;

class SealPropTitleItem : public Engine::CloneableComponent<SealPropTitleItem> {
public:
    static constexpr int kTopLevelMessage = 660, kOpenColour = 4, kClosedColour = 8;
    SealPropTitleItem() = default;
    // A copy keeps its slot and takes its own labels.
    SealPropTitleItem(const SealPropTitleItem& other)
        : CloneableComponent(other), index(other.index), otherPlayer(other.otherPlayer) {}
    std::string_view TypeName() const override { return "SealPropTitleItem"; }

    int index = 0;
    bool otherPlayer = false;

    void SetData(std::shared_ptr<SealPropVO> slot, std::shared_ptr<SealItem> seal);
    void OnClickItem();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Forget();
    void Refresh();

    bool bound_ = false;
    Engine::Ref<Engine::UILabel> nameLable, levelLable;
    std::shared_ptr<SealPropVO> vo_;
    std::shared_ptr<SealItem> seal_;
    Engine::ListenerId stateId_ = 0, levelId_ = 0;
};

} // namespace Vek::Module::Seal
