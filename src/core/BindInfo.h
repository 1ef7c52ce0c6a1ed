#pragma once
// The binding description: which classes the context binds and how, which views
// get which mediators, which signals run which commands. Read from JSON whose keys
// are the field names; classes are named by their full name ("Vek.Core.GameFlow").

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vek::Core {

// Kept as the number the description gives: values outside the three are skipped
// when the description is applied, not lost when it is read.
enum class InjectValue : int {
    None = 0,        // a new instance for every request
    Single = 1,      // one instance, created on first request
    ContextRoot = 2, // the root component itself
};

struct InjectInfo {
    std::string type;
    std::string name;
    InjectValue value = InjectValue::None;

    InjectInfo() = default;
    InjectInfo(std::string type_, std::string name_, InjectValue value_)
        : type(std::move(type_)), name(std::move(name_)), value(value_) {}
};

struct MediatorInfo {
    std::string view;
    std::string mediator;
};

struct CommandInfo {
    std::string signal;
    std::string command;
    bool once = false;
};

struct BindInfo {
    std::vector<InjectInfo> injections;
    std::vector<MediatorInfo> mediators;
    std::vector<CommandInfo> commands;

    // Missing lists and fields read as empty; a document that is not JSON, or a field
    // of the wrong kind, is refused with `error` naming the place.
    static std::optional<BindInfo> Parse(std::string_view json, std::string& error);
};

} // namespace Vek::Core
