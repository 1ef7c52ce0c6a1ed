#pragma once
// The soul awakening window (menu 210): the soul a fitted soul awakens into, previewed with
// its name, the attribute and the experience line of the level its experience gives, the
// materials of the exchange row against the held counts, and the button that asks the
// server. The farm module closes it on success, and the ring plays the effect.

#include "engine/scene/Vector.h"
#include "proto/ItemNum.h"
#include "ui/framework/Window.h"

#include <array>
#include <memory>
#include <vector>

namespace Vek::Core {
template <class K, class T>
class ConfigSet;
}
namespace Vek::Core::PB {
class HorseSoulExchgConfig;
class HorseSoulExpConfig;
} // namespace Vek::Core::PB
namespace Vek::Engine {
class UILabel;
class UIProgressBar;
class UISprite;
} // namespace Vek::Engine
namespace Vek::Module::CommonUI {
class UIImage;
}

namespace Vek::Module::Horse {

class HorseSoulItem;

class HorseSoulAwake : public Engine::CloneableComponent<HorseSoulAwake, UI::Window> {
public:
    static constexpr int kMenuId = 210;
    static constexpr int kTimesText = 87, kHeldText = 250;
    static constexpr int kShownMaterials = 2;

    HorseSoulAwake();
    HorseSoulAwake(const HorseSoulAwake& other);
    ~HorseSoulAwake() override;
    std::string_view TypeName() const override { return "HorseSoulAwake"; }

    void UpdataHorseAwake(const std::shared_ptr<HorseSoulItem>& soul);
    void HorseAwake();
    void ClosePanel();

    // The layout's background height and awaken button position with one material
    // (entry 0) and with two (entry 1).
    std::array<int, 2> bgHights{460, 500};
    std::array<Engine::Vector3, 2> btnVec{Engine::Vector3{0.f, -180.f, 0.f},
                                          Engine::Vector3{0.f, -200.f, 0.f}};

protected:
    void Awake() override;

private:
    // True when a second material is shown.
    bool ShowMaterials(const std::vector<Core::PB::ItemNum>& materials);
    void ShowExperience(const std::vector<std::int32_t>& thresholds);

    std::shared_ptr<Core::ConfigSet<std::int32_t, Core::PB::HorseSoulExpConfig>> horseSoulExpSet_;
    std::shared_ptr<Core::ConfigSet<std::int32_t, Core::PB::HorseSoulExchgConfig>> horseSoultExchageConfig_;
    std::shared_ptr<HorseSoulItem> noAwakeItem_;
    std::shared_ptr<HorseSoulItem> awakeItem_;
    // Held weakly: children of the window, gone before it at teardown.
    Engine::Ref<Engine::UILabel> goodsNameLabel_, propertyNameLabel_, propertyValueLabel_, expLabel_,
        materialLabel_, materialLabel2_;
    Engine::Ref<Engine::UISprite> soulSprite_, bgSp_, btnSp_;
    Engine::Ref<CommonUI::UIImage> itemIcon_, itemIcon2_;
    Engine::Ref<Engine::UIProgressBar> progress_;
    Engine::Ref<Engine::GameObject> container2_;
};

} // namespace Vek::Module::Horse
