#pragma once
// What the role-creation window last submitted.

#include <string>

namespace Vek::Core {

class CreateRoleModel {
public:
    static constexpr int MAN = 0;
    static constexpr int WOMAN = 1;

    std::string playerName;
    int sexId = MAN;
};

} // namespace Vek::Core
