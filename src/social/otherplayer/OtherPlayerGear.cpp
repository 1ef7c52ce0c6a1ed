/*
 * Unpacks the word stream of the reply into gear per hero. BuildFrom walks it with a single index,
 * reads a head, branches on the item's rough kind, and has ReadJewels and parseAccessory consume
 * the words behind it, each returning the index after them or kCut. An item enters its group only
 * once its words are read completely, so a cut stream leaves no half-read item behind. The set and
 * signet counts come last, because they compare the pieces of a finished group.
 */
#include "social/otherplayer/OtherPlayerGear.h"

#include "engine/log/EngineLog.h"
#include "items/accessories/AccessoryItem.h"
#include "items/core/ItemFactory.h"
#include "items/core/RoughKind.h"
#include "items/equipment/EquipmentItem.h"
#include "proto/S_Player_OtherInfo_0x28.h"

#include <bit>

namespace Vek::Module::OtherPlayer {

namespace {

// No index is negative, so -1 can report a stream that ends inside an item. BuildFrom also starts
// from it, so an item that no branch accepts stops the walk in the same way.
constexpr std::ptrdiff_t kCut = -1;
constexpr std::uint64_t kRefineBit = 1ull << 51;

std::uint32_t Low(std::uint64_t word) { return static_cast<std::uint32_t>(word); }
std::uint32_t High(std::uint64_t word) { return static_cast<std::uint32_t>(word >> 32); }

// The jewel words after a head: one per set bit of bits 48-50, in bit order.
std::ptrdiff_t ReadJewels(std::uint64_t head, std::size_t i, const std::vector<std::uint64_t>& words,
                          JewelDetails& jewels) {
    // Only set bits use up a word. With bits 48 and 50 set, two words fill details 0, 1, 4 and 5,
    // details 2 and 3 stay 0, and the result is i + 2. On a cut the array may be partly filled,
    // and the callers then drop the item.
    for (std::size_t k = 0; k < 3; ++k) {
        if ((head >> (48 + k) & 1u) == 0) continue;
        if (i >= words.size()) return kCut;
        jewels[2 * k] = Low(words[i]);
        jewels[2 * k + 1] = High(words[i]);
        ++i;
    }
    return static_cast<std::ptrdiff_t>(i);
}

void NotValid() { Engine::EngineLog::Write(Engine::LogType::Error, "other gear data not valid"); }

} // namespace

int OtherHeroEquip::BitCount(int mask) { return std::popcount(static_cast<unsigned>(mask)); }

// Needs two passes: the first collects each set's positions, the second gives every piece the
// complete mask, which earlier pieces would miss in a single pass. Positions 0, 2 and 3 of one set
// give mask 1 + 4 + 8 = 13 and count 3. Two pieces with the same position count once, and pieces
// without a usable set keep 0.
void OtherHeroEquip::StateSet() {
    std::array<int, kSetIds> masks{};
    const auto setOf = [](const OtherEquipPiece& piece, int& id, int& pos) {
        const auto* row = piece.item ? piece.item->Config() : nullptr;
        id = row ? row->setId() : 0;
        pos = row ? row->setPos() : 0;
        // Set ids and positions beyond the mask table name no set the tips know.
        return id > 0 && id < kSetIds && pos >= 0 && pos < kSetPositions;
    };
    for (const auto& piece : equipment) {
        int id = 0, pos = 0;
        if (piece && setOf(*piece, id, pos)) masks[static_cast<std::size_t>(id)] |= 1 << pos;
    }
    for (const auto& piece : equipment) {
        int id = 0, pos = 0;
        if (!piece || !setOf(*piece, id, pos)) continue;
        piece->setMask = masks[static_cast<std::size_t>(id)];
        piece->setCount = BitCount(piece->setMask);
    }
}

// Counts the pieces with the same signet type at this piece's level or higher, itself included,
// then looks for the highest lower level that all six reach. With one type at levels 5, 5, 5, 5, 5
// and 3, a level 5 piece gets count 5 and set level 3. Each stored piece must have an item, which
// BuildFrom ensures.
void OtherHeroEquip::StateSignetSet() {
    const auto countAtLeast = [this](int type, int level) {
        int count = 0;
        for (const auto& other : equipment)
            if (other && other->item->SignetType() == type && other->item->SignetLevel() >= level) ++count;
        return count;
    };
    for (const auto& piece : equipment) {
        if (!piece) continue;
        const auto* row = piece->item->Config();
        // A piece without a set keeps -1 and 0 here, but it still counts towards the totals of the
        // others.
        if (!row || row->setId() == 0) continue;
        const int type = piece->item->SignetType();
        const int level = piece->item->SignetLevel();
        piece->signetsetCount = countAtLeast(type, level);
        for (int below = level - 1; below >= 1; --below) {
            if (countAtLeast(type, below) == 6) {
                piece->signetSetLevel = below;
                break;
            }
        }
    }
}

std::ptrdiff_t OtherPlayerGear::parseAccessory(OtherAccessory& accessory, std::uint64_t head, std::size_t i,
                                               const std::vector<std::uint64_t>& words) {
    accessory.enhance = static_cast<int>((head >> 16) & 0xFFFFu);
    // The item takes the row of its level, whose picture its icon draws.
    if (auto* item = dynamic_cast<Inventory::AccessoryItem*>(accessory.item.get()))
        item->Enhance(accessory.enhance);
    const std::ptrdiff_t next = ReadJewels(head, i, words, accessory.jewels);
    if (next == kCut) return kCut;
    i = static_cast<std::size_t>(next);
    // Bit 51 is both the gate and the first bit of the mask. With bits 51 and 53 set, two words
    // are read and attrs gains four values.
    if ((head & kRefineBit) != 0) {
        for (std::size_t k = 0; k < 3; ++k) {
            if ((head >> (51 + k) & 1u) == 0) continue;
            if (i >= words.size()) return kCut;
            accessory.attrs.push_back(Low(words[i]));
            accessory.attrs.push_back(High(words[i]));
            ++i;
        }
    }
    // The item carries his refining and jewels, so its totals and battle points are his.
    if (auto* item = dynamic_cast<Inventory::AccessoryItem*>(accessory.item.get())) {
        item->ApplyAttrs(accessory.attrs);
        item->JewelDetails(accessory.jewels);
    }
    return static_cast<std::ptrdiff_t>(i);
}

std::shared_ptr<OtherPlayerGear> OtherPlayerGear::BuildFrom(Inventory::ItemFactory& factory,
                                                            const Core::PB::S_Player_OtherInfo_0x28& msg,
                                                            std::vector<HeroPtr> heroList) {
    auto gear = std::make_shared<OtherPlayerGear>();
    gear->heroList = std::move(heroList);
    // The first group is open before any word is read, so n zero words make n + 1 groups. A hero
    // without gear still takes a group through his 0 word, which keeps later heroes lined up.
    gear->equipList.push_back(std::make_unique<OtherHeroEquip>());
    const std::vector<std::uint64_t>& words = msg.separateItems;
    std::size_t i = 0;
    while (i < words.size()) {
        const std::uint64_t head = words[i++];
        if (head == 0) {
            gear->equipList.push_back(std::make_unique<OtherHeroEquip>());
            continue;
        }
        OtherHeroEquip& group = *gear->equipList.back();
        const auto id = static_cast<std::uint32_t>(head & 0xFFFFu);
        const auto* type = factory.GetItemType(id);
        const int rough = type ? type->rough() : -1;
        std::ptrdiff_t next = kCut;
        if (rough == Inventory::Rough::Equipment) {
            auto item = std::dynamic_pointer_cast<Inventory::EquipmentItem>(factory.Make(id));
            const int slot = item ? item->EquipSlot() : -1;
            if (slot >= 0 && slot < static_cast<int>(OtherHeroEquip::kEquipSlots)) {
                auto piece = std::make_shared<OtherEquipPiece>();
                // The cast keeps bits 16 to 47 and drops the jewel and refine flags above them.
                std::vector<std::uint32_t> attrs{static_cast<std::uint32_t>(head >> 16)};
                next = ReadJewels(head, i, words, piece->jewels);
                if (next != kCut && (head & kRefineBit) != 0) {
                    if (static_cast<std::size_t>(next) < words.size()) {
                        const std::uint64_t refine = words[static_cast<std::size_t>(next)];
                        // A zero refine word adds no attributes but is still stepped over,
                        // otherwise it would be read as the end of the hero's group. The piece
                        // ends up with one attribute word or three.
                        if (refine != 0) {
                            attrs.push_back(Low(refine));
                            attrs.push_back(High(refine));
                        }
                        ++next;
                    } else {
                        next = kCut;
                    }
                }
                if (next != kCut) {
                    // Worn in its slot (of no hero of the viewer's), so it finds its own slot's
                    // signet row as the player's own pieces do.
                    item->SetPosition(slot);
                    item->ApplyAttrs(attrs);
                    // Its jewels are not in the viewer's store: the piece counts them from its words.
                    item->JewelDetails(piece->jewels);
                    piece->item = std::move(item);
                    // A later piece for the same slot replaces the earlier one.
                    group.equipment[static_cast<std::size_t>(slot)] = std::move(piece);
                }
            }
        } else if (rough == Inventory::Rough::Accessory && id >= kFirstAccessory &&
                   id < kFirstAccessory + OtherHeroEquip::kAccessorySlots) {
            auto accessory = std::make_shared<OtherAccessory>();
            accessory->itemId = id;
            if (const auto* row = factory.GetConfig(id)) accessory->name = row->name();
            accessory->item = factory.Make(id);
            next = parseAccessory(*accessory, head, i, words);
            // The id itself selects the slot: 16902 goes to slot 1.
            if (next != kCut) group.accessory[id - kFirstAccessory] = std::move(accessory);
        }
        // Covers an unknown id, another kind of item, a slot out of range and a cut stream. The
        // walk cannot resume, because without knowing how many words the item has, the next head
        // cannot be found.
        if (next == kCut) {
            NotValid();
            break;
        }
        i = static_cast<std::size_t>(next);
    }
    // Also runs after a broken-off walk, so the pieces that were kept get their counts.
    for (const auto& group : gear->equipList) {
        group->StateSet();
        group->StateSignetSet();
    }
    return gear;
}

OtherHeroEquip* OtherPlayerGear::GetHeroEquip(int uid) const {
    // The lower bound is tested first, since uid - 1 would turn into a huge index for uid 0. The
    // returned pointer is owned by this gear.
    if (uid < 1 || static_cast<std::size_t>(uid - 1) >= equipList.size()) return nullptr;
    return equipList[static_cast<std::size_t>(uid - 1)].get();
}

} // namespace Vek::Module::OtherPlayer
