// Makes the application icon of the desktop entry: the scalable SVG, drawn here as text, and its
// 48, 128 and 256 px renderings for the hicolor theme. Run through make-app-icon-pictures.sh.
//
// Usage: AppIconPictures <output folder>

#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

#include "PictureTools.h"

namespace {

using namespace PictureTools;

// A white headset with its microphone on a blue rounded square, the program's accent colour.
const char* const kIconSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <linearGradient id="face" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#2FA0FF"/>
      <stop offset="1" stop-color="#0A62D0"/>
    </linearGradient>
  </defs>
  <rect x="16" y="16" width="224" height="224" rx="48" ry="48" fill="url(#face)"/>
  <path d="M70 142 V124 A58 58 0 0 1 186 124 V142" fill="none" stroke="#FFFFFF" stroke-width="16" stroke-linecap="round"/>
  <rect x="54" y="128" width="38" height="64" rx="15" ry="15" fill="#FFFFFF"/>
  <rect x="164" y="128" width="38" height="64" rx="15" ry="15" fill="#FFFFFF"/>
  <path d="M183 190 C183 208 168 214 146 214" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round"/>
  <circle cx="138" cy="214" r="11" fill="#FFFFFF"/>
</svg>
)svg";

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    g_toolName = "AppIconPictures";
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QByteArray svg(kIconSvg);
    WriteFile(out + "/scalable/Helmix.svg", svg);
    for (const int size : {48, 128, 256})
        SaveImage(RenderIcon(svg, size, size), QString("%1/%2x%2/Helmix.png").arg(out).arg(size));
    return g_failed ? 1 : 0;
}
