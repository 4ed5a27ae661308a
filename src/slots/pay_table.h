#pragma once
// PayTable: the theme's pay values. A pay table is a list of pay rows indexed
// by 5 - run length (row 0 pays five in a row, row 4 a single symbol); only
// the second value of a row is read, truncated toward zero.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

struct PayRow {
    float x = 0;
    float y = 0;
};
using PayRows = std::vector<PayRow>;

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

    /// A pay row's value as a whole number, truncated toward zero (and held
    /// inside the 32-bit range).
    static int RowValue(const PayRow& row);

private:
    /// item1 to item9 by symbol index; item1 for any other index.
    const PayRows& TableOf(int itemIndex) const;
};

}  // namespace game
