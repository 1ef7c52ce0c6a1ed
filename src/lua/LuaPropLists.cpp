#include "lua/LuaPropLists.h"

#include "core/PortDefault.h"

#include <map>

namespace Vek::Module {
namespace {

class KeptPropLists final : public ILuaPropLists {
public:
    void AddEmptyList(const std::string& name) override {
        mark_.Answered();
        lists_[name].clear();
    }
    bool Has(const std::string& name) const override { return lists_.count(name) > 0; }
    void Refill(const std::string& name, const std::vector<int>& attributeNumbers) override {
        mark_.Answered();
        lists_[name] = attributeNumbers;
    }

private:
    // The scripts' lists are kept, but no hero reads them.
    Core::PortDefaultMark mark_{"Lua.propLists"};
    std::map<std::string, std::vector<int>> lists_;
};

std::shared_ptr<ILuaPropLists>& Slot() {
    static std::shared_ptr<ILuaPropLists> lists = std::make_shared<KeptPropLists>();
    return lists;
}

} // namespace

ILuaPropLists& ILuaPropLists::Current() { return *Slot(); }

void ILuaPropLists::Install(std::shared_ptr<ILuaPropLists> lists) {
    Slot() = lists ? std::move(lists) : std::make_shared<KeptPropLists>();
}

} // namespace Vek::Module
