#pragma once
// PayTable: the theme's pay values (pay tables as in pay_rows.h).
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "slots/pay_rows.h"

namespace game {

class PayTable : public platform::Component {
public:
    static inline thread_local platform::Ref<PayTable> instance;

    /// item1 pays symbol index 0, ..., item9 symbol index 8.
    PayRows item1, item2, item3, item4, item5, item6, item7, item8, item9;
    /// Free spins by number of scatters (row 0: five or more, row 1: four, row 2: three).
    PayRows autoSpinActive;
    /// Pays a run of leading wild symbols.
    PayRows WildInSequanceAmount;
    /// Result of the last lookup.
    int winingMultiplyer = 0;

    void Start() override;

    /// The multiplier for a run of matchCount symbols of itemIndex; 0 when
    /// the symbol's table has no row for that run length.
    int CkeckInPayTable(int itemIndex, int matchCount);
    /// winingMultiplyer = row 5 - matchCount of payTable (0 when the table has
    /// no such row), for run lengths 1 to 5; other lengths change nothing.
    void SetMultiplier(int matchCount, const PayRows& payTable);
    int WiningMultiPlyerOnALine() const { return winingMultiplyer; }

    /// A pay row's value as a whole number (PayRowValue).
    static int RowValue(const PayRow& row) { return PayRowValue(row); }

private:
    /// item1 to item9 by symbol index; item1 for any other index.
    const PayRows& TableOf(int itemIndex) const;
};

}  // namespace game
