#pragma once
// The script-owned attribute lists of the signed-in player's record (the account's
// common attribute lists, which every hero's attribute calculation reads). The client
// installs the account's lists at start-up; until then a stand-in keeps the lists here,
// where the scripts can fill them but no hero calculation reads them, and says so once.

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Props {
class CommonProps;
} // namespace Vek::Module::Props

namespace Vek::Module {

class ILuaPropLists {
public:
    virtual ~ILuaPropLists() = default;
    // A new empty list under the name, replacing a list of that name.
    virtual void AddEmptyList(const std::string& name) = 0;
    virtual bool Has(const std::string& name) const = 0;
    // Empties the list, appends one attribute entry per number (without notifying),
    // then notifies the list's observers once. The list exists.
    virtual void Refill(const std::string& name, const std::vector<int>& attributeNumbers) = 0;

    static ILuaPropLists& Current();
    static void Install(std::shared_ptr<ILuaPropLists> lists);
    // The lists held in an account's common attribute lists.
    static std::shared_ptr<ILuaPropLists> OfAccount(std::shared_ptr<Props::CommonProps> lists);
};

} // namespace Vek::Module
