#pragma once
// The system-message steps feature windows take through their ports: show message `id`
// with its arguments, and ask question `id`, running `ok` once it is answered.

#include <functional>
#include <string>
#include <vector>

namespace Vek::App {

void ShowSysmsg(int id, std::vector<std::string> args);
void AskSysmsg(int id, std::vector<std::string> args, std::function<void()> ok);

} // namespace Vek::App
