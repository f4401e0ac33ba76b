#pragma once
// The program's fonts for the UI languages: the CJK font compiled into the program (Noto Sans
// CJK, 19.5 MB) and the substitutions that map the style sheets' family names onto it.

#include <QString>

namespace LanguageFont {

constexpr const char* kCjkFontResource = ":/Fonts/NotoSansJP-Regular.ttf";
constexpr const char* kCjkFamily = "Noto Sans CJK JP";

// Registers the font resource with the application font database and returns its first family
// name; an empty text when the resource is missing or no font. An uncompressed resource is
// registered in place, without a copy: only the parts of the font that are drawn get read.
QString LoadApplicationFont(const QString& resourcePath);

// The CJK face the UI draws with: the system's own when fontconfig lists kCjkFamily (the font
// compiled in is a copy of Debian's fonts-noto-cjk face), else the resource registered as above.
// Returns the family registered, or an empty text when the system's face serves or nothing
// could be registered.
QString EnsureCjkFont(const QString& resourcePath);

// The style sheets name the Windows families; these are the fonts that stand in for them.
void InstallSubstitutions();

} // namespace LanguageFont
