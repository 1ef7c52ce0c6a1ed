#pragma once
// Builds configuration bundles in the wire form the client reads.

#include "data/config/RowListReader.h"
#include "engine/bundle/Asset.h"
#include "proto/Codec.h"
#include "proto/ConfigInfo.h"
#include "proto/ConfigInfoList.h"
#include "proto/ConstVarsConfig.h"
#include "proto/Exp.h"
#include "tests/core/LogCapture.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Core::Testing {

// Rows are move-only message objects.
template <class T, class... More>
std::vector<T> Rows(T first, More... more) {
    std::vector<T> rows;
    rows.push_back(std::move(first));
    (rows.push_back(std::move(more)), ...);
    return rows;
}

template <class T>
PB::Bytes RowsBlob(const std::vector<T>& rows) {
    PB::Bytes blob;
    for (const T& row : rows) AppendRow(blob, PB::Encode(row));
    return blob;
}

// A row of the level table: the experience `level` needs to go up.
inline PB::Exp ExpRow(std::int32_t level, std::int32_t upExp) {
    PB::Exp row;
    row.level(level);
    row.upExp(upExp);
    return row;
}

// A row of the constants table: its id, its numbers and its texts.
inline PB::ConstVarsConfig Const(int id, std::vector<int> values, std::vector<std::string> texts = {}) {
    PB::ConstVarsConfig row;
    row.id(id);
    row.value = std::move(values);
    row.strValue = std::move(texts);
    return row;
}
// Braced numbers pick this form, not the single number's.
inline PB::ConstVarsConfig Const(int id, std::initializer_list<int> values,
                                 std::vector<std::string> texts = {}) {
    return Const(id, std::vector<int>(values), std::move(texts));
}
inline PB::ConstVarsConfig Const(int id, int value) { return Const(id, std::vector<int>{value}); }

// Appends a table of rows to a configuration list under its name.
template <class T>
void AddTable(PB::ConfigInfoList& list, std::string name, const std::vector<T>& rows) {
    PB::ConfigInfo& info = list.datas.emplace_back();
    info.name(std::move(name));
    info.content(RowsBlob(rows));
}

class BundleBuilder {
public:
    template <class T>
    BundleBuilder& Table(std::string name, const std::vector<T>& rows) {
        return Blob(std::move(name), RowsBlob(rows));
    }
    BundleBuilder& Blob(std::string name, PB::Bytes content) {
        PB::ConfigInfo& info = list_.datas.emplace_back();
        info.name(std::move(name));
        info.content(std::move(content));
        return *this;
    }
    BundleBuilder& EmptyBlob(std::string name) {
        list_.datas.emplace_back().name(std::move(name));
        return *this;
    }
    std::string Bytes() const {
        PB::Bytes bytes = PB::Encode(list_);
        return {bytes.begin(), bytes.end()};
    }
    Engine::AssetPtr Asset(std::string assetName = "config") const {
        return std::make_shared<Engine::TextAsset>(std::move(assetName), Bytes());
    }

private:
    PB::ConfigInfoList list_;
};

} // namespace Vek::Core::Testing
