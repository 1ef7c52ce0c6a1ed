#pragma once
// Why a battle stands still. Pause types hold the whole battle (globalPause) or only
// its clock (timePause) while any of them is set; unit pauses hold a set of units
// under a pause id until that id is resumed, and a unit stays held while any open
// pause still names it.

#include "core/BitUtils.h"

#include <cstdint>
#include <vector>

namespace Vek::Module::Battle {

// A type t stands for the bit 1 << (t & 31).
struct BattlePauseType {
    static constexpr int LoadingPause = 0;
    static constexpr int BattleUIPause = 1;
    static constexpr int BattleGuide = 2;
    static constexpr int Cinema = 3;
    static constexpr int Relief = 4;
};

// One open unit pause: its id and the unit ids it holds.
struct PauseInfo {
    PauseInfo(int pauseId, std::vector<int> unitIds) : id(pauseId), ais(std::move(unitIds)) {}
    int id;
    std::vector<int> ais;
};

class BattlePause {
public:
    static constexpr int kTableWords = 32; // 1024 unit ids
    static constexpr int kGrowWords = 8;

    std::uint32_t globalPause = 0;
    std::uint32_t timePause = 0;
    int pauseIndex = 0;
    std::vector<PauseInfo> pauseInfos;
    Utils::BitTableRelax pauseTable{kTableWords, kGrowWords};

    bool TimePaused() const { return timePause != 0; }
    void PauseTime(int type) { timePause |= Bit(type); }
    void ResumeTime(int type) { timePause &= ~Bit(type); }
    void GlobalPause(int type) { globalPause |= Bit(type); }
    void GlobalResume(int type) { globalPause &= ~Bit(type); }

    int NextPause() { return ++pauseIndex; }
    // Holds the units under a new pause id and answers it.
    int Pause(std::vector<int> unitIds);
    // The same for units, held by their uniqueId.
    template <class Unit>
    int Pause(const std::vector<Unit*>& units) {
        std::vector<int> ids;
        ids.reserve(units.size());
        for (const Unit* unit : units) ids.push_back(unit->uniqueId);
        return Pause(std::move(ids));
    }
    // Releases every record of the id.
    void Resume(int pauseId);
    // Rebuilds the table of held units from the open records.
    void Refresh();
    bool CheckPause(int unitId) const;
    void Reset();

private:
    static std::uint32_t Bit(int type) { return 1u << (type & 31); }
};

// The pause types set on one battle record.
class BattlePauseVO {
public:
    std::uint32_t states = 0;

    void SetState(int type, bool on);
    bool GetState(int type) const { return (states & (1u << (type & 31))) != 0; }
    std::uint32_t GetMask() const { return states; }
    bool IsPaused() const { return states != 0; }
    void Clear() { states = 0; }
};

} // namespace Vek::Module::Battle
