#pragma once
// The rise-star and refine window (menu 222): in rise-star mode the next star's skill,
// stars, material and the account-level or slot-level condition; in refine mode one
// attribute slot's step from its level to the next, following the slot's level.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Core::PB {
class ItemNum;
}

namespace Vek::Module::Seal {

class SealItem;
struct SealPropVO;

class SealUpSetView : public Engine::CloneableComponent<SealUpSetView, UI::Window> {
public:
    static constexpr int kRiseTitle = 398, kRefineTitle = 393, kNoRiseText = 852, kLevelText = 399,
                         kLevelSuffix = 147, kFromText = 394, kToText = 395, kTopText = 36, kStarSuffix = 396;
    // The refine effect, played once when the slot's level changes.
    static constexpr const char* kRefineClip = "SealRefineAnimation";

    SealUpSetView() = default;
    SealUpSetView(const SealUpSetView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SealUpSetView"; }

    void SetSealItem(std::shared_ptr<SealItem> seal);
    void SetPropVO(std::shared_ptr<SealPropVO> slot, int index, std::shared_ptr<SealItem> seal);
    void OnClickButton();
    void OnClickAutoButton();
    int pos() const { return pos_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void resetSealPropView(bool effect);
    void ShowMaterial(const Core::PB::ItemNum* material);
    bool MaterialsHeld() const;
    void StopListening();

    int pos_ = -1;
    std::uint32_t itemUid_ = 0;
    std::shared_ptr<SealPropVO> sealPropVO_;
    std::shared_ptr<SealItem> sealItem_;
    Engine::ListenerId levelId_ = 0;
    int materialId_ = 0, materialNeed_ = 0;
    // The refine part's name and from-to line, and the rise part's. Held weakly: children
    // of the window, gone before it at teardown.
    Engine::Ref<Engine::UILabel> nameLable1, contentLable1, nameLable2, contentLable2;
};

} // namespace Vek::Module::Seal
