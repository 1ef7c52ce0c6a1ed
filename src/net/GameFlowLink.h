#pragma once
// The game flow as the network layer sees it.

#include "net/NetHooks.h"

namespace Vek::Core {

class GameFlow;

class GameFlowLink : public INetFlow {
public:
    explicit GameFlowLink(GameFlow* flow = nullptr) : flow_(flow) {}
    void Set(GameFlow* flow) { flow_ = flow; }
    int Status() const override;
    void HandleEvent(int eventId, int parameter) override;

private:
    GameFlow* flow_;
};

} // namespace Vek::Core
