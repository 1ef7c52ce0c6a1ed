#pragma once
// The trial's signal-to-command pairs, as the binding description binds them: the
// command binder makes the command on each dispatch of its signal, injects it (the
// signal's arguments by their types) and runs it. Each command's only effect is the
// signal it dispatches to the windows; the sweep command opens the sweep window
// (menu 99) with the sweep's rows.

#include "pve/trial/TrialSignals.h"

#include <memory>

namespace Vek::Engine {
class Injector;
class TypeRegistry;
} // namespace Vek::Engine

namespace Vek::Module::Trial {

struct WipeViewData;

// One command per pair: `Source` raised runs it, and it raises `Target`.
template <class Target>
class TrialRelayCommand {
public:
    void Inject(Engine::Injector& in);
    void Execute() {
        if (target) target->Dispatch();
    }
    std::shared_ptr<Target> target;
};

class TrialResetCommand : public TrialRelayCommand<TrialResetViewSignal> {};
class TrialReceiveCommand : public TrialRelayCommand<TrialReceiveViewSignal> {};
class TrialPassCommand : public TrialRelayCommand<TrialNextSignal> {};
class TrialFailCommand : public TrialRelayCommand<TrialRetrySignal> {};

// Hands the rank reply's players to the rank window.
class TrialRankCommand {
public:
    void Inject(Engine::Injector& in);
    void Execute();
    RankList rankList;
    std::shared_ptr<TrialUpdateRankSignal> updateRank;
};

// Opens the sweep window with the sweep's rows.
class TrialWipeCommand {
public:
    static constexpr int kWipeMenu = 99;

    void Inject(Engine::Injector& in);
    void Execute();
    // The sweep window's content: the range line, one row per swept level, and a close
    // that raises TrialReceiveSignal.
    static WipeViewData Content(const WipeData& wipeData, std::shared_ptr<TrialReceiveSignal> recv);

    WipeData wipeData;
    std::shared_ptr<TrialReceiveSignal> recv;
};

// The six signals and their commands under the names the binding description uses.
void RegisterTrialCommands(Engine::TypeRegistry& registry);

} // namespace Vek::Module::Trial
