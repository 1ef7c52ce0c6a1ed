#pragma once
// What mail needs of the item factory, which is built elsewhere: an inventory item
// for an item id. Until the factory is bound, a neutral one makes plain items of any
// id and says once in the log that it stands in.

#include "core/Hook.h"

#include <cstdint>
#include <memory>

namespace Vek::Core {

struct MailItem {
    std::uint32_t id = 0;
    std::uint64_t count = 0;
};

class IMailItemFactory {
public:
    virtual ~IMailItemFactory() = default;
    // Null for an id the factory does not know.
    virtual std::shared_ptr<MailItem> CreateItem(std::uint32_t id) = 0;
};

class PlainMailItemFactory final : public IMailItemFactory {
public:
    std::shared_ptr<MailItem> CreateItem(std::uint32_t id) override;

private:
    HookStandIn mark_{"Mail.itemFactory"};
};

} // namespace Vek::Core
