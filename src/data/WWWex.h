#pragma once
// The client's HTTP request for the account web API: tried on a normal host with a short
// time-out and retries, then on a fallback host. Every finished attempt is reported to a
// connection-health reporter. A routine polls it (isDone) once per frame until it is done.

#include "engine/http/HttpClient.h"

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace Vek::Utils {

// What a routine can wait on: polled once per frame until done.
class IYield {
public:
    virtual ~IYield() = default;
    virtual bool isDone() = 0;
    virtual float progress() = 0;
    virtual std::string error() = 0;
};

class IWWWexReporter {
public:
    virtual ~IWWWexReporter() = default;
    // result 0 for an accepted response, 1 for any failure; error empty on success.
    virtual void Report(int result, float timecost, const std::string& error) = 0;
};

class WWWex final : public IYield {
public:
    static constexpr int STEP_NONE = 0;
    static constexpr int STEP_NORM = 1;
    static constexpr int STEP_HIAP = 2;
    static constexpr int STEP_OK = 3;
    static constexpr int STEP_FAIL = 4;
    static constexpr int VALID_OK = 0;
    static constexpr int VALID_ERROR = 1;
    static constexpr int VALID_STANDBY = 2;
    static constexpr int VALID_TIMEOUT = 3;

    using Validator = std::function<bool(const std::string& text)>;

    // The transport and the clock every request uses. Unset, requests go through a libcurl
    // client made on first use and read the engine's game time; tests set their own.
    static void SetTransport(std::shared_ptr<Engine::IHttpClient> http, std::function<double()> now);

    static std::shared_ptr<WWWex> Build(std::string norm, std::string ha, std::string path,
                                        Validator validator = {},
                                        std::optional<Engine::HttpForm> form = std::nullopt,
                                        std::shared_ptr<IWWWexReporter> reporter = {});
    ~WWWex() override;

    std::string normroot;
    std::string haroot;
    std::string path;
    float ntimeout = 3;
    float htimeout = 5;
    int nretry = 7;
    int hretry = 7;
    std::optional<Engine::HttpForm> form;
    Validator validator;
    std::shared_ptr<IWWWexReporter> reporter;
    bool done = false;
    std::string err;
    std::string text;
    bool httpnorm = false;
    bool httphaip = false;
    double next_request = 0;
    double next_timeout = 0;
    int retried = 0;
    int step = STEP_NONE;

    bool isDone() override;
    float progress() override { return done ? 1.0f : 0.0f; }
    std::string error() override { return err; }
    const std::string& Data() const { return text; }
    void Dispose();

    std::string HttpsURL(const std::string& root, const std::string& requestPath) const;
    static std::string HttpURL(const std::string& root, const std::string& requestPath);
    std::unique_ptr<Engine::IHttpRequest> MakeWWW(const std::string& url,
                                                  const std::optional<Engine::HttpForm>& withForm);
    bool ValidateContent(const std::string& content) const { return !validator || validator(content); }

private:
    WWWex() = default;
    void Check();
    int ValidateWWW(const std::string& root, float timeout);
    void StartAttempt(const std::string& root, float timeout);
    void Report(int result, const std::string& error) const;
    static double Now();

    std::unique_ptr<Engine::IHttpRequest> curr;
    double attemptStart = 0;
    std::mt19937 rand{std::random_device{}()};
};

} // namespace Vek::Utils
