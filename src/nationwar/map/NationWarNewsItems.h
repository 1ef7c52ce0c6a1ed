#pragma once
// The two line templates of the map's news strip: a one-line news and the three-line
// news. Either hides its own object when it is disabled, so a line taken off the strip
// never lingers on screen.

#include "engine/scene/Component.h"

#include <array>

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Module::NationWar {

class NationWarNewsLine : public Engine::Component {
protected:
    void OnDisable() override;
};

class NationWarNewsItem : public Engine::CloneableComponent<NationWarNewsItem, NationWarNewsLine> {
public:
    NationWarNewsItem() = default;
    NationWarNewsItem(const NationWarNewsItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarNewsItem"; }
    // The label under "label", found when the line wakes.
    Engine::UILabel* label = nullptr;

protected:
    void Awake() override;
};

class NationWarNewsItemHuge : public Engine::CloneableComponent<NationWarNewsItemHuge, NationWarNewsLine> {
public:
    NationWarNewsItemHuge() = default;
    NationWarNewsItemHuge(const NationWarNewsItemHuge& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarNewsItemHuge"; }
    // The labels under "label0" to "label2", found when the line wakes.
    std::array<Engine::UILabel*, 3> labels{};

protected:
    void Awake() override;
};

} // namespace Vek::Module::NationWar
