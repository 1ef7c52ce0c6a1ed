/*
 * Builds id and count pairs from plain numbers, protocol cells or table text, and makes the pair's
 * display item on request. The item is cached in the pair, so copying a pair shares it.
 */
#include "items/core/ItemNum.h"

#include "engine/log/EngineLog.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "proto/ItemNum.h"
#include "ui/text/StringUtils.h"

#include <string>

namespace Vek::Module::Inventory {

ItemNum ItemNum::Create(int id, int num) {
    ItemNum pair;
    pair.id = id;
    pair.num = num;
    return pair;
}

ItemNum ItemNum::From(const Core::PB::ItemNum& cell) { return Create(cell.id(), cell.num()); }

void ItemNum::ParseField(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        Engine::EngineLog::Write(Engine::LogType::Error, "error " + std::string(text));
        return;
    }
    // Text after a second comma is ignored: "501,2,9" gives id 501 and num 2.
    const std::string_view rest = text.substr(comma + 1);
    id = Utils::StringUtils::ToInt32(text.substr(0, comma));
    num = Utils::StringUtils::ToInt32(rest.substr(0, rest.find(',')));
}

std::shared_ptr<Item> ItemNum::item() {
    if (_item && _item->ItemId() == static_cast<std::uint32_t>(id)) {
        // The fields are public and may have changed since the last call, so the count is written
        // again on every reuse.
        _item->SetCount(num);
        return _item;
    }
    ItemFactory* factory = ItemFactory::instance;
    if (!factory) return nullptr;
    _item = factory->MakeItem(id, num);
    return _item;
}

} // namespace Vek::Module::Inventory
