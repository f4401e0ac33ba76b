// Screenshots of the solutions page on a real X server (Xvfb): the questionnaire, a
// workspace page with the store's prices, its quick switch open, its headset list, and a sold-out
// card, in four languages, saved as PNG under the build folder's screenshots/ for a person to look
// at. Each shot is also checked for single-line texts cut by the layout.

#include "HXViews/SolutionViews/SolutionAddToCartView.h"
#include "HXViews/SolutionViews/SolutionController.h"
#include "HXViews/SolutionViews/SolutionDetailView.h"
#include "HXViews/SolutionViews/SolutionDeviceInfoView.h"
#include "HXViews/SolutionViews/SolutionImageView.h"
#include "HXViews/SolutionViews/SolutionMainView.h"
#include "HXViews/SolutionViews/SolutionPopDialog.h"
#include "HXViews/SolutionViews/SolutionSelectionView.h"
#include "HXViews/SolutionViews/SolutionWorkSpaceTitleView.h"
#include "HXViews/SolutionViews/SolutionWorkspaceView.h"

#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/HXButton.h"
#include "WebApi/ServiceHosts.h"

#include "SolutionTestSupport.h"
#include "hxtest/FakeMainWindowServices.h"
#include "hxtest/QtTestMain.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTranslator>
#include <QtTest>

namespace {

// Walks one solutions page through its states for each language row and keeps a picture of every
// state. initTestCase prepares the fake cloud, the region and a coupon once, and page() then runs
// per row, where the steps build on each other: the tile click brings the workspace, the prices
// fill the cart bar, and the later shots start from that view. Save writes the picture and then
// looks for cut texts. A failed check inside Save returns from Save alone, so page() still takes
// the remaining shots while the row counts as failed.
QString ScreenshotFolder()
{
    const QString folder = qEnvironmentVariable("HX_BINARY_DIR", QDir::currentPath()) + "/screenshots";
    // mkpath also succeeds when the folder exists, so this can run again for each shot.
    QDir().mkpath(folder);
    return folder;
}

// Single-line texts given less width than they ask for.
QStringList CutTexts(QWidget* window)
{
    QStringList cut;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // isVisibleTo skips labels on hidden pages, and word-wrapped labels are left out because
        // they can continue on another line. A label 90 px wide that asks for 104 px is reported
        // as "90 of 104 px".
        if (label->isVisibleTo(window) && !label->wordWrap() && !label->text().isEmpty() &&
            label->width() < label->sizeHint().width())
            cut << QStringLiteral("%1 \"%2\" (%3 of %4 px)")
                       .arg(label->parentWidget()->objectName() + "/" + label->objectName(), label->text())
                       .arg(label->width())
                       .arg(label->sizeHint().width());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(window) && !button->text().isEmpty() && button->width() < button->sizeHint().width())
            cut << button->objectName();
    }
    return cut;
}

} // namespace

class SolutionScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void page_data();
    void page();

private:
    void Save(QWidget* widget, const QString& name, QWidget* popup = nullptr);

    std::unique_ptr<hxtest::FakeCloud> m_cloud;
    std::unique_ptr<QTranslator> m_translator;
    // Registered as the https handler by address, so it has to live as long as the tests that may
    // open links.
    soltest::OpenedUrls m_opened;
};

void SolutionScreenshots::initTestCase()
{
    m_cloud = std::make_unique<hxtest::FakeCloud>();
    QVERIFY2(m_cloud->IsReady(), qPrintable(m_cloud->Error()));
    // Sends https links to m_opened instead of the desktop's browser.
    QDesktopServices::setUrlHandler("https", &m_opened, "open");
    SetRegion("US");
    CUtility::setRegionAbbr("US");
    // A coupon on the video bar shows the badge on the first card.
    m_cloud->Control(QJsonObject{{"op", "shop.coupons"},
                                 {"sku", "A5244011"},
                                 {"coupons", QJsonArray{QJsonObject{{"product_title", "Helmix A5244011"},
                                                                    {"sku", "A5244011"},
                                                                    {"variant_price", "599.99"},
                                                                    {"handle", "h"},
                                                                    {"value", "-50.0"},
                                                                    {"value_type", "fixed_amount"}}}}});
}

void SolutionScreenshots::Save(QWidget* widget, const QString& name, QWidget* popup)
{
    QImage image = widget->grab().toImage();
    if (popup) {
        // The painter lives in this block so that it has finished with the image before the image
        // is saved.
        QPainter painter(&image);
        // The popup is a window of its own and is missing from the page's grab, so it is painted
        // in at its place. With the page at (100, 80) on screen and the popup at (560, 170), it
        // lands at (460, 90).
        painter.drawPixmap(widget->mapFromGlobal(popup->pos()), popup->grab());
    }
    const QString path = ScreenshotFolder() + "/solutions-" + name + ".png";
    QVERIFY(image.save(path));
    qInfo().noquote() << "saved" << path;
    QStringList cut = CutTexts(widget);
    if (popup)
        cut << CutTexts(popup);
    // Checked after saving, so the picture is there to look at when a text is cut.
    QVERIFY2(cut.isEmpty(), qPrintable(name + ": " + cut.join(", ")));
}

void SolutionScreenshots::page_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en_US", "de_DE", "ja_JP", "zh_CN"})
        QTest::newRow(language) << QString(language);
}

void SolutionScreenshots::page()
{
    QFETCH(QString, language);
    // The earlier row's language is taken out before its translator is replaced.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::make_unique<QTranslator>();
    QVERIFY(m_translator->load(":/Language/Helmix_" + language + ".qm"));
    QCoreApplication::installTranslator(m_translator.get());
    // A stored value hides the click guides, so it is emptied to let every language start alike.
    CUtility::writeUserValue("user.ini", "SolutionClickGuide", "");

    // Declared before the page so that it is destroyed after it.
    hxtest::FakeMainWindowServices window;
    window.install();
    SolutionMainView page;
    page.resize(1210, 718);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    Save(&page, "questionnaire-" + language);

    // Both spies are attached before the click. Their wait() counts just the signals sent after it
    // is called, so the selection is awaited first and the prices that follow it second.
    QSignalSpy prices(page.Controller().get(), &SolutionController::priceChanged);
    QSignalSpy selected(page.SelectionView(), &SolutionSelectionView::solutionSelected);
    QTest::mouseClick(page.SelectionView()->Tiles()[0], Qt::LeftButton);
    QVERIFY(selected.wait(5000));
    QVERIFY(prices.wait(10000));
    SolutionDetailView* detail = page.DetailView();
    QTRY_VERIFY(detail->DeviceList());
    // The amount shows that the prices have reached the cart bar; contains() leaves the translated
    // words around it open.
    QTRY_VERIFY(detail->CartBar()->TotalLabel()->text().contains("749.98"));
    // The hot spot's growth has ended.
    QTRY_COMPARE(detail->WorkspaceView()->HotSpots()[0]->geometry().width(),
                 detail->WorkspaceView()->HotSpots()[0]->EnlargedRect().width());
    Save(&page, "fixed-workspace-" + language);

    QTest::mouseClick(detail->TitleView()->TitleButton(), Qt::LeftButton);
    SolutionPopDialog* popup = detail->TitleView()->Popup();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    Save(&page, "quick-switch-" + language, popup);
    // Closed without a choice, so the next shot still shows the same workspace.
    popup->close();

    QTest::mouseClick(detail->WorkspaceView()->HotSpots()[2], Qt::LeftButton);
    QTRY_COMPARE(detail->DeviceList()->GetCategory(), SolutionDeviceModle::CategoryHeadset);
    QTRY_VERIFY(detail->DeviceList()->isVisible());
    Save(&page, "headsets-" + language);

    // The flexible workspace's speakerphones at their second level.
    detail = nullptr;
    // Called directly, without going back to the questionnaire. The view is fetched again below,
    // so nothing relies on the earlier one surviving the switch.
    page.onSolutionSelected(SolutionModle::AnywhereWorkspace);
    QVERIFY(prices.wait(10000));
    detail = page.DetailView();
    QTRY_VERIFY(detail->DeviceList());
    detail->ShowDeviceCategory(SolutionDeviceModle::CategorySpeakerphone);
    // Levels count from 0, so 1 is the second.
    detail->DeviceList()->ShowLevel(1);
    QTRY_VERIFY(detail->DeviceList()->isVisible());
    Save(&page, "sold-out-" + language);
    // Lets pool tasks end while the page and the window services still exist.
    QThreadPool::globalInstance()->waitForDone();
}

HX_QTEST_MAIN(SolutionScreenshots)
#include "SolutionScreenshots.moc"
