// Windows with long lists, opened and scrolled in the client in play (this build's
// client in this process, see PlayingClient.h): the bag, the hero window and the hero
// bag, the mailbox, the guild member window and the leaderboard, each at its records'
// count at scale and at a tenth of it. The records reach the client as in play, before
// the timing: by the game server's pushes, the mails and the leaderboard's rows by its
// answers to the client's requests.
//
// Opening is the main thread's time of the frames from the open until the window is
// complete and waits on no request, and the one after that in which its lists lay out,
// for every open after the first (see Filled); goal: at scale at most 1.5 times the cost
// at a tenth (vs_tenth is the ratio, vs_goal the ratio against 1.5). A scroll step is one
// drag of the window's list by a row and the frame after it (the drag moves the list at
// once, the frame lays it out); goal: flat in the list's length (vs_goal is vs_tenth).

#include "PlayingClient.h"
#include "ScaledRecords.h"
#include "WidgetActions.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIScrollView.h"
#include "social/MailManager.h"
#include "social/mail/MailView.h"
#include "tools/devserver/peers/DevPeers.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>

namespace {

using namespace Vek;
using namespace Vek::Bench;
using Module::UI::MenuType;
using Seconds = std::chrono::duration<double>;

constexpr double kOpenGoal = 1.5;   // at scale, times the cost at a tenth
constexpr double kScrollGoal = 1.0; // flat
constexpr float kRowStep = 100.f;   // about a row of each list, in screen units
// Opens per run. Each close between two opens is untimed but saves the window's state to
// disk; left to its own count, a window that opens in microseconds would run tens of
// thousands of closes a run and take minutes of syncing for a figure it has in seconds.
constexpr benchmark::IterationCount kOpens = 2000;

struct WindowCase {
    const char* name;
    MenuType menu;
    std::size_t rows; // at scale
    // Hands the client `rows` records of the window's list.
    void (*fill)(PlayingClient& client, std::size_t rows);
    // Whether the list scrolls.
    bool scrolls = true;
};

template <class... Messages>
void Push(PlayingClient& client, const Messages&... messages) {
    client.PushAndReceive({&messages...});
}

const WindowCase kWindows[] = {
    {"Bag", MenuType::ItemPack, 10000,
     [](PlayingClient& client, std::size_t rows) { Push(client, ScaledItems(client.Peers(), rows)); }},
    {"Heroes", MenuType::Hero, 500,
     [](PlayingClient& client, std::size_t rows) { Push(client, ScaledHeroes(client.Peers(), rows)); }},
    {"HeroBag", MenuType::HeroPack, 500,
     [](PlayingClient& client, std::size_t rows) { Push(client, ScaledHeroes(client.Peers(), rows)); }},
    // A list the server sends adds to the mails held and updates them, never drops one, so
    // the mailbox is filled as the window fills it when it first opens: asked afresh of the
    // server, whose mailbox holds the records.
    {"Mailbox", MenuType::MailPanel, 1000,
     [](PlayingClient& client, std::size_t rows) {
         ScaledMailbox(client.Peers(), rows);
         Module::Mail::MailViewServices::current->mailManager->RequestMailList(false);
     }},
    {"GuildMembers", MenuType::GuildMember, 200,
     [](PlayingClient& client, std::size_t rows) {
         const ScaledGuild guild = ScaledGuildOf(client.Peers(), rows);
         Push(client, guild.record, guild.online);
     }},
    {"Leaderboard", MenuType::RnakList, 1000,
     [](PlayingClient& client, std::size_t rows) { ScaleLeaderboards(client.Peers(), rows); }},
};

// The cost per iteration at a tenth of the scale, by benchmark name, for the ratio at scale.
std::map<std::string, double>& AtATenth() {
    static std::map<std::string, double> costs;
    return costs;
}

// Keeps the figure of the case at a tenth, and shows the ratio on the case at scale.
void CompareWithATenth(benchmark::State& state, const WindowCase& window, const std::string& what,
                       double cost, double goal) {
    const std::string key = what + window.name;
    if (static_cast<std::size_t>(state.range(0)) != window.rows) {
        AtATenth()[key] = cost;
        return;
    }
    const auto tenth = AtATenth().find(key);
    if (tenth == AtATenth().end()) return;
    state.counters["vs_tenth"] = cost / tenth->second;
    state.counters["vs_goal"] = cost / tenth->second / goal;
}

// Opens the window and runs its frames; the window's object, null when it never completed.
Engine::GameObject* Open(PlayingClient& client, const WindowCase& window, Seconds& cost) {
    Engine::GameObject* opened = nullptr;
    Module::UI::MenuManager::instance->OpenMenu(
        static_cast<std::int32_t>(window.menu),
        [&opened](Module::UI::Window& shown) { opened = shown.GetGameObject(); });
    cost = client.RunFrames(1, [&opened] { return opened != nullptr; }).total + client.Frame();
    return opened;
}

void Close(PlayingClient& client, const WindowCase& window) {
    Module::UI::MenuManager::instance->CloseMenu(window.menu);
    client.RunFrames(2);
}

PlayingClient* Filled(benchmark::State& state, const WindowCase& window) {
    std::string error;
    PlayingClient* client = PlayingClient::Get(error);
    if (!client) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    window.fill(*client, static_cast<std::size_t>(state.range(0)));
    client->RunFrames(2);
    // The first open loads the window's template and builds it; the window is kept when
    // closed (its menu row says so), so every open after it shows it again, with the lists
    // refreshed from the models: the open a player makes but the first.
    Seconds first{0.0};
    if (!Open(*client, window, first)) {
        state.SkipWithError("the window did not open");
        return nullptr;
    }
    Close(*client, window);
    return client;
}

void OpenWindow(benchmark::State& state, const WindowCase& window) {
    PlayingClient* client = Filled(state, window);
    if (!client) return;
    Seconds total{0.0};
    for (auto _ : state) {
        Seconds cost{0.0};
        if (!Open(*client, window, cost)) {
            state.SkipWithError("the window did not open");
            return;
        }
        state.SetIterationTime(cost.count());
        total += cost;
        Close(*client, window);
    }
    const double perOpen = total.count() / static_cast<double>(state.iterations());
    state.counters["open_ms"] = perOpen * 1000.0;
    CompareWithATenth(state, window, "Open", perOpen, kOpenGoal);
}

void ScrollWindow(benchmark::State& state, const WindowCase& window) {
    PlayingClient* client = Filled(state, window);
    if (!client) return;
    Seconds cost{0.0};
    Engine::GameObject* opened = Open(*client, window, cost);
    auto* list = opened ? opened->GetComponentInChildren<Engine::UIScrollView>() : nullptr;
    if (!list) {
        state.SkipWithError("the window shows no scrolling list");
        return;
    }
    Seconds total{0.0};
    float direction = 1.f; // down the list and back, so the step stays within it
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        App::DragObject(*list->GetGameObject(), direction * kRowStep);
        const Seconds step = std::chrono::steady_clock::now() - started + client->Frame();
        state.SetIterationTime(step.count());
        total += step;
        direction = -direction;
    }
    Close(*client, window);
    const double perStep = total.count() / static_cast<double>(state.iterations());
    state.counters["step_ms"] = perStep * 1000.0;
    CompareWithATenth(state, window, "Scroll", perStep, kScrollGoal);
}

// One opening and one scrolling benchmark per window, each at a tenth and at scale.
const bool kRegistered = [] {
    for (const WindowCase& window : kWindows) {
        const auto tenth = static_cast<std::int64_t>(window.rows / 10);
        const auto scale = static_cast<std::int64_t>(window.rows);
        benchmark::RegisterBenchmark(("BM_Open" + std::string(window.name)).c_str(),
                                     [&window](benchmark::State& state) { OpenWindow(state, window); })
            ->Arg(tenth)
            ->Arg(scale)
            ->Iterations(kOpens)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        if (!window.scrolls) continue;
        benchmark::RegisterBenchmark(("BM_Scroll" + std::string(window.name)).c_str(),
                                     [&window](benchmark::State& state) { ScrollWindow(state, window); })
            ->Arg(tenth)
            ->Arg(scale)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
