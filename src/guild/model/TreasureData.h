#pragma once
// One of the guild's treasure chests: its uid, the member whose deed earned it, its type
// (which names it) and whether it was opened. The cell showing the chest follows its
// status through `statusChange`.

#include <cstdint>
#include <functional>
#include <string>
#include "core/Hook.h"

namespace Vek::Module::Guild {

class TreasureData {
public:
    std::uint64_t uid = 0;
    std::string userName;
    int type = 0;

    // The treasure word: bits 0-3 the type, bit 4 opened, bits 5 and up the uid.
    void Parse(std::uint64_t word, std::string name);

    int status() const { return status_; }
    // Stores the status and tells the follower.
    void status(int value);

    Core::Hook<void()> statusChange{"TreasureData.statusChange"};

private:
    int status_ = 0;
};

} // namespace Vek::Module::Guild
