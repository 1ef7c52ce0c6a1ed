#pragma once
// The element refine window (menu 198), opened from an element of the mould window: the
// element's image and name, the cost and the attributes of the element's next lighting,
// and the refine button while the element is full and the fighting heroes have reached
// the refine step the lighting asks for; otherwise a tip says what is missing.

#include "ui/framework/Window.h"

#include <cstdint>

namespace Vek::Module::Hero {
class HeroVO;
}
namespace Vek::Core::PB {
class LegendEqRefineConfig;
}

namespace Vek::Module::LegendEquip {

class LegendEqRefineView : public Engine::CloneableComponent<LegendEqRefineView, UI::Window> {
public:
    static constexpr int kMenuId = 198;

    LegendEqRefineView() = default;
    LegendEqRefineView(const LegendEqRefineView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "LegendEqRefineView"; }

    // Nothing without the configuration.
    void setInfoData(int index, int level, Hero::HeroVO* hero, std::uint32_t uid, int heroId, bool other);
    void updateView();
    void SendCSRefine();

    // The lighting level of the element (refine step, one more once lit), for tests.
    int refineLevel() const { return _refineLv; }
    const Core::PB::LegendEqRefineConfig* refineConfig() const { return _refineConfig; }
    const Core::PB::LegendEqRefineConfig* nextRefineConfig() const { return _nextRefineConfig; }

protected:
    void Awake() override;

private:
    bool RefineOpen() const;
    int NeededRefineStep() const;

    int _keyId = 0, _exe = 0, _refineLv = 0, _heroId = 0;
    std::uint32_t _heroUid = 0;
    bool _isOther = false;
    Hero::HeroVO* hero_ = nullptr;
    const Core::PB::LegendEqRefineConfig* _refineConfig = nullptr;
    const Core::PB::LegendEqRefineConfig* _nextRefineConfig = nullptr;
};

} // namespace Vek::Module::LegendEquip
