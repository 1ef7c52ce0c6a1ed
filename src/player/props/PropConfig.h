#pragma once
// The installed attribute table: one row (Core::PB::PropConfig) per attribute id 0 to
// 127, installed once at start-up by the property manager and kept for the run.
//
//   if (auto row = PropConfig::GetInstance(PropId::AtkAdd)) label = row->name();

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class PropConfig;
}

namespace Vek::Module::Props {

class PropConfig {
public:
    using Row = std::shared_ptr<const Core::PB::PropConfig>;
    using Slots = std::array<Row, 128>;

    // Installs the rows placed by id; rebuilds the displayable ids and forgets the
    // explanation text.
    static void Initialize(const Slots& slots);
    static bool Initialized();
    // The row of `id`, or nothing: logged before installation and for an id outside
    // 0 to 127, silent for an id without a row.
    static Row GetInstance(int id);
    // Every slot (empty ones included) offered to `predicate`; the accepted rows by
    // priority, then id.
    static std::vector<Row> FindPropConfigs(const std::function<bool(const Row&)>& predicate);
    // The explanation of every attribute that has one, built on first request.
    static const std::string& PropsDescribe();
    // The ids of the rows with a priority above 0, ascending.
    static const std::vector<int>& PropSorted();

private:
    static Slots _propConfigs;
    static bool _installed;
    static std::vector<int> _propSorts;
    static std::string _propsDescribe;
    static bool _describeBuilt;
};

} // namespace Vek::Module::Props
