/*
 * Sends HTTP requests through libcurl without blocking the frame. `Send` queues a request and
 * hands back an answer that is still empty; `Poll` must then be called repeatedly to start the
 * queue, move the transfers on and fill in the answers. Only the opening of the library runs on
 * another thread, and its result or its error comes back through a future. Caller and transfer
 * share the answer, so the caller watches `finished`, or drops the answer to give the request up.
 */
#include <curl/curl.h>

#include <chrono>
#include <future>
#include <list>

#include "platform/Http.h"
#include "platform/LoadedLibrary.h"

namespace hf {
namespace {

// The functions of libcurl that the client calls. The library and the two dozen that it brings take longer to load than
// the rest of the game's start, and most runs send no request, so it is opened, on another thread, at the first.
struct Curl {
    // Declared first, since the initialisers below look up their functions in it, and so that it
    // is destroyed last.
    LoadedLibrary library{"libcurl.so.4"};
    decltype(&curl_easy_init) easy_init = library.Find<decltype(&curl_easy_init)>("curl_easy_init");
    decltype(&curl_easy_setopt) easy_setopt = library.Find<decltype(&curl_easy_setopt)>("curl_easy_setopt");
    decltype(&curl_easy_getinfo) easy_getinfo = library.Find<decltype(&curl_easy_getinfo)>("curl_easy_getinfo");
    decltype(&curl_easy_strerror) easy_strerror = library.Find<decltype(&curl_easy_strerror)>("curl_easy_strerror");
    decltype(&curl_easy_cleanup) easy_cleanup = library.Find<decltype(&curl_easy_cleanup)>("curl_easy_cleanup");
    decltype(&curl_multi_init) multi_init = library.Find<decltype(&curl_multi_init)>("curl_multi_init");
    decltype(&curl_multi_add_handle) multi_add_handle =
        library.Find<decltype(&curl_multi_add_handle)>("curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) multi_remove_handle =
        library.Find<decltype(&curl_multi_remove_handle)>("curl_multi_remove_handle");
    decltype(&curl_multi_perform) multi_perform = library.Find<decltype(&curl_multi_perform)>("curl_multi_perform");
    decltype(&curl_multi_info_read) multi_info_read =
        library.Find<decltype(&curl_multi_info_read)>("curl_multi_info_read");
    decltype(&curl_multi_cleanup) multi_cleanup = library.Find<decltype(&curl_multi_cleanup)>("curl_multi_cleanup");
    decltype(&curl_slist_append) slist_append = library.Find<decltype(&curl_slist_append)>("curl_slist_append");
    decltype(&curl_slist_free_all) slist_free_all = library.Find<decltype(&curl_slist_free_all)>("curl_slist_free_all");
};

// One request under way.
class Transfer {
public:
    // libcurl keeps pointers to the body, the header list and this object, so a transfer must stay
    // at one address and own them until its handle is gone.
    Transfer(const Curl& curl, CURLM* multi, HttpRequest outgoing, std::shared_ptr<HttpResponse> answer)
        : curl(curl), multi(multi), request(std::move(outgoing)), response(std::move(answer)) {
        for (const std::string& header : request.headers) headers = curl.slist_append(headers, header.c_str());
        // Otherwise a body waits up to a second for the server's leave.
        headers = curl.slist_append(headers, "Expect:");
        curl.easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        // Both limits are needed: the first covers the address asked for, the second those that a
        // redirect leads to.
        curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, long(request.followRedirects));
        curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(request.timeoutMs));
        // Keeps libcurl from using signals for its timeouts, which do not go well with several
        // threads.
        curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a stuck name lookup waits for its thread.
        curl.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl.easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl.easy_setopt(easy, CURLOPT_PRIVATE, this);
        if (request.method != "GET") {
            curl.easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
            // libcurl does not copy these bytes; they stay in `request`. The explicit size lets a
            // body contain zero bytes.
            curl.easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.c_str());
            curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(request.body.size()));
        }
        // This only registers the transfer; it moves when `Poll` calls `multi_perform`.
        curl.multi_add_handle(multi, easy);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The handle has to leave the multi handle before its cleanup, and the headers may be
        // freed only once nothing uses them.
        curl.multi_remove_handle(multi, easy);
        curl.easy_cleanup(easy);
        curl.slist_free_all(headers);
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response->status = int(status);
        response->finished = true;
        // An HTTP status such as 404 is still a success here: it leaves `networkError` empty and
        // keeps the body.
        if (result == CURLE_OK) return;
        // A write error is what libcurl reports when `Receive` refuses bytes.
        response->networkError = result == CURLE_WRITE_ERROR ? "The answer is too long" : curl.easy_strerror(result);
        response->body.clear();
    }

    // A use count of 1 means that the caller has let go of the answer, so the transfer can be
    // cancelled.
    bool IsOver() const { return response->finished || response.use_count() == 1; }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, Transfer* transfer) {
        std::string& body = transfer->response->body;
        // Taking fewer bytes than offered makes libcurl abort the transfer. With a limit of 1000
        // and 900 held, 200 more are refused, while 100 more still fit.
        if (body.size() + count > transfer->request.maxBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    // Declared before `easy`, whose initialiser calls through it. The library must outlive the
    // transfer.
    const Curl& curl;
    CURLM* multi;
    HttpRequest request;
    const std::shared_ptr<HttpResponse> response;
    CURL* easy = curl.easy_init();
    curl_slist* headers = nullptr;
};

class CurlHttp : public Http {
public:
    ~CurlHttp() override {
        // The transfers go first, because their destructors still use both the multi handle and
        // the library.
        transfers.clear();
        if (multi) curl->multi_cleanup(multi);
    }

    std::shared_ptr<const HttpResponse> Send(HttpRequest request) override {
        // Opened once: if that failed, every request fails with the same reason.
        if (!curl && unavailable.empty() && !opening.valid())
            opening = std::async(std::launch::async, [] { return std::make_unique<Curl>(); });
        // Queued even when the library is already open, so that transfers start only in `Poll`.
        return waiting.emplace_back(std::move(request), std::make_shared<HttpResponse>()).second;
    }

    void Poll() override {
        StartWaiting();
        if (transfers.empty()) return;
        int left = 0;
        // Does what can be done at once and returns without waiting for the network.
        curl->multi_perform(multi, &left);
        while (const CURLMsg* message = curl->multi_info_read(multi, &left)) {
            Transfer* transfer = nullptr;
            // Gives back the `this` that the constructor stored with the handle.
            curl->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
        }
        // Only after the loop, since removing a handle makes its message invalid. Transfers that
        // were given up go here too.
        transfers.remove_if([](const Transfer& transfer) { return transfer.IsOver(); });
    }

    bool IsBusy() const override { return !waiting.empty() || !transfers.empty(); }

private:
    // Once the library is open, the requests sent so far set out; if it cannot be, they fail.
    void StartWaiting() {
        // A wait of zero only asks whether the thread is done, so the frame is not held up.
        if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            try {
                // Rethrows here what the constructor threw on the other thread. It also leaves
                // `opening` invalid, so this block runs once.
                curl = opening.get();
                multi = curl->multi_init();
            } catch (const std::exception& error) {
                unavailable = error.what();
            }
        }
        // Still opening: the requests stay queued for a later `Poll`.
        if (!curl && unavailable.empty()) return;
        for (auto& [request, response] : waiting) {
            if (curl) {
                transfers.emplace_back(*curl, multi, std::move(request), std::move(response));
            } else {
                response->networkError = unavailable;
                response->finished = true;
            }
        }
        waiting.clear();
    }

    std::future<std::unique_ptr<Curl>> opening;
    std::unique_ptr<Curl> curl;
    std::string unavailable;  // Why the library could not be opened.
    CURLM* multi = nullptr;
    // Sent before the library was open.
    std::list<std::pair<HttpRequest, std::shared_ptr<HttpResponse>>> waiting;
    // A list, because its elements never move, and libcurl holds their addresses.
    std::list<Transfer> transfers;
};

}  // namespace

std::unique_ptr<Http> MakeCurlHttp() { return std::make_unique<CurlHttp>(); }

}  // namespace hf
