#pragma once
// Where the formation screens stand their avatars: the nine cells of the 3 x 3 diamond
// around a centre, the row of extra avatars beside the field, and the asset variant of
// the workshop unit by its level.

#include <array>
#include <string>
#include <vector>

namespace Vek::Module::UIFormation {

struct FieldPoint {
    float x = 0.f, y = 0.f;
    friend bool operator==(const FieldPoint&, const FieldPoint&) = default;
};

// The step of the field's diamond.
constexpr float Unit_Distance = 50.f;

// Cell 3r + c stands at centre + Unit_Distance (2 (c - r), 2 - (r + c)).
std::array<FieldPoint, 9> FieldPoints(FieldPoint center);
// n extras centred on `point`, each `padding` after the one before.
std::vector<FieldPoint> ExtraPoints(int n, FieldPoint point, FieldPoint padding);
// None below level 13, "_1" below 25, "_2" from there.
std::string WorkshopSuffix(int level);

} // namespace Vek::Module::UIFormation
