#pragma once
// The equipment window's decisions that do not depend on the window objects: when an
// enhancement may be asked for, which attribute gains float up after
// levels were gained, where the socket icons of a piece sit, and when the evolve button
// is offered.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Vek::Module::Props {
class Prop;
}

namespace Vek::Module::Inventory {

namespace EquipRules {

inline constexpr int kLevelCapMessage = 6, kSilverShortMessage = 11;

// The system message that refuses an enhancement (the ten-level one is tested the same
// way), or none when the request may go.
std::optional<int> EnhanceRefusal(int enhanceLevel, int accountLevel, std::int64_t silver, int cost);

// One floating text and the seconds after which it starts.
struct FloatText {
    std::string text;
    float delay = 0.f;
};

using PropList = std::vector<std::shared_ptr<Props::Prop>>;

// The texts for the levels gained since the page last showed the piece: `levels` holds
// the enhance attributes of each level from the shown one up to the current one. For
// every step, each attribute of the higher level whose first same-id attribute of the
// lower level has another value floats its floored difference; 0.3 s apart from 0.3 s.
std::vector<FloatText> EnhanceGains(const std::vector<PropList>& levels);

// The hero's gains after the worn equipment changed: the equipment attribute list now
// against the copy taken when the hero was chosen or gains were last shown. The
// difference goes through the hero attribute formula (`derive`, which fills the derived
// values and the battle points of the 128 attribute values); each attribute (in the
// attribute table's display order) that rose by at least 1 floats its floored gain, from
// 0.2 s on and 0.5 s apart.
// `rose` says whether any rose by more than 1: then the battle points float last when
// they rose, and the copy is renewed.
struct HeroGainLines {
    std::vector<FloatText> lines;
    bool rose = false;
};
using DeriveProps = std::function<void(std::vector<double>& values)>;
HeroGainLines HeroGains(const PropList& now, const PropList& cached, const DeriveProps& derive);

struct SocketPlace {
    float x = 0.f;
    float y = 0.f;
};
inline constexpr int kMaxSockets = 6;
// The socket icon places for a piece with `count` sockets; empty below 1, six above 6.
std::span<const SocketPlace> SocketLayout(int count);

// The evolve button: the piece evolves, the account has reached the evolve level, and any
// level-cap row's first level is reached.
bool EvolveOffered(bool hasEvolveRow, int accountLevel, int redopen, std::optional<int> levelCapFirst);

// The battle point labels centred on `centre`: the number left and its caption right of it.
struct PairPlace {
    int left = 0;
    int right = 0;
};
PairPlace CentredPair(int centre, int leftWidth, int rightWidth, int gap);

// A pack piece as the selection window weighs it.
struct SelectCandidate {
    int slotKind = 0;
    int grade = 0;
    std::uint32_t itemId = 0;
    int battlePoint = 0;
};
// Filling an empty slot takes every piece of the slot's kind; replacing a worn piece of
// `wornGrade` takes only higher grades, so a pack change keeps the mode's rule.
bool SelectFits(const SelectCandidate& piece, int slot, std::optional<int> wornGrade);
// The list order: item id descending, the stronger of two same-id pieces first.
bool SelectsBefore(const SelectCandidate& a, const SelectCandidate& b);

} // namespace EquipRules
} // namespace Vek::Module::Inventory
