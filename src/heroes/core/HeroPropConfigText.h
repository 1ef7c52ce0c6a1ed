#pragma once
// The hero attribute table read from text rows: the header row (id 0) names the
// attribute of each column, every other row gives its hero's value per column,
// registered as attribute handles.
//
//   HeroPropConfigText text;
//   text.ParseCsv({"0", "3", "1"}, row);     // header: columns Hp, Atk
//   text.ParseCsv({"101", "800", "20"}, row); // hero 101

#include "proto/HeroPropConfig.h"

#include <string>
#include <vector>

namespace Vek::Module::Hero {

class HeroPropConfigText {
public:
    // False for the header row and for a row without a readable id (logged); the
    // row is filled otherwise.
    bool ParseCsv(const std::vector<std::string>& cells, Core::PB::HeroPropConfig& row);

    // The attribute id of each column, from the first header met.
    std::vector<int> propConfigs;
};

} // namespace Vek::Module::Hero
