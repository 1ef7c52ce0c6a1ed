#pragma once
// Base of the flow's states: answers `next` from Check (-1, stay, until something
// sets it) and handles events from the flow table: an event with a fixed
// successor sets `next`; every routed event is then passed to OnEvent, where the
// state adds its side effects or decides the successor itself. Events the table
// does not route are ignored, or reported by the states that report them.

#include "core/IGameStatus.h"

namespace Vek::Core {

class FlowState : public IGameStatus {
public:
    explicit FlowState(int id) : id_(id) {}

    void Run(IGameStatus*) override {}
    void Handle(int signal, const std::any& obj) override;
    std::any TransData() const override { return {}; }
    int Check() override { return next; }
    int ID() const override { return id_; }

protected:
    virtual void OnEvent(int signal, const std::any& obj) {
        (void)signal;
        (void)obj;
    }

    int next = -1;

private:
    int id_;
};

} // namespace Vek::Core
