/*
 * Splits dotted revision texts into parts and compares or extracts them, and derives a second host
 * name from a server address. The revision functions and the address function share one splitter,
 * which keeps empty parts, so part positions stay fixed. Nothing here holds state or throws on
 * malformed numbers; a bad part shows up as an empty optional.
 */
#include "platform/Revision.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace Vek::Core::Revision {
namespace {

// Never returns an empty list: an empty text gives one empty part, and "1..2" gives "1", "" and
// "2". Callers rely on this when they read the first part unchecked.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        // At the last part, at is npos and the count becomes huge; substr clamps it to the end of
        // the text.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

std::optional<int> PartValue(const std::string& part) {
    if (part.empty()) return 0;
    int value = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars stops at the first character it can't use, so the end check rejects "3a"; a
    // number too large for int sets ec. It accepts a minus sign, hence the test for negatives.
    if (ec != std::errc() || end != part.data() + part.size() || value < 0) return std::nullopt;
    return value;
}

bool AllDigits(const std::string& text) {
    // An empty label is not a number, so a host with a doubled dot doesn't pass for an IPv4
    // literal. The lambda takes unsigned char because isdigit is undefined for negative values.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

int CompareVer(const std::optional<std::string>& a, const std::optional<std::string>& b, int n) {
    if (!a) return -1;
    if (!b) return 1;
    std::vector<std::string> left = Split(*a, '.');
    std::vector<std::string> right = Split(*b, '.');
    for (int i = 0; i < n; ++i) {
        // Length decides before value: with n = 3, "1.2" ranks below "1.2.0" although the extra
        // part is 0.
        if (std::size_t(i) >= left.size()) return -1;
        if (std::size_t(i) >= right.size()) return 1;
        int l = PartValue(left[std::size_t(i)]).value_or(0);
        int r = PartValue(right[std::size_t(i)]).value_or(0);
        // Parts compare as numbers, not as text: "1.10" against "1.9" gives 10 - 9 = 1.
        if (l != r) return l - r; // both non-negative: no overflow
    }
    return 0;
}

bool IsRevisionText(const std::string& text) {
    for (const std::string& part : Split(text, '.'))
        if (!PartValue(part)) return false;
    return true;
}

std::optional<std::string> MainRevision(const std::optional<std::string>& full) {
    if (!full || full->empty()) return std::nullopt;
    std::vector<std::string> parts = Split(*full, '.');
    // "1.2.3" gives "1.2" and "7" gives "7". The parts are copied as text, without a check that
    // they are numbers.
    return parts.size() == 1 ? parts[0] : parts[0] + "." + parts[1];
}

std::optional<std::string> MinorRevision(const std::optional<std::string>& full) {
    if (!full || full->empty()) return std::nullopt;
    std::vector<std::string> parts = Split(*full, '.');
    if (parts.size() < 3) return std::nullopt;
    return parts[2];
}

std::string gfaddr(const std::string& address) {
    if (address.empty()) return address;
    // IPv6 literals hold several colons or brackets; IPv4 literals are digits only.
    if (address.front() == '[' || std::count(address.begin(), address.end(), ':') > 1) return address;
    // At most one colon is left here. Without one, colon is npos and the host is the whole
    // address; otherwise the port text keeps its colon, so "a.b:70" becomes "a-gf.b:70".
    std::size_t colon = address.rfind(':');
    std::string host = address.substr(0, colon);
    std::string port = colon == std::string::npos ? std::string() : address.substr(colon);
    std::vector<std::string> labels = Split(host, '.');
    if (std::all_of(labels.begin(), labels.end(), AllDigits)) return address;
    labels[0] += "-gf";
    std::string result = labels[0];
    for (std::size_t i = 1; i < labels.size(); ++i) result += "." + labels[i];
    return result + port;
}

} // namespace Vek::Core::Revision
