// The game's colours, as the platform numbers them (&H00BBGGRR).
#pragma once

#include <cstdint>

namespace kruizel::kleur {

inline constexpr std::uint32_t Lichtgeel = 0x00C0FFFF;   // the screens' background
inline constexpr std::uint32_t Geel = 0x0000FFFF;        // "Starten"
inline constexpr std::uint32_t Rood = 0x000000FF;
inline constexpr std::uint32_t Donkerrood = 0x000000C0;  // the counters
inline constexpr std::uint32_t Lichtrood = 0x00C0C0FF;
inline constexpr std::uint32_t Blauw = 0x00FF0000;
inline constexpr std::uint32_t Donkerblauw = 0x00C00000; // headings, the board's frame
inline constexpr std::uint32_t Navy = 0x00800000;        // score captions, grid lines
inline constexpr std::uint32_t Blauwgroen = 0x00404000;  // setting labels
inline constexpr std::uint32_t Groen = 0x0000C000;
inline constexpr std::uint32_t Lichtgroen = 0x0080FF80;
inline constexpr std::uint32_t Lichtgrijs = 0x00E0E0E0;
inline constexpr std::uint32_t Lichtoranje = 0x00C0E0FF;

} // namespace kruizel::kleur
