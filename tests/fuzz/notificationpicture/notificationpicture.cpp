// The image pop-up's picture: any reply body decodes without a crash and without an allocation
// beyond the fuzzer's memory limit, to a picture within the picture limits (4096 pixels a side
// unless the deployment settings say otherwise) or to none.
#include "Controls/ImgNotificationWindow.h"

#include "FuzzQt.h"

#include <QApplication>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::QuietQt();
    static QApplication* const application = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "fuzz_notificationpicture";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)application;
    const QPixmap picture = ImgNotificationWindow::DecodePicture(hxfuzz::Bytes(data, size));
    if (!picture.isNull() && (picture.width() > 4096 || picture.height() > 4096))
        std::abort();
    return 0;
}
