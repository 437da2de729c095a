#pragma once

#include <string>
#include <vector>

namespace hf {

// A stored number that the repair at start keeps in its range.
struct StoredRange {
    enum class Kind { Whole, Real };

    std::string key;
    Kind kind = Kind::Whole;
    double least = 0.0, most = 0.0;
    // Out of range, the key is deleted, so that it reads as its default, rather than moved to the nearer end.
    bool forget = false;
};

// The keys that `RepairStore` looks after, with their ranges. They depend on the fighters' table.
std::vector<StoredRange> StoredRanges();

// Brings the stored balances, and the stored numbers that pick a row of a table, back into their ranges and their
// types, so that a save edited by hand or written with larger tables still plays. Works on the store as it is, open
// on a folder or in memory alone. A key that is absent, or in range and of its type, is left as it is; every change
// is logged. After it, each key of `StoredRanges` is absent or of its kind and in its range.
void RepairStore();

}  // namespace hf
