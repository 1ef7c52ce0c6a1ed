#pragma once
// The line beside a rotating shop's refresh button: the time to its next free refresh or,
// once the free refreshes held reach the day's limit, that limit and no clock.

#include <string>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Shop {

class MysteriousShopVO;

// Writes the line into `bar`'s "timeLabel" and "numBg/numLabel". At the limit nothing is
// left to count down, so the record's per-second hook is dropped too.
void ShowRefreshCountdown(const Engine::GameObject* bar, MysteriousShopVO& record, int freeLimit,
                          const std::string& timeSuffix);

} // namespace Vek::Module::Shop
