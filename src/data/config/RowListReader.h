#pragma once
// Walks the wire form of a table blob (a message whose field 1 repeats the rows)
// and hands each row's bytes to the caller, without knowing the row class.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace Vek::Core {

using RowBytes = std::span<const std::uint8_t>;

// False when the bytes are not a well-formed message; fields other than 1 are
// skipped. `onRow` returns false to stop with failure.
bool ForEachRow(RowBytes blob, const std::function<bool(RowBytes row)>& onRow);

// Appends one row entry (field 1, length-delimited) to a blob being written.
void AppendRow(std::vector<std::uint8_t>& blob, RowBytes row);

} // namespace Vek::Core
