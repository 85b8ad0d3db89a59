#pragma once
// The fonts the program draws with. Windows font names are mapped to font files of
// the build machine's Debian packages (fonts-liberation, fonts-dejavu-core), which
// are registered with Qt once, so every machine measures text alike.

#include <string>

#include <QString>

namespace zorvan {

// Registers the font files with Qt's font database once; false while no
// QGuiApplication exists (then nothing is registered yet).
bool SchriftenRegistrieren();

// The family to ask Qt for: "Arial" -> "Liberation Sans", "Georgia" -> "DejaVu Serif",
// "Times New Roman" -> "Liberation Serif", "Courier New" -> "Liberation Mono";
// those families keep their names; any other name gets "Liberation Sans", so no text depends on
// installed fonts.
QString SchriftFamilie(const std::string& name);

}  // namespace zorvan
