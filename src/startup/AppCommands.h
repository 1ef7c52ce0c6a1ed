#pragma once
// The application's global steps after the login (game start, pre-load finished,
// account information arrived) and the commands of the signal-driven start-up path
// (asset, configuration and battle ready). Each runs once per dispatch of its signal;
// what a command calls in a feature goes through AppPorts.

#include <cstdint>
#include <memory>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {

class PreLoadManager;

// Commands that take part in the home-city check hold the pre-load manager.
class HomeCityCommand {
public:
    void Inject(Engine::Injector& injector);
    std::shared_ptr<PreLoadManager> preLoadManager;
};

// The first quest list of a login: the features finish their set-up, the game state
// becomes Start, and the home city opens when the other conditions are met.
class GameStartCommand : public HomeCityCommand {
public:
    void Execute();
};

class PreLoadFinishCommand : public HomeCityCommand {
public:
    void Execute();
};

// The player information arrived: the per-player local files are read, and the home
// city opens when this was the last condition to complete.
class AccountInfoInitCommand : public HomeCityCommand {
public:
    void Execute();
};

class GameInitializedCommand {
public:
    void Execute();
};

class GameCleanupCommand {
public:
    void Execute() {}
};

class AssetOkCommand {
public:
    void Execute();
};

class ConfigOkCommand {
public:
    void Execute();
};

class BattleOKCommand {
public:
    void Execute();
};

class DataSyncCommand {
public:
    static constexpr std::uint32_t kHorseData = 1u << 1;
    void Inject(Engine::Injector& injector);
    void Execute();
    std::uint32_t syncmask = 0;
};

} // namespace Vek::Core
