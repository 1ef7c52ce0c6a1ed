#pragma once
// The rows of the battle statistics window for one kind of figure (damage dealt,
// healing, damage taken): every registered unit of each side with its value, its share
// of its side's total and its place in the list.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::CommonUI {
class IHeadHero;
}

namespace Vek::Module::Battle {

class BattleStatistics {
public:
    struct Row {
        int side = 0;
        std::shared_ptr<const CommonUI::IHeadHero> hero;
        std::string name;
        int kind = 0; // 0 hero, 1 siege engine, 2 relief
        std::int64_t value = 0;
        std::int64_t total = 0;
        float x = 0.f;
        float y = 0.f;
    };
    struct Unit {
        // The hero's record for its head; none for a unit the hero tables do not know.
        std::shared_ptr<const CommonUI::IHeadHero> hero;
        std::string name;
        int kind = 0;
    };
    // Side index, then unit id (in registration order), then the unit.
    using Units = std::map<int, std::map<int, Unit>>;
    using ValueOf = std::function<std::int64_t(int uniqueId)>;

    // The list step: rows spread over the height of seven when a side has fewer.
    static float Step(int sides, int mostUnits);
    static std::vector<Row> Rows(const Units& units, const ValueOf& valueOf);
    // The row's caption: "援军 " for a relief hero, "军械 " for a siege engine.
    static std::string Caption(int kind, const std::string& name);
    // The share of the side's total, "0.#" and "%"; "0%" without a total.
    static std::string Share(std::int64_t value, std::int64_t total);
    static float Fraction(std::int64_t value, std::int64_t total);
};

} // namespace Vek::Module::Battle
