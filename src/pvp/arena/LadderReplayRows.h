#pragma once
// The rows of a ladder's report window: up to kRows reports of one side, each with its
// outcome flag, the opponent, his battle points, how long ago, the play button, which
// asks the battle service for the replay, and the share button, which opens the share
// window with the kind's message.

#include "pvp/arena/CommonReplayVO.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class Component;
class GameObject;
} // namespace Vek::Engine

namespace Vek::Module::NationWar::LadderView {

constexpr std::size_t kReplayRows = 8;
using Reports = std::vector<std::shared_ptr<CommonReplayVO>>;
// The kind's own line of a report (the arena's description, the nobility's position).
using ReportLine = std::function<void(Engine::GameObject* row, const CommonReplayVO& report)>;

std::string RowPath(std::size_t row);
void BindReplayRows(Engine::GameObject* root, Engine::Component* owner, std::int32_t shareMessage,
                    std::function<const Reports&()> shown);
void DrawReplayRows(Engine::GameObject* root, const Reports& reports, const ReportLine& line);

} // namespace Vek::Module::NationWar::LadderView
