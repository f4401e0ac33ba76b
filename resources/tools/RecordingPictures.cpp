// Makes the recording bar's and the record button's icons: recoloured bootstrap icons (SVG).
// Run through make-recording-pictures.sh.
//
// Usage: RecordingPictures <bootstrap-icons svg folder> <resources folder>

#include <QGuiApplication>

#include <cstdio>

#include "PictureTools.h"

namespace {

using namespace PictureTools;

// Turns a fixed table into SVG files. Each row names a source icon, the colour and pixel size
// written into it and the file it becomes, and main passes the rows one by one through
// RecolouredIcon and WriteFile. A failure does not stop the loop: it sets the shared g_failed,
// which main turns into the exit code at the end.
struct Icon {
    const char* source;
    const char* colour;
    int sizePx;
    const char* output;
};

// The size goes into both width and height, so the first row asks for an 80 x 80 icon.
const Icon kIcons[] = {
    {"record-circle-fill", "#EB4F00", 80, "Start.svg"},
    {"x-lg", "#FFFFFF", 40, "Close.svg"},
    {"people-fill", "#FFFFFF", 32, "Meeting.svg"},
    {"mic-fill", "#FFFFFF", 32, "VoiceMemo.svg"},
    {"pause-fill", "#FFFFFF", 28, "Pause.svg"},
    {"play-fill", "#FFFFFF", 28, "Resume.svg"},
    {"stop-fill", "#FFFFFF", 28, "End.svg"},
    {"pencil", "#BABABA", 18, "Edit.svg"},
    {"chevron-up", "#BABABA", 20, "Expand.svg"},
    {"chevron-down", "#BABABA", 20, "Collapse.svg"},
    {"file-earmark-music", "#128FFF", 45, "Audio.svg"},
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    g_toolName = "RecordingPictures";
    // Counted after QGuiApplication is built, because that takes Qt's own options out of argc.
    if (argc != 3) {
        std::fprintf(stderr, "usage: RecordingPictures <bootstrap-icons svg folder> <resources folder>\n");
        return 2;
    }
    const QString icons = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]) + "/Images/Recording/";
    for (const Icon& icon : kIcons)
        WriteFile(out + icon.output, RecolouredIcon(icons, icon.source, icon.colour, icon.sizePx));
    return g_failed ? 1 : 0;
}
