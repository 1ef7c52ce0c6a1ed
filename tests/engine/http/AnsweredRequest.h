/*
 * Answers the request interface from one fixed string, so code that polls a request can be tested
 * without a server or any waiting.
 */
#pragma once
// A test double of an HTTP request that is already done with a 200 answer.

#include "engine/http/HttpClient.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Vek::Engine::Testing {

struct AnsweredRequest final : IHttpRequest {
    explicit AnsweredRequest(std::string answer) : body(std::move(answer)) {}
    bool IsDone() override { return true; }
    const std::string& Error() const override { return none; }
    const std::string& Text() const override { return body; }
    long StatusCode() const override { return 200; }
    std::string ResponseHeader(std::string_view) const override { return {}; }
    std::uint64_t BytesReceived() const override { return body.size(); }
    std::int64_t BytesExpected() const override { return static_cast<std::int64_t>(body.size()); }
    void Dispose() override {}

    // Error and Text return references, so both strings have to live in the object; none stays
    // empty, which stands for no failure.
    std::string body, none;
};

} // namespace Vek::Engine::Testing
