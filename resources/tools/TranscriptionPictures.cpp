// Makes the recordings page's icons (rows, player, transcript): recoloured bootstrap icons
// (SVG). Run through make-transcription-pictures.sh.
//
// Usage: TranscriptionPictures <bootstrap-icons svg folder> <resources folder>

#include <QGuiApplication>

#include <cstdio>

#include "PictureTools.h"

namespace {

using namespace PictureTools;

// Turns the table below into the page's SVG files and adds one rendered PNG. For each row main
// recolours and resizes the source icon and writes it under the output name; the picture for the
// empty list takes the extra step through RenderIcon. Failures gather in the shared g_failed while
// the work goes on, and decide the exit code.
struct Icon {
    const char* source;
    const char* colour;
    int sizePx;
    const char* output;
};

// A source may appear more than once, as file-earmark-text does for transcribe.svg and its grey
// disabled form. Output names must differ, since a later row would overwrite an earlier file.
const Icon kIcons[] = {
    // Rows.
    {"calendar3", "#BABABA", 14, "datepicker.svg"},
    {"clock", "#BABABA", 14, "timer.svg"},
    {"check-circle-fill", "#60C796", 16, "status_success.svg"},
    {"x-circle-fill", "#EB4F02", 16, "status_failed.svg"},
    {"arrow-repeat", "#128FFF", 16, "status_transcribe.svg"},
    {"pencil", "#FFFFFF", 22, "edit.svg"},
    {"folder2-open", "#FFFFFF", 22, "floder.svg"},
    {"trash3", "#FFFFFF", 22, "delete.svg"},
    {"three-dots-vertical", "#BABABA", 22, "more.svg"},
    {"file-earmark-music", "#128FFF", 45, "AudioFile.svg"},
    // Badges, drawn from double-resolution pixmaps.
    {"people-fill", "#128FFF", 32, "MeetingRecordFileIcon.svg"},
    {"mic-fill", "#60C796", 32, "VoiceMemoFileIcon.svg"},
    // Transcript.
    {"person-fill", "#128FFF", 18, "speaker1.svg"},
    {"people-fill", "#EB8C00", 18, "speaker2.svg"},
    // Player.
    {"arrow-left", "#FFFFFF", 24, "back.svg"},
    {"speedometer2", "#FFFFFF", 28, "rate.svg"},
    {"rewind-fill", "#FFFFFF", 28, "fastbackward.svg"},
    {"fast-forward-fill", "#FFFFFF", 28, "fastforward.svg"},
    {"play-circle-fill", "#FFFFFF", 44, "play.svg"},
    {"pause-circle-fill", "#FFFFFF", 44, "pause.svg"},
    {"file-earmark-text", "#FFFFFF", 28, "transcribe.svg"},
    {"file-earmark-text", "#555555", 28, "transcribe_disabled.svg"},
    // Page.
    {"funnel", "#FFFFFF", 16, "filter.svg"},
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Set before the first icon is read, because Fail puts this name in front of its messages.
    g_toolName = "TranscriptionPictures";
    if (argc != 3) {
        std::fprintf(stderr, "usage: TranscriptionPictures <bootstrap-icons svg folder> <resources folder>\n");
        return 2;
    }
    const QString icons = QString::fromLocal8Bit(argv[1]);
    // WriteFile and SaveImage create this folder if it is not there yet.
    const QString out = QString::fromLocal8Bit(argv[2]) + "/Images/Dongle6150/icons/";
    for (const Icon& icon : kIcons)
        WriteFile(out + icon.output, RecolouredIcon(icons, icon.source, icon.colour, icon.sizePx));
    // The empty list's picture, at three times its shown 120 x 120.
    SaveImage(RenderIcon(RecolouredIcon(icons, "file-earmark-music", "#555555", 240), 360, 240),
              out + "norecording@3x.png");
    // Covers the PNG as well as the table. In that PNG the 240 px icon sits in a 360 px canvas,
    // with a margin of 60 on each side.
    return g_failed ? 1 : 0;
}
