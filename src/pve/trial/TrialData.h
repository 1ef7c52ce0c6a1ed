#pragma once
// The layout of the elite-layer buttons ("TrialEliteData"): entry n - 1 of the list
// for n open layers, each with its text and one button position per layer shown (the
// normal trial's first). The open levels and progress gates come from the constants.

#include "engine/scene/Vector.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Module::Trial {

struct TrialElite {
    std::string describe;
    std::vector<Engine::Vector3> topBtnPos;
};

struct TrialData {
    std::vector<TrialElite> trialEliteList;
    std::vector<int> openLevels;
    std::vector<int> openLayers;
};

// The asset's JSON text: {"trialEliteList": [{"describe": "...", "topBtnPos": [[x, y, z], ...]}]}.
// Text that is not such a layout gives none.
std::optional<TrialData> ParseTrialData(std::string_view text);

} // namespace Vek::Module::Trial
