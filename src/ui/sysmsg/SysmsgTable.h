#pragma once
// The system-message table, keyed by row id. The configuration services fill it
// from their "sysmsg" blob; the text-line form serves the table's source lines and
// tests.

#include "ui/sysmsg/MessageData.h"

#include <string_view>
#include <unordered_map>

namespace Vek::Module::Sysmsg {

class SysmsgTable {
public:
    void Add(MessageData row) { rows_[row.id] = std::move(row); }
    const MessageData* Get(int id) const {
        auto it = rows_.find(id);
        return it == rows_.end() ? nullptr : &it->second;
    }
    std::size_t Count() const { return rows_.size(); }

    // One row per line, cells separated by `separator`; empty lines are skipped.
    // Returns the number of rows read.
    int LoadLines(std::string_view text, char separator = '\t');

private:
    std::unordered_map<int, MessageData> rows_;
};

} // namespace Vek::Module::Sysmsg
