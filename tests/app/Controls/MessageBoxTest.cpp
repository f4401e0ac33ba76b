// Message boxes: the classic box's results, the area box and its Exec functions, the update
// prompt, dimming of the owning window, and the links their labels open.

#include "Controls/BaseMessageBox.h"
#include "Controls/BaseMessageBoxEx.h"
#include "Controls/HXButton.h"
#include "Controls/HXMaskControl.h"
#include "Controls/HXMaskMainWindow.h"
#include "Controls/HXMessageBoxEx.h"
#include "Controls/HXUpdateMessageBox.h"
#include "Controls/SafeLinkOpener.h"

#include "KitTestSupport.h"
#include "hxtest/QtTestMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

namespace {

// The visible button of the running box with that text.
HXButton* ButtonWithText(QWidget* box, const QString& text)
{
    // isVisibleTo asks whether a button shows when the box does, so it also works while the box
    // itself is not on the screen.
    for (HXButton* button : box->findChildren<HXButton*>())
        if (button->text() == text && button->isVisibleTo(box))
            return button;
    // The callers hand the result straight to mouseClick, so the text they ask for has to match
    // the button exactly.
    return nullptr;
}

// Gives the texts from left to right as the user sees them, whatever order the buttons were
// created in. The position counts from the parent, so the order has a meaning for buttons that
// share one. The close button is left out, as it is not part of the row.
QStringList VisibleButtonTexts(QWidget* box)
{
    QList<HXButton*> buttons;
    for (HXButton* button : box->findChildren<HXButton*>())
        if (button->isVisibleTo(box) && button->objectName() != "CloseButton")
            buttons << button;
    std::sort(buttons.begin(), buttons.end(),
              [](HXButton* a, HXButton* b) { return a->geometry().x() < b->geometry().x(); });
    QStringList texts;
    for (HXButton* button : buttons)
        texts << button->text();
    return texts;
}

int TitleTopMargin(BaseMessageBoxEx& box)
{
    return box.AreaWidget(BaseMessageBoxEx::TitleArea)->layout()->contentsMargins().top();
}

} // namespace

// Functions that run a box block until it ends. The tests therefore pass their checks and clicks
// to kittest::WhenModal first and call the function afterwards. The click that ends the box comes
// last in such a step, and whatever the test wants to know about the box is copied into locals, as
// the box may be gone when the function returns.
class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void classicResults_data();
    void classicResults();
    void escapeRejectsTheClassicBoxWithZero();
    void showMessageBoxDimsTheFirstMaskWindowAboveIt();
    void showMessageBoxWithoutAMaskWindow();
    void execResults_data();
    void execResults();
    void execEndsWithoutAButton_data();
    void execEndsWithoutAButton();
    void buttonTextsReplaceTheDefaults();
    void aCallbackThatSaysNoKeepsTheBoxOpen();
    void aCustomWidgetTitledOkEndsTheBox();
    void escapeLeavesTheAreaBoxOpen();
    void theTitleMargin_data();
    void theTitleMargin();
    void areasHideWhenEmpty();
    void toLineHeightHtml_data();
    void toLineHeightHtml();
    void theUpdatePrompt();
    void labelsOpenOnlyWebLinks_data();
    void labelsOpenOnlyWebLinks();

private:
    // The links that reached the opener set by labelsOpenOnlyWebLinks; cleared at the start of
    // each table row.
    QList<QUrl> m_opened;
};

// The flags add up from Yes 1, No 2, OK 4, Cancel 8 and the check box 0x10: 0x13 is Yes, No and
// the check box, 0x1C is OK, Cancel and the check box, 12 is OK and Cancel alone. Ticking does not
// add a fixed number: Yes goes from 1 to 4 and No from 0 to 5, while OK and Cancel go from 2 and 3
// to 6 and 7.
void MessageBoxTest::classicResults_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("result");
    QTest::newRow("0x13 Yes") << 0x13 << "msgBoxYesBtn" << false << 1;
    QTest::newRow("0x13 Yes ticked") << 0x13 << "msgBoxYesBtn" << true << 4;
    QTest::newRow("0x13 No") << 0x13 << "msgBoxNoBtn" << false << 0;
    QTest::newRow("0x13 No ticked") << 0x13 << "msgBoxNoBtn" << true << 5;
    QTest::newRow("0x1C OK") << 0x1C << "msgBoxOkBtn" << false << 2;
    QTest::newRow("0x1C OK ticked") << 0x1C << "msgBoxOkBtn" << true << 6;
    QTest::newRow("0x1C Cancel") << 0x1C << "msgBoxCancelBtn" << false << 3;
    QTest::newRow("0x1C Cancel ticked") << 0x1C << "msgBoxCancelBtn" << true << 7;
    QTest::newRow("12 OK") << 12 << "msgBoxOkBtn" << false << 2;
}

void MessageBoxTest::classicResults()
{
    QFETCH(int, flags);
    QFETCH(QString, button);
    QFETCH(bool, ticked);
    QFETCH(int, result);
    BaseMessageBox box(nullptr, "Text", "Title", flags);
    // Shown, not run with exec, so the test keeps control and can click directly.
    box.show();
    const QMap<QString, int> flagOf{{"msgBoxYesBtn", 1}, {"msgBoxNoBtn", 2}, {"msgBoxOkBtn", 4},
                                    {"msgBoxCancelBtn", 8}};
    // All four buttons exist in every box; the flags decide which are visible. A lookup by name
    // therefore succeeds for hidden ones too.
    for (auto it = flagOf.cbegin(); it != flagOf.cend(); ++it)
        QCOMPARE(box.findChild<HXButton*>(it.key())->isVisible(), bool(flags & it.value()));
    auto* check = box.findChild<QCheckBox*>("msgBoxCkbNotNotify");
    QCOMPARE(check->isVisible(), bool(flags & 0x10));
    QCOMPARE(check->text(), QString("Don't show again."));
    QCOMPARE(box.findChild<HXButton*>("msgBoxOkBtn")->text(), QString("Confirm"));
    QCOMPARE(box.findChild<QLabel*>("LabelTitle")->text(), QString("Title"));
    QCOMPARE(box.findChild<QLabel*>("LabelInfo")->text(), QString("Text"));
    QCOMPARE(box.windowTitle(), QString("Title"));
    // Clicks near the left edge, where the box to tick is: the centre of a wide check box can lie
    // beyond its text. It has to come before the button, which ends the box with the result for
    // the state at that moment.
    if (ticked)
        QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(6, check->height() / 2));
    QTest::mouseClick(box.findChild<HXButton*>(button), Qt::LeftButton);
    QCOMPARE(box.result(), result);
    QVERIFY(!box.isVisible());
}

void MessageBoxTest::escapeRejectsTheClassicBoxWithZero()
{
    BaseMessageBox box(nullptr, "Text", "Title", 0x1C);
    kittest::WhenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    // The flags 0x1C offer OK and Cancel, whose results are 2, 3, 6 and 7, so the 0 can only come
    // from the rejection. In a box with a No button the same 0 would also stand for No.
    QCOMPARE(box.exec(), 0);
}

void MessageBoxTest::showMessageBoxDimsTheFirstMaskWindowAboveIt()
{
    HXMaskMainWindow window;
    window.resize(900, 700);
    // The box gets this page as its parent while the overlay belongs to the window above it, so
    // the function has to look up the parents for a window to dim.
    auto* page = new QWidget;
    window.setCentralWidget(page);
    window.show();
    bool dimmedWhileOpen = false;
    QString okText;
    kittest::WhenModal([&](QWidget* box) {
        dimmedWhileOpen = window.GetMaskControl()->isVisible() &&
                          window.GetMaskControl()->styleSheet() == HXMaskControl::kStyleDimmed;
        auto* ok = box->findChild<HXButton*>("msgBoxOkBtn");
        okText = ok->text();
        // Called without flags, the function offers OK alone.
        QVERIFY(box->findChild<HXButton*>("msgBoxCancelBtn")->isHidden());
        QCOMPARE(box->parentWidget(), page);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QCOMPARE(ShowMessageBox(page, "The device was removed.", "Warning"), 2);
    QVERIFY(dimmedWhileOpen);
    QCOMPARE(okText, QString("Confirm"));
    QVERIFY(!window.GetMaskControl()->isVisible());
    // The box is a child of the page. Once pending deletions are done none may be left, or the
    // page would collect one box per message.
    kittest::FlushDeletes();
    QVERIFY(!page->findChild<BaseMessageBox*>());
}

void MessageBoxTest::showMessageBoxWithoutAMaskWindow()
{
    QWidget plain;
    plain.show();
    kittest::WhenModal([](QWidget* box) {
        QTest::mouseClick(box->findChild<HXButton*>("msgBoxOkBtn"), Qt::LeftButton);
    });
    // With no window to dim above it the box still runs and answers 2 for OK.
    QCOMPARE(ShowMessageBox(&plain, "text", "Warning"), 2);
    // Without a dialog there is nothing to run, and the answer is 0.
    QCOMPARE(ExecDialogWithMask(nullptr), 0);
}

// The flags have the same bits as in the classic box, but the results are numbered differently: No
// 1, Yes 2, OK 3, Cancel 4. The two sets must not be mixed: 2 is OK there and Yes here. The row
// column lists the buttons from left to right.
void MessageBoxTest::execResults_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("result");
    QTest::newRow("OK of OK and Cancel") << 12 << QStringList{"Cancel", "OK"} << "OK" << 3;
    QTest::newRow("Cancel of OK and Cancel") << 12 << QStringList{"Cancel", "OK"} << "Cancel" << 4;
    QTest::newRow("Yes of Yes and No") << 3 << QStringList{"No", "Yes"} << "Yes" << 2;
    QTest::newRow("No of Yes and No") << 3 << QStringList{"No", "Yes"} << "No" << 1;
    QTest::newRow("all four") << 15 << QStringList{"No", "Cancel", "Yes", "OK"} << "OK" << 3;
}

void MessageBoxTest::execResults()
{
    QFETCH(int, flags);
    QFETCH(QStringList, row);
    QFETCH(QString, press);
    QFETCH(int, result);
    HXMaskMainWindow window;
    window.resize(900, 700);
    window.show();
    QStringList shown;
    bool dimmed = false;
    kittest::WhenModal([&](QWidget* box) {
        // Read before the click, which ends the box.
        shown = VisibleButtonTexts(box);
        dimmed = window.GetMaskControl()->isVisible();
        QTest::mouseClick(ButtonWithText(box, press), Qt::LeftButton);
    });
    QCOMPARE(int(HXMessageBoxEx::Exec(&window, QString(), "Remove the record?", flags)), result);
    QCOMPARE(shown, row);
    QVERIFY(dimmed);
    QVERIFY(!window.GetMaskControl()->isVisible());
}

void MessageBoxTest::execEndsWithoutAButton_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close button") << "close";
    QTest::newRow("destroyed") << "destroyed";
}

void MessageBoxTest::execEndsWithoutAButton()
{
    QFETCH(QString, how);
    // The step takes the word by value, so it does not depend on the local of the test.
    kittest::WhenModal([how](QWidget* box) {
        if (how == "close")
            QTest::mouseClick(box->findChild<HXButton*>("CloseButton"), Qt::LeftButton);
        else
            box->deleteLater();
    });
    // Both the close button and the loss of the box end the call with 0, which none of the four
    // buttons gives. After the loss, Exec has to return without using the box again.
    QCOMPARE(int(HXMessageBoxEx::Exec(nullptr, "Title", "Text", nullptr, 12, {}, true, {})), 0);
}

void MessageBoxTest::buttonTextsReplaceTheDefaults()
{
    QStringList shown;
    kittest::WhenModal([&](QWidget* box) {
        shown = VisibleButtonTexts(box);
        QTest::mouseClick(ButtonWithText(box, "Remove"), Qt::LeftButton);
    });
    // The texts are keyed by the flag of the button: 4 is OK and 8 is Cancel. Only the words
    // change; the button now called Remove still gives 3 and keeps its place to the right.
    const HXMessageBoxEx::ButtonTexts texts{{4, "Remove"}, {8, "Keep"}};
    QCOMPARE(int(HXMessageBoxEx::Exec(nullptr, "Title", "Text", 12, texts)), 3);
    QCOMPARE(shown, (QStringList{"Keep", "Remove"}));
}

void MessageBoxTest::aCallbackThatSaysNoKeepsTheBoxOpen()
{
    auto* input = new QLineEdit;
    QList<int> asked;
    int clickedSignals = 0;
    // The first click finds the input empty, so the callback answers false and the box stays.
    // After the text is set the second click gets true and ends the box with 3. Both clicks have
    // the callback asked with the result they would give.
    kittest::WhenModal([&](QWidget* box) {
        // The box as context ends the connection together with the box.
        connect(static_cast<BaseMessageBoxEx*>(box), &BaseMessageBoxEx::buttonClicked, box,
                [&clickedSignals] { ++clickedSignals; });
        QTest::mouseClick(ButtonWithText(box, "OK"), Qt::LeftButton);
        QVERIFY(box->isVisible());
        input->setText("valid");
        QTest::mouseClick(ButtonWithText(box, "OK"), Qt::LeftButton);
    });
    const auto callback = [&](QWidget* box, HXMessageBoxEx::MessageBoxResult result) {
        asked << int(result);
        return box && !input->text().isEmpty();
    };
    QCOMPARE(int(HXMessageBoxEx::Exec(nullptr, "Name", "Enter a name", input, 12, {}, false, callback)), 3);
    QCOMPARE(asked, (QList<int>{3, 3}));
    // The signal comes for each click, also for the one the callback turned down.
    QCOMPARE(clickedSignals, 2);
}

// A custom widget can end the box from within by changing its window title to "OK", which counts
// as OK and gives 3. Other titles have no effect: after "Ready" the box is still open and has to
// be ended with Cancel, which gives 4.
void MessageBoxTest::aCustomWidgetTitledOkEndsTheBox()
{
    for (const QString& title : {QString("Ready"), QString("OK")}) {
        auto* custom = new QLabel("custom");
        bool openAfterTitle = false;
        // The widget and the title are captured by value, the rest by reference; the locals
        // outlive the step because Exec blocks until the box ends.
        kittest::WhenModal([&, custom, title](QWidget* box) {
            custom->setWindowTitle(title);
            openAfterTitle = box->isVisible();
            if (openAfterTitle)
                QTest::mouseClick(ButtonWithText(box, "Cancel"), Qt::LeftButton);
        });
        const int result = HXMessageBoxEx::Exec(nullptr, "Title", "Text", custom, 12);
        QCOMPARE(result, title == "OK" ? 3 : 4);
        QCOMPARE(openAfterTitle, title != "OK");
    }
}

void MessageBoxTest::escapeLeavesTheAreaBoxOpen()
{
    auto* ok = new HXButton("OK");
    BaseMessageBoxEx box(nullptr, {ok});
    box.show();
    // QDialog rejects on Escape by default, and the classic box lets it. This box has to swallow
    // the key.
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(box.isVisible());
    // MessageBoxAnswerer looks for open boxes by this object name, so with another name it would
    // leave them waiting.
    QCOMPARE(box.objectName(), QString("BaseMessageBox"));
    QVERIFY(box.isAncestorOf(ok));
    QVERIFY(ok->minimumSize() == QSize(160, 48));
}

// The margin above the title is 32 while nothing stands over it. An icon or a close button halves
// it to 16, and having both does not halve it again.
void MessageBoxTest::theTitleMargin_data()
{
    QTest::addColumn<bool>("icon");
    QTest::addColumn<bool>("closeButton");
    QTest::addColumn<int>("margin");
    QTest::newRow("neither") << false << false << 32;
    QTest::newRow("icon") << true << false << 16;
    QTest::newRow("close button") << false << true << 16;
    QTest::newRow("both") << true << true << 16;
}

void MessageBoxTest::theTitleMargin()
{
    QFETCH(bool, icon);
    QFETCH(bool, closeButton);
    QFETCH(int, margin);
    BaseMessageBoxEx box(nullptr, {});
    QCOMPARE(TitleTopMargin(box), 32);
    // Setting a title must not change the margin; the row with neither icon nor close button still
    // expects 32 after it.
    box.SetTitle("Title");
    if (icon) {
        QPixmap pixmap(30, 30);
        pixmap.fill(Qt::white);
        box.SetIcon(pixmap, 10, 10);
    }
    box.SetCloseButtonVisible(closeButton);
    QCOMPARE(TitleTopMargin(box), margin);
    // Taking the icon away and hiding the close button gives 32 again.
    box.SetIcon(QPixmap(), 0, 0);
    // An empty pixmap has taken the icon away; the margin goes back to 32 once the close button is
    // hidden as well.
    box.SetCloseButtonVisible(false);
    QCOMPARE(TitleTopMargin(box), 32);
}

void MessageBoxTest::areasHideWhenEmpty()
{
    BaseMessageBoxEx box(nullptr, {});
    box.show();
    // A new box has no content in any area, and each area has to be hidden even though the box
    // itself is shown, so that empty ones take no room.
    for (int area = 0; area < BaseMessageBoxEx::AreaCount; ++area)
        QVERIFY(box.AreaWidget(BaseMessageBoxEx::Area(area))->isHidden());
    box.SetContent("two\nlines");
    auto* content = box.findChild<QLabel*>("Content0");
    QVERIFY(content);
    // The content goes through ToLineHeightHtml with a line height of 24, so the label holds
    // markup and not the text as given.
    QCOMPARE(content->text(), ToLineHeightHtml("two\nlines", 24));
    QVERIFY(box.AreaWidget(BaseMessageBoxEx::ContentArea)->isVisible());
    // An empty text hides the area again, so hiding is not limited to the initial state.
    box.SetContent(QString());
    QVERIFY(box.AreaWidget(BaseMessageBoxEx::ContentArea)->isHidden());
    QPixmap picture(90, 60);
    picture.fill(Qt::blue);
    // A width of -1 leaves the picture at its own 90 x 60; the height of 20 is then not applied.
    box.SetImage(picture, -1, 20);
    QCOMPARE(box.AreaWidget(BaseMessageBoxEx::PictureArea)->findChild<QLabel*>()->size(), QSize(90, 60));
    box.SetImage(picture, 45, 30);
    // The second picture replaces the first. The old label may wait for a deferred delete, so the
    // labels are counted after that.
    kittest::FlushDeletes();
    QCOMPARE(box.AreaWidget(BaseMessageBoxEx::PictureArea)->findChildren<QLabel*>().size(), 1);
    QCOMPARE(box.AreaWidget(BaseMessageBoxEx::PictureArea)->findChild<QLabel*>()->size(), QSize(45, 30));
    auto* custom = new QLabel("custom");
    box.SetWidget(custom, QMargins(1, 2, 3, 4));
    QCOMPARE(box.AreaWidget(BaseMessageBoxEx::WidgetArea)->layout()->contentsMargins(), QMargins(1, 2, 3, 4));
    box.SetTitle("A title");
    QCOMPARE(box.windowTitle(), QString("A title"));
    QCOMPARE(box.AreaWidget(BaseMessageBoxEx::TitleArea)->width(), 534);
}

void MessageBoxTest::toLineHeightHtml_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("html");
    QTest::newRow("two lines") << "first\nsecond" << 24
                               << "<div style=\"line-height:24px;\">first</div>"
                                  "<div style=\"line-height:24px;\">second</div>";
    // An empty line becomes an empty div of the same height. Leaving it out would lose the blank
    // line between paragraphs.
    QTest::newRow("empty parts kept") << "a\n\nb" << 18
                                      << "<div style=\"line-height:18px;\">a</div>"
                                         "<div style=\"line-height:18px;\"></div>"
                                         "<div style=\"line-height:18px;\">b</div>";
    QTest::newRow("one line") << "only" << 24 << "<div style=\"line-height:24px;\">only</div>";
}

void MessageBoxTest::toLineHeightHtml()
{
    QFETCH(QString, text);
    QFETCH(int, height);
    QFETCH(QString, html);
    QCOMPARE(ToLineHeightHtml(text, height), html);
}

// The prompt is an area box with its own content, so its parts are reached through AreaWidget. The
// sizes and texts are copied while it is open and compared after Exec has returned.
void MessageBoxTest::theUpdatePrompt()
{
    for (const bool withCancel : {true, false}) {
        QStringList shown;
        QString notes;
        QSize notesSize;
        QSize iconSize;
        kittest::WhenModal([&](QWidget* box) {
            shown = VisibleButtonTexts(box);
            auto* edit = box->findChild<QTextEdit*>();
            notes = edit->toPlainText();
            notesSize = edit->size();
            QVERIFY(edit->isReadOnly());
            iconSize = static_cast<BaseMessageBoxEx*>(box)
                           ->AreaWidget(BaseMessageBoxEx::IconArea)
                           ->findChild<QLabel*>()
                           ->size();
            QTest::mouseClick(ButtonWithText(box, "Update"), Qt::LeftButton);
        });
        // The Update button gives 3, the same result as OK in the other boxes. Without Cancel it
        // is the only button in the row.
        QCOMPARE(int(HXUpdateMessageBox::Exec(nullptr, "New firmware", "Fixes.", true, withCancel)), 3);
        QCOMPARE(shown, withCancel ? QStringList({"Cancel", "Update"}) : QStringList({"Update"}));
        QCOMPARE(notes, QString("Fixes."));
        QCOMPARE(notesSize, QSize(536, 110));
        QCOMPARE(iconSize, QSize(64, 64));
    }
}

// Only the web schemes http and https may reach the opener. QUrl turns the scheme into lower case,
// so HTTPS passes too. A relative link has no scheme and is refused like the foreign ones.
void MessageBoxTest::labelsOpenOnlyWebLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://example.com/manual" << true;
    QTest::newRow("http") << "http://example.com/" << true;
    QTest::newRow("upper-case scheme") << "HTTPS://example.com/" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("a handler scheme") << "ms-settings:privacy" << false;
    QTest::newRow("relative") << "manual.pdf" << false;
}

void MessageBoxTest::labelsOpenOnlyWebLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);
    m_opened.clear();
    // Catches the links in a list, so that no browser is started during the test.
    SafeLinkOpener::SetUrlOpener([this](const QUrl& url) {
        m_opened << url;
        return true;
    });
    BaseMessageBoxEx box(nullptr, {});
    box.SetTitle(QString("<a href=\"%1\">title link</a>").arg(link));
    box.SetContent(QString("<a href=\"%1\">content link</a>").arg(link));
    // Expects one warning for each of the two labels when the link is refused. The expectation has
    // to stand before the links are activated, and Qt Test fails the test if an expected message
    // does not come.
    if (!opened)
        for (int i = 0; i < 2; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("link refused.*"));
    for (const char* name : {"Title1", "Content0"}) {
        auto* label = box.findChild<QLabel*>(name);
        // If the label opened links by itself, it would go past the opener and its check of the
        // scheme.
        QVERIFY(!label->openExternalLinks());
        // Sent by hand as a click on the link would send it, which spares the test from finding
        // the link's position in the label.
        emit label->linkActivated(link);
    }
    QCOMPARE(m_opened.size(), opened ? 2 : 0);
    if (opened)
        QCOMPARE(m_opened.first(), QUrl(link));
    // The opener is set for the whole class and the function holds this test object, so it is
    // taken out again before the test ends.
    SafeLinkOpener::SetUrlOpener({});
}

HX_QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
