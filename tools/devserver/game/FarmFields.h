#pragma once
// The development server's farm: nine fields, six open and empty, one growing a
// crop that ripens a few seconds into the run, two locked. Plantings, harvests and
// level-ups change this state, so a later farm state agrees with what the client
// counted. The crops' times, prices, yields and levels follow the demo tables: a
// planting is paid from the user's item book (silver for common crops, gold for
// fine ones, dearer with each planting of the day) and a harvest adds its goods.
// Times are Unix seconds to the microsecond. The client counts a crop's seconds down
// from the reply, on whole-second ticks of a phase of its own, so its count may reach
// 0 up to a second before the true time left has run out: the farm reports the time
// left in whole seconds rounded up, and takes a crop as ripe once less than a second
// of it is left, the same second the client may already show as ripe.

#include "tools/devserver/game/FrameServer.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace Vek::DevServer {

class ItemBook;

class FarmFields {
public:
    FarmFields();

    Reply Info(double now);
    // The reply, then the item change of what was paid or gained.
    std::vector<Reply> Plant(ItemBook& items, const std::string& user, const Bytes& body, double now);
    std::vector<Reply> Harvest(ItemBook& items, const std::string& user, const Bytes& body, double now);
    std::vector<Reply> LevelUp(const Bytes& body);
    std::vector<Reply> PlantAll(ItemBook& items, const std::string& user, const Bytes& body, double now);

private:
    struct Field {
        bool open = false;
        std::uint32_t crop = 0; // crop | grade << 8; 0 empty
        double ripeAt = 0;
        std::uint32_t level = 0;
        std::uint32_t exp = 0;
        std::uint32_t planted = 0;
    };
    static constexpr std::size_t kFields = 9;
    static constexpr std::size_t kLateField = 6;

    template <class Record>
    void Fill(Record& info, std::uint32_t id, double now) const;
    // The whole seconds the client is to count before the field's crop is ripe; 0 once ripe.
    static std::uint32_t SecondsLeft(const Field& field, double now);
    std::uint32_t ClassCount() const { return plantedGrade_[0] | plantedGrade_[1] << 8; }
    bool CanPlant(std::uint32_t id, std::uint32_t crop) const;
    void PlantOn(std::uint32_t id, std::uint32_t crop, double now);
    // Charges the next `count` plantings of the crop's grade; none when the user cannot pay.
    std::optional<Reply> Charge(ItemBook& items, const std::string& user, std::uint32_t crop,
                                std::uint32_t count) const;

    std::mutex mutex_;
    std::array<Field, kFields> fields_{};
    std::array<std::uint32_t, 2> plantedGrade_{};
    // Whether the seeded crops' ripening times are set, from the first farm state's time.
    bool cropTimesSet_ = false;
};

} // namespace Vek::DevServer
