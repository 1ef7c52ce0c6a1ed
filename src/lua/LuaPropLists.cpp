#include "lua/LuaPropLists.h"

#include "core/Hook.h"
#include "player/props/CommonProps.h"
#include "player/props/PropList.h"
#include "player/props/PropStatic.h"

#include <map>

namespace Vek::Module {
namespace {

class KeptPropLists final : public ILuaPropLists {
public:
    void AddEmptyList(const std::string& name) override {
        mark_.Answered();
        // Indexing creates a missing list, and clear empties one that was already there.
        lists_[name].clear();
    }
    bool Has(const std::string& name) const override { return lists_.count(name) > 0; }
    void Refill(const std::string& name, const std::vector<int>& attributeNumbers) override {
        mark_.Answered();
        lists_[name] = attributeNumbers;
    }

private:
    // The scripts' lists are kept, but no hero reads them.
    Core::HookStandIn mark_{"Lua.propLists"};
    std::map<std::string, std::vector<int>> lists_;
};

class AccountPropLists final : public ILuaPropLists {
public:
    explicit AccountPropLists(std::shared_ptr<Props::CommonProps> lists) : lists_(std::move(lists)) {}

    void AddEmptyList(const std::string& name) override {
        auto list = std::make_shared<Props::PropList>();
        list->name(name);
        lists_->Add(std::move(list));
    }
    bool Has(const std::string& name) const override { return lists_->Source().count(name) > 0; }
    void Refill(const std::string& name, const std::vector<int>& attributeNumbers) override {
        const auto found = lists_->Source().find(name);
        if (found == lists_->Source().end()) return;
        Props::PropList& list = *found->second;
        list.Clear();
        for (const int number : attributeNumbers)
            if (auto prop = Props::PropStatic::ToProp(number)) list.Add(std::move(prop), false);
        list.NotifyChange();
    }

private:
    std::shared_ptr<Props::CommonProps> lists_;
};

// Built on first use, so the slot is filled before anyone reads it.
std::shared_ptr<ILuaPropLists>& PropListsSlot() {
    static std::shared_ptr<ILuaPropLists> lists = std::make_shared<KeptPropLists>();
    return lists;
}

} // namespace

ILuaPropLists& ILuaPropLists::Current() { return *PropListsSlot(); }

void ILuaPropLists::Install(std::shared_ptr<ILuaPropLists> lists) {
    PropListsSlot() = lists ? std::move(lists) : std::make_shared<KeptPropLists>();
}

std::shared_ptr<ILuaPropLists> ILuaPropLists::OfAccount(std::shared_ptr<Props::CommonProps> lists) {
    return std::make_shared<AccountPropLists>(std::move(lists));
}

} // namespace Vek::Module
