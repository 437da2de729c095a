#pragma once

#include "bosses/BaseBoss.h"
#include "bosses/RowTable.h"

namespace hf {

// A boss that is tuned by rows of a type of its own: six by difficulty (normal, hard and hell, early and late in the
// campaign), and a template for the daily challenge. `Row` lists its columns as RowTable.h explains.
template <class Row>
class MiniBoss : public BaseBoss {
public:
    using Info_Dificulty_Boss = Row;

    RowTable<Row> InfoBoss;

protected:
    // The first step of a start: runs the base's set-up, and takes the row of this fight.
    void ChooseRow() {
        BeGinSetUpBoss();
        InfoBoss.Blend();
        row = InfoBoss.For(dokho);
    }

    Row row{};
};

}  // namespace hf
