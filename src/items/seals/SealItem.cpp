/*
 * Decodes a seal's packed attribute words into stars, slot levels and stripes, and derives its
 * table rows and hero attributes from them. The table pointers and data.itemId must be set before
 * InitConfig, which makes the slot and stripe records that the setters then fill. Changes to the
 * words mark the attributes stale, and props() recomputes them on the next request. A slot record
 * knows nothing of its seal, so code that sets a slot level directly must also call PropChange.
 */
#include "items/seals/SealItem.h"

#include "items/core/PackSortType.h"
#include "items/seals/SealSignals.h"
#include "player/props/Prop.h"
#include "player/props/PropSet.h"
#include "player/props/PropStatic.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

#include <algorithm>

namespace Vek::Module::Seal {
namespace {

constexpr int kLevelledStripe = 7;
// The stripe word holds six one-step flags in bits 0-5 and the levelled stripe's level in the six
// bits above, so that level runs from 0 to 63.
constexpr int kStripeLevelBits = 6;

// Sign-extends the key: bit 31, when set, fills the upper half, so 0x80000000 becomes
// 0xFFFFFFFF80000000.
std::uint64_t Widened(std::uint32_t key) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(key)));
}

void PlusHandles(Props::PropSet& set, const std::vector<std::int32_t>& handles) {
    for (const std::int32_t handle : handles)
        if (auto prop = Props::PropStatic::ToProp(handle)) set.Plus(*prop);
}

void Multiply(Props::PropSet& set, double factor) {
    for (double& value : set.rawValues()) value *= factor;
    // Writing raw values bypasses the set's own methods, so the props it derived from the old
    // values must be dropped.
    set.InvalidateProps();
}

} // namespace

std::string SealPropVO::getTips() const {
    const std::string text = Utils::Localized::Instance().Replace(tips);
    // If the formatting fails, the unformatted text is returned instead of an empty one.
    return Utils::StringUtils::Format(text, {openStars}).value_or(text);
}

std::string PropStr(const SealPropConfig& row, float s) {
    auto prop = row.props.empty() ? nullptr : Props::PropStatic::ToProp(row.props.front());
    if (!prop) return {};
    // Scaling a clone leaves the prop returned by ToProp at its table value.
    auto shown = prop->Clone();
    shown->pvalue(shown->pvalue() * s);
    return shown->Name() + " [11d311]" + Props::PlusValue(shown->ValueStr()) + "[-]";
}

void SealPropVO::level(int value) {
    if (value == level_) return;
    level_ = value;
    levelChange.Dispatch();
}

void SealPropVO::isOpen(bool value) {
    // Dispatches even when the value is the same, unlike level(), so listeners must tolerate
    // repeated calls.
    isOpen_ = value;
    stateChange.Dispatch();
}

const SealPropConfig* SealPropVO::getConfig(int atLevel) const {
    // Id 12 at level 3 gives 12003 before KeyFormula; levels must stay below 1000.
    return sealPropConfig
               ? (*sealPropConfig)[Core::KeyFormula(std::uint32_t(id) * 1000u + std::uint32_t(atLevel))]
               : nullptr;
}

int SealPropVO::CostItemNumWhenUpToLevel(int l) const {
    int need = 0;
    // Starts above the current level: from 2 to 4, with rows 3 and 4 asking 5 and 8, the result is
    // 13. Only a row's first material counts, missing rows add nothing, and a target at or below
    // the current level costs 0.
    for (int m = level_ + 1; m <= l; ++m)
        if (const SealPropConfig* row = getConfig(m); row && !row->items.empty())
            need += row->items.front().num();
    return need;
}

void SealStripeVO::level(int value) {
    if (value == level_) return;
    if (level_ == 0 && value > 0) stateChange.Dispatch();
    level_ = value;
    levelChange.Dispatch();
}

const SealStripeConfig* SealStripeVO::getConfig(int atLevel) const {
    // Item 21, index 7, level 3 gives 21703. The level has two digits, which its limit of 63 fits.
    return sealStripeConfig
               ? (*sealStripeConfig)[Core::KeyFormula(std::uint32_t(itemId) * 1000u +
                                                      std::uint32_t(index) * 100u + std::uint32_t(atLevel))]
               : nullptr;
}

SealItem::SealItem()
    : propSet_(std::make_unique<Props::PropSet>()), propSet2_(std::make_unique<Props::PropSet>()) {}

// Defined here because the header only forward-declares PropSet, and unique_ptr needs the full
// type to delete it.
SealItem::~SealItem() = default;

void SealItem::BuildRows() {
    const std::uint32_t id = data.itemId;
    int top = 0;
    for (int i = 0; i < kSlots; ++i) {
        starConfig_[static_cast<std::size_t>(i)] =
            sealConfigs ? (*sealConfigs)[Core::KeyFormula(id * 100u + std::uint32_t(i + 1))] : nullptr;
        // Ends as the array index of the highest star that has a row. With no rows at all it stays
        // 0, the entry there is null, and no slots are made.
        if (starConfig_[static_cast<std::size_t>(i)]) top = i;
    }
    for (auto& slot : sealProps) slot.reset();
    if (const SealConfig* topRow = starConfig_[static_cast<std::size_t>(top)]) {
        const std::size_t slots = std::min<std::size_t>(topRow->sealProps.size(), kSlots);
        for (std::size_t j = 0; j < slots; ++j) {
            auto slot = std::make_shared<SealPropVO>();
            slot->id = topRow->sealProps[j];
            // Starting value for a slot that only the top row lists; the loop below lowers it.
            slot->openStars = top + 1;
            slot->sealPropConfig = sealPropConfig;
            sealProps[j] = std::move(slot);
        }
        // A slot opens at the lowest star whose row lists it; star 6 is never read here.
        for (int i = 4; i >= 0; --i) {
            // Going downwards lets the lowest star write last. Slots are matched by place, not id:
            // if star 1 lists two slots and star 2 lists three, the third slot opens at 2 stars.
            const SealConfig* row = starConfig_[static_cast<std::size_t>(i)];
            if (!row) continue;
            for (std::size_t j = 0; j < row->sealProps.size() && j < kSlots; ++j)
                if (sealProps[j]) sealProps[j]->openStars = i + 1;
        }
    }
    for (int i = 0; i < kStepStripes; ++i)
        stripeConfig_[static_cast<std::size_t>(i)] =
            sealStripeConfig
                ? (*sealStripeConfig)[Core::KeyFormula(id * 1000u + 100u * std::uint32_t(i + 1) + 1u)]
                : nullptr;
}

void SealItem::InitConfig() {
    BuildRows();
    strips_[0] = std::make_shared<SealStripeVO>();
    strips_[0]->itemId = static_cast<int>(data.itemId);
    strips_[0]->index = kLevelledStripe;
    strips_[0]->sealStripeConfig = sealStripeConfig;
}

// Stars() and Stripe() return early on an unchanged value, so the fresh records would never hear
// of the present stars and stripe level; both are replayed here by hand. Slot levels start at 0
// until ApplyAttrs or ParseProp sets them.
void SealItem::resetItemId(std::uint32_t id) {
    data.itemId = id;
    InitConfig();
    // The new slot records open by the stars the seal already has.
    for (auto& slot : sealProps)
        if (slot) slot->isOpen(stars_ >= slot->openStars);
    strips_[0]->level((stripe_ >> kStepStripes) & 0x3F);
    // The cached awakening row belongs to the old item id; sealWeakUpConfig() looks up the new one
    // when asked.
    sealWeakUpConfig_ = nullptr;
    isChange_ = true;
}

void SealItem::ApplyAttrs(const std::vector<std::uint32_t>& attrs) {
    Item::ApplyAttrs(attrs);
    // Missing words read 0: a short list from the server must not be read past its end.
    const auto word = [&attrs](std::size_t w) { return w < attrs.size() ? attrs[w] : 0u; };
    for (std::size_t k = 0; k < kSlots; ++k) {
        if (!sealProps[k]) continue;
        // Slots 0-3 take the bytes of word 1 and slots 4-5 the two low bytes of word 2: 0x0302
        // there means slot 4 at level 2 and slot 5 at level 3.
        const std::uint32_t source = k < 4 ? word(1) : word(2);
        sealProps[k]->level(static_cast<int>((source >> (8 * (k % 4))) & 0xFFu));
    }
    // Word 0 of 25219 is 197 * 128 + 3, so it gives 3 stars and stripe word 197. Slot levels are
    // already set, so star listeners see them up to date.
    Stars(static_cast<int>(word(0) & 0x7Fu));
    Stripe(static_cast<std::int32_t>(word(0)) >> 7);
    // Set here as well, because new slot levels alone don't raise it. The dispatch comes last so
    // that listeners find all the words applied.
    isChange_ = true;
    onChange.Dispatch();
}

void SealItem::ParseProp(std::uint64_t p) {
    // Six bytes are used and the top two ignored. Stars and stripes are untouched, and onChange is
    // not raised.
    for (std::size_t k = 0; k < kSlots; ++k)
        if (sealProps[k]) sealProps[k]->level(static_cast<int>((p >> (8 * k)) & 0xFFu));
    isChange_ = true;
}

void SealItem::Stars(int value) {
    if (value == stars_) return;
    // Stored before the slots are told, since they compare their opening star with the new count.
    stars_ = value;
    isChange_ = true;
    for (auto& slot : sealProps)
        if (slot) slot->isOpen(stars_ >= slot->openStars);
    if (SealSignals::starChange) SealSignals::starChange->Dispatch(data.uid);
}

void SealItem::Stripe(int value) {
    if (value == stripe_) return;
    stripe_ = value;
    isChange_ = true;
    for (std::size_t i = 0; i < strips_.size(); ++i)
        if (strips_[i])
            strips_[i]->level((stripe_ >> (kStripeLevelBits + kStripeLevelBits * static_cast<int>(i))) &
                              0x3F);
    if (SealSignals::stripeChange) SealSignals::stripeChange->Dispatch(data.uid);
}

const SealConfig* SealItem::getConfig(int stars) const {
    // Rows sit at star - 1 and the index is held to 0-4, so 0 stars reads the row of star 1, and 6
    // or more reads that of star 5.
    return starConfig_[static_cast<std::size_t>(std::min(4, std::max(stars - 1, 0)))];
}

int SealItem::MaxStarPropLevel() const {
    const SealConfig* star = sealConfig();
    return star ? star->sealPropL() : 0;
}

int SealItem::StarUpNeetPropLevel(int star) const {
    const SealConfig* row = getConfig(star);
    return row ? row->sealPropStarL() : 0;
}

int SealItem::StarUpNeetUserLevel(int star) const {
    const SealConfig* row = getConfig(star);
    return row ? row->sealUserLevel() : 0;
}

// The entry at index stars_ is the next star's row: with 3 stars it is star 4's. The first test
// keeps the index inside the array.
bool SealItem::isFull() const { return stars_ >= kSlots || !starConfig_[static_cast<std::size_t>(stars_)]; }

bool SealItem::cultivated() const {
    return stars_ > 1 || std::any_of(sealProps.begin(), sealProps.end(),
                                     [](const auto& slot) { return slot && slot->level() > 1; });
}

bool SealItem::hasExtraCultivated() const {
    const SealConfig* row = getConfig(stars_);
    if (!row) return false;
    return std::any_of(sealProps.begin(), sealProps.end(), [this, row](const auto& slot) {
        return slot &&
               (slot->level() > row->sealPropStarL() || (slot->level() > 1 && slot->openStars == stars_));
    });
}

bool SealItem::canUpStar(int level) const {
    return std::all_of(sealProps.begin(), sealProps.end(), [level](const auto& slot) {
        // Absent and closed slots never block the rise, so a seal with no open slot passes.
        return !slot || !slot->isOpen() || slot->level() >= level;
    });
}

bool SealItem::canAutoUpToNextStar(const std::function<int(int)>& heldCount, int userLevel, bool isWeakUp) {
    const auto allHeld = [&heldCount](const auto& items) {
        return std::all_of(items.begin(), items.end(),
                           [&heldCount](const auto& need) { return heldCount(need.id()) >= need.num(); });
    };
    if (isWeakUp) {
        const SealWeakUpConfig* wake = sealWeakUpConfig();
        if (!wake || userLevel < wake->openLevel() || !allHeld(wake->items)) return false;
    } else {
        const SealConfig* next = getConfig(stars_ + 1);
        if (!next || userLevel < next->sealUserLevel() || !allHeld(next->items)) return false;
    }
    const int top = MaxStarPropLevel();
    int costItem = 0, need = 0;
    for (const auto& slot : sealProps) {
        if (!slot || !slot->isOpen()) continue;
        // The refine needs of all open slots are added up and weighed against one item, the first
        // material found in an open slot's current row. Needs of 13 and 8 ask for 21 of it.
        if (costItem == 0)
            if (const SealPropConfig* row = slot->config(); row && !row->items.empty())
                costItem = row->items.front().id();
        need += slot->CostItemNumWhenUpToLevel(top);
    }
    return heldCount(costItem) >= need;
}

bool SealItem::StripeIsAct(int id) const {
    // Ids 0-5 test a flag bit and 6 means the levelled stripe; any other id finds no stripe and
    // answers false.
    if (id >= 0 && id < kStepStripes) return (stripe_ >> id & 1) != 0;
    const std::shared_ptr<SealStripeVO> stripe = FindStripe(id);
    return stripe && stripe->level() > 0;
}

std::shared_ptr<SealStripeVO> SealItem::FindStripe(int index) const {
    // Places here count from 0, so the levelled stripe is found at 6, although its record carries
    // index 7 for the table key.
    if (index < kStepStripes || index - kStepStripes >= static_cast<int>(strips_.size())) return nullptr;
    return strips_[static_cast<std::size_t>(index - kStepStripes)];
}

const SealWeakUpConfig* SealItem::sealWeakUpConfig() {
    // A missing row is not remembered, so the table is asked again on the next call.
    if (!sealWeakUpConfig_ && sealWeakUpConfigs) sealWeakUpConfig_ = (*sealWeakUpConfigs)[data.itemId];
    return sealWeakUpConfig_;
}

// The order of steps decides the result. Slots are summed and scaled by the star's factor, the
// star's own attributes are added, the stripes' percentages scale that total, and the stripes'
// flat attributes come last, unscaled. Slots of 100, factor 1.5, star 20, stripes 0.1 and flat 7
// give (150 + 20) * 1.1 + 7 = 194.
void SealItem::ComputeProps() {
    propSet_->Clear();
    propList_.clear();
    propSet2_->Clear();
    for (const auto& slot : sealProps)
        if (slot && slot->isOpen())
            if (const SealPropConfig* row = slot->config()) PlusHandles(*propSet_, row->props);
    const SealConfig* star = sealConfig();
    Multiply(*propSet_, star ? star->propPre() : 1.0);
    if (star) PlusHandles(*propSet_, star->props);
    double sum = 0;
    for (int i = 0; i < kStepStripes; ++i) {
        const SealStripeConfig* row = stripeConfig_[static_cast<std::size_t>(i)];
        if (!row || (stripe_ >> i & 1) == 0) continue;
        sum += row->propPre();
        PlusHandles(*propSet2_, row->props);
    }
    if (const SealStripeVO* levelled = strips_[0].get())
        for (int l = 1; l <= levelled->level(); ++l)
            if (const SealStripeConfig* row = levelled->getConfig(l)) {
                // The levelled stripe adds up the rows of its levels from 1 to the current one,
                // not just the last.
                sum += row->propPre();
                PlusHandles(*propSet2_, row->props);
            }
    Multiply(*propSet_, 1.0 + sum);
    std::vector<double>& values = propSet_->rawValues();
    const std::vector<double>& extra = propSet2_->rawValues();
    for (std::size_t i = 0; i < values.size() && i < extra.size(); ++i) values[i] += extra[i];
    propSet_->InvalidateProps();
    propList_ = propSet_->CreateFilterZero();
}

std::vector<std::shared_ptr<Props::Prop>> SealItem::props() {
    if (isChange_) {
        ComputeProps();
        std::stable_sort(propList_.begin(), propList_.end(),
                         [](const auto& a, const auto& b) { return Props::Prop::sort(*a, *b) < 0; });
        // Lowered only after the list is computed and sorted; until the next change, callers get
        // copies of this list that share the same Prop objects.
        isChange_ = false;
    }
    return propList_;
}

void SealItem::PrioGen() {
    Item::PrioGen();
    const auto colour = static_cast<std::uint32_t>(Color());
    const auto stars = static_cast<std::uint32_t>(stars_);
    const std::uint64_t id = ItemId();
    // Colour sits above stars, and both are inverted, so a higher colour or more stars gives a
    // smaller value. Both must be at most 15, or the unsigned subtraction wraps.
    prioTable[static_cast<std::size_t>(Inventory::PackSortType::Pack_Seal)] =
        Widened((15u - colour) << 24 | (15u - stars) << 16) | id;
    // Not inverted, so here the value grows with colour first and then stars. The item id in the
    // low bits separates seals equal in both.
    prioTable[static_cast<std::size_t>(Inventory::PackSortType::Pack_SealBreak)] =
        Widened(stars << 16 | colour << 24) | id;
}

} // namespace Vek::Module::Seal
