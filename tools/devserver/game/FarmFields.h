#pragma once
// The development server's farm: nine fields, six open and empty, one growing a
// crop that ripens a few seconds into the run, two locked. Plantings, harvests and
// level-ups change this state, so a later farm state agrees with what the client
// counted. The crops' times, yields and levels follow the demo tables.

#include "tools/devserver/game/FrameServer.h"

#include <array>
#include <cstdint>
#include <mutex>

namespace Vek::DevServer {

class FarmFields {
public:
    FarmFields();

    Reply Info(std::uint32_t now);
    std::vector<Reply> Plant(const Bytes& body, std::uint32_t now);
    std::vector<Reply> Harvest(const Bytes& body, std::uint32_t now);
    std::vector<Reply> LevelUp(const Bytes& body);
    std::vector<Reply> PlantAll(const Bytes& body, std::uint32_t now);

private:
    struct Field {
        bool open = false;
        std::uint32_t crop = 0; // crop | grade << 8; 0 empty
        std::uint32_t ripeAt = 0;
        std::uint32_t level = 0;
        std::uint32_t exp = 0;
        std::uint32_t planted = 0;
    };
    static constexpr std::size_t kFields = 9;

    template <class Record>
    void Fill(Record& info, std::uint32_t id, std::uint32_t now) const;
    std::uint32_t ClassCount() const { return plantedGrade_[0] | plantedGrade_[1] << 8; }
    bool PlantOn(std::uint32_t id, std::uint32_t crop, std::uint32_t now);

    std::mutex mutex_;
    std::array<Field, kFields> fields_{};
    std::array<std::uint32_t, 2> plantedGrade_{};
};

} // namespace Vek::DevServer
