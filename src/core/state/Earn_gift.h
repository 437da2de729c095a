#pragma once

#include <string_view>

// The one way in which rewards, grants and payments change a stored counter.
namespace hf::Earn_gift {

// Adds `count`, negative to pay, to the integer stored under `name`. For "gold" and "gem" it also keeps the totals of
// what was gained and spent, and refreshes the currency bar. Whoever pays checks the balance first: this does not.
void Earn(std::string_view name, int count);
void EarnFloat(std::string_view name, float count);

// Refreshes the currency bar, if the scene has one.
void Up();

// Told of changes to a fighter, the boosters and the lucky boxes. No server listens, so they do nothing.
inline void UpFighter(int /*TypeFighter*/) {}
inline void UpBooter() {}
inline void UpBox() {}

}  // namespace hf::Earn_gift
