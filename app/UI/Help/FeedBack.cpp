/*
 * Runs a help page with three tabs: FAQ, a feedback form and phone contact. A picked product leads
 * to its category tiles, then to the answers of one category, which the user can rate. A
 * submission passes from onSubmitClicked, optionally through loadOtaLog and readOTALogFinish, to
 * feedback(), and ends in submitFinished. That path is steered by the flags m_busy, m_awaitingLog,
 * m_readingLog, m_recoveryEntered and m_logRead, which onSubmitClicked resets for each accepted
 * submission. Slow work runs on other threads and comes back through signals.
 */
#include "UI/Help/FeedBack.h"

#include "Common/HandOff.h"
#include "ui_FeedBack.h"

#include "Startup/AppLogFile.h"
#include "BackService/WarrantyService.h"
#include "Camera/QCameraSettingSyn.h"
#include "Camera/multiDevInf.h"
#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/HXDeviceInfo.h"
#include "Controls/FontHelper.h"
#include "Controls/HXMessageBoxEx.h"
#include "Controls/HXTipWidget.h"
#include "Controls/loadingCtrlTips.h"
#include "HXViews/CoreViews/IHXDeviceView.h"
#include "Common/HttpsAddress.h"
#include "UI/Help/FaqPolling.h"
#include "UI/Help/FaqTileGrid.h"
#include "UI/Help/FeedbackFAQItem.h"
#include "UI/Help/FeedbackRules.h"
#include "UI/Help/FeedbackfaqText.h"
#include "UI/Help/HelpSettings.h"
#include "UI/MainWindowServices/IMainWindowServices.h"
#include "UI/Help/QNetWorkOpSyn.h"
#include "UI/Help/TaskReadOTALog.h"
#include "UI/Help/TaskSubmitLog.h"
#include "UI/Help/LogPortRestart.h"
#include "UI/Help/V35LogRead.h"
#include "UI/Account/hxLogin.h"
#include "Startup/UploadLogTask.h"
#include "WebApi/HXEventTrackCommon.h"
#include "WebApi/HXEventTrackManager.h"
#include "WebApi/HXEventTrackPublic.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/HXEventTrack_5230.h"
#include "WebApi/IEventTrack.h"

#include <HXDevice/CameraDevice5236.h>
#include <HXEventBus/EventBus.h>

#include <spdlog/spdlog.h>

#include <QApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDesktopWidget>
#include <QStyledItemDelegate>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

namespace {

// Ids of the older usage record.
constexpr int kCategoryBack = 58;   // APP_HELP_CLICK_CATEGORY_BACK
constexpr int kLike = 60;           // APP_HELP_CLICK_LIKE
constexpr int kUnlike = 61;         // APP_HELP_CLICK_UNLIKE
constexpr int kSubmitClick = 65;    // APP_HELP_FEEDBACK_CLICK_SUBMIT
constexpr int kSubmitLog = 66;      // APP_HELP_FEEDBACK_SUBMIT_LOG
constexpr int kCallUs = 67;         // APP_HELP_CLICK_CALLUS_LABEL
constexpr int kFaqDetailBack = 87;  // APP_HELP_CLICK_FAQ_DETAIL_BACK

// The two sheets differ only in text alpha: 255 for the chosen tab, 100 for the others.
const char* kTabOn = "QPushButton{color: rgba(255, 255, 255, 255);background: transparent;border: none;}";
const char* kTabOff = "QPushButton{color: rgba(255, 255, 255, 100);background: transparent;border: none;}";

// Builds the whole sheet for a rating button around one image. A thumb is pressed or released by
// setting a new sheet, so the hover and pressed rules have to be in it each time.
QString RateStyle(const char* image)
{
    return QStringLiteral("QPushButton{background:rgba(255,255,255,3);border-style:inset;border-width:0px;"
                          "border-radius:10px;border-color:transparent;color:#ffffff;padding:6px;image:url(%1);}"
                          "QPushButton:hover{background:rgba(255,255,255,20);}"
                          "QPushButton:pressed{background:rgba(255,255,255,30);}")
        .arg(QLatin1String(image));
}

QString CatalogueCode(int entry)
{
    return multiDevInf::GetInstance()->getDeviceInf(static_cast<enum_deviceInf>(entry)).modelCode;
}

std::shared_ptr<spdlog::logger> Logger()
{
    return spdlog::default_logger();
}

// spdlog's default logger is a shared pointer that can be empty, for example after a shutdown of
// the library; the text is then dropped.
void LogInfo(const std::string& text)
{
    if (const auto logger = Logger())
        logger->info("[UI\\feedback] {}", text);
}

} // namespace

// The order of the steps matters: the form has to exist before its widgets are used, and the
// device list is filled before its change signal is connected. The live chat button is made before
// updateLiveChatButton and before a resize event is handled, as both use it unchecked.
FeedBack::FeedBack(QWidget* parent) : QFrame(parent)
{
    // Queued signals between threads can carry these argument types only once they are registered.
    // The log block travels as char* from a task's thread to this page.
    qRegisterMetaType<faqSt>("faqSt");
    qRegisterMetaType<char*>("char*");
    qRegisterMetaType<const char*>("const char*");
    m_loading = new loadingCtrlTips(this);
    m_ui = new Ui_FeedBack();
    m_ui->setupUi(this);
    m_faqGrid = new FaqTileGrid(m_ui->widget_fd_item, this);
    connect(m_faqGrid, &FaqTileGrid::tileClicked, this, &FeedBack::onFaqTileClicked);
    m_eventTrack = new HXEventTrackManager(this);

    m_warranty = new WarrantyService(this);
    connect(m_warranty, &WarrantyService::warrantyInfoChanged, this, &FeedBack::onWarrantyInfo);

    const QString family = FontHelper::Instance().Family();
    auto applyFont = [&family](QWidget* widget, int pixels, int weight) {
        QFont font(family);
        font.setPixelSize(pixels);
        font.setWeight(weight);
        widget->setFont(font);
    };
    applyFont(m_ui->label, 34, 75);
    for (QWidget* tab : {m_ui->pushButton, m_ui->pushButton_2, m_ui->pushButton_3, m_ui->pushButton_4})
        applyFont(tab, 19, 75);
    for (QWidget* input : QList<QWidget*>{m_ui->checkBox, m_ui->textEdit, m_ui->lineEdit, m_ui->comboBox})
        applyFont(input, 16, 50);
    for (QLabel* label : m_ui->scrollAreaWidgetContents_4->findChildren<QLabel*>())
        applyFont(label, 16, 50);
    // Clicks pass through this layout widget to what lies beneath it.
    m_ui->verticalLayoutWidget->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Chosen without reporting, so that building the page does not count as a click on a tab.
    selectTab(Tab::Feedback, false);
    m_ui->label_net->hide();
    m_ui->stackedWidget_faq->setCurrentWidget(m_ui->page_1);

    // The char* overload takes over the block it is given and frees it, so this signal must have
    // just this one receiver that does so.
    connect(this, qOverload<bool, QString, char*, int>(&FeedBack::readOTALogFinishSig), this,
            qOverload<bool, QString, char*, int>(&FeedBack::readOTALogFinish));
    // pushButton_2 is missing from these connections because its slot has the on_<object>_<signal>
    // name that Qt's setupUi connects by itself. A connect here as well would run it twice per
    // click.
    connect(m_ui->pushButton_3, &QPushButton::clicked, this, [this] { selectTab(Tab::CallUs, true); });
    connect(m_ui->pushButton, &QPushButton::clicked, this, [this] { selectTab(Tab::Faq, true); });
    connect(m_ui->pushButton_4, &QPushButton::clicked, this, &FeedBack::onSubmitClicked);
    // Sender and receiver are the same object, so feedback() runs inside the emit when that comes
    // from the page's own thread.
    connect(this, &FeedBack::startFeedback, this, &FeedBack::feedback);
    // The delegate a combo box has by default ignores much of a style sheet's item rules;
    // QStyledItemDelegate follows them.
    m_ui->comboBox->setItemDelegate(new QStyledItemDelegate(this));

    // Made without a parent, as a window of its own, so the destructor has to delete it.
    m_surveyTip = new HXTipWidget();
    m_surveyTip->setWindowModality(Qt::ApplicationModal);
    m_surveyTip->setContent(tr("Would you like share your feedback and thoughts with us?"), tr("Yes"), tr("Not Now"));
    m_surveyTip->close();
    // The left button is "Yes": the answer is tracked under the current category and the Feedback
    // tab is opened before the survey closes.
    connect(m_surveyTip, &HXTipWidget::sigLeft, this, [this] {
        trackFaq(HXEventTrackType::APP_HELP_FAQ_FEEDBACK_AGREE, m_faqCategory);
        on_pushButton_2_clicked();
        m_surveyTip->close();
    });
    connect(m_surveyTip, &HXTipWidget::sigRight, this, [this] {
        trackFaq(HXEventTrackType::APP_HELP_FAQ_FEEDBACK_DISAGREE, m_faqCategory);
        m_surveyTip->close();
    });

    // limitComment may set the text itself, which emits textChanged again. The nested call stops
    // only because trimming an already trimmed text changes nothing, a rule
    // FeedbackRules::TrimComment has to keep.
    connect(m_ui->textEdit, &QTextEdit::textChanged, this, &FeedBack::limitComment);
    // Filled before currentIndexChanged is connected below, so adding the first item does not run
    // ComboxIndexChanged.
    fillDeviceTypes();
    m_ui->textEdit->installEventFilter(this);
    m_ui->lineEdit->installEventFilter(this);
    reFreashSubmit();

    // Queued, so the result is handled from the event loop and not inside the polling callback
    // that emits it.
    HandOff::ConnectOwn(this, &FeedBack::loadFaqCompleted, &FeedBack::onLoadFaqCompleted, Qt::QueuedConnection);
    // The loading sign belongs to page_2. productClicked shows the sign first and then switches to
    // page_2, which this check lets stand; a move to page_1 or page_3 hides it.
    connect(m_ui->stackedWidget_faq, &QStackedWidget::currentChanged, this, [this](int) {
        if (m_ui->stackedWidget_faq->currentWidget() != m_ui->page_2)
            m_loading->hideTips();
    });
    // Changing the main tab puts the FAQ back on its product list. Clicking the tab already shown
    // does not, since currentChanged is emitted only on a real change.
    connect(m_ui->stackedWidget, &QStackedWidget::currentChanged, this, [this](int) {
        m_loading->hideTips();
        m_ui->stackedWidget_faq->setCurrentWidget(m_ui->page_1);
    });
    connect(m_ui->comboBox, SIGNAL(currentIndexChanged(QString)), this, SLOT(ComboxIndexChanged(QString)));

    m_tracker = CreateEventTrack(QString(), QString(), QString(), QString());
    connect(hxLogin::GetInstance(), &hxLogin::regionChanged, this, [this](QString) { updateLiveChatButton(); });
    // One timer serves all the passing texts: showStateText starts it and setStatus stops it.
    m_statusTimer = new QTimer(this);
    m_statusTimer->setSingleShot(true);
    connect(m_statusTimer, &QTimer::timeout, m_ui->labelState, &QLabel::clear);
    refreshWarranty();
    // The registration ends with the handler, that is with the page.
    EventBus::Global().AddHandler<EventModels::RegionChangedEvent>(*this);

    m_liveChat = new QPushButton(this);
    m_liveChat->setObjectName(QStringLiteral("pushButton_liveChat"));
    m_liveChat->raise();
    m_liveChat->setFixedSize(48, 48);
    m_liveChat->setStyleSheet(QStringLiteral("QPushButton{background: #128fff;border-radius: 24px;}"
                                             "QPushButton::hover{background: #4aa9ff;}"
                                             "QPushButton::pressed{background: #69b8ff;}"));
    connect(m_liveChat, &QPushButton::clicked, this, &FeedBack::onClickedLiveChat);
    translateStatusTexts();
    updateLiveChatButton();
}

FeedBack::~FeedBack()
{
    // Polling tasks end at their next look.
    m_loading->hideTips();
    // This frees only the struct of pointers. The widgets are children of the page and go later,
    // with the QFrame part.
    delete m_ui;
    delete m_surveyTip;
}

// --- Tabs ---

void FeedBack::selectTab(Tab tab, bool report)
{
    struct Row {
        QPushButton* button;
        const char* name;
        QWidget* page;
        QFrame* line;
    };
    // The rows are indexed by the value of Tab, so their order must match the enum: FAQ, Feedback,
    // Call us. A new tab needs its row at the same position.
    const Row rows[] = {{m_ui->pushButton, "FAQ", m_ui->page_faq, m_ui->line_faq},
                        {m_ui->pushButton_2, "Feedback", m_ui->feedbackPage, m_ui->line_fb},
                        {m_ui->pushButton_3, "Call us", m_ui->callUsPage, m_ui->line_cu}};
    const Row& chosen = rows[static_cast<int>(tab)];
    if (report)
        TrackEvent(HXEventTrackType::APP_HELP_TAB_CLICK, 0, QString::fromLatin1(chosen.name));
    m_ui->stackedWidget->setCurrentWidget(chosen.page);
    for (const Row& row : rows) {
        // chosen is a reference into rows, so comparing addresses is enough to find the selected
        // row.
        row.button->setStyleSheet(QLatin1String(&row == &chosen ? kTabOn : kTabOff));
        row.line->setVisible(&row == &chosen);
    }
    if (report && tab == Tab::CallUs)
        sendOlderEvent(kCallUs, QString());
}

void FeedBack::on_pushButton_2_clicked()
{
    selectTab(Tab::Feedback, true);
}

void FeedBack::showFeedbackPage()
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->feedbackPage);
}

void FeedBack::sendOlderEvent(int eventId, const QString& value)
{
    m_eventTrack->SendEvent(HXEventTrack_5230(eventId), value);
}

// Events go out under the product code of the last clicked tile, handed over through SetSn. The
// code has to be stored before the first call, as onFaqTileClicked does.
void FeedBack::trackFaq(int eventId, const QVariant& value)
{
    m_tracker->SetSn(m_faqProductCode);
    m_tracker->Track(eventId, 0, value);
}

// --- Product picker ---

void FeedBack::productClicked(int catalogueEntry, const QString& fixedCode, bool sendProductEvent)
{
    // An entry above 0 is looked up in the catalogue; with 0 the fixed code is used. Entry 1 gives
    // the model code of catalogue item 1, while the E33 button passes 0 and gets "A6154".
    const QString code = catalogueEntry > 0 ? CatalogueCode(catalogueEntry) : fixedCode;
    if (CUtility::GetInstance()->isOnline()) {
        // page_2 is opened at once, even when the answer is still being fetched, so that the
        // loading sign has its page.
        showFaq(code);
        m_ui->label_net->hide();
        m_ui->stackedWidget_faq->setCurrentWidget(m_ui->page_2);
    } else {
        // Offline the product list stays in front with the network notice on it. The product event
        // below is sent in both cases.
        m_ui->label_net->show();
    }
    if (sendProductEvent)
        m_eventTrack->SendEvent(HXEventTrackPublic(0), code);
}

// The numbers in these slots are catalogue entries, the same 1 to 15 that fillDeviceTypes walks
// through, and not positions of the buttons.
void FeedBack::on_pushButton_v31_clicked() { productClicked(1, QString(), true); }
void FeedBack::on_pushButton_v33_clicked() { productClicked(2, QString(), true); }
void FeedBack::on_pushButton_q14_clicked() { productClicked(5, QString(), true); }
void FeedBack::on_pushButton_q16_clicked() { productClicked(7, QString(), true); }
void FeedBack::on_pushButton_q12_clicked() { productClicked(8, QString(), true); }
void FeedBack::on_pushButton_R18_clicked() { productClicked(13, QString(), true); }
void FeedBack::on_pushButton_v35_clicked() { productClicked(15, QString(), true); }
void FeedBack::on_pushButton_E33_clicked() { productClicked(0, QStringLiteral("A6154"), true); }

void FeedBack::on_pushButton_v24_clicked() { productClicked(4, QString(), true); }

void FeedBack::on_pushButton_v21_clicked()
{
    qDebug().noquote() << "on_pushButton_v21_clicked";
    productClicked(3, QString(), true);
}

void FeedBack::on_pushButton_r14_clicked()
{
    qDebug().noquote() << "on_pushButton_r14_clicked";
    productClicked(10, QString(), true);
}

void FeedBack::on_pushButton_r17_clicked()
{
    qDebug().noquote() << "on_pushButton_r17_clicked";
    productClicked(9, QString(), true);
}

void FeedBack::on_pushButton_L40_clicked()
{
    qDebug().noquote() << "on_pushButton_L40_clicked";
    // This is the one product button that passes false, so no product event is sent for it.
    productClicked(6, QString(), false);
}

void FeedBack::on_pushButton_W40_clicked()
{
    qDebug().noquote() << "on_pushButton_W40_clicked";
    productClicked(12, QString(), true);
}

// --- FAQ ---

QList<FeedbackFAQItem*> FeedBack::faqTiles() const
{
    return m_faqGrid->tiles();
}

// Shows the FAQ of one product: at once if it is already loaded, otherwise by polling until it
// comes. The old tiles go first, so the wait does not show those of another product.
void FeedBack::showFaq(QString productCode)
{
    qDebug().noquote() << "showFaq....";
    m_faqGrid->clear();
    update();
    // Remembered so that onLoadFaqCompleted can tell a late answer. If product A is picked and
    // then B, the result for A no longer matches and is dropped.
    m_faqRequested = productCode;
    const faqSt faq = QNetWorkOpSyn::GetInstance()->getFaq(productCode);
    if (faq.loaded) {
        // Called directly rather than through the signal, so a loaded FAQ is laid out before
        // showFaq returns.
        onLoadFaqCompleted(faq, productCode);
        return;
    }
    // Centres a 100 by 100 sign: on a page 800 wide it starts at 800 / 2 - 50 = 350 and ends at
    // 450.
    m_loading->showTips(width() / 2 - 50, height() / 2 - 50, 100, 100);
    FaqPolling::Start(m_loading, productCode, this,
                      [this](const faqSt& faq, const QString& code) { emit loadFaqCompleted(faq, code); });
}

void FeedBack::onLoadFaqCompleted(faqSt faq, QString productCode)
{
    if (productCode != m_faqRequested) {
        qDebug().noquote() << "showFaq.... dropped for" << productCode;
        return;
    }
    m_loading->hideTips();
    // The tiles are added while page_1 is in front, and page_2 comes back once they are handed to
    // the grid. The change of page also runs the handler that hides the loading sign.
    m_ui->stackedWidget_faq->setCurrentWidget(m_ui->page_1);
    qDebug().noquote() << "showFaq...." << faq.categories.size();
    m_faqGrid->addAll(productCode, faq.categories, faq.icons);
    m_ui->stackedWidget_faq->setCurrentWidget(m_ui->page_2);
    // The answers have to belong to the tiles on show, because onFaqTileClicked looks them up by
    // category alone. Tile clicks come from the event loop, so none falls between addAll and this
    // line.
    m_faqAnswers = faq.items;
}

void FeedBack::onFaqTileClicked(const QString& productCode, const QString& category)
{
    // Both are set before trackFaq, which reads the product code, and are kept for the later
    // rating and survey events.
    m_faqProductCode = productCode;
    m_faqCategory = category;
    trackFaq(HXEventTrackType::APP_HELP_FAQ_CLICK, category);
    qDebug().noquote() << "[faq item]" << productCode << category;
    // The rating belongs to one visit of a category, so both thumbs start released each time.
    m_ui->pushButton_right->setStyleSheet(RateStyle(":/icon3/icBad.svg"));
    m_ui->pushButton_left->setStyleSheet(RateStyle(":/icon3/icGood.svg"));
    m_goodPressed = false;
    m_badPressed = false;
    m_ui->stackedWidget_faq->setCurrentWidget(m_ui->page_3);
    // QWidget::setLayout refuses a new layout while the old one is in place, so the old one has to
    // be deleted before the new one is set at the end.
    if (m_questionLayout) {
        // The search is recursive, so objects inside the old rows are queued for deletion too. If
        // a row goes first and takes its children along, Qt drops their pending deletes. The
        // layout is left out because it is deleted directly below.
        for (QObject* child : m_ui->widget_fd_context->findChildren<QObject*>()) {
            if (child != m_questionLayout)
                child->deleteLater();
        }
        update();
        delete m_questionLayout;
        m_questionLayout = nullptr;
    }
    m_questionLayout = new QVBoxLayout();
    // A category without answers gives an empty map and so an empty page. QMap iterates in key
    // order, so the questions appear sorted by their text and not in the order they were received.
    const QMap<QString, QString> questions = m_faqAnswers.value(category);
    qDebug().noquote() << "tmp:" << questions.keys();
    for (auto it = questions.constBegin(); it != questions.constEnd(); ++it) {
        auto* row = new FeedbackfaqText(m_tracker, productCode, m_ui->widget_fd_context);
        m_questionLayout->addWidget(row);
        row->setContent(category, it.key(), it.value());
    }
    m_questionLayout->setContentsMargins(0, 0, 0, 0);
    m_questionLayout->setSpacing(0);
    m_ui->widget_fd_context->setLayout(m_questionLayout);
}

// Goes back from the category tiles to the product list; on_pushButton_6_clicked goes one level
// less, from the answers to the tiles.
void FeedBack::on_pushButton_5_clicked()
{
    qDebug().noquote() << "on_pushButton_5_clicked";
    sendOlderEvent(kCategoryBack, QString());
    m_ui->stackedWidget_faq->setCurrentWidget(m_ui->page_1);
}

void FeedBack::on_pushButton_6_clicked()
{
    qDebug().noquote() << "on_pushButton_6_clicked";
    sendOlderEvent(kFaqDetailBack, QString());
    m_ui->stackedWidget_faq->setCurrentWidget(m_ui->page_2);
}

// --- Rating ---

void FeedBack::on_pushButton_left_clicked()
{
    // Sent before the state is checked, so taking a vote back is tracked as well. The older kLike
    // event goes out only when the thumb becomes pressed.
    trackFaq(HXEventTrackType::APP_HELP_FAQ_THUMBS_UP, m_faqCategory);
    qDebug().noquote() << "FeedBack::on_pushButton_left_clicked" << m_goodPressed;
    // A second click releases the thumb and leaves the other one alone.
    if (m_goodPressed) {
        m_ui->pushButton_left->setStyleSheet(RateStyle(":/icon3/icGood.svg"));
        m_goodPressed = false;
        return;
    }
    qDebug().noquote() << "networkdz...";
    sendOlderEvent(kLike, QString());
    m_ui->pushButton_left->setStyleSheet(RateStyle(":/icon3/icGoodPress.svg"));
    m_goodPressed = true;
    // At most one thumb stays pressed, so a new vote up takes back the vote down.
    // on_pushButton_right_clicked does the reverse.
    if (m_badPressed) {
        m_ui->pushButton_right->setStyleSheet(RateStyle(":/icon3/icBad.svg"));
        m_badPressed = false;
    }
}

// Works like the left thumb, but a new vote down also asks whether the user wants to give
// feedback.
void FeedBack::on_pushButton_right_clicked()
{
    trackFaq(HXEventTrackType::APP_HELP_FAQ_THUMBS_DOWN, m_faqCategory);
    qDebug().noquote() << "FeedBack::on_pushButton_right_clicked" << m_badPressed;
    if (m_badPressed) {
        m_ui->pushButton_right->setStyleSheet(RateStyle(":/icon3/icBad.svg"));
        m_badPressed = false;
        return;
    }
    qDebug().noquote() << "networkdc...";
    sendOlderEvent(kUnlike, QString());
    m_ui->pushButton_right->setStyleSheet(RateStyle(":/icon3/icBadPress.svg"));
    m_badPressed = true;
    const QRect desktop = QApplication::desktop()->geometry();
    // Centres the survey on the desktop: with a width of 1920 and a survey 400 wide, x is 960 -
    // 200 = 760.
    m_surveyTip->move(desktop.width() / 2 - m_surveyTip->width() / 2, desktop.height() / 2 - m_surveyTip->height() / 2);
    m_surveyTip->exec();
    if (m_goodPressed) {
        m_ui->pushButton_left->setStyleSheet(RateStyle(":/icon3/icGood.svg"));
        m_goodPressed = false;
    }
}

// --- Live chat, warranty ---

void FeedBack::onClickedLiveChat()
{
    // The tooltip doubles as the mode of the button. updateLiveChatButton sets "WhatsApp" without
    // tr(), and it has to stay untranslated or this comparison fails and the phone and email
    // message appears instead.
    if (m_liveChat->toolTip() == QLatin1String("WhatsApp")) {
        const QString link = HelpSettings::WhatsAppLink();
        if (HttpsAddress::IsHttps(link))
            QDesktopServices::openUrl(QUrl(link));
        else
            qDebug().noquote() << "live chat: the chat link is not https";
        return;
    }
    const QString text = tr("Sorry, our chat service is temporarily unavailable. Please call us at") +
                         QStringLiteral("\n ") + HelpSettings::SupportPhone() + tr(" or email ") +
                         HelpSettings::SupportEmail() + QStringLiteral(".");
    // The 4 appears twice: as the button the box shows and as the key of that button's text. Both
    // have to change together.
    HXMessageBoxEx::Exec(this, QString(), text, 4, HXMessageBoxEx::ButtonTexts{{4, tr("Got it")}});
}

// The button is visible when the language is en-US or the region uses WhatsApp. In such a region
// the last line shows it whatever the language, overriding the first.
void FeedBack::updateLiveChatButton()
{
    m_liveChat->setVisible(AppConfig::GetLanguage() == QLatin1String("en-US"));
    if (!FeedbackRules::IsWhatsAppRegion(CUtility::getRegionAbbr())) {
        m_liveChat->setIcon(QIcon(QStringLiteral(":/icon/liveChat@3x.png")));
        m_liveChat->setIconSize(QSize(24, 24));
        m_liveChat->setToolTip(tr("Live Chat"));
        return;
    }
    m_liveChat->setIcon(QIcon(QStringLiteral(":/icon/WhatsApp_icon@3x.png")));
    m_liveChat->setIconSize(QSize(24, 24));
    m_liveChat->setToolTip(QStringLiteral("WhatsApp"));
    m_liveChat->setVisible(true);
}

// Receives the answer to refreshWarranty. An empty url hides the card without a log line; a url
// that is not https hides it and is logged.
void FeedBack::onWarrantyInfo(const QString& url)
{
    // Only a link the card would open is offered.
    const bool opens = HttpsAddress::IsHttps(url);
    if (!opens && !url.isEmpty())
        qDebug().noquote() << "warranty card: hidden, the link is not https";
    // Cleared together with hiding the card, so an earlier link does not outlive a rejected one.
    m_warrantyUrl = opens ? url : QString();
    m_ui->widget_WarrantyCard->setVisible(opens);
}

void FeedBack::on_pushButton_WarrantyCard_clicked()
{
    if (!HttpsAddress::IsHttps(m_warrantyUrl)) {
        qDebug().noquote() << "warranty card: the link is not https";
        return;
    }
    QDesktopServices::openUrl(QUrl(m_warrantyUrl, QUrl::TolerantMode));
}

// The card is hidden and its link cleared before the service is started, so an answer that came
// during the calls below would not be wiped. It shows again once onWarrantyInfo accepts a link.
void FeedBack::refreshWarranty()
{
    m_ui->widget_WarrantyCard->hide();
    m_warrantyUrl.clear();
    m_warranty->Trigger();
    m_warranty->Start();
}

void FeedBack::onEvent(EventModels::RegionChangedEvent&)
{
    // Published on any thread; the page's work runs on its own.
    QMetaObject::invokeMethod(this, [this] { refreshWarranty(); }, Qt::QueuedConnection);
}

void FeedBack::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Keeps the button 24 pixels from the right edge and 40 from the bottom. On a page of 1000 by
    // 700 the 48 pixel button goes to x = 1000 - 48 - 24 = 928 and y = 700 - 48 - 40 = 612.
    m_liveChat->move(width() - m_liveChat->width() - 24, height() - m_liveChat->height() - 40);
}

void FeedBack::on_pushButton_Close_clicked()
{
    // switchedToRecoveryMode turns interaction off while a camera's log is read, and
    // submitFinished turns it on again after the restart hold. In between a click on close does
    // nothing.
    if (CUtility::GetInstance()->isInteractionAllowed())
        emit cancel();
}

void FeedBack::retranslateUi()
{
    // This renews the texts of the form itself. What was set from code, such as the survey, the
    // stored status texts and the live chat tooltip, has to be renewed one by one below.
    m_ui->retranslateUi(this);
    m_surveyTip->setContent(tr("Would you like share your feedback and thoughts with us?"), tr("Yes"), tr("Not now"));
    translateStatusTexts();
    // Tiles and answers are not translated here, so the user is taken back to the product list;
    // picking a product makes showFaq build them anew.
    m_ui->stackedWidget_faq->setCurrentWidget(m_ui->page_1);
    for (QWidget* field : QList<QWidget*>{m_ui->lineEdit, m_ui->textEdit}) {
        QPalette palette = field->palette();
        // A palette keeps its colours per state, so each group needs the grey or the placeholder
        // would change when the field loses focus or is disabled.
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::PlaceholderText, QColor(100, 100, 100));
        field->setPalette(palette);
    }
    updateLiveChatButton();
    refreshWarranty();
}

// The texts are looked up once and kept, so this has to run again after a language change. A
// status already on the label keeps its old language.
void FeedBack::translateStatusTexts()
{
    m_textDeviceSnError = tr("Device SN error!");
    m_textIncomplete = tr("The data is incomplete!");
    m_textEmailWrong = tr("Email data is not right!");
    m_textSwitching = tr("Switch to recovery mode ...");
    m_textSwitchError = tr("Switch to recovery mode error!");
    m_textSwitchSuccess = tr("Switch to recovery mode success!");
    m_textSubmitting = tr("Submit feedback ...");
    m_textSuccessRestart = tr("Submit feedback success. The camera will restart");
    m_textSuccess = tr("Submit feedback success.");
    m_textFail = tr("Submit feedback fail!");
    m_textReading = tr("Reading log ...");
    m_textReadFail = tr("Read log fail!");
    m_textReadSuccess = tr("Read log success.");
    m_textLogUploaded = tr("The log upload is successful!");
}

// Sets the style sheets that were parked in a widget property, so their pictures are not needed
// before the page is first shown. It runs once; a widget made later with this property would not
// be reached.
void FeedBack::applyPictureSheets()
{
    if (m_picturesApplied)
        return;
    m_picturesApplied = true;
    for (QWidget* widget : findChildren<QWidget*>()) {
        const QVariant sheet = widget->property("deferredStyleSheet");
        if (sheet.isValid())
            widget->setStyleSheet(sheet.toString());
    }
}

// Prepares the form each time the page appears: it empties the fields, selects the device in use
// and decides about the log box.
void FeedBack::showEvent(QShowEvent* event)
{
    applyPictureSheets();
    QFrame::showEvent(event);
    // During a submission the fields are left alone, because feedback() reads them again after the
    // log has been read.
    if (!m_busy)
        refreashUI();
    const int type = multiDevInf::GetInstance()->getDeviceType();
    // Item data holds the catalogue entry, which is compared with the current device type. Without
    // a match, as for type 0, the first item is selected.
    int index = 0;
    for (int i = 0; i < m_ui->comboBox->count(); ++i) {
        if (m_ui->comboBox->itemData(i, Qt::UserRole) == QVariant(type)) {
            index = i;
            break;
        }
    }
    if (m_ui->comboBox->count() > 0)
        m_ui->comboBox->setCurrentIndex(index);
    // This comes after setCurrentIndex, whose change signal may have set the box by what is
    // online. For the listed types the result here wins; for any other type the earlier state
    // stays.
    switch (type) {
    case 1: case 2: case 3: case 4: case 6: case 15:
        m_ui->checkBox->show();
        break;
    case 0: case 5: case 7: case 8:
        m_ui->checkBox->hide();
        break;
    default:
        break;
    }
    updateLiveChatButton();
}

void FeedBack::rateChanged(int, int) {}

// --- Feedback form ---

void FeedBack::fillDeviceTypes()
{
    m_ui->comboBox->clear();
    multiDevInf* catalogue = multiDevInf::GetInstance();
    for (int entry = 1; entry <= 15; ++entry) {
        // Entries without a name are skipped, so an item's index can differ from its entry. Later
        // code therefore uses the item data and not the index.
        const QString name = catalogue->getDeviceInf(static_cast<enum_deviceInf>(entry)).fullName;
        if (!name.isEmpty())
            m_ui->comboBox->addItem(QIcon(), name, entry);
    }
}

QString FeedBack::selectedProductCode() const
{
    // With nothing selected the item data is invalid, toInt sets ok to false and the code is
    // empty. Only entries 1 to 15 are looked up in the catalogue.
    bool ok = false;
    const int entry = m_ui->comboBox->currentData(Qt::UserRole).toInt(&ok);
    return ok && entry >= 1 && entry <= 15 ? CatalogueCode(entry) : QString();
}

// Only the pointers are kept, so later changes of the strings are seen at the next submission. The
// strings have to live as long as the page, or be replaced here by null, which onSubmitClicked
// treats as no serial.
void FeedBack::setDeviceReferences(const QString* sn, const QString* firmware)
{
    m_windowSn = sn;
    m_windowFirmware = firmware;
}

void FeedBack::ComboxIndexChanged(QString name)
{
    // Starts from hidden and unchecked, so a tick made for one device is not carried over to
    // another that offers no log.
    m_ui->checkBox->hide();
    m_ui->checkBox->setChecked(false);
    for (const char* noLog : {"Parleo E55", "Parleo E77", "Parleo R14", "Parleo R16", "Parleo R12"}) {
        if (name.contains(QLatin1String(noLog)))
            return;
    }
    multiDevInf* catalogue = multiDevInf::GetInstance();
    // The online states are read at the moment of the selection. A device that connects later gets
    // its box at the next selection or when the page is shown again.
    const struct {
        const char* text;
        bool online;
    } rows[] = {{"Parleo V31", catalogue->is5230Online()}, {"Parleo V33", catalogue->is5232Online()},
                {"Parleo V21", catalogue->is5240Online()}, {"Parleo V24", catalogue->is5238Online()},
                {"L70", catalogue->is5244Online()},        {"V35", catalogue->is5236Online()}};
    for (const auto& row : rows) {
        // Both have to hold: the name contains the row's text and that model is online. "Parleo
        // V31" with its camera offline matches the first row, but the loop goes on and the box
        // stays hidden.
        if (name.contains(QLatin1String(row.text)) && row.online) {
            m_ui->checkBox->show();
            return;
        }
    }
}

// A missing field disables the button even during a submission, but filled fields enable it only
// when none is running, which prevents a second one from starting.
void FeedBack::reFreashSubmit()
{
    const bool filled = !m_ui->textEdit->toPlainText().isEmpty() && !m_ui->comboBox->currentText().isEmpty() &&
                        !m_ui->lineEdit->text().isEmpty();
    if (!filled)
        m_ui->pushButton_4->setEnabled(false);
    else if (!m_busy)
        m_ui->pushButton_4->setEnabled(true);
}

bool FeedBack::eventFilter(QObject* watched, QEvent* event)
{
    // A filter runs before the field handles the event, so at a key press the text is still the
    // old one. The check is made on each event, and a later one such as the key release sees the
    // new text.
    if (m_ui && (watched == m_ui->textEdit || watched == m_ui->lineEdit))
        reFreashSubmit();
    return QFrame::eventFilter(watched, event);
}

void FeedBack::limitComment()
{
    // The position is needed before the text is replaced, because setPlainText moves the cursor to
    // the start. TrimComment returns where it belongs in the shorter text.
    QTextCursor cursor = m_ui->textEdit->textCursor();
    const FeedbackRules::TrimmedComment trimmed =
        FeedbackRules::TrimComment(m_ui->textEdit->toPlainText(), cursor.position());
    if (!trimmed.changed)
        return;
    m_ui->textEdit->setPlainText(trimmed.text);
    cursor = m_ui->textEdit->textCursor();
    cursor.setPosition(trimmed.cursor);
    m_ui->textEdit->setTextCursor(cursor);
}

void FeedBack::refreashUI()
{
    if (m_busy)
        return;
    m_ui->textEdit->clear();
    m_ui->lineEdit->clear();
    m_ui->labelState->clear();
    m_ui->checkBox->setChecked(false);
}

// Finds the serial and firmware to report for the selected product. It gathers the current device,
// the open device pages and the saved connections, and leaves the choice among them to
// FeedbackRules::ResolveIdentity.
void FeedBack::resolveIdentity(const QString& code)
{
    FeedbackRules::IdentitySources sources;
    sources.currentSn = CUtility::GetInstance()->deviceSn();
    sources.currentFirmware = CUtility::GetInstance()->deviceVersion();
    if (IMainWindowServices* window = CoreLinks::MainWindow()) {
        for (const auto& view : window->getDeviceViews()) {
            if (view)
                sources.pages.append({view->GetProductCode(), view->GetSN(), view->GetFirmwareVersion()});
        }
    }
    for (const HXDeviceInfo& record : AppConfig::GetConnectDeviceInfos())
        sources.connected.push_back({record.ProductCode, record.SN, record.FWVersion});
    const FeedbackRules::DeviceIdentity identity = FeedbackRules::ResolveIdentity(code, sources);
    m_resolvedSn = identity.sn;
    m_resolvedFirmware = identity.firmware;
}

// Checks the form, resets the state of the last submission and starts the new one, with or without
// the camera's log. A refused click changes only the status text and leaves the button enabled.
void FeedBack::onSubmitClicked()
{
    LogInfo("submit clicked");
    const QString code = selectedProductCode();
    LogInfo("selected product code:" + code.toStdString());
    const bool withLog = m_ui->checkBox->isChecked();
    // Sent before the checks, so refused clicks are counted too; kSubmitLog further down is sent
    // only for an accepted submission.
    sendOlderEvent(kSubmitClick, withLog ? QStringLiteral("1") : QStringLiteral("0"));
    // For the device types that need it, the serial set through setDeviceReferences has to be
    // there and not empty. The null test comes first because no reference may have been set yet.
    const bool published = m_windowSn && !m_windowSn->isEmpty();
    if (!published && FeedbackRules::NeedsPublishedSerial(multiDevInf::GetInstance()->getDeviceType())) {
        LogInfo("device sn error");
        setStatus(m_textDeviceSnError);
        return;
    }
    const QString comment = m_ui->textEdit->toPlainText();
    const QString deviceType = m_ui->comboBox->currentText();
    const QString email = m_ui->lineEdit->text();
    TrackEvent(HXEventTrackType::APP_HELP_CALL_FEEDBACK_SUBMIT_CLICK, 0,
               QVariantMap{{"comment", comment}, {"device_type", deviceType}, {"email", email}});
    TrackEvent(HXEventTrackType::APP_HELP_CALL_UP_LOG_CLICK, 0, withLog ? QStringLiteral("1") : QStringLiteral("0"));
    if (comment.isEmpty() || deviceType.isEmpty() || email.isEmpty()) {
        setStatus(m_textIncomplete);
        return;
    }
    if (!FeedbackRules::IsEmailAccepted(email)) {
        setStatus(m_textEmailWrong);
        return;
    }
    resolveIdentity(code);
    // The state is reset and m_busy set before the log or the submission starts. With m_busy still
    // false, submitFinished would drop the result and refreashUI could empty the fields.
    m_ui->pushButton_4->setEnabled(false);
    m_deviceLog.clear();
    m_logSource.clear();
    m_readingLog = false;
    m_awaitingLog = false;
    m_recoveryEntered = false;
    m_logRead = false;
    m_busy = true;
    // A copy fixed for this submission, which feedback() sends once the log is there.
    m_submissionSn = m_resolvedSn;
    LogInfo("device sn:" + m_submissionSn.toStdString());

    multiDevInf* catalogue = multiDevInf::GetInstance();
    const bool cameraOnline = catalogue->is5230Online() || catalogue->is5232Online() || catalogue->is5240Online() ||
                              catalogue->is5238Online() || catalogue->is5244Online() || catalogue->is5236Online();
    // Without a ticked box or an online camera the log step is skipped. startFeedback then runs
    // feedback() at once, so its thread is started before the kSubmitLog event below is sent.
    if (withLog && cameraOnline) {
        LogInfo("load device log");
        loadOtaLog();
    } else {
        qDebug().noquote() << "not load device log";
        emit startFeedback();
    }
    sendOlderEvent(kSubmitLog, withLog ? QStringLiteral("1") : QStringLiteral("0"));

    const QString submitted = FeedbackRules::SubmittedCode(code);
    // The application's own log goes up separately from the feedback. The job holds copies and no
    // pointer to the page, so it can outlive it; its result is only logged, and m_busy does not
    // wait for it.
    QThreadPool::globalInstance()->start([submitted, email, comment] {
        LogInfo("准备上传日志");
        UploadLogTask task(2, comment.trimmed(), submitted, AppConfig::GetLastDeviceSN(), QString(),
                           AppConfig::GetLastDeviceFirwareVersion(), email);
        LogInfo(task.Upload(GetAppLogFilePath()) ? "上传日志成功" : "上传日志失败");
    });
}

void FeedBack::feedback()
{
    // Read again here because the log may have taken a while since the click.
    const QString comment = m_ui->textEdit->toPlainText();
    const QString deviceType = m_ui->comboBox->currentText();
    const QString email = m_ui->lineEdit->text();
    // Neither object gets a parent: one with a parent cannot be moved to another thread. Both are
    // deleted once the thread has finished, and the thread quits when the task reports its result.
    auto* task = new TaskSubmitLog();
    auto* thread = new QThread();
    task->moveToThread(thread);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, task, &QObject::deleteLater);
    connect(task, &TaskSubmitLog::finished, this, &FeedBack::submitFinished);
    connect(task, &TaskSubmitLog::finished, thread, &QThread::quit);
    // The task lives in the new thread, so the emit below posts the call to that thread's event
    // loop. A posted call is still delivered after the disconnect that follows.
    connect(this, &FeedBack::submit, task, &TaskSubmitLog::submit);
    // The task keeps its own share of the log bytes for as long as it reads them.
    task->setLogBlock(m_deviceLog);
    thread->start(QThread::InheritPriority);
    // constData() matters: data() would detach the array from the share given to the task, and the
    // pointer would then lead to bytes that the task does not keep alive.
    const char* log = m_deviceLog.isEmpty() ? nullptr : m_deviceLog.constData();
    emit submit(m_submissionSn, m_resolvedFirmware, selectedProductCode(), email, comment, deviceType,
                QStringLiteral("{}"), log, m_deviceLog.size());
    // Later submissions go to their own task.
    disconnect(this, &FeedBack::submit, task, &TaskSubmitLog::submit);
    setStatus(m_textSubmitting);
}

// Shows a text that stays until the next one replaces it; showStateText is for those that vanish
// by themselves.
void FeedBack::setStatus(const QString& text)
{
    // A text that stays is not cleared by the timer of an earlier one.
    m_statusTimer->stop();
    m_ui->labelState->setText(text);
    emit statusShown(text);
}

void FeedBack::showStateText(const QString& text)
{
    m_ui->labelState->setText(text);
    emit statusShown(text);
    // Each text gets its full five seconds.
    m_statusTimer->start(5000);
}

// Ends the submission: it frees the form, reports the result and, for a camera in recovery mode,
// brings it and the window back to normal.
void FeedBack::submitFinished(bool ok, QString message)
{
    if (!m_busy) {
        qDebug().noquote() << "submitFinished --- dropped a second result";
        return;
    }
    qDebug().noquote() << "submitFinished --- " << ok << message.left(200);
    // m_busy has to be false before reFreashSubmit, which then disables the button again if a
    // field was emptied in the meantime.
    m_ui->pushButton_4->setEnabled(true);
    m_busy = false;
    reFreashSubmit();
    // Only a camera switched into recovery mode restarts after its log was read; only a log
    // read to its end is reported as read.
    const bool restart = m_readingLog && m_recoveryEntered;
    // If the camera entered recovery mode but its log came back empty, restart is true and logRead
    // false: the feedback counts as sent, while the status reports the failed reading.
    const bool logRead = restart && m_logRead;
    m_recoveryEntered = false;
    if (ok) {
        m_ui->textEdit->clear();
        m_ui->lineEdit->clear();
        showStateText(!restart ? m_textSuccess : logRead ? m_textSuccessRestart : m_textReadFail);
    } else {
        setStatus(m_textFail);
    }
    if (!restart)
        return;
    // The source is what the log task reported with its result. When it is empty there is nothing
    // to send the restart to, but the hold below still runs and frees the window.
    if (!m_logSource.isEmpty())
        sendMsgCheckLogState();
    qDebug().noquote() << "submitFinished isReadLog:" << m_readingLog;
    // logRead is captured by value because a new submission may reset m_logRead before the hold is
    // over.
    QTimer::singleShot(m_restartHoldMs, this, [this, logRead] {
        qDebug().noquote() << "submitFinished setUIState:";
        setStatus(logRead ? m_textLogUploaded : m_textReadFail);
        CUtility::GetInstance()->setInteractionAllowed(true);
        if (IMainWindowServices* window = CoreLinks::MainWindow())
            window->setCameraCheckEnabled(true);
    });
}

// --- Device log ---

void FeedBack::loadOtaLog()
{
    // Both flags are set before any step that can fail, because readOTALogFinish drops a result
    // nobody awaits and the submission would then not go on.
    m_readingLog = true;
    m_awaitingLog = true;
    setStatus(m_textSwitching);
    // For the other models the camera has to change its mode first. The answer arrives in
    // switchedToRecoveryMode, which starts the reading.
    if (selectedProductCode() != QLatin1String("A5236")) {
        emit switchToRecoveryMode();
        return;
    }
    std::shared_ptr<IHXDeviceView> page;
    if (IMainWindowServices* window = CoreLinks::MainWindow()) {
        for (const auto& view : window->getDeviceViews()) {
            if (view && view->GetProductCode() == QLatin1String("A5236")) {
                page = view;
                break;
            }
        }
    }
    if (!page) {
        // A failure takes the same way as a result: readOTALogFinish shows the error and starts
        // the feedback without a log.
        emit readOTALogFinishSig(false, QString(), nullptr, 0);
        return;
    }
    multiDevInf::GetInstance()->setDeviceType(DEVICE_5236);
    const auto camera = std::dynamic_pointer_cast<CameraDevice5236>(page->GetDevice());
    if (!camera) {
        emit readOTALogFinishSig(false, QString(), nullptr, 0);
        return;
    }
    // This path leaves m_recoveryEntered false, so submitFinished neither restarts the camera nor
    // holds the window afterwards.
    setStatus(m_textReading);
    // The V35 path has no port of its own.
    V35LogRead::Start(*camera, this, [this](bool ok, char* block, int length) {
        emit readOTALogFinishSig(ok, QString(), block, length);
    });
}

// Takes over a block made with new[]: the bytes are copied and the block is freed whatever its
// length. A null block or a length of 0 gives an empty log, and delete[] on null does nothing.
void FeedBack::adoptDeviceLog(char* data, int length)
{
    m_deviceLog = data && length > 0 ? QByteArray(data, length) : QByteArray();
    delete[] data;
}

void FeedBack::readOTALogFinish(bool ok, QString source, char* data, int length)
{
    qDebug().noquote() << "readedOTALogFinish ---: " << ok << length;
    if (!m_awaitingLog) {
        // A late or second result: its submission has gone on already.
        delete[] data;
        return;
    }
    // Cleared before the feedback starts, so a second result for the same log takes the branch
    // above, which frees its block and does nothing more.
    m_awaitingLog = false;
    m_logSource = source;
    adoptDeviceLog(data, length);
    // Success reported with no bytes counts as not read. The feedback is sent in either case, just
    // without a log.
    m_logRead = ok && !m_deviceLog.isEmpty();
    setStatus(m_logRead ? m_textReadSuccess : m_textReadFail);
    emit startFeedback();
}

void FeedBack::readOTALogFinish(bool ok, QString source, char* data)
{
    // Without a length the bytes cannot be copied: the block is freed and the log counts as not
    // read.
    readOTALogFinish(ok, std::move(source), data, 0);
}

void FeedBack::readOTALogFinish(bool ok, QString source)
{
    readOTALogFinish(ok, std::move(source), nullptr, 0);
}

qint64 FeedBack::sendMsgCheckLogState()
{
    return LogPortRestart::Send(m_logSource, this);
}

// Continues loadOtaLog once the camera has answered. On success it locks the window and reads the
// log on a thread of its own; on failure the feedback goes out without a log.
void FeedBack::switchedToRecoveryMode(bool ok)
{
    qDebug().noquote() << "FeedBack::switchedToRecoveryMode" << ok;
    if (!m_awaitingLog) {
        qDebug().noquote() << "switchedToRecoveryMode: no log is awaited";
        return;
    }
    if (!ok) {
        // m_recoveryEntered stays false here, so submitFinished does not wait for a restart.
        // Clearing the wait also makes a later answer to the same request count as late.
        m_awaitingLog = false;
        setStatus(m_textSwitchError);
        emit startFeedback();
        qDebug().noquote() << "switchedToRecoveryMode failed:";
        return;
    }
    // From here on submitFinished has to undo the two locks that follow; it does so after the
    // hold, and only when this flag is set.
    m_recoveryEntered = true;
    CUtility::GetInstance()->setInteractionAllowed(false);
    if (IMainWindowServices* window = CoreLinks::MainWindow())
        window->setCameraCheckEnabled(false);
    QTimer::singleShot(1000, this, [] { emit QCameraSettingSyn::GetInstance()->s_stopVideo(true); });
    auto* task = new TaskReadOTALog();
    auto* thread = new QThread();
    task->moveToThread(thread);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, task, &QObject::deleteLater);
    // The task reports from its own thread, so the result is queued to the page together with the
    // ownership of the block.
    connect(task, &TaskReadOTALog::readOTALogFinish, this,
            qOverload<bool, QString, char*, int>(&FeedBack::readOTALogFinish));
    connect(task, &TaskReadOTALog::readOTALogFinish, thread, &QThread::quit);
    // Connected just for the one emit below. The call is posted to the task's thread before the
    // disconnect, so a later reading does not reach this task again.
    connect(this, &FeedBack::readOTALog, task, &TaskReadOTALog::readOTALog);
    thread->start(QThread::InheritPriority);
    setStatus(m_textReading);
    qDebug().noquote() << "readOTALog";
    emit readOTALog();
    disconnect(this, &FeedBack::readOTALog, task, &TaskReadOTALog::readOTALog);
}
