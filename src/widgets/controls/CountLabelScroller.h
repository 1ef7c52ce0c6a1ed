#pragma once
// A rolling number: the label counts toward a target by random steps each frame, the
// steps scaled so that long distances still finish in about a hundred frames.

#include "engine/scene/Component.h"

#include <random>

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Module::Widgets {

class CountLabelScroller : public Engine::CloneableComponent<CountLabelScroller> {
public:
    int fromCount = 0;
    int toCount = 0;
    Engine::UILabel* mLabel = nullptr;
    bool isUpper = true;
    bool isPlay = false;
    // Step range: lower bound included, upper excluded.
    int randomMix = 1;
    int randomMax = 5;

    void PlayScroll(int from, int to);

protected:
    void Awake() override;
    void Update() override;

private:
    std::mt19937 random_{std::random_device{}()};
};

} // namespace Vek::Module::Widgets
