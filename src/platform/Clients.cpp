/*
 * Keeps the single set of clients, made at first use; `Reset` destroys the former set, so
 * references to it must not be kept.
 */
#include "platform/Clients.h"

namespace hf {
namespace {

std::unique_ptr<Clients> current;

}  // namespace

Clients& Clients::Get() { return current ? *current : Reset(); }

Clients& Clients::Reset() {
    current = std::make_unique<Clients>();
    return *current;
}

void Clients::Poll(float seconds) {
    http->Poll();
    adStage.Advance(seconds);
    notifier->Advance(seconds);
    later.Poll();
}

}  // namespace hf
