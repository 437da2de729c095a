#include "platform/Links.h"

#include <SDL.h>
#include <spdlog/spdlog.h>
#include <strings.h>

#include <algorithm>

#include "platform/Clients.h"

namespace hf {

bool IsWebAddress(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    const bool isOneWord = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 127; });
    return isOneWord && (hasScheme("http://") || hasScheme("https://"));
}

bool OpenWebPage(const std::string& url) {
    if (!IsWebAddress(url)) return false;
    Clients::Get().links->Open(url);
    return true;
}

void Links::Open(const std::string& url) { spdlog::info("Link: {}", url); }

void DesktopLinks::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) spdlog::warn("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace hf
