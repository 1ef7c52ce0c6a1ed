/*
 * Turns short specs into config rows and packed activity records, with defaults so that a test
 * names just the fields it cares about. Table hands its rows to the manager by pointer and stays
 * their owner, while MakeRecord takes its packed word from ActivityWordOf.
 */
#pragma once
// Table rows and packed records for the timed-activity tests.

#include "activities/timed/OpenActConfigManager.h"
#include "proto/S_WonderActivity_Data_0x939.h"

#include <deque>
#include <string>
#include <vector>

namespace Vek::Module::Activity::Testing {

struct RowSpec {
    int id = 0, serialId = 1, secondId = 0, logic = 0, sort = 0, tab = 1, vip = 0;
    std::uint32_t condition = 0;
    std::vector<std::string> showType{"1", "1", "0"};
    std::vector<std::string> goods{};
    std::string condition2{};
};

inline OpenActConfig MakeRow(const RowSpec& spec) {
    OpenActConfig row;
    row.id(spec.id);
    row.serialId(spec.serialId);
    row.secondId(spec.secondId);
    row.typeId = {0, spec.logic};
    row.sort_id(spec.sort);
    row.tabType(spec.tab);
    row.need_vip(spec.vip);
    row.showType = spec.showType;
    row.goods_info = spec.goods;
    row.get_condition(spec.condition);
    row.get_condition2(spec.condition2);
    row.act_name("act " + std::to_string(spec.id));
    return row;
}

// Keeps the rows alive for the dictionaries that point into them.
struct Table {
    // A deque because appending at its end never moves existing elements. A second Load adds rows
    // after the old ones, so pointers taken by the first still hold.
    std::deque<OpenActConfig> rows;
    void Load(OpenActConfigManager& manager, const std::vector<RowSpec>& specs) {
        std::vector<const OpenActConfig*> pointers;
        for (const RowSpec& spec : specs) pointers.push_back(&rows.emplace_back(MakeRow(spec)));
        manager.parseOpenActConfig(pointers);
    }
};

struct RecordSpec {
    std::uint32_t id = 0, state = 1, day = 0;
    bool red = false, isNew = false;
    std::vector<std::uint32_t> cells{}, progress{};
    std::uint32_t start = 0;
};

inline std::uint64_t ActivityWordOf(const RecordSpec& spec) {
    // Bits 32–47 hold the id, 48–51 the state, 52 red, 53 isNew, and 54 upward the day. Nothing is
    // masked: keep the id below 65536 and the state below 16, since state 16 would set the red
    // bit.
    return (std::uint64_t(spec.id) << 32) | (std::uint64_t(spec.state) << 48) |
           (std::uint64_t(spec.red) << 52) | (std::uint64_t(spec.isNew) << 53) |
           (std::uint64_t(spec.day) << 54);
}

inline Core::PB::S_WonderActivity_Data_0x939 MakeRecord(const RecordSpec& spec) {
    Core::PB::S_WonderActivity_Data_0x939 record;
    record.activityInfo = ActivityWordOf(spec);
    record.award = spec.cells;
    record.totalData = spec.progress;
    record.startTime = spec.start;
    record.finishTime = spec.start + 86400;
    return record;
}

} // namespace Vek::Module::Activity::Testing
