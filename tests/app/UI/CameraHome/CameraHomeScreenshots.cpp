// Screenshots of the camera frame's side panel (per model), its fine-tuning mode section and its
// bottom bar on a real X server with a window manager, in English and German, saved as PNG under
// the build folder's screenshots/ for a person to look at. Each view is also checked for texts cut
// by the layout.

#include "UI/CameraHome/HXHomeBottomWidget.h"
#include "UI/CameraHome/HXHomeSettingMode.h"
#include "UI/CameraHome/HXHomeSettingWidget.h"

#include "Common/CUtility.h"

#include "PanelFixture.h"
#include "hxtest/QtTestMain.h"
#include "hxtest/XvfbWindowManager.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// The folder comes from HX_BINARY_DIR, or from the working directory when that is unset. mkpath
// also succeeds on a folder that already exists; its result is not looked at, so a folder that
// cannot be created shows up as a failed save in views().
QString ScreenshotFolder()
{
    const QString folder = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots";
    QDir().mkpath(folder);
    return folder;
}

// One-line texts get the width they ask for, wrapped ones the height; all stay inside the view.
QStringList CutTexts(QWidget* view)
{
    QStringList cut;
    for (auto* label : view->findChildren<QLabel*>()) {
        // isVisibleTo() asks whether the label would show once the view does, so labels in a
        // hidden section are passed over. Labels with a pixmap have no text to measure.
        if (!label->isVisibleTo(view) || label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
            continue;
        const QRect area(label->mapTo(view, QPoint(0, 0)), label->size());
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->width() >= label->sizeHint().width();
        if (!fits || !view->rect().intersects(area))
            cut.append(label->objectName() + ": " + label->text());
    }
    for (auto* button : view->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(view) || button->text().isEmpty())
            continue;
        if (button->width() < button->fontMetrics().horizontalAdvance(button->text()))
            cut.append(button->objectName() + ": " + button->text());
    }
    return cut;
}

} // namespace

class CameraHomeScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void views_data();
    void views();

private:
    // Held by pointer so that the window manager starts in initTestCase() and stops in
    // cleanupTestCase(), not with the test object itself.
    std::unique_ptr<hxtest::XvfbWindowManager> m_windowManager;
    camhomeui::WorkerFixture m_fixture;
    hxtest::FakeMainWindowServices m_mainWindow;
};

void CameraHomeScreenshots::initTestCase()
{
    // A row destroys its only window at the end. With Qt's default, the last window closing asks
    // the application to quit, which would disturb the rows that follow.
    QApplication::setQuitOnLastWindowClosed(false);
    m_windowManager = std::make_unique<hxtest::XvfbWindowManager>();
    QVERIFY2(m_windowManager->IsRunning(), "openbox did not start");
    m_mainWindow.install();
}

void CameraHomeScreenshots::cleanupTestCase()
{
    m_windowManager.reset();
}

void CameraHomeScreenshots::init()
{
    QVERIFY(m_fixture.start(0x5230, DEVICE_5230));
    CUtility::GetInstance()->setDeviceVersion("9.9");
}

void CameraHomeScreenshots::cleanup()
{
    m_fixture.stop();
}

void CameraHomeScreenshots::views_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("type");
    // The number is the device type to set for the view. Six views in two languages make twelve
    // rows, named like "de_DE panel_V21".
    const QList<std::pair<const char*, int>> views = {
        {"panel_V31", DEVICE_5230}, {"panel_V21", DEVICE_5240}, {"panel_V24", DEVICE_5238},
        {"panel_L70", DEVICE_5244}, {"fineTuning_V31", DEVICE_5230}, {"bottomBar", DEVICE_5230}};
    for (const char* code : {"en_US", "de_DE"})
        for (const auto& view : views)
            QTest::newRow(qPrintable(QString("%1 %2").arg(code, view.first)))
                << QString(code) << QString(view.first) << view.second;
}

void CameraHomeScreenshots::views()
{
    QFETCH(QString, language);
    QFETCH(QString, view);
    QFETCH(int, type);
    // Declared before the widget, so the widget is destroyed first. QTranslator's destructor also
    // uninstalls it, which covers a failed check that returns before removeTranslator().
    QTranslator translator;
    QVERIFY(translator.load(":/Language/Helmix_" + language + ".qm"));
    QCoreApplication::installTranslator(&translator);

    std::unique_ptr<QWidget> widget;
    if (view.startsWith("panel")) {
        auto* panel = new HXHomeSettingWidget;
        widget.reset(panel);
        panel->onRetranslateUi();
        // The panel is built first and then told the model; the fine-tuning section below needs
        // the model set before it is built, and onDeviceTypeChg() called afterwards.
        multiDevInf::GetInstance()->setDeviceType(enum_deviceInf(type));
        panel->resize(362, 900);
    } else if (view.startsWith("fineTuning")) {
        multiDevInf::GetInstance()->setDeviceType(enum_deviceInf(type));
        auto* mode = new HXHomeSettingMode;
        widget.reset(mode);
        mode->onRetranslateUi();
        mode->onDeviceTypeChg();
        mode->onSwitchWheelConfirm();
    } else {
        auto* bar = new HXHomeBottomWidget;
        widget.reset(bar);
        bar->setButtonStates(true, false, true, false);
        bar->resize(976, 90);
    }
    // The object name in the selector keeps the dark background on the view itself; a plain
    // QWidget rule would paint its children too.
    widget->setStyleSheet(widget->styleSheet() + "QWidget#" + widget->objectName() + "{background:#1B1B1B;}");
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    // Layout requests still in the queue are handled here, so the picture and the measuring in
    // CutTexts() both see the final sizes.
    QCoreApplication::sendPostedEvents();
    const QString path = ScreenshotFolder() + "/CameraHome_" + view + "_" + language + ".png";
    // Saved before the check for cut texts, so a row that fails there still leaves its picture to
    // look at.
    QVERIFY(widget->grab().save(path));
    qInfo().noquote() << "saved" << path;
    const QStringList cut = CutTexts(widget.get());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
    QCoreApplication::removeTranslator(&translator);
}

HX_QTEST_MAIN(CameraHomeScreenshots)
#include "CameraHomeScreenshots.moc"
