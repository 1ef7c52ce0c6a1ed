#pragma once
// How the call windows write a caller's rank: coloured from a colour table, put into the
// nation war's rank format (text 321).

#include <array>
#include <string>

namespace Vek::Module::NationWar {

struct NationWarCallVO;

namespace CallText {

constexpr int kRankFormat = 321, kNameColour = 9, kTextColour = 3;

// The text in colour `index` of the colours by id; an index outside the table leaves it bare.
std::string ById(int index, const std::string& text);
// The text in colour `index` of the colour strings.
std::string ByString(int index, const std::string& text);
// The rank format filled with the value; a format that is missing or does not fit shows
// the bare value.
std::string Formatted(const std::string& value);
// The text ids of the group calls' rank names, ranks 1 to 3 (rank 0 has none).
constexpr std::array<int, 3> rankStrings{325, 326, 327};
// A group call's rank in its colour (string colour rank + 2) and the rank format; a rank
// without a name leaves the format empty.
std::string GroupRank(int rank);
// A call's (type 0 or SOS) rank: the step name of the caller's nobility row in its colour;
// empty without a row.
std::string NobilityRank(const NationWarCallVO& call);

} // namespace CallText
} // namespace Vek::Module::NationWar
