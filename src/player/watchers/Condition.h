#pragma once
// A comparison of a changing number with a threshold that tells its owner only when
// its answer flips. It starts false, so the first true answer reports and a first
// false one stays silent.

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace Vek::Module::Watcher {

class Condition {
public:
    using ChangeAction = std::function<void(bool)>;

    static constexpr std::array<std::string_view, 6> expressions{">", ">=", "==", "<", "<=", "!="};

    // An index outside the six operators leaves a condition that always answers false.
    Condition(int threshold, int expressionIndex, ChangeAction changeAction);
    Condition(int threshold, std::string expression, ChangeAction changeAction);

    // The comparison of `current` with the threshold; any other operator text answers
    // false. A flip is stored and told to the change action.
    bool compare(int current);
    void clear() {}
    bool value = false;

private:
    int _div1;
    std::string _expression;
    ChangeAction _changeAction;
};

} // namespace Vek::Module::Watcher
