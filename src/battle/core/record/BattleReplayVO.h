#pragma once
// The manual actions of a battle as replay steps, and their one-word form in the
// replay messages: bits 0-2 target, 3-7 action, 8-9 side, 10-31 the frame counter.

#include <cstdint>
#include <vector>

namespace Vek::Module::Battle {

class BattleReplayVO {
public:
    struct Step {
        int timestamp = 0; // the battle frame counter of the action
        int target = 0;    // 0 a hero, 1 the lord
        int action = 0;    // the hero's index in its legion, or the lord skill's index
        int side = 0;      // 0 own side, 1 enemy side

        // Packed without masking, as the messages carry it.
        std::uint32_t Pack() const {
            return static_cast<std::uint32_t>(timestamp) << 10 | static_cast<std::uint32_t>(side) << 8 |
                   static_cast<std::uint32_t>(action) << 3 | static_cast<std::uint32_t>(target);
        }
        static Step Unpack(std::uint32_t word) {
            return {static_cast<int>(word >> 10), static_cast<int>(word & 7u),
                    static_cast<int>((word >> 3) & 31u), static_cast<int>((word >> 8) & 3u)};
        }
        bool operator==(const Step&) const = default;
    };

    std::vector<Step> steps;

    // The steps as the messages' words, and back.
    static std::vector<std::uint32_t> PackReplaySteps(const std::vector<Step>& steps);
    static std::vector<Step> ParseReplaySteps(const std::vector<std::uint32_t>& words);
};

inline std::vector<std::uint32_t> BattleReplayVO::PackReplaySteps(const std::vector<Step>& steps) {
    std::vector<std::uint32_t> words;
    words.reserve(steps.size());
    for (const Step& step : steps) words.push_back(step.Pack());
    return words;
}

inline std::vector<BattleReplayVO::Step> BattleReplayVO::ParseReplaySteps(
    const std::vector<std::uint32_t>& words) {
    std::vector<Step> steps;
    steps.reserve(words.size());
    for (std::uint32_t word : words) steps.push_back(Step::Unpack(word));
    return steps;
}

} // namespace Vek::Module::Battle
