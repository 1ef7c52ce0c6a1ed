#pragma once
// The quest service, as far as the road into the game needs it: the first quest
// list of a login (the server sends it unasked after the game login) completes the
// initial game data, so the home city may open. The quest lists themselves are kept
// by the full quest model.

#include "core/IModel.h"

#include <memory>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {
class PacketManager;
class UserData;
class GameStartSignal;
namespace PB {
class S_Quest_List_0x1C0;
}
} // namespace Vek::Core

namespace Vek::Module::Activity {

class QuestManager : public Core::IModel {
public:
    QuestManager();
    ~QuestManager() override;

    // Collaborators; Inject fills them from the application context, tests set them.
    Core::PacketManager* packetManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    // Raised by the first quest list of a login; its command starts the game.
    std::shared_ptr<Core::GameStartSignal> gameStart;

    void Inject(Engine::Injector& injector);

    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status; }

    void OnQuestList(const Core::PB::S_Quest_List_0x1C0& message);

private:
    Core::InitState status = Core::InitState::None;
};

} // namespace Vek::Module::Activity
