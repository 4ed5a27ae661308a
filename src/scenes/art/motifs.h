/*
 * Declares a set of static factories, one per emblem, each handing back a finished Picture by
 * value. The class has no data members, so calls can come in any order and no object is needed. A
 * caller drops the result into a symbol tile or scales it into a larger drawing.
 */
#pragma once
// Motifs: drawn emblems for the symbols and panels, each a 100 x 100 picture
// made of shapes (fruits, bells, gems, chests, creatures, ...).
#include <string>

#include "platform/render/picture.h"

namespace scenes {

// Variants of one emblem come from parameters, not from extra methods: Bar takes its count,
// Pumpkin a face flag, Chest its open and full flags. Emblems without parameters look the same in
// every theme, so changing one changes it for each theme that uses it.
class Motifs {
public:
    using Picture = platform::Picture;
    using Color = platform::Color;

    static Picture Cherry();
    static Picture Lemon();
    static Picture Orange();
    static Picture Plum();
    static Picture Grapes();
    static Picture Watermelon();
    static Picture Bell();
    static Picture Bar(int bars, Color color);
    static Picture Seven(Color top, Color bottom);
    static Picture Chip(Color color);
    static Picture StarBadge(Color color);
    static Picture Horseshoe();
    static Picture Gem(Color color);
    static Picture Die();
    static Picture Card(const std::string& rank, const std::string& suit, Color suitColor);
    static Picture Egg();
    static Picture Carrot();
    static Picture Apple();
    static Picture Corn();
    static Picture Pumpkin(bool face);
    static Picture Barn();
    static Picture Pyramid();
    static Picture Eye();
    static Picture Scarab();
    static Picture SunDisk();
    static Picture Bat();
    static Picture Hat();
    static Picture Cauldron();
    static Picture CrystalBall();
    static Picture Cat();
    static Picture Tombstone();
    static Picture Brain();
    static Picture Bone();
    static Picture Syringe();
    static Picture Chest(bool open, bool full);
    static Picture Skull();
    static Picture ZombieHead();
    static Picture Spellbook();
    static Picture Broom();
    static Picture Vinyl();
    static Picture Cocktail();
    static Picture Marquee();
    static Picture Roulette();
    static Picture MoneyBag();
    /// A glyph of the font as a motif, shaded and outlined.
    static Picture Glyph(const std::string& glyph, Color top, Color bottom);
};

}  // namespace scenes
