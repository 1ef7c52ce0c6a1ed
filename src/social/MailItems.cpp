#include "social/MailItems.h"

namespace Vek::Core {

// Without the item tables attached items are shown as plain ids.
std::shared_ptr<MailItem> PlainMailItemFactory::CreateItem(std::uint32_t id) {
    mark_.Answered();
    return std::make_shared<MailItem>(MailItem{id, 0});
}

} // namespace Vek::Core
