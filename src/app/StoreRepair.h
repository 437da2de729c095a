#pragma once

namespace hf {

// Brings the stored balances, and the stored numbers that pick a row of a table, back into their ranges, so that a save
// edited by hand or written with larger tables still plays. A key that is absent or in range is left as it is.
void RepairStore();

}  // namespace hf
