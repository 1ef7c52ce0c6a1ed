#pragma once
// The barracks technologies as the server reports them: one record per technology
// in table order (locked while it has no data), and the shared research pool.

#include "heroes/barracks/BarrackTechTables.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Vek::Module::BarrackTech {

struct BarracktechData {
    std::uint32_t id = 0;
    std::uint32_t level = 0;
};

struct BarrackTechVO {
    int id = 0;
    std::optional<BarracktechData> data; // none while locked
    const InfoConfig* infoConfig = nullptr;
    const LevelConfig* currentLevelConfig = nullptr;
    const LevelConfig* nextLevelConfig = nullptr;
    bool locked() const { return !data.has_value(); }
};

class BarrackTechModel {
public:
    // Level rows naming a formation below this id; attribute technologies from it.
    static constexpr int BARRACK_TECH_NOT_FOR_FORMATION = 100;

    BarrackTechVO* Find(int id);

    std::vector<BarrackTechVO> barrackTechVoDict;
    std::uint32_t leftTime = 0;
    bool isOverflow = false;
    // Run after every countdown step (the technology window's research bar).
    std::function<void()> OnTimeCount;
};

} // namespace Vek::Module::BarrackTech
