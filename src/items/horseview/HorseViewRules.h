#pragma once
// The horse screen's decisions that do not depend on the window objects: how many soul
// slots a horse opens for the account, what a locked slot shows, the soul level mark,
// the refusal of a second soul of one item type, the attribute gains that float over the
// horse after a ride, the soul level look-ups that must stay inside a row's lists, and
// which growth buttons the ridden horse offers.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Vek::Module::Props {
class Prop;
}

namespace Vek::Module::Horse::HorseViewRules {

inline constexpr int kSoulTypeFittedMessage = 372;

struct SoulSlots {
    // Usable slots: the colour's entry plus the level offset.
    int open = 0;
    // How many of the unlock levels the account has reached.
    int levelOffset = 0;
};

// The colour's entry of `byColour` (colour − 2, clamped to the list; 0 for an empty list)
// plus the number of leading `unlockLevels` the account level reaches.
SoulSlots OpenSoulSlots(int colour, std::span<const std::int32_t> byColour,
                        std::span<const std::int32_t> unlockLevels, int accountLevel);

// The account level a locked slot shows: the unlock level k = slot + offset − open,
// clamped to the list; none for an empty list.
std::optional<int> LockedSlotLevel(int slot, const SoulSlots& slots,
                                   std::span<const std::int32_t> unlockLevels);

// "+L" from level 2 on; empty for level 1 and below.
std::string LevelMark(int level);

// Fitting a soul is refused while a filled slot holds a soul of the same item type.
bool SoulTypeFitted(std::span<const int> fittedTypes, int itemType);

// A pack soul of the fitted soul's type is better with a higher colour, or the same
// colour and more experience: the slot then shows its red point.
bool BetterSoul(int candidateColour, std::int64_t candidateExp, int fittedColour, std::int64_t fittedExp);

// The soul types fitted on a horse as bits (bit t for type t), from the relation's word
// of one soul type byte per slot; the low four bits of a byte name the type.
std::uint32_t FittedSoulTypeMask(std::uint64_t soulDetail);

// One floating text and the seconds after which it starts.
struct FloatText {
    std::string text;
    float delay = 0.f;
};
using PropList = std::vector<std::shared_ptr<Props::Prop>>;
struct GainLines {
    std::vector<FloatText> lines;
    // Some attribute rose by more than 1: the shown list becomes the new cache.
    bool rose = false;
};
// The horse attribute list now against the cached copy: both run through the hero formula
// without level, which derives the totals and their battle points (127). Each
// displayed attribute (priority above 0, by id) that rose by at least 1 floats
// "name+value", from 0.2 s on, 0.5 s apart;
// when something rose by more than 1 and the battle points rose, their line comes last.
GainLines Gains(const PropList& now, const PropList& cached);

// The attribute index of soul level `level` in a row with `count` level attributes
// (level L reads entry L − 1); none outside 1 to count. Server levels are signed bytes.
std::optional<std::size_t> LevelIndex(int level, std::size_t count);

// The level the awakening preview shows for an experience against the awakened colour's
// thresholds: the index of the first threshold not below it (1 for index 0), and the top
// level (the number of thresholds) when the experience passes every one.
int PreviewLevel(std::span<const std::int32_t> exps, std::int64_t experience);

// The experience line of a soul below its top level: the experience gained since the
// threshold of its level (exps[L − 1]) against the span to the next one (exps[L], or the
// last threshold at the list's end). None for a level outside the thresholds or a span
// that is not positive: the line then keeps what it showed.
struct ExperienceProgress {
    std::int64_t done = 0;
    std::int64_t span = 0;
};
std::optional<ExperienceProgress> SoulExperience(std::span<const std::int32_t> exps, int level,
                                                 std::int64_t experience);

// The ridden horse as the growth buttons see it.
struct GrowthHorse {
    int stars = 0;
    int secSkill = 0;
    // Of the horse's own awakening row; none for a horse never awakened.
    std::optional<int> holeCount, awakeLevel;
};
struct GrowthButtons {
    bool awake = false, goldAwake = false;
};
inline constexpr int kGrowthStars = 5, kGoldAwakeHoles = 6, kGoldAwakeButtonLevel = 220;
// From five stars and the awaken button's lord level: a horse whose awakening opened six
// holes or more offers gold awakening instead, from lord level 220 and only without a
// second skill; any other the plain awakening. Nothing for another player's horse.
GrowthButtons GrowthButtonsFor(const GrowthHorse& horse, int lordLevel, std::optional<int> awakeButtonLevel,
                               bool otherPlayer);

// The refine button's caption: the gold wording, set narrow, for a horse past awakening
// level 5.
struct RefineCaption {
    const char* textKey;
    int spacingX;
};
RefineCaption RefineCaptionFor(std::optional<int> awakeLevel);

// A text with its places "{0}", "{1}", ... filled by the values in order.
std::string Filled(std::string format, std::initializer_list<std::string> values);

} // namespace Vek::Module::Horse::HorseViewRules
