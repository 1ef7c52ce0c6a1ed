/*
 * Parses the description into three lists, stopping at the first problem. ForEachEntry walks one
 * list and names each element's place, and an EntryReader checks and copies that element's fields.
 * They share one error string, which does more than carry the message: while it is empty, a field
 * that was not found counts as absent and not as wrong.
 */
#include "core/BindInfo.h"

#include <nlohmann/json.hpp>

namespace Vek::Core {
namespace {

using Json = nlohmann::json;

// Reads one field of an entry; absent fields keep their default.
class EntryReader {
public:
    // Keeps references to the entry and the error text, so both must outlive the reader.
    EntryReader(const Json& entry, std::string place, std::string& error)
        : entry_(entry), place_(std::move(place)), error_(error) {}

    bool Text(const char* key, std::string& out) {
        return Read(key, out, "a text", [](const Json& j) { return j.is_string(); });
    }
    bool Flag(const char* key, bool& out) {
        return Read(key, out, "true or false", [](const Json& j) { return j.is_boolean(); });
    }
    bool Number(const char* key, InjectValue& out) {
        const Json* field = Field(key);
        // Field gives null both for an absent field and for an entry that is not an object. The
        // error text tells them apart: it is set in the second case alone, which makes this return
        // false.
        if (!field) return error_.empty();
        // The trip through int and back catches numbers that do not fit: 4294967297 comes back as
        // 1 and is refused. 1.0 is refused too, as it is stored as a floating-point number.
        if (!field->is_number_integer() ||
            field->get<long long>() != static_cast<long long>(static_cast<int>(field->get<long long>()))) {
            Fail(key, "a whole number");
            return false;
        }
        out = static_cast<InjectValue>(field->get<int>());
        return true;
    }

private:
    template <class T, class Check>
    bool Read(const char* key, T& out, const char* expected, Check check) {
        const Json* field = Field(key);
        if (!field) return error_.empty();
        if (!check(*field)) {
            Fail(key, expected);
            return false;
        }
        out = field->get<T>();
        return true;
    }
    const Json* Field(const char* key) {
        if (!entry_.is_object()) {
            if (error_.empty()) error_ = place_ + ": expected an object";
            return nullptr;
        }
        auto it = entry_.find(key);
        // An explicit null counts as absent, so the default stays.
        return it == entry_.end() || it->is_null() ? nullptr : &*it;
    }
    void Fail(const char* key, const char* expected) {
        error_ = place_ + "." + key + ": expected " + expected;
    }

    const Json& entry_;
    std::string place_;
    std::string& error_;
};

// Calls read(entry, place) for each element of the list `key`; false on the first problem.
template <class Read>
bool ForEachEntry(const Json& document, const char* key, std::string& error, Read read) {
    auto it = document.find(key);
    if (it == document.end() || it->is_null()) return true;
    if (!it->is_array()) {
        error = std::string(key) + ": expected a list";
        return false;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        // The place reads like "injections[2]"; the reader adds the field, as in
        // "injections[2].type: expected a text".
        if (!read((*it)[i], std::string(key) + "[" + std::to_string(i) + "]")) return false;
    }
    return true;
}

} // namespace

std::optional<BindInfo> BindInfo::Parse(std::string_view json, std::string& error) {
    // Must start empty: the reader takes any text here as a failure, so a leftover message would
    // make absent fields fail.
    error.clear();
    // With exceptions off, bad JSON comes back as a discarded value.
    const Json document = Json::parse(json, nullptr, false);
    if (document.is_discarded()) {
        error = "not a JSON document";
        return std::nullopt;
    }
    if (!document.is_object()) {
        error = "expected an object with injections, mediators and commands";
        return std::nullopt;
    }
    BindInfo info;
    // The && chain ends at the first list that fails, so error keeps that list's message. An entry
    // without fields, {}, is not a failure: it is added with empty names and defaults.
    const bool ok =
        ForEachEntry(document, "injections", error,
                     [&](const Json& entry, std::string place) {
                         InjectInfo item;
                         EntryReader reader(entry, std::move(place), error);
                         if (!reader.Text("type", item.type) || !reader.Text("name", item.name) ||
                             !reader.Number("value", item.value))
                             return false;
                         info.injections.push_back(std::move(item));
                         return true;
                     }) &&
        ForEachEntry(document, "mediators", error,
                     [&](const Json& entry, std::string place) {
                         MediatorInfo item;
                         EntryReader reader(entry, std::move(place), error);
                         if (!reader.Text("view", item.view) || !reader.Text("mediator", item.mediator))
                             return false;
                         info.mediators.push_back(std::move(item));
                         return true;
                     }) &&
        ForEachEntry(document, "commands", error, [&](const Json& entry, std::string place) {
            CommandInfo item;
            EntryReader reader(entry, std::move(place), error);
            if (!reader.Text("signal", item.signal) || !reader.Text("command", item.command) ||
                !reader.Flag("once", item.once))
                return false;
            info.commands.push_back(std::move(item));
            return true;
        });
    // Entries read before the failure are dropped with info, so a caller never gets half a
    // description.
    if (!ok) return std::nullopt;
    return info;
}

} // namespace Vek::Core
