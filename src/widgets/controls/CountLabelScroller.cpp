/*
 * Rolls a label from one number to another: PlayScroll sets the course and the step range, then
 * each Update adds one random step until the target is reached. Awake clears `isPlay`, so a scroll
 * has to be started after it.
 */
#include "widgets/controls/CountLabelScroller.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Vek::Module::Widgets {

void CountLabelScroller::Awake() {
    mLabel = GetComponent<Engine::UILabel>();
    isPlay = false;
}

void CountLabelScroller::PlayScroll(int from, int to) {
    const int distance = std::abs(to - from);
    // A distance of 1000 gives steps of 10 to 49, as Update leaves out `randomMax` itself; 100 or
    // less gives 1 to 4.
    if (distance > 100) {
        randomMix = distance / 100;
        randomMax = distance / 20;
    } else {
        randomMix = 1;
        randomMax = 5;
    }
    fromCount = from;
    toCount = to;
    isUpper = to >= from;
    isPlay = true;
}

void CountLabelScroller::Update() {
    if (!isPlay) return;
    std::uniform_int_distribution<int> steps(randomMix, std::max(randomMix, randomMax - 1));
    const int step = steps(random_);
    fromCount += isUpper ? step : -step;
    // A step may overshoot, so the last one is cut back to the target.
    if (isUpper ? fromCount >= toCount : fromCount <= toCount) {
        fromCount = toCount;
        isPlay = false;
    }
    if (mLabel) mLabel->text(std::to_string(fromCount));
}

} // namespace Vek::Module::Widgets
