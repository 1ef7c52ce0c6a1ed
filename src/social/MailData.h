#pragma once
// One mail as the mailbox shows it: the server's compact record, its template row,
// the body filled from the record's parameters, the read flag as the client keeps it,
// and the attached items and the date text, made on first request.

#include "social/MailConfig.h"
#include "social/MailItems.h"
#include "ui/text/FormatArg.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class MailData;
}

namespace Vek::Core {

class MailData {
public:
    static constexpr std::int64_t kDaySeconds = 86400;

    MailData(const PB::MailData& record, std::shared_ptr<IMailItemFactory> itemFactory);
    ~MailData();

    std::int32_t Key = 0;
    std::int32_t MailType = 0;
    std::unique_ptr<PB::MailData> mailData;
    std::vector<Utils::FormatArg> args;
    std::size_t num = 0;
    std::string Content;
    bool _isRead = false;
    bool isStarred = false;

    // Stores the row and rebuilds the arguments and the body; a missing row leaves the
    // body empty.
    void Config(const MailConfig* row);
    const MailConfig* Config() const { return config; }
    void Update(const PB::MailData& record);

    // A mail with items stays unread until they are taken.
    bool isRead() const { return !HasItems() && _isRead; }
    void isRead(bool read) { _isRead = read; }
    bool HasItems() const;
    std::uint32_t Time() const;
    // Item id in bits 0 to 15, count from bit 16; ids the factory does not know are left out.
    const std::vector<std::shared_ptr<MailItem>>& GetItem();
    // "yyyy-MM-dd" in the device's time zone.
    const std::string& TimeStr();
    // Days left from now (server Unix seconds): "mail2" below one day, else "mail1" with the days.
    std::string RetainDay(std::uint32_t now) const;

private:
    const MailConfig* config = nullptr;
    std::shared_ptr<IMailItemFactory> factory;
    std::optional<std::vector<std::shared_ptr<MailItem>>> items;
    std::optional<std::string> timestr;
};

} // namespace Vek::Core
