#pragma once
// One configuration table: every row of one row class, by key, in blob order.
//
// Row lookup is the most frequent configuration operation of the client, so it is
// one hash probe plus the stale-table comparison and allocates nothing. Rows live
// in a deque, which keeps blob order and keeps every row where it is, so a row
// pointer a feature holds stays valid while the table lives.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigTable.h"
#include "data/config/RowListReader.h"
#include "proto/Codec.h"
#include "proto/ConfigInfo.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vek::Core {

namespace Detail {
// Text keys are looked up by view without building a string.
struct TextKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
template <class K>
struct KeyIndex {
    template <class V>
    using Map = std::unordered_map<K, V>;
    using Arg = K;
};
template <>
struct KeyIndex<std::string> {
    template <class V>
    using Map = std::unordered_map<std::string, V, TextKeyHash, std::equal_to<>>;
    using Arg = std::string_view;
};
} // namespace Detail

template <class K, class T>
class ConfigSet final : public ConfigTableBase {
public:
    using Key = K;
    using KeyArg = typename Detail::KeyIndex<K>::Arg;
    using OnComplete = std::function<void(ConfigSet&)>;

    ConfigSet() : ConfigTableBase(ConfigRow<T>::fullName, ConfigRow<T>::path) {}

    // The row with the key, or null. Reports the table when it is stale.
    const T* operator[](KeyArg key) const {
        CheckStale();
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : it->second;
    }

    bool ContainsKey(KeyArg key) const { return index_.find(key) != index_.end(); }
    std::int32_t Count() const { return static_cast<std::int32_t>(rows_.size()); }
    const std::deque<T>& Values() const { return rows_; }
    const std::vector<K>& Keys() const { return keys_; }

    template <class F>
    void Each(F&& onRow) const {
        for (const T& row : rows_) onRow(row);
    }
    template <class F>
    void EachKey(F&& onKey) const {
        for (const K& key : keys_) onKey(key);
    }

    // Runs the callback when the table is filled: at once if it already is, else on
    // every later fill. A subscriber holds at most one callback, the latest, last
    // in the list.
    void AddOnComplete(const void* subscriber, OnComplete callback) {
        if (Done()) {
            callback(*this);
            return;
        }
        std::erase_if(onComplete_, [&](const Subscription& s) { return s.subscriber == subscriber; });
        onComplete_.push_back({subscriber, std::move(callback)});
    }
    void AddOnComplete(void (*callback)(ConfigSet&)) {
        AddOnComplete(reinterpret_cast<const void*>(callback), OnComplete(callback));
    }

    // Puts the row under the key, replacing a row already there (in its place).
    void Add(const K& key, T row) {
        auto it = index_.find(KeyArg(key));
        if (it != index_.end()) {
            *it->second = std::move(row);
            return;
        }
        rows_.push_back(std::move(row));
        keys_.push_back(key);
        index_.emplace(key, &rows_.back());
    }

    // Back to not filled, without rows; callbacks stay.
    void Clear() {
        status_ = kEmpty;
        ClearRows();
    }
    void Reload() {
        if (!pathattr().isStable) Clear();
    }

    // Fills the table from its blob, once. A blob that repeats a key or does not
    // decode leaves the table empty and not filled, so it never answers with a
    // part of its rows.
    ParseResult ParseBinary(const PB::ConfigInfo* info) override {
        if (info == nullptr || status_ != kEmpty) return ParseResult::NotFilled;
        ClearRows();
        const auto& content = info->content();
        if (!content) return ParseResult::NotFilled;
        std::deque<T> decoded;
        bool ok = ForEachRow(*content, [&](RowBytes bytes) {
            return static_cast<bool>(PB::Decode(decoded.emplace_back(), bytes));
        });
        if (!ok) return ParseResult::Undecodable;
        rows_ = std::move(decoded);
        keys_.reserve(rows_.size());
        index_.reserve(rows_.size());
        for (T& row : rows_) {
            K key = ConfigRow<T>::KeyOf(row);
            if (!index_.emplace(key, &row).second) {
                ClearRows();
                return ParseResult::DuplicateKey;
            }
            keys_.push_back(std::move(key));
        }
        status_ = kFilled;
        // A callback may subscribe others; iterate over what was there at the fill.
        auto callbacks = onComplete_;
        for (auto& s : callbacks) s.callback(*this);
        return ParseResult::Filled;
    }

private:
    struct Subscription {
        const void* subscriber;
        OnComplete callback;
    };

    void ClearRows() {
        index_.clear();
        keys_.clear();
        rows_.clear();
    }

    std::deque<T> rows_;
    std::vector<K> keys_;
    typename Detail::KeyIndex<K>::template Map<T*> index_;
    std::vector<Subscription> onComplete_;
};

} // namespace Vek::Core
