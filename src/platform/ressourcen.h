#pragma once
// The program's embedded pictures and sounds: piece sprites, the main image
// list's icons, the role-play icons and the WAVE sounds. Every accessor registers the resources
// first, so linking the platform library is all a program needs.

#include <QImage>
#include <QString>

namespace zorvan {

// The sprite sizes in pixels, one image list each.
inline constexpr int FigurenGroessen[] = {32, 48, 64, 96};
inline constexpr int FigurenProListe = 24;  // 4 colours x 6 kinds
inline constexpr int KlangAnzahl = 15;      // WAVE 1..15

// Registers the embedded resources once; every accessor calls it.
void RessourcenEinbinden();

// Sprite colour x 6 + kind at one of FigurenGroessen, ARGB32 with a transparent
// background; a null image for any other size or index.
QImage FigurenBild(int groesse, int index);

// Icon of the main image list (16 x 16, ARGB32); a null image for an index the
// program does not draw.
QImage ListenBild(int index);

// The role-play panel's icons beside attack, armour and health (16 x 16,
// ARGB32 with a transparent background).
enum class TRollenspielWert { Angriff, Panzerung, Gesundheit };
QImage RollenspielBild(TRollenspielWert wert);

// Index in the main image list of the picture of team 0..4 (22, 0, 21, 3, 6);
// -1 for any other team.
int BildIndexZuTeam(int team);

// Resource path of WAVE n (1..15), e.g. ":/klaenge/3.wav"; empty outside.
QString KlangPfad(int n);

}  // namespace zorvan
