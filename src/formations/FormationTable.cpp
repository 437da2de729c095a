/*
 * Lets a table's function write down a wave's flights and finds the table for a formation number.
 * `Send` appends a fresh flight, while `Again` and `Mirror` start from a copy of the last one, so
 * the order of the calls matters.
 */
#include "formations/FormationTable.h"

#include <array>
#include <numeric>

#include "formations/tables/Tables.h"

namespace hf {

// `Part(0, 4, 3)` gives places 4, 5 and 6. A negative count gives an empty squad.
Squad Entry::Part(int group, int first, int count) {
    Squad squad{group, std::vector<int>(std::size_t(std::max(count, 0)))};
    std::iota(squad.places.begin(), squad.places.end(), first);
    return squad;
}

// `Next(3)` and then `Next(2)` give places 0 to 2, then 3 and 4. The count of spawned units is not
// consulted.
Squad Entry::Next(int count) { return Part(0, std::exchange(taken, taken + count), count); }

Flight& Entry::Send(Squad squad, float at) {
    // Appending to a deque keeps references to its elements valid, so a returned flight can still
    // be changed after others are sent.
    Flight& flight = flights.emplace_back();
    flight.squad = std::move(squad);
    flight.at = at;
    return flight;
}

// Mirroring twice in a row leads back to the first side, since the second call copies the mirrored
// flight.
Flight& Entry::Mirror(Squad squad) { return Again(std::move(squad)).Map({-1.f, 1.f}); }

Flight& Entry::Again(Squad squad) {
    // There must be a flight already. Its legs, points, stagger and `at` are copied as they are
    // now; later changes to it don't carry over.
    Flight& flight = flights.emplace_back(flights.back());
    flight.squad = std::move(squad);
    return flight;
}

const FormationTable& TableOfFormation(int number) {
    using namespace tables;
    static constexpr std::array kTables{&Type1,  &Type2,  &Type3,  &Type4,  &Type5,  &Type6,  &Type7,  &Type8,  &Type9,
                                        &Type10, &Type11, &Type12, &Type13, &Type14, &Type15, &Type16, &Type17, &Type18,
                                        &Type19, &Type20, &Type21, &Type22, &Type23, &Type24, &Type25, &Type26, &Type27,
                                        &Type28, &Type29, &Type30, &Type31, &Type32, &Type33, &Type34, &Type35, &Type36,
                                        &Type37, &Type38, &Type39, &Type40, &Type41, &Type42, &Type43, &Type44, &Type45,
                                        &Type46, &Type47, &Type48, &Type49, &Type50};
    // Numbers outside the range throw here: 0 wraps round to a huge index, and 51 is one past the
    // end.
    return *kTables.at(std::size_t(number - 1));
}

}  // namespace hf
