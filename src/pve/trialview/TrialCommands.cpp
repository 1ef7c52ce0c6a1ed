/*
 * Turns the trial's signals into window updates. Inject fills a command's fields from the injector
 * before Execute passes them on, either as a signal to the windows or as content for the sweep
 * window. Closing that window raises TrialReceiveSignal, which is itself paired here with
 * TrialReceiveCommand, so a finished sweep reaches the windows as TrialReceiveViewSignal.
 */
#include "pve/trialview/TrialCommands.h"

#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "engine/inject/TypeRegistry.h"
#include "pve/trialview/TrialViewKit.h"
#include "pve/trialview/TrialWipeView.h"
#include "ui/framework/MenuManager.h"

namespace Vek::Module::Trial {
namespace {

constexpr int kWipeTitle = 279, kRangeText = 481, kLevelPrefix = 116, kLevelSuffix = 482, kCloseText = 506,
              kRowTitle = 529;

// Only the first "{0}" is replaced; a pattern without one gets the number at its end, so "Lv {0}"
// and "Lv " both give "Lv 7" for 7.
std::string Format(std::string pattern, int value) {
    const auto at = pattern.find("{0}");
    if (at == std::string::npos) return pattern + std::to_string(value);
    return pattern.replace(at, 3, std::to_string(value));
}

template <class Signal, class Command>
void AddPair(Engine::TypeRegistry& registry, std::string_view signal, std::string_view command) {
    registry.Add<Signal>("Vek.Module.Trial." + std::string(signal));
    registry.Add<Command>("Vek.Module.Trial." + std::string(command));
}

} // namespace

// The windows follow the same single instances, whoever binds them first.
template <class Target>
void TrialRelayCommand<Target>::Inject(Engine::Injector& in) {
    target = in.Binder().GetOrBindSingle<Target>();
}

// Inject is defined in this source file, so other files can link only against the targets
// instantiated here; a new relay target needs its own line.
template class TrialRelayCommand<TrialResetViewSignal>;
template class TrialRelayCommand<TrialReceiveViewSignal>;
template class TrialRelayCommand<TrialNextSignal>;
template class TrialRelayCommand<TrialRetrySignal>;

void TrialRankCommand::Inject(Engine::Injector& in) {
    if (const auto players = in.Get<RankList>()) rankList = *players;
    updateRank = in.Binder().GetOrBindSingle<TrialUpdateRankSignal>();
}

void TrialRankCommand::Execute() {
    if (updateRank) updateRank->Dispatch(rankList);
}

void TrialWipeCommand::Inject(Engine::Injector& in) {
    if (const auto sweep = in.Get<WipeData>()) wipeData = *sweep;
    recv = in.Binder().GetOrBindSingle<TrialReceiveSignal>();
}

void TrialWipeCommand::Execute() {
    UI::MenuManager* menus = UI::MenuManager::instance;
    if (!menus) return;
    // The content sits behind a shared_ptr, so copies of the callback share it. ExecWipe receives
    // it by move, which makes the callback good for one run.
    auto content = std::make_shared<WipeViewData>(Content(wipeData, recv));
    menus->OpenMenu(kWipeMenu, [content](UI::Window& window) {
        if (auto* wipe = dynamic_cast<TrialWipeView*>(&window)) wipe->ExecWipe(std::move(*content));
    });
}

WipeViewData TrialWipeCommand::Content(const WipeData& wipeData, std::shared_ptr<TrialReceiveSignal> recv) {
    WipeViewData data;
    data.title = Text(kWipeTitle);
    // `from` is exclusive and `to` inclusive: 10 and 15 read as 11-15, and the loop below makes
    // the five rows 11 to 15. With `to` not above `from` there are no rows.
    data.tips = Text(kRangeText) + " " + Text(kLevelPrefix) + std::to_string(wipeData.from + 1) + "-" +
                std::to_string(wipeData.to) + Text(kLevelSuffix);
    data.btnText = Text(kCloseText);
    for (int i = 0; i < wipeData.to - wipeData.from; ++i) {
        WipeViewLevel& row = data.levels.emplace_back();
        row.title = Format(Text(kRowTitle), wipeData.from + i + 1);
        // One reward group per level is expected; a short answer leaves the rest empty.
        if (static_cast<std::size_t>(i) < wipeData.items.size())
            row.items = wipeData.items[static_cast<std::size_t>(i)];
    }
    // The signal is captured by value, so the window can still raise it after this command object
    // is gone.
    data.OnClose = [recv] {
        if (recv) recv->Dispatch();
    };
    return data;
}

void RegisterTrialCommands(Engine::TypeRegistry& registry) {
    AddPair<TrialResetSignal, TrialResetCommand>(registry, "TrialResetSignal", "TrialResetCommand");
    AddPair<TrialReceiveSignal, TrialReceiveCommand>(registry, "TrialReceiveSignal", "TrialReceiveCommand");
    AddPair<TrialWipeSignal, TrialWipeCommand>(registry, "TrialWipeSignal", "TrialWipeCommand");
    AddPair<TrialRankSignal, TrialRankCommand>(registry, "TrialRankSignal", "TrialRankCommand");
    AddPair<TrialPassSignal, TrialPassCommand>(registry, "TrialPassSignal", "TrialPassCommand");
    AddPair<TrialFailSignal, TrialFailCommand>(registry, "TrialFailSignal", "TrialFailCommand");
}

} // namespace Vek::Module::Trial
