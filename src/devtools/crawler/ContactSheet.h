#pragma once
// The interface walk's overview for a person: contact.png, the screenshots of every window
// reached as thumbnails in rows, numbered in the order they were reached, and index.html,
// which lists each window by that number with the taps that led there, its screenshot and
// what was found in it.

#include <string>
#include <vector>

namespace Vek::Module::DevTools {

struct ReachedWindow;
struct WalkFinding;

// Writes both files into `folder`, beside the screenshots; false with `error` when a file
// cannot be written. A screenshot that cannot be read leaves its place empty.
bool WriteContactSheet(const std::string& folder, const std::vector<ReachedWindow>& windows,
                       const std::vector<WalkFinding>& findings, std::string& error);

} // namespace Vek::Module::DevTools
