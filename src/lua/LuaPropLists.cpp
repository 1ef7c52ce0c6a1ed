#include "lua/LuaPropLists.h"

#include "core/Debugger.h"

#include <map>

namespace Vek::Module {
namespace {

class KeptPropLists final : public ILuaPropLists {
public:
    void AddEmptyList(const std::string& name) override {
        WarnOnce();
        lists_[name].clear();
    }
    bool Has(const std::string& name) const override { return lists_.count(name) > 0; }
    void Refill(const std::string& name, const std::vector<int>& attributeNumbers) override {
        WarnOnce();
        lists_[name] = attributeNumbers;
    }

private:
    void WarnOnce() {
        if (warned_) return;
        warned_ = true;
        Core::Debugger::LogWarning(
            "LuaPropsBridge: the attribute model is not in this build; the scripts' attribute lists are kept "
            "but "
            "reach no hero");
    }
    std::map<std::string, std::vector<int>> lists_;
    bool warned_ = false;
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
