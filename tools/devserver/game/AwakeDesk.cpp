/*
 * Raises the awakening level of a dragon blade by one and charges the materials for it. The level
 * check, the new attribute word and the price all sit in the callback handed to the item book, and
 * an empty result from the book is what leaves the reply refused.
 */
#include "tools/devserver/game/AwakeDesk.h"

#include "proto/C_Item_Forge_0x59.h"
#include "proto/Codec.h"
#include "proto/S_Item_Forge_0x59.h"
#include "tools/devserver/game/ItemBook.h"

#include <map>
#include <optional>

namespace Vek::DevServer {

namespace PB = Core::PB;

std::vector<Reply> AwakeDesk::Forge(const std::string& user, const Bytes& body) {
    PB::S_Item_Forge_0x59 reply;
    reply.result = kRefused;
    const auto request = PB::DecodeAs<PB::C_Item_Forge_0x59>(body);
    if (!request) return {Reply::Of(reply)};
    reply.itemUid = request->itemUid;
    auto change =
        items_.ReworkItem(user, request->itemUid,
                          [](SeparateItem& item) -> std::optional<std::map<std::uint32_t, std::int64_t>> {
                              if (item.id != ItemBook::kDragonBlade) return std::nullopt;
                              // A piece without attribute words counts as level 0, and the word
                              // must exist before it is read below.
                              if (item.attr.empty()) item.attr.push_back(0);
                              // The level is the top byte of word 0 and the lower 24 bits are
                              // kept: 0x03000005 becomes 0x04000005.
                              const std::uint32_t level = item.attr[0] >> 24;
                              if (level >= kTopLevel) return std::nullopt;
                              item.attr[0] = (item.attr[0] & 0x00FFFFFFu) | (level + 1) << 24;
                              return std::map<std::uint32_t, std::int64_t>{{kMaterial, -kMaterialCount}};
                          });
    std::vector<Reply> replies;
    if (change) {
        reply.result = kSuccess;
        replies.push_back(std::move(*change));
    }
    replies.push_back(Reply::Of(reply));
    return replies;
}

} // namespace Vek::DevServer
