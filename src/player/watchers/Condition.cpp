/*
 * Turns an operator, given as text or as an index into expressions, into a comparison with a fixed
 * threshold. The text is matched anew on each compare, and value carries the last answer from one
 * call to the next.
 */
#include "player/watchers/Condition.h"

namespace Vek::Module::Watcher {

// The sign is tested before the cast, since a negative index would become a huge size. Index 1
// gives ">=".
Condition::Condition(int threshold, int expressionIndex, ChangeAction changeAction)
    : Condition(threshold,
                expressionIndex >= 0 && std::size_t(expressionIndex) < expressions.size()
                    ? std::string(expressions[std::size_t(expressionIndex)])
                    : std::string(),
                std::move(changeAction)) {}

Condition::Condition(int threshold, std::string expression, ChangeAction changeAction)
    : _div1(threshold), _expression(std::move(expression)), _changeAction(std::move(changeAction)) {}

bool Condition::compare(int current) {
    bool answer = false;
    if (_expression == ">")
        answer = current > _div1;
    else if (_expression == ">=")
        answer = current >= _div1;
    else if (_expression == "==")
        answer = current == _div1;
    else if (_expression == "<")
        answer = current < _div1;
    else if (_expression == "<=")
        answer = current <= _div1;
    else if (_expression == "!=")
        answer = current != _div1;
    // With ">=" and threshold 10, the inputs 9, 10, 12, 8 report true at 10 and false at 8.
    if (answer != value) {
        // Stored before the call, so an action that reads value sees the new answer.
        value = answer;
        if (_changeAction) _changeAction(answer);
    }
    return answer;
}

} // namespace Vek::Module::Watcher
