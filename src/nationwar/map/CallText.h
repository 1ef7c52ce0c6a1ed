#pragma once
// How the call windows write a caller's rank: coloured from a colour table, put into the
// nation war's rank format (text 321).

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
// A call's (type 0 or SOS) rank: the step name of the caller's nobility row in its colour;
// empty without a row.
std::string NobilityRank(const NationWarCallVO& call);

} // namespace CallText
} // namespace Vek::Module::NationWar
