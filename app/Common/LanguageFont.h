#pragma once
// The program's fonts for the UI languages: the system's CJK face (Noto Sans CJK from Debian's
// fonts-noto-cjk, or the system's default CJK face where that is missing) and the substitutions
// that map the style sheets' family names onto it.

#include <QString>

namespace LanguageFont {

constexpr const char* kCjkFamily = "Noto Sans CJK JP";

// Registers the font resource with the application font database and returns its first family
// name; an empty text when the resource is missing or no font. An uncompressed resource is
// registered in place, without a copy: only the parts of the font that are drawn get read.
QString LoadApplicationFont(const QString& resourcePath);

// The CJK face the UI draws with: kCjkFamily when fontconfig lists it, else the system's first
// face for Japanese (one that covers Chinese too where there is one), with a log line. An empty
// text, also logged, when the system has no CJK face at all.
QString CjkFamily();

// The style sheets name the Windows families; these are the fonts that stand in for them, ending
// with cjkFamily when that is not one of them.
void InstallSubstitutions(const QString& cjkFamily = QString::fromLatin1(kCjkFamily));

} // namespace LanguageFont
