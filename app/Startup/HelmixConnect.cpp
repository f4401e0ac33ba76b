/*
 * Builds a consent window in code and runs the web check that finds out whether the documents
 * behind it have changed. A check goes from requestPolicy through updateExec and parseReply to
 * applyPolicyEntry, which compares an entry with the stored values, stores the new ones and
 * changes the address the link button opens. The check and the window share the two addresses, so
 * m_addressLock covers each access after construction. Accept and Decline both end in closeEvent,
 * which quits the program unless m_accepted was set first. The shared instance sits behind
 * g_instanceLock and is deleted by a Qt post routine.
 */
#include "Startup/HelmixConnect.h"

#include "Common/HandOff.h"

#include "Startup/AppQuit.h"
#include "Common/HttpsAddress.h"
#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "Common/DeploymentSettings.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/FontHelper.h"
#include "Controls/SafeLinkOpener.h"
#include "WebApi/HttpExchange.h"
#include "WebApi/ServiceHosts.h"
#include "WebApi/WebTimeouts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>
#include <QSpacerItem>
#include <QThread>
#include <QVBoxLayout>
#include <QtConcurrentRun>

#include <cmath>
#include <mutex>

namespace {

const QString kUserFile = QStringLiteral("user.ini");

// version and url name entries in user.ini; defaultPath is the document's path on the configured
// host, used until a stored or received address replaces it.
struct DocumentKeys {
    const char* version;
    const char* url;
    const char* defaultPath;
};

constexpr DocumentKeys kPrivacyKeys{"privacyVer", "privacyURL", "/legal/PC/PrivacyPolicy/HelmixPolicy_EN.html"};
constexpr DocumentKeys kUserTermKeys{"userTermVer", "userTermURL", "/legal/PC/TermOfUse/HelmixTermOfUse_EN.html"};

// The selector matches by object name, so it must stay equal to the name setupUi gives the window.
const char* const kWindowStyle = "QWidget#HelmixConnect{background-color: #2d2f36;}";
const char* const kTextStyle = "color: #FFFFFF;";
const char* const kLinkStyle =
    "QPushButton{color: #128FFF; background-color: #2d2f36; border: none;}"
    "QPushButton:hover{color: #4aa9ff;}";
const char* const kAcceptStyle =
    "QPushButton{background-color: #128FFF; border-radius: 10px; color: #FFFFFF; padding: 6px;}"
    "QPushButton:hover{background-color: #4aa9ff;}"
    "QPushButton:pressed{background-color: #69b8ff;}";
const char* const kDeclineStyle =
    "QPushButton{background-color: rgb(186, 186, 186); border-radius: 10px; color: #FFFFFF; padding: 6px;}"
    "QPushButton:hover{background-color: rgb(206, 206, 206);}"
    "QPushButton:pressed{background-color: rgb(206, 206, 206);}";

// Guards both g_instance and g_instanceGone.
std::mutex g_instanceLock;
HelmixConnect* g_instance = nullptr;
// Set once and not cleared, so a late GetInstance call during exit gets null instead of making a
// second window that nobody would delete.
bool g_instanceGone = false;

void DeleteInstance()
{
    // The pointer is taken out under the lock but deleted after it is released. The destructor may
    // wait for a background check, and a GetInstance call made meanwhile returns null at once
    // instead of blocking.
    HelmixConnect* window = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_instanceLock);
        window = g_instance;
        g_instance = nullptr;
        g_instanceGone = true;
    }
    delete window;
}

const DocumentKeys& KeysOf(bool privacy)
{
    return privacy ? kPrivacyKeys : kUserTermKeys;
}

QString DefaultDocumentUrl(const DocumentKeys& keys)
{
    // The setting has to be a bare host name: the scheme is put in front of it, and the path
    // brings its own leading slash.
    const QString host = DeploymentSettings::Value(QStringLiteral("WebLegal/DocumentHost"));
    return QStringLiteral("https://") + host + QLatin1String(keys.defaultPath);
}

QString ReadUser(const char* key)
{
    QString value;
    // The call's result is not looked at; if it leaves value alone, the caller gets an empty
    // string, which the callers here treat as nothing stored.
    CUtility::readUserValue(kUserFile, QLatin1String(key), value);
    return value;
}

void WriteUser(const char* key, const QString& value)
{
    // A failed write is only logged, and the caller carries on as if the value had been stored.
    if (!CUtility::writeUserValue(kUserFile, QLatin1String(key), value))
        qWarning().noquote() << "[privacy] cannot write" << key << "to" << kUserFile;
}

QFont FontOf(int pixelSize, bool bold)
{
    QFont font(FontHelper::Instance().Family());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The entry's version as decimal text; false when it is not a whole JSON number.
bool VersionText(const QJsonValue& value, QString& text)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // Beyond 2^53, about 9.007e15, a double no longer holds every whole number, so the limit just
    // below it keeps the cast to qint64 exact. 20240315.5 is refused here, 20240315.0 passes.
    if (std::floor(number) != number || std::fabs(number) > 9.0e15)
        return false;
    // Going through an integer keeps all digits: 20240315 becomes "20240315", while
    // QString::number on the double would give "2.02403e+07", which is no yyyyMMdd date.
    text = QString::number(static_cast<qint64>(number));
    return true;
}

} // namespace

HelmixConnect* HelmixConnect::GetInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceLock);
    if (g_instanceGone)
        return nullptr;
    if (!g_instance) {
        // The constructor runs with g_instanceLock held, and std::mutex is not recursive, so
        // nothing it reaches may call GetInstance.
        g_instance = new HelmixConnect;
        qAddPostRoutine(DeleteInstance);
    }
    return g_instance;
}

HelmixConnect::HelmixConnect(QWidget* parent)
    : QWidget(parent)
    , m_privacyUrl(DefaultDocumentUrl(kPrivacyKeys))
    , m_userTermUrl(DefaultDocumentUrl(kUserTermKeys))
{
    // The order matters: retranslateUi and arrangeMiddleRow use the widgets setupUi creates, and
    // connectSlotsByName finds the buttons by the object names set there. Renaming a button
    // without its on_..._clicked slot breaks the connection.
    setupUi();
    retranslateUi();
    arrangeMiddleRow();
    QMetaObject::connectSlotsByName(this);
}

HelmixConnect::~HelmixConnect()
{
    // Aborting first keeps the wait short; otherwise it could last until the request times out.
    // The wait is needed because the background task uses this object, and destroying a QFuture
    // does not wait for its task.
    m_client.Abort();
    m_backgroundCheck.waitForFinished();
}

void HelmixConnect::setupUi()
{
    setObjectName(QStringLiteral("HelmixConnect"));
    // A title bar carries the close button on X11; no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // kWindowStyle would have no effect.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QLatin1String(kWindowStyle));
    resize(658, 354);

    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QLatin1String(kTextStyle));
    m_label->setFont(FontOf(26, true));
    m_verticalLayout->addWidget(m_label);
    m_verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Maximum));

    m_midWidget = new QWidget(this);
    m_midWidget->setObjectName(QStringLiteral("midWidget"));
    m_horizontalLayout = new QHBoxLayout(m_midWidget);
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // The spacers and the four widgets of the middle row are only created here. arrangeMiddleRow
    // puts them into the layout, since their order depends on the language.
    m_leftSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_rightSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    const auto makeText = [this](const char* name) {
        auto* label = new QLabel(m_midWidget);
        label->setObjectName(QLatin1String(name));
        label->setStyleSheet(QLatin1String(kTextStyle));
        label->setFont(FontOf(15, false));
        return label;
    };
    const auto makeLink = [this](const char* name) {
        auto* button = new QPushButton(m_midWidget);
        button->setObjectName(QLatin1String(name));
        button->setStyleSheet(QLatin1String(kLinkStyle));
        button->setFont(FontOf(15, false));
        button->setCursor(Qt::PointingHandCursor);
        button->setFlat(true);
        return button;
    };
    m_label2 = makeText("label_2");
    m_pushButton = makeLink("pushButton");
    m_label3 = makeText("label_3");
    m_pushButton2 = makeLink("pushButton_2");
    m_verticalLayout->addWidget(m_midWidget);
    m_verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Maximum));

    m_widget2 = new QWidget(this);
    m_widget2->setObjectName(QStringLiteral("widget_2"));
    m_widget2->setMinimumHeight(100);
    m_gridLayout = new QGridLayout(m_widget2);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setContentsMargins(2, 2, 2, 2);
    m_pushButtonAcc = new QPushButton(m_widget2);
    m_pushButtonAcc->setObjectName(QStringLiteral("pushButtonAcc"));
    m_pushButtonAcc->setFixedSize(208, 39);
    m_pushButtonAcc->setStyleSheet(QLatin1String(kAcceptStyle));
    m_pushButtonAcc->setFont(FontOf(18, false));
    m_gridLayout->addWidget(m_pushButtonAcc, 0, 0, Qt::AlignHCenter);
    m_pushButtonDec = new QPushButton(m_widget2);
    m_pushButtonDec->setObjectName(QStringLiteral("pushButtonDec"));
    m_pushButtonDec->setFixedHeight(39);
    m_pushButtonDec->setMinimumWidth(208);
    m_pushButtonDec->setStyleSheet(QLatin1String(kDeclineStyle));
    m_pushButtonDec->setFont(FontOf(18, false));
    m_gridLayout->addWidget(m_pushButtonDec, 1, 0, Qt::AlignHCenter);
    m_verticalLayout->addWidget(m_widget2);
    m_verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void HelmixConnect::retranslateUi()
{
    setWindowTitle(tr("User Agreement"));
    m_label->setText(tr("Welcome to Helmix"));
    m_label2->setText(tr("Please click to read the"));
    m_pushButton->setText(tr("Terms of Use"));
    m_label3->setText(tr("and"));
    m_pushButton2->setText(tr("Privacy Policy"));
    m_pushButtonAcc->setText(tr("Accept"));
    m_pushButtonDec->setText(tr("Decline"));
}

// Empties the row and fills it again, so it can run any number of times. On the first call, from
// the constructor, the layout is still empty and the loop ends at once.
void HelmixConnect::arrangeMiddleRow()
{
    while (QLayoutItem* item = m_horizontalLayout->takeAt(0)) {
        // For a widget, the layout item is only a wrapper, and deleting it leaves the widget alive
        // under m_midWidget. A spacer is its own layout item, so deleting it would leave
        // m_leftSpacer or m_rightSpacer dangling when they are added again below.
        if (!item->spacerItem())
            delete item;
    }
    // Matches by substring, so both "ja" and "ja-JP" count. For Japanese, label_2 goes after the
    // two links; for other languages it comes before them.
    const bool japanese = AppConfig::GetLanguage().contains(QLatin1String("ja"));
    m_horizontalLayout->addItem(m_leftSpacer);
    if (!japanese)
        m_horizontalLayout->addWidget(m_label2);
    m_horizontalLayout->addWidget(m_pushButton);
    m_horizontalLayout->addWidget(m_label3);
    m_horizontalLayout->addWidget(m_pushButton2);
    if (japanese)
        m_horizontalLayout->addWidget(m_label2);
    m_horizontalLayout->addItem(m_rightSpacer);
}

void HelmixConnect::changeEvent(QEvent* event)
{
    // The texts come from the installed translator, but the row order comes from AppConfig, which
    // must already hold the new language when this event arrives.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        arrangeMiddleRow();
    }
    QWidget::changeEvent(event);
}

// --- addresses ---

QString HelmixConnect::documentUrl(Document document) const
{
    QMutexLocker lock(&m_addressLock);
    return document == Document::Privacy ? m_privacyUrl : m_userTermUrl;
}

// Does not check the address itself. Both paths that lead here, showEvent and parseReply, test for
// https first, and a new caller has to do the same.
void HelmixConnect::setDocumentUrl(Document document, const QString& url)
{
    QMutexLocker lock(&m_addressLock);
    (document == Document::Privacy ? m_privacyUrl : m_userTermUrl) = url;
}

QString HelmixConnect::getPrivacyUrl() const { return documentUrl(Document::Privacy); }
QString HelmixConnect::getUserTermUrl() const { return documentUrl(Document::UserTerm); }

bool HelmixConnect::openDocument(Document document) const
{
    // Works on a copy, so the lock is not held while the link is being opened. The https test is
    // repeated here, right before use, whatever way the address was set.
    const QString url = documentUrl(document);
    if (!HttpsAddress::IsHttps(url)) {
        qWarning().noquote() << "[privacy] not opened, not an https address:" << url;
        return false;
    }
    return SafeLinkOpener::Open(url);
}

bool HelmixConnect::openPrivacyUrl() const { return openDocument(Document::Privacy); }
bool HelmixConnect::openUserTermUrl() const { return openDocument(Document::UserTerm); }

void HelmixConnect::refreshAgreementText()
{
    // A copy of the callback, which may be unset. It is captured by value below because the queued
    // call runs after this method has returned.
    const auto refresh = CoreLinks::Get().updateAgreementText;
    if (!refresh)
        return;
    // From showEvent this normally runs directly. From a background check the current thread is a
    // pool thread, so the call is queued to the window's thread; Qt drops it if the window is
    // destroyed first.
    if (QThread::currentThread() == thread())
        refresh();
    else
        QMetaObject::invokeMethod(this, HandOff::Post([refresh] { refresh(); }), Qt::QueuedConnection);
}

// --- buttons and window events ---

void HelmixConnect::on_pushButton_clicked() { openUserTermUrl(); }
void HelmixConnect::on_pushButton_2_clicked() { openPrivacyUrl(); }

void HelmixConnect::on_pushButtonAcc_clicked()
{
    // Must come before close(), because closeEvent reads the flag and would quit the program if it
    // were still false.
    m_accepted = true;
    qDebug().noquote() << "[privacy] accepted; application folder" << QCoreApplication::applicationDirPath();
    // Slots connected directly to sigOK run here, while the window is still open.
    emit sigOK();
    close();
    setNeedShowPrivacy(false);
}

void HelmixConnect::on_pushButtonDec_clicked()
{
    // Leaves m_accepted as it is; closeEvent does the quitting.
    close();
}

void HelmixConnect::closeEvent(QCloseEvent* event)
{
    // Reached from the title bar's close button as well as from Decline, so closing the window
    // without accepting ends the program too.
    if (!m_accepted)
        AppQuit::Quit();
    QWidget::closeEvent(event);
}

void HelmixConnect::showEvent(QShowEvent* event)
{
    // Replaces the address in use with the one from user.ini. An empty or non-https value leaves
    // the current address in place, be it the default or one a check has set.
    const auto takeStored = [this](Document document, const char* key) {
        const QString stored = ReadUser(key);
        if (stored.isEmpty())
            return;
        if (HttpsAddress::IsHttps(stored))
            setDocumentUrl(document, stored);
        else
            qWarning().noquote() << "[privacy] stored" << key << "ignored, not an https address:" << stored;
    };
    takeStored(Document::Privacy, kPrivacyKeys.url);
    takeStored(Document::UserTerm, kUserTermKeys.url);
    // Comes after both addresses are taken over, so that a callback asking for them gets the
    // stored ones.
    refreshAgreementText();
    QWidget::showEvent(event);
}

// --- the policy check ---

void HelmixConnect::setNeedShowPrivacy(bool show)
{
    WriteUser("needShowPrivacy", show ? QStringLiteral("1") : QStringLiteral("0"));
}

bool HelmixConnect::checkPrivacyVersion(const QString& version, const QString& other)
{
    const QString format = QStringLiteral("yyyyMMdd");
    // A valid date differs from an invalid one, so with nothing stored yet, "20240315" against ""
    // counts as changed; "20240315" against "20240101" does too.
    return QDate::fromString(version, format) != QDate::fromString(other, format);
}

bool HelmixConnect::checkPrivacyLink(const QString& url, const QString& other)
{
    // Compares the exact text: a different letter case or a trailing slash already counts as a
    // change.
    return url != other;
}

void HelmixConnect::requestPolicy(int timeoutMs)
{
    if (timeoutMs != 0) {
        updateExec(timeoutMs);
        return;
    }
    // Keeps at most one background check going. Assigning a new future over a running one would
    // lose the older task, and the destructor could no longer wait for it.
    if (m_backgroundCheck.isRunning()) {
        qDebug().noquote() << "[privacy] a policy check is already running";
        return;
    }
    // The task uses this object from a pool thread, which is why the destructor waits for
    // m_backgroundCheck.
    m_backgroundCheck = QtConcurrent::run([this] { updateExec(WebTimeouts::RequestMs()); });
}

void HelmixConnect::waitForPolicy()
{
    m_backgroundCheck.waitForFinished();
}

void HelmixConnect::updateExec(int timeoutMs)
{
    // The query part stays empty; what identifies the client, its language and its country travels
    // in the headers.
    const QString url = GetBaseUrl(0) + QStringLiteral("/v1") + QStringLiteral("/tolvar/new_policy?");
    HttpHeaderMap headers;
    headers.insert(QStringLiteral("token"), CUtility::getSignToken());
    headers.insert(QStringLiteral("timestamp"), CUtility::getTimestamp());
    headers.insert(QStringLiteral("uid"), AppConfig::GetTerminalId());
    headers.insert(QStringLiteral("user-agent"), CUtility::getUserAgent());
    headers.insert(QStringLiteral("language"), AppConfig::GetLanguage());
    headers.insert(QStringLiteral("country"), AppConfig::GetCountry());
    // The return value is dropped: the outcome reaches the rest of the program through user.ini,
    // the addresses and m_changed.
    parseReply(m_client.Get(url, headers, timeoutMs));
}

// Tests run from the outside in: HTTP status, JSON object, res_code, then the entries one by one.
// A reply refused by the first three leaves user.ini untouched, while a bad entry is skipped
// without dropping the others.
bool HelmixConnect::parseReply(const HttpResult& result)
{
    if (result.code < 200 || result.code >= 300) {
        qDebug().noquote() << "[privacy]" << result.code << result.message;
        return false;
    }
    qDebug().noquote() << "[privacy]" << HttpExchange::BodyForLog(result.body);
    const QJsonDocument document = QJsonDocument::fromJson(result.body);
    if (!document.isObject())
        return false;
    const QJsonObject root = document.object();
    const QJsonValue code = root.value(QLatin1String("res_code"));
    // res_code has to be a JSON number; the string "1" is refused.
    if (!code.isDouble() || code.toDouble() != 1.0)
        return false;

    // One changed entry is enough: if "claim" differs and a following "agreement" does not, the
    // second step gives false || true, and the result stays true.
    bool changed = false;
    const QJsonArray entries = root.value(QLatin1String("policy_infos")).toArray();
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        const QJsonValue type = entry.value(QLatin1String("type"));
        const QJsonValue url = entry.value(QLatin1String("url"));
        QString version;
        // A missing field reads as an undefined value, which fails these type tests just like one
        // of the wrong type.
        if (!type.isString() || !url.isString() || !VersionText(entry.value(QLatin1String("version")), version)) {
            qDebug().noquote() << "[privacy] entry skipped, type, version or url missing";
            continue;
        }
        // "claim" stands for the privacy policy and "agreement" for the terms of use; entries of
        // other types are passed over silently.
        const bool privacy = type.toString() == QLatin1String("claim");
        if (!privacy && type.toString() != QLatin1String("agreement"))
            continue;
        const QString address = url.toString();
        // An empty address is let through on purpose of the test: the entry's version still
        // counts, and applyPolicyEntry keeps the address in use.
        if (!address.isEmpty() && !HttpsAddress::IsHttps(address)) {
            qWarning().noquote() << "[privacy] entry ignored, not an https address:" << address;
            continue;
        }
        // Evaluated first: every entry is stored, whatever the earlier ones gave.
        changed = applyPolicyEntry(privacy ? Document::Privacy : Document::UserTerm, version, address) || changed;
    }
    m_changed = changed;
    setNeedShowPrivacy(changed);
    return true;
}

bool HelmixConnect::applyPolicyEntry(Document document, const QString& version, const QString& url)
{
    const DocumentKeys& keys = KeysOf(document == Document::Privacy);
    // Both old values have to be read before the writes below; afterwards they would equal the new
    // ones and no change would be found.
    bool changed = checkPrivacyVersion(version, ReadUser(keys.version));
    changed = checkPrivacyLink(ReadUser(keys.url), url) || changed;
    WriteUser(keys.version, version);
    WriteUser(keys.url, url);
    // An empty address is stored but does not replace the one in use, so the link button keeps a
    // target.
    if (!url.isEmpty()) {
        setDocumentUrl(document, url);
        refreshAgreementText();
    }
    return changed;
}
