#pragma once
// The engine component behind CallUtil: one routine per pending call.

#include "core/CallUtil.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>

namespace Vek::Core {

struct TimeParam {
    int uid = 0;
    float time = 0.0f;
    CallUtil::Action action;
    std::vector<std::any> args;
    std::function<void()> action2;
    bool isBreak = false;
};

class CallMB : public Engine::Component {
public:
    // Pending calls by id; a cancelled one stays until its delay has passed.
    std::map<int, TimeParam> timeDict;

    void Schedule(TimeParam param);
    std::string_view TypeName() const override { return "CallMB"; }

private:
    Engine::Routine FireAfterDelay(int uid, double delaySeconds);
};

} // namespace Vek::Core
