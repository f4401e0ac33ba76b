// Screenshots of the camera frame on a real X server (xvfb-run) with openbox, with the
// program's style sheets, saved under <build>/screenshots/camera-frame/ for a person to look at:
// the frame with its preview, with the device and the image panel open, and in full screen.
// The side panel's labels are checked for cut texts, and the bar for its place.

#include "CameraFrameFixture.h"

#include "Camera/HXHomeCaptureView.h"
#include "Controls/StyleSheetFiles.h"
#include "UI/QTitleBar.h"

#include "hxtest/QtTestMain.h"
#include "hxtest/XvfbWindowManager.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QToolButton>

using cameraframe::BottomBar;
using cameraframe::EnterCameraFrame;
using cameraframe::SidePanel;

namespace {

QString ShotPath(const QString& name)
{
    const QString folder = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots/camera-frame";
    QDir().mkpath(folder);
    return folder + "/" + name + ".png";
}

// Visible one-line labels narrower than their text.
QStringList CutTexts(QWidget* root)
{
    QStringList cut;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() || Qt::mightBeRichText(label->text()))
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin() +
                           label->contentsMargins().left() + label->contentsMargins().right();
        if (label->width() < needed)
            cut.append(label->objectName() + " " + label->text());
    }
    return cut;
}

// A stand-in for a camera picture: a 16:9 gradient with a few shapes.
QImage PreviewPicture()
{
    QImage image(1280, 720, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 720);
    sky.setColorAt(0, QColor(70, 120, 180));
    sky.setColorAt(1, QColor(200, 170, 120));
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(90, 70, 60));
    painter.drawEllipse(QPoint(640, 330), 130, 160);
    painter.drawRect(470, 480, 340, 240);
    return image;
}

void SaveScreen(const QString& name)
{
    QTest::qWait(300);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(ShotPath(name)));
}

} // namespace

class CameraFrameScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void normalWithPanelsAndFullScreen();

private:
    std::unique_ptr<hxtest::XvfbWindowManager> m_windowManager;
};

void CameraFrameScreenshots::initTestCase()
{
    m_windowManager = std::make_unique<hxtest::XvfbWindowManager>();
    QVERIFY(m_windowManager->IsRunning());
    qApp->setStyleSheet(LoadStyleSheetsFromDir(":/QSS/QSS/"));
    AppConfig::Init();
}

void CameraFrameScreenshots::normalWithPanelsAndFullScreen()
{
    uitest::WindowRig rig;
    HXHomeWindow& window = rig.window();
    window.resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    EnterCameraFrame(window);
    HXHomeCaptureView* preview = window.form()->widget_captureView;
    preview->setViewSize(1280, 720);
    // The worker scales its frames into the picture label.
    const auto showFrame = [preview] {
        QTest::qWait(200);
        preview->slot_setImage(PreviewPicture().scaled(preview->pictureLabel()->size()));
    };
    showFrame();
    QTRY_VERIFY(BottomBar(window)->isVisible());
    SaveScreen("camera-frame");
    QCOMPARE(BottomBar(window)->geometry().bottom(), window.height() - 1);

    window.form()->buttonDevice->click();
    QVERIFY(window.form()->frameSetting->isVisible());
    showFrame();
    SaveScreen("camera-frame-device-panel");
    { const QStringList cut = CutTexts(SidePanel(window)); QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; "))); }

    window.form()->buttonImage->click();
    QCOMPARE(window.leftPanelState(), 4);
    SaveScreen("camera-frame-image-panel");
    { const QStringList cut = CutTexts(SidePanel(window)); QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; "))); }
    window.form()->buttonImage->click();

    emit BottomBar(window)->sigBottomStatus(HXHomeBottomWidget::Bottom_FullScreen);
    QTRY_COMPARE(window.windowState(), Qt::WindowFullScreen);
    QTRY_COMPARE(window.size(), QGuiApplication::primaryScreen()->size());
    QTRY_COMPARE(BottomBar(window)->width(), window.width() - 10);
    showFrame();
    SaveScreen("camera-frame-full-screen");
    QVERIFY(window.titleBar()->isHidden());
    emit BottomBar(window)->sigBottomStatus(HXHomeBottomWidget::Bottom_ExitFullScreen);
    QTRY_COMPARE(window.windowState(), Qt::WindowNoState);
}

HX_QTEST_MAIN(CameraFrameScreenshots)
#include "CameraFrameScreenshots.moc"
