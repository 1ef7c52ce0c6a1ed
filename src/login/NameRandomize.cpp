/*
 * Builds random names by weight. One generator, shared by the whole process, supplies three
 * numbers, and each number selects one part from its list in the table. Initialize has to run
 * after Inject, because it fetches the table through the injected manager. While there is no
 * table, NextName still draws its numbers but returns an empty name.
 */
#include "login/NameRandomize.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "login/RandomNameConfig.h"

#include <chrono>
#include <random>

namespace Vek::Core {

std::function<std::uint32_t()>& NameRandomize::Random() {
    static std::function<std::uint32_t()> source = [] {
        auto engine = std::make_shared<std::mt19937>(
            std::uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()));
        // The mask clears the top bit, so results run from 0 to 0x7FFFFFFF. The captured shared
        // pointer keeps the engine alive, and copies of this function advance the same engine.
        return [engine] { return std::uint32_t((*engine)() & 0x7FFFFFFFu); };
    }();
    return source;
}

void NameRandomize::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<ConfigManager>()) configManager = found.get();
}

void NameRandomize::Initialize() {
    if (configManager) config = configManager->GetCustomConfig<RandomNameConfig>();
    if (!config)
        Debugger::LogWarning("NameRandomize: no name table \"random_name\"; random names stay empty");
    status = InitState::Inited;
}

void NameRandomize::Cleanup() {
    config.reset();
    status = InitState::None;
}

std::string NameRandomize::Pick(const std::vector<NameItem>& list, std::int32_t total, std::uint32_t r) {
    if (total <= 0) return {};
    std::int64_t d = std::int64_t(r % std::uint32_t(total));
    for (const NameItem& item : list) {
        // With weights 5, 3, 2, a total of 10 and r = 27, d starts at 7; the first item leaves 2,
        // and the second is chosen because 3 > 2.
        if (item.weight > d) return item.name;
        d -= item.weight;
    }
    return {};
}

std::string NameRandomize::NextName(int sex) const {
    // The three numbers are drawn in this order whatever the table holds, so a shared
    // generator advances the same way for every caller.
    const std::uint32_t a = Random()();
    const std::uint32_t b = Random()();
    const std::uint32_t c = Random()();
    if (!config) return {};
    const RandomNameConfig& t = *config;
    const bool man = sex == MAN;
    const std::string first = Pick(t.firstNames, t.totalWeightFirst, a);
    const std::string second =
        man ? Pick(t.secondMales, t.totalWeightMale, b) : Pick(t.secondFemales, t.totalWeightFemale, b);
    const std::string title =
        man ? Pick(t.titleMales, t.totalTitleMale, c) : Pick(t.titleFemales, t.totalTitleFemale, c);
    return title + first + second;
}

} // namespace Vek::Core
