#pragma once
// The quest table, read on demand, and the walk along chained rows.

#include "activities/quests/QuestConfig.h"
#include "core/IModel.h"

#include <memory>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
}

namespace Vek::Module::Activity {

class QuestConfigManager : public Core::IModel {
public:
    // A chain longer than this is taken for a cycle in the table.
    static constexpr int kMaxChainSteps = 64;

    Core::ConfigManager* configManager = nullptr;
    std::shared_ptr<QuestConfigSet> questConfigSet;

    void Inject(Engine::Injector& injector);
    void Initialize() override { status_ = Core::InitState::Inited; }
    void Cleanup() override { questConfigSet.reset(); }
    void Logout() override {}
    Core::InitState Status() const override { return status_; }

    QuestConfigSet* questConfig();
    const QuestConfig* Row(int id);
    // The row a chain has reached at a lord level: while a type-1 row names a next row
    // by a negative first argument and the level reaches that row, move on. A missing
    // row ends the walk where it is, and so does a walk that runs too long.
    const QuestConfig* ReCheckConfig(int id, int level);

private:
    Core::InitState status_ = Core::InitState::None;
};

} // namespace Vek::Module::Activity
