/*
 * Keeps its own clone of a server mail record and derives the displayed values from it. Update
 * replaces the record and drops the cached items and date text, which GetItem and TimeStr rebuild
 * on demand. Config has to follow an Update, because the arguments, body and star are rebuilt only
 * there.
 */
#include "social/MailData.h"

#include "proto/Codec.h"
#include "proto/MailData.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

#include <ctime>

namespace Vek::Core {

MailData::MailData(const PB::MailData& record, std::shared_ptr<IMailItemFactory> itemFactory)
    : Key(static_cast<std::int32_t>(record.uid)),
      MailType(static_cast<std::int32_t>(record.typeId)),
      factory(std::move(itemFactory)) {
    Update(record);
}

MailData::~MailData() = default;

void MailData::Update(const PB::MailData& record) {
    mailData.reset(static_cast<PB::MailData*>(PB::Clone(record).release()));
    MailType = static_cast<std::int32_t>(record.typeId);
    items.reset();
    timestr.reset();
}

void MailData::Config(const MailConfig* row) {
    config = row;
    num = 0;
    args.clear();
    args.reserve(mailData->iparams.size() + mailData->sparams.size());
    // Numbers come before texts: with two iparams and one sparam, the text is the third argument.
    for (std::uint32_t value : mailData->iparams) args.emplace_back(value);
    for (const std::string& text : mailData->sparams) args.emplace_back(text);
    num = args.size();
    Content.clear();
    isStarred = false;
    if (!row) return;
    Content = FormatMailContent(*row, args).value_or(std::string());
    isStarred = row->isStarred() != 0;
}

bool MailData::HasItems() const { return !mailData->items.empty(); }

std::uint32_t MailData::Time() const { return mailData->time; }

const std::vector<std::shared_ptr<MailItem>>& MailData::GetItem() {
    if (!items) {
        items.emplace();
        for (std::uint64_t word : mailData->items) {
            // A word of 0x30005 gives item id 5 and count 3.
            auto item = factory ? factory->CreateItem(static_cast<std::uint32_t>(word & 0xFFFF)) : nullptr;
            if (!item) continue;
            item->count = word >> 16;
            items->push_back(std::move(item));
        }
    }
    return *items;
}

const std::string& MailData::TimeStr() {
    if (!timestr) {
        const std::time_t seconds = static_cast<std::time_t>(mailData->time);
        std::tm local{};
        localtime_r(&seconds, &local);
        char text[16];
        std::strftime(text, sizeof text, "%Y-%m-%d", &local);
        timestr = text;
    }
    return *timestr;
}

std::string MailData::RetainDay(std::uint32_t now) const {
    // Without a template row the retention is 0, so a mail from the past shows "mail2".
    const std::int64_t retain = config ? config->retainDay() : 0;
    // Signed 32-bit arithmetic, as the server's mail tools count.
    const auto left =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(retain * kDaySeconds) + mailData->time - now);
    // Division drops the part day: 90000 seconds left give 1, 86399 give 0. Past the end, the
    // unsigned difference turns negative through the cast, so an expired mail also lands in the
    // "mail2" branch.
    const std::int32_t days = left / static_cast<std::int32_t>(kDaySeconds);
    const Utils::Localized& texts = Utils::Localized::Instance();
    if (days <= 0) return texts.Replace("mail2");
    return Utils::StringUtils::Format(texts.Replace("mail1"), {days}).value_or(std::string());
}

} // namespace Vek::Core
