#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace hf {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    // Each "Name: value".
    std::vector<std::string> headers;
    std::string body;
    int timeoutMs = 15'000;
    // A longer answer fails the request.
    std::size_t maxBytes = 1 << 20;
    // Turn it off for a request with a key, which must not travel on to another host.
    bool followRedirects = true;
};

struct HttpResponse {
    bool finished = false;
    // Why no whole answer came; empty if one did, whatever its status.
    std::string networkError;
    int status = 0;
    std::string body;

    bool Succeeded() const { return networkError.empty() && status >= 200 && status < 300; }
    std::string Problem() const { return networkError.empty() ? "HTTP " + std::to_string(status) : networkError; }
};

// Web requests that never hold up a frame. Only http and https are spoken.
class Http {
public:
    virtual ~Http() = default;

    // The response is filled by a later `Poll`. Dropping it cancels the request.
    virtual std::shared_ptr<const HttpResponse> Send(HttpRequest request) = 0;
    virtual void Poll() = 0;
    // Whether a request is under way.
    virtual bool IsBusy() const = 0;
};

// The client on libcurl, which checks certificates.
std::unique_ptr<Http> MakeCurlHttp();

}  // namespace hf
