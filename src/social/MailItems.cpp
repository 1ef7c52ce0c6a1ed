#include "social/MailItems.h"

#include "core/Debugger.h"

namespace Vek::Core {

std::shared_ptr<MailItem> PlainMailItemFactory::CreateItem(std::uint32_t id) {
    if (!warned_) {
        warned_ = true;
        Debugger::LogWarning("Mail: no item factory is bound; attached items are shown as plain ids");
    }
    return std::make_shared<MailItem>(MailItem{id, 0});
}

} // namespace Vek::Core
