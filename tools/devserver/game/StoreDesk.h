#pragma once
// The development game server's six shops, one state per user: the rotating shops'
// current cells, bought cells, free and paid refreshes and list versions; the fixed
// shops' bought counts; the automatic-buying words. Purchases are paid through the
// item book. Thread-safe.

#include "tools/devserver/game/FrameServer.h"

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class ItemBook;

class StoreDesk {
public:
    static constexpr std::size_t kDayEntry = 9;
    static constexpr std::uint32_t kCells = 10, kFreeRefreshes = 1, kRefreshSeconds = 3600,
                                   kPaidRefreshes = 1;

    explicit StoreDesk(ItemBook& items) : items_(items) {}

    std::vector<Reply> List(const std::string& user, const Bytes& body);
    // Every shop's list, as the server sends them after a login.
    std::vector<Reply> Lists(const std::string& user);
    std::vector<Reply> Buy(const std::string& user, const Bytes& body);
    std::vector<Reply> Refresh(const std::string& user, const Bytes& body);
    std::vector<Reply> AutoBuy(const std::string& user, const Bytes& body);
    std::vector<Reply> ChangeBuyState(const std::string& user, const Bytes& body);
    // The paid mysterious refreshes of the day, entry 9 of the day update.
    std::uint32_t PaidRefreshes(const std::string& user);

private:
    struct Shop {
        std::vector<std::uint32_t> cells;
        std::vector<std::uint32_t> bought;
        std::map<std::uint32_t, std::uint32_t> had;
        std::uint32_t free = kFreeRefreshes, paid = 0, ver = 1, deal = 0;
        std::uint64_t autoState = 0;
    };
    struct State {
        std::map<std::uint32_t, Shop> shops;
    };
    Shop& Of(const std::string& user, std::uint32_t type);
    Reply ListOf(const std::string& user, std::uint32_t type);
    // A fresh deal of a rotating shop's cells.
    static void Deal(Shop& shop, std::uint32_t type);
    // Pays for `lots` of a row and returns the item change, or none when short.
    bool Pay(const std::string& user, std::uint32_t type, std::uint32_t row, std::uint32_t lots,
             std::vector<Reply>& changes, std::uint64_t& gained);

    ItemBook& items_;
    std::mutex mutex_;
    std::map<std::string, State> states_;
};

} // namespace Vek::DevServer
