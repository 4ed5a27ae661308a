#include "scenes/art/theme_look.h"

#include <array>

#include "scenes/art/art_kit.h"

namespace scenes {

using art::H;

const ThemeLook& ThemeLook::Of(game::Themes theme) {
    static const std::array<ThemeLook, game::kThemeCount> looks = {{
        // Casino: red velvet and gold.
        {H(0xFFD060), H(0xC8961E), H(0x5A0A14), H(0xFFF0A0), H(0x6A0A1E), H(0x24040C), H(0x6A0A1E), H(0x24040C),
         H(0xFFD060), H(0x1FA83A), H(0xA0142E), H(0xE07010), H(0x7A1AA0), H(0x5A0A14), H(0xC0183A), H(0x4A0414)},
        // Farm: barn wood, cream paint and meadow green.
        {H(0xFFF4D0), H(0x9A5A2A), H(0x4A2A10), H(0xFFE890), H(0x3A7A2A), H(0x143A10), H(0x9A6432), H(0x4A2A10),
         H(0xFFF4D0), H(0xE0401A), H(0x3A8A2A), H(0xF0A020), H(0x2A7AD0), H(0x8A3A10), H(0x3AA83A), H(0x0E3A10)},
        // Egypt: lapis and gold with turquoise.
        {H(0xFFD060), H(0xD4A040), H(0x1A2A6A), H(0x40C0E0), H(0x1A2A6A), H(0x0A102A), H(0x1A2A6A), H(0x0A102A),
         H(0xD4A040), H(0xD08A10), H(0x1A7A9A), H(0xA02A2A), H(0x2A4AA0), H(0x7A4A1A), H(0xE0A030), H(0x5A3008)},
        // Retro: night purple with cyan and pink neon.
        {H(0x7AF0FF), H(0x6A2AA0), H(0x1A0630), H(0xFF40C0), H(0x2A0A4A), H(0x0A0218), H(0x2A0A4A), H(0x0A0218),
         H(0x7AF0FF), H(0xFF2A8A), H(0x6A2AA0), H(0x20A0E0), H(0xC020A0), H(0x3A0A5A), H(0xB02AD0), H(0x2A0650)},
        // Vegas: black, marquee gold and electric blue.
        {H(0xFFD060), H(0x3A2A5A), H(0x0A0614), H(0xFF3A8A), H(0x2A1A4A), H(0x08040F), H(0x1A1030), H(0x050510),
         H(0xFFE080), H(0xC0102A), H(0x2A6AE0), H(0x8A2AE0), H(0xD09010), H(0x3A2A5A), H(0x2A6AE0), H(0x0A1A5A)},
        // Witch: violet night with lime magic.
        {H(0xC9A0FF), H(0x4A2A6A), H(0x140826), H(0x9AFF50), H(0x3A1A5A), H(0x0E0618), H(0x3A1A5A), H(0x0E0618),
         H(0x9AFF50), H(0x7A2AC0), H(0x3A6A2A), H(0xE07A10), H(0x5A3A9A), H(0x2A0A40), H(0x6A3AA0), H(0x1A0A30)},
        // Zombie: graveyard grey-green, toxic slime and blood.
        {H(0xB0E070), H(0x4A5448), H(0x101810), H(0x9AFF30), H(0x2A3A24), H(0x080E08), H(0x2A3A24), H(0x080E08),
         H(0x9AFF30), H(0xA01A1A), H(0x4A5A44), H(0x6A8A20), H(0x5A2A5A), H(0x4A1010), H(0x5A8A2A), H(0x142408)},
    }};
    return looks[static_cast<size_t>(theme)];
}

}  // namespace scenes
