/*
 * Checks how durations, clock times, timestamps, counts and numerals become text. The fixture
 * loads a small table before each test, and the formatters take their unit words and numeral signs
 * from it by key. The digit words of StringUtils::NumberText are the exception, being copied once
 * at first use. Most tests are lists of input and expected text, with the input printed on
 * failure.
 */
#include "TextTestSupport.h"

#include "ui/text/DateTimeUtils.h"
#include "ui/text/NumberUtil.h"
#include "ui/text/StringUtils.h"
#include "ui/text/TimeToString.h"

#include <gtest/gtest.h>

namespace Vek::Utils {
namespace {

class NumberTextsTest : public ::testing::Test {
protected:
    // Unit words as short tags so that the expected texts stay readable.
    void SetUp() override {
        // The three hour words differ on purpose ("h", "H", "Hr"), so an expected text also shows
        // which key a formatter looked up.
        Testing::LoadTable({{"259", "d"},
                            {"651", "h"},
                            {"652", "m"},
                            {"544", "s"},
                            {"513", "H"},
                            {"642", "D"},
                            {"643", "Hr"},
                            {"644", "Min"},
                            {"308", "w"},
                            // numeral set 1: digits 617..626, ten 627, hundred 638
                            {"617", "零"},
                            {"618", "一"},
                            {"619", "二"},
                            {"620", "三"},
                            {"621", "四"},
                            {"622", "五"},
                            {"623", "六"},
                            {"624", "七"},
                            {"625", "八"},
                            {"626", "九"},
                            {"627", "十"},
                            {"638", "百"},
                            // numeral set 2: digits 628..636, ten 637, hundred 639
                            {"628", "壹"},
                            {"629", "贰"},
                            {"630", "叁"},
                            {"631", "肆"},
                            {"632", "伍"},
                            {"633", "陆"},
                            {"634", "柒"},
                            {"635", "捌"},
                            {"636", "玖"},
                            {"637", "拾"},
                            {"639", "佰"},
                            // clean-up texts: "零十零" is dropped, "一十" becomes "十"
                            {"640", "零十零"},
                            {"641", "一十"}});
    }
};

TEST_F(NumberTextsTest, Durations) {
    struct Case {
        std::uint32_t sec;
        const char* dhms;
        const char* total;
        const char* dh;
    };
    // 90061 seconds are one day, one hour, one minute and one second. ToDHMS drops minutes and
    // seconds once there are days, ToTotalDHMS lists every unit that isn't zero, and TODH stops at
    // hours, so anything under an hour gives an empty text.
    const Case cases[] = {
        {0, "", "", ""},
        {90061, "1d1h", "1d1h1m1s", "1d1H"},
        {86401, "1d", "1d1s", "1d"},
        {86400 + 300, "1d", "1d5m", "1d"},
        {93600, "1d2h", "1d2h", "1d2H"},
        {184, "3m4s", "3m4s", ""},
        {3600, "1h", "1h", "1H"},
        {59, "59s", "59s", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeToString::ToDHMS(c.sec), c.dhms) << c.sec;
        EXPECT_EQ(TimeToString::ToTotalDHMS(c.sec), c.total) << c.sec;
        EXPECT_EQ(TimeToString::TODH(c.sec), c.dh) << c.sec;
    }
}

TEST_F(NumberTextsTest, ClockTexts) {
    struct Case {
        std::uint32_t sec;
        const char* ofDay;
        const char* whole;
        const char* inHour;
        const char* dateWhole;
        const char* dateInHour;
    };
    // ofDay wraps at 24 hours, whole lets the hours grow, and inHour shows minutes and seconds
    // within the hour. 123 hours are five days and three hours, hence 03:00:00 beside 123:00:00.
    const Case cases[] = {
        {0, "00:00:00", "00:00:00", "00:00", "00:00:00", "00:00"},
        {90061, "01:01:01", "25:01:01", "01:01", "25:01:01", "01:01"},
        {3725, "01:02:05", "01:02:05", "02:05", "01:02:05", "02:05"},
        {3600u * 123, "03:00:00", "123:00:00", "00:00", "123:00:00", "00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeToString::ToHHMMSS(c.sec), c.ofDay) << c.sec;
        EXPECT_EQ(TimeToString::ToHHMMSS2(c.sec), c.whole) << c.sec;
        EXPECT_EQ(TimeToString::ToMMSS(c.sec), c.inHour) << c.sec;
        EXPECT_EQ(DateTimeUtils::ToHHMMSS(static_cast<int>(c.sec)), c.dateWhole) << c.sec;
        EXPECT_EQ(DateTimeUtils::ToMMSS(static_cast<int>(c.sec)), c.dateInHour) << c.sec;
    }
    // Pads to two digits; negative values read as 00 and longer numbers are not cut.
    for (auto [value, text] : {std::pair{0, "00"}, {-3, "00"}, {7, "07"}, {10, "10"}, {123, "123"}})
        EXPECT_EQ(TimeToString::timeStr(value), text) << value;
}

TEST_F(NumberTextsTest, StampsReadTheWallClockAsChinaTime) {
    // China time is eight hours ahead of UTC, so 08:00:10 on the first day of 1970 is ten seconds
    // after the epoch.
    EXPECT_EQ(DateTimeUtils::GetStamp({1970, 1, 1, 8, 0, 10}), 10u);
    EXPECT_EQ(DateTimeUtils::GetStamp({2024, 2, 29, 20, 0, 0}), 1709208000u);
    EXPECT_EQ(DateTimeUtils::GetStamp({2024, 2, 29, 20, 0, 0, 999}), 1709208000u); // the fraction is dropped
    // A timestamp converted to the device's wall clock and read back as China time
    // comes back only when the device is set to China time; it always round-trips
    // to the same wall clock.
    DateTime local = DateTimeUtils::ConvertIntDatetime(1709208000.0);
    // Compares two conversions of the same second instead of a fixed clock time, so the result
    // doesn't depend on the time zone of the machine.
    EXPECT_EQ(DateTimeUtils::ConvertIntDatetime(1709208000.75).second, local.second);
    EXPECT_EQ(DateTimeUtils::ConvertIntDatetime(1709208000.75).millisecond, 750);
}

TEST_F(NumberTextsTest, ShortenedCounts) {
    struct Case {
        std::int64_t n;
        const char* text;
    };
    // Counts stay whole below 1000000, are then divided by 10000 (万), and from 1000000000 on by
    // 100000000 (亿). One decimal is rounded and a zero decimal is dropped: 1234567 / 10000 =
    // 123.4567 gives 123.5万, and 999999999 rounds up to 100000万 without changing the unit.
    // Negative counts follow their magnitude.
    const Case cases[] = {
        {0, "0"},
        {999999, "999999"},
        {1000000, "100万"},
        {1234567, "123.5万"},
        {999999999, "100000万"},
        {1000000000, "10亿"},
        {1500000000, "15亿"},
        {1234567890123, "12345.7亿"},
        {-1234567, "-123.5万"},
        {-5, "-5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberUtil::FormatNumber(c.n), c.text) << c.n;
        // Adds 0.9 away from zero, so 999999.9 would reach the 万 range if the value were rounded
        // before the limit is tested.
        EXPECT_EQ(NumberUtil::FormatNumber(static_cast<double>(c.n) + (c.n < 0 ? -0.9 : 0.9)), c.text)
            << c.n; // truncated
    }
    // The largest 64-bit unsigned value doesn't fit a signed one and would turn negative if it
    // were converted.
    EXPECT_EQ(NumberUtil::FormatNumber(std::uint64_t{18446744073709551615u}), "184467440737.1亿");
}

TEST_F(NumberTextsTest, NumToStringShortensFromTheThreshold) {
    struct Case {
        std::int64_t num;
        int million;
        std::optional<std::string> unit;
        int threshold;
        const char* text;
    };
    // Zero and nullopt ask for the defaults: 1234567 is divided by 10000 and gets "w". A threshold
    // of 0 is also a default and not "from zero", as 15000 stays whole with it but becomes 1w with
    // 10000. The quotient is truncated, and a divisor given without a unit adds none, so 2000000
    // by 1000 reads 2000.
    const Case cases[] = {
        {999999, 0, std::nullopt, 0, "999999"},   {1234567, 0, std::nullopt, 0, "123w"},
        {15000, 10000, "w", 0, "15000"},          {15000, 10000, "w", 10000, "1w"},
        {10000, 10000, "w", 10000, "10000"}, // not above the divisor
        {2000000, 1000, std::nullopt, 0, "2000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtils::NumToString(c.num, c.million, c.unit, c.threshold), c.text) << c.num;
}

TEST_F(NumberTextsTest, ChineseNumerals) {
    struct Case {
        int num;
        int type;
        const char* text;
    };
    // Type 1 uses the first numeral set, types 0 and 2 the second. The range is 1 to 999: zero and
    // negative numbers give an empty text, 1000 gives "Error". The clean-up turns 一百一十 into 一百十
    // for 110, but 12 in the second set keeps its leading 壹, since the clean-up text holds signs
    // of the first set. That set has no zero of its own, so 305 borrows 零.
    const Case cases[] = {
        {0, 1, ""},           {-4, 1, ""},        {1, 1, "一"},           {10, 1, "十"},
        {11, 1, "十一"},      {20, 1, "二十"},    {21, 1, "二十一"},      {100, 1, "一百"},
        {105, 1, "一百零五"}, {110, 1, "一百十"}, {999, 1, "九百九十九"}, {1000, 1, "Error"},
        {3, 0, "叁"},         {12, 2, "壹拾贰"},  {305, 0, "叁佰零伍"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtils::ArabicToChinese(c.num, c.type), c.text) << c.num << " type " << c.type;
}

TEST_F(NumberTextsTest, WeekdaysPercentagesAndMinuteTexts) {
    // 0 and 7 both mean Sunday; numbers outside 0 to 7 give an empty text.
    const std::pair<int, const char*> days[] = {{0, "周日"}, {1, "周一"}, {6, "周六"},
                                                {7, "周日"}, {8, ""},     {-1, ""}};
    for (auto [day, text] : days) EXPECT_EQ(StringUtils::WeekDayToChinese(day), text) << day;

    // Decimals appear just where needed: 0.25 has none, 0.0333 has two.
    const std::pair<float, const char*> percents[] = {
        {0.25f, "25%"}, {0.123f, "12.3%"}, {1.f, "100%"}, {0.f, "0%"}, {0.0333f, "3.33%"}};
    for (auto [value, text] : percents) EXPECT_EQ(StringUtils::Float2Percent(value), text) << value;

    // Minutes don't roll over into hours: 3725 = 62 * 60 + 5.
    const std::pair<int, const char*> seconds[] = {
        {3725, "62:05"}, {5, "00:05"}, {0, "00:00"}, {6000, "100:00"}};
    for (auto [secs, text] : seconds) EXPECT_EQ(StringUtils::SecondsToString(secs), text) << secs;

    // Only the largest unit is shown and the rest is cut off, so 150 minutes read as two hours.
    // Days are written with the second numeral set, hours and minutes with plain digits.
    const std::pair<int, const char*> minutes[] = {{59, "59Min"},  {60, "1Hr"},   {150, "2Hr"},
                                                   {1439, "23Hr"}, {1440, "壹D"}, {2880, "贰D"}};
    for (auto [mins, text] : minutes) EXPECT_EQ(StringUtils::MinutesToString1(mins), text) << mins;
}

TEST_F(NumberTextsTest, DigitWordsUseTheCopyTakenAtFirstUse) {
    // The copy comes from the table of the moment StringUtils was first used; its
    // entries stand for the digits in order whatever their wording.
    const auto& words = StringUtils::NumberText();
    // Ten digits and the word for ten. The check must hold before the entries are indexed below.
    ASSERT_EQ(words.size(), 11u);
    // Number2Text goes digit by digit without place words, so 305 is three, zero, five.
    EXPECT_EQ(StringUtils::Number2Text(305), words[3] + words[0] + words[5]);
    EXPECT_EQ(StringUtils::Number2Text(-7), "-" + words[7]);
}

} // namespace
} // namespace Vek::Utils
