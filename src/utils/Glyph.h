#pragma once
#include <QChar>
#include <QString>

// The glyphs of the game's icon font, by what they show. The views read the same table through
// the Glyphs singleton.
namespace Glyph {

constexpr char16_t CommanderDied = 0xE801;
constexpr char16_t Loss = 0xE802;
constexpr char16_t City = 0xE803;
constexpr char16_t Money = 0xE804;
constexpr char16_t Close = 0xE805;
constexpr char16_t Back = 0xE806;
constexpr char16_t Gain = 0xE807;
constexpr char16_t Check = 0xE808;
constexpr char16_t Study = 0xE809;
constexpr char16_t Music = 0xE80A;
constexpr char16_t Busy = 0xE80B;
constexpr char16_t Defend = 0xE80C;
constexpr char16_t Fish = 0xE80D;
constexpr char16_t World = 0xE80E;
constexpr char16_t Grain = 0xE80F;
constexpr char16_t Attack = 0xE810;
constexpr char16_t NextTurn = 0xE811;
constexpr char16_t Save = 0xE812;
constexpr char16_t Settings = 0xE813;
constexpr char16_t Explore = 0xE814;
constexpr char16_t Growth = 0xE815;
constexpr char16_t Science = 0xE816;
constexpr char16_t Chat = 0xE817;
constexpr char16_t Info = 0xE818;
constexpr char16_t Map = 0xE819;
constexpr char16_t Hire = 0xE81A;
constexpr char16_t Rest = 0xE81B;

inline QString text(char16_t glyph)
{
    return glyph ? QString(QChar(glyph)) : QString();
}

} // namespace Glyph
