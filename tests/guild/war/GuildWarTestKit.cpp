/*
 * Packs guild members for the fixture and reads back, by opcode, the last element of each recorded
 * frame's body, or 0 for an empty body.
 */
#include "GuildWarTestKit.h"

namespace Vek::Module::GuildWar::Testing {

PB::CommonPlayerInfo Member(std::uint32_t id, std::uint32_t job, std::uint64_t params) {
    PB::CommonPlayerInfo info;
    info.userId = id;
    info.name("m" + std::to_string(id));
    // job and params both start at bit 20 and are merged by OR, so params must avoid the bits of
    // job.
    info.info = (std::uint64_t{20} << 10) | (std::uint64_t{job} << 20) | (params << 20);
    return info;
}

std::vector<std::uint32_t> GuildWarFixture::Sent(int opcode) const {
    std::vector<std::uint32_t> bodies;
    for (const auto& frame : sender.frames)
        if (frame.opcode == opcode) bodies.push_back(frame.body.empty() ? 0 : frame.body.back());
    return bodies;
}

} // namespace Vek::Module::GuildWar::Testing
