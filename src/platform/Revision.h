#pragma once
// Revision texts ("1.2.3") and server addresses: comparison part by part, the main
// and minor revisions, and the fallback address of a game server.

#include <optional>
#include <string>

namespace Vek::Core::Revision {

// Compares the first `n` dotted parts; an absent text is lower than any other, a
// missing part is lower than a present one, an empty part counts 0. The difference
// (a minus b) of the first differing parts, 0 when all are equal. Parts that are not decimal
// numbers count 0: callers that take revisions from outside check them with
// IsRevisionText first.
int CompareVer(const std::optional<std::string>& a, const std::optional<std::string>& b, int n);

// Every dotted part is empty or a decimal number that fits an int.
bool IsRevisionText(const std::string& text);

// The first two parts joined by "." (the first alone when there is one); none for an
// empty text.
std::optional<std::string> MainRevision(const std::optional<std::string>& full);
// The third part; none when there are fewer than three.
std::optional<std::string> MinorRevision(const std::optional<std::string>& full);

// The fallback address of a game server: "-gf" appended to the first label of a host
// name, the port kept. Empty texts and IP addresses stay unchanged: an IP address has
// no name to derive another host from.
std::string gfaddr(const std::string& address);

} // namespace Vek::Core::Revision
