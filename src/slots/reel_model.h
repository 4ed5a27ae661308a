#pragma once
// ReelModel: how one reel's resting window comes about, as a value. A reel is
// a stack of symbols that wraps the same number of times in every spin (the
// reel always starts from its resting rows and scrolls at the fixed step), so
// each spin rotates the stack by the same amount. Every wrap draws a fresh
// ordinary symbol for the symbol that wrapped, except for the reel's lucky
// symbol (the one in the lucky row when the spin starts), which rolls its
// lucky percent at each of its own wraps and keeps what it showed when the
// roll fails. The lucky row is drawn once per machine visit.
#include <array>
#include <vector>

namespace game {

class ReelModel {
public:
    /// Wraps of the whole stack in one spin.
    int wraps = 0;
    /// Wraps in one spin of the symbol that starts the spin in each row (top first).
    std::vector<int> wrapsOfRow;
    /// Chance in percent of a lucky roll turning the lucky symbol special.
    int luckyItemPercent = 0;
    /// Pictures of the reel's symbols: 12 with the bonus symbol, 11 without.
    int pictureCount = 12;

    int Rows() const { return static_cast<int>(wrapsOfRow.size()); }
    /// The row the lucky symbol rests in after a spin that started it in `luckyRow`.
    int RestRow(int luckyRow) const;
    /// True when the stack turns a whole number of times per spin: the lucky
    /// symbol then rests in the lucky row again and is the next spin's lucky
    /// symbol, keeping its symbol from spin to spin. Otherwise the next spin's
    /// lucky symbol is one that has just drawn an ordinary symbol.
    bool KeepsLuckySymbol() const;
    /// Chance that at least one of the lucky symbol's rolls in a spin succeeds.
    double SpecialChance(int luckyRow) const;
    /// Given a success, the chance of each special symbol: wild, scatter, bonus.
    std::array<double, 3> SpecialShares() const;
};

}  // namespace game
