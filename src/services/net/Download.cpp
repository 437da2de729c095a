/*
 * Builds JSON uploads and runs web requests as routines that wait frame by frame.
 * `DownloadPicture` adds an address check, a size limit and decoding on top of `Download`.
 */
#include "services/net/Download.h"

#include "platform/Clients.h"

namespace hf {
namespace {

// 2,097,152 bytes, or 2 MiB.
constexpr std::size_t kLargestPicture = 2 << 20;

}  // namespace

HttpRequest JsonUpload(std::string method, std::string url, std::string json) {
    return {.method = std::move(method),
            .url = std::move(url),
            .headers = {"Accept: text/json", "Content-Type: application/json"},
            .body = std::move(json),
            .followRedirects = false};
}

Routine Download(HttpRequest request, HttpResponse& response) {
    const auto pending = Clients::Get().http->Send(std::move(request));
    while (!pending->finished) co_await NextFrame();
    // Written only at the end. `response` is a reference, so it must outlive the routine.
    response = *pending;
}

Routine DownloadPicture(std::string url, Picture& picture) {
    if (!IsWebAddress(url)) co_return;
    HttpRequest request;
    request.url = url;
    request.maxBytes = kLargestPicture;
    HttpResponse response;
    co_await Download(request, response);
    if (!response.Succeeded()) co_return;
    // Bytes that do not decode leave the caller's picture untouched.
    if (const Picture decoded = Picture::Decode(url, response.body)) picture = decoded;
}

}  // namespace hf
