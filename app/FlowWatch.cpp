/*
 * Learns of state switches by listening to the engine log and reading the flow's own announcement
 * lines. The constructor subscribes, OnLogLine picks the target state out of each matching line
 * and appends its id, and the destructor unsubscribes. The wording of the log line is therefore a
 * contract: if it changes, no switch is recorded.
 */
#include "FlowWatch.h"

#include "core/FlowIds.h"
#include "core/FlowStateClass.h"
#include "engine/log/EngineLog.h"

namespace Vek::App {
namespace {

// The game flow announces every switch as "================>From -> To" with the
// states' full class names.
constexpr std::string_view kSwitchMark = "================>";
constexpr std::string_view kArrow = " -> ";
constexpr std::string_view kNamespace = "Vek.Core.";

int IdOf(std::string_view fullName) {
    // Needs an exact match, so trailing text after the state's name makes it unknown and the line
    // is ignored.
    for (int id = 0; id < Core::StateID::Max; ++id)
        if (Core::FlowStateCatalog::FullNameOf(id) == fullName) return id;
    return -1;
}

} // namespace

FlowWatch::FlowWatch(std::FILE* out) : out_(out) {
    listener_ = Engine::EngineLog::AddListener(
        [this](Engine::LogType, std::string_view message, std::string_view, bool) { OnLogLine(message); });
}

// The listener captured this, so it must be gone before the object is.
FlowWatch::~FlowWatch() { Engine::EngineLog::RemoveListener(listener_); }

void FlowWatch::OnLogLine(std::string_view message) {
    if (!message.starts_with(kSwitchMark)) return;
    const auto arrow = message.find(kArrow);
    if (arrow == std::string_view::npos) return;
    // Only the target matters: from "================>Vek.Core.A -> Vek.Core.B" this takes
    // "Vek.Core.B", skipping the four characters of the arrow.
    const int id = IdOf(message.substr(arrow + kArrow.size()));
    if (id < 0) return;
    entered_.push_back(id);
    if (out_) {
        std::fprintf(out_, "vek-client: flow state %s\n", Describe(id).c_str());
        // Flushed per line so that the output is complete up to the last switch even if the run
        // ends abruptly.
        std::fflush(out_);
    }
}

std::string FlowWatch::Describe(int id) const {
    if (id < 0) return "none";
    std::string name = Core::FlowStateCatalog::FullNameOf(id);
    // Cuts the nine characters of "Vek.Core."; a state without a name is shown as its number
    // alone.
    if (std::string_view(name).starts_with(kNamespace)) name.erase(0, kNamespace.size());
    return std::to_string(id) + (name.empty() ? std::string() : " " + name);
}

} // namespace Vek::App
