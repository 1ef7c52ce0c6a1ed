#pragma once
// The formation's attribute container of one hero: a list the formation empties when
// its technologies or its team change, and whose change it announces once.

#include "player/props/IPropContainer.h"
#include "player/props/PropEvent.h"

#include <memory>
#include <string>

namespace Vek::Module::Props {
class PropList;
}

namespace Vek::Module::UIFormation {

class HeroFormationProp : public Props::IPropContainer {
public:
    explicit HeroFormationProp(int uid);

    void AddChange(const void* subscriber, Props::ChangeHandler handler) override {
        Change.Add(subscriber, std::move(handler));
    }
    void RemoveChange(const void* subscriber) override { Change.Remove(subscriber); }
    const Props::PropArray& props() override;
    const std::string& name() const override { return name_; }
    void name(std::string value) override { name_ = std::move(value); }

    int Id() const { return id; }
    void Append(const Props::PropArray& props, bool notify);
    void Clear(bool notify);
    void NotifyChange() { Change.Invoke(*this); }

    Props::PropEvent<Props::IPropContainer> Change;
    int id = 0;
    std::shared_ptr<Props::PropList> plist;

private:
    std::string name_;
};

} // namespace Vek::Module::UIFormation
