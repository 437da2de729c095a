#include "platform/Links.h"

#include <SDL.h>
#include <spdlog/spdlog.h>
#include <strings.h>

#include <algorithm>

#include "platform/Clients.h"

namespace hf {

namespace {

// The scheme of the social network app's links.
constexpr std::string_view kSocialAppScheme = "social://";

// Whether the link is one word that starts with one of the schemes, and goes on after it.
bool HasScheme(std::string_view url, std::initializer_list<std::string_view> schemes) {
    const bool isOneWord = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 127; });
    return isOneWord && std::ranges::any_of(schemes, [url](std::string_view scheme) {
               return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
           });
}

bool OpenIf(bool safe, const std::string& url) {
    if (safe) Clients::Get().links->Open(url);
    return safe;
}

}  // namespace

bool IsWebAddress(std::string_view url) { return HasScheme(url, {"http://", "https://"}); }

bool IsSocialAppAddress(std::string_view url) { return HasScheme(url, {"http://", "https://", kSocialAppScheme}); }

bool OpenWebPage(const std::string& url) { return OpenIf(IsWebAddress(url), url); }

bool OpenSocialAppPage(const std::string& url) { return OpenIf(IsSocialAppAddress(url), url); }

void Links::Open(const std::string& url) { spdlog::info("Link: {}", url); }

void DesktopLinks::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) spdlog::warn("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace hf
