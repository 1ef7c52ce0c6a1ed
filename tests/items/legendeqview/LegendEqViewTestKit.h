#pragma once
// What the mould window's tests share: an owned stack of any item.

#include "tests/widgets/icons/FakeItems.h"

#include <memory>

namespace Vek::Module::LegendEquip::Testing {

inline std::shared_ptr<CommonUI::Item> Owned(std::int64_t count) {
    auto item = std::make_shared<CommonUI::Testing::FakeItem>();
    item->count = count;
    return item;
}

} // namespace Vek::Module::LegendEquip::Testing
