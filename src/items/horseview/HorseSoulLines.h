#pragma once
// The soul lines the soul pack and the soul detail windows share under their "Soul"
// group: the attribute of the soul's level, and below the top
// level the next level's attribute and the experience toward it. A level the row does
// not have shows no attribute line.

#include "engine/scene/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vek::Core {
template <class K, class T>
class ConfigSet;
}
namespace Vek::Core::PB {
class HorseSoulExpConfig;
}
namespace Vek::Engine {
class GameObject;
class UILabel;
class UIProgressBar;
} // namespace Vek::Engine

namespace Vek::Module::Horse {

class HorseSoulItem;

inline constexpr int kSoulTopLevelText = 36;

using HorseSoulExpSet = Core::ConfigSet<std::int32_t, Core::PB::HorseSoulExpConfig>;

// The name with its quality colour's markup.
std::string ColouredName(const std::string& name, int colour);

class SoulLines {
public:
    // The gap between an attribute's name and its value.
    static constexpr float propMargin = 6.f;

    // Finds the lines' widgets in the group.
    void Find(Engine::GameObject& group);
    // The thresholds come from the soul colour's row of `exps`; without it the
    // experience line keeps what it showed.
    void Show(const HorseSoulItem& soul, const std::shared_ptr<HorseSoulExpSet>& exps) const;

private:
    // Held weakly: children of the window, gone before it at teardown.
    Engine::Ref<Engine::UILabel> labelPropType0_, labelPropValue0_, labelPropType1_, labelPropValue1_,
        labelExperience_;
    // The next level's line: its caption and attribute.
    Engine::Ref<Engine::GameObject> label2_;
    Engine::Ref<Engine::UIProgressBar> expProgress_;
};

} // namespace Vek::Module::Horse
