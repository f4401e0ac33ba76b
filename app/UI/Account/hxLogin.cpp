/*
 * Builds the sign-in dialog, drives its page stack and passes account requests to LoginFlows and
 * the region page to RegionList, which both receive the dialog by reference. Until the dialog
 * exists, callbacks queue in Waiting() and an early account reading sits in Held(); GetInstance
 * makes the dialog, whose constructor takes the reading, and Announce then runs the queue. A page
 * change through switchPage first applies the region mode, which also clears the error marks, and
 * the stack's signal then lets onPageChanged set buttons and focus. The region and m_loginType
 * together decide the labels and whether a field takes a password or a code. Construction order
 * matters: form, layers, initial state, region list, flows, connections.
 */
#include "UI/Account/hxLogin.h"

#include "UI/Account/AccountWidgets.h"
#include "UI/Account/LoginFlows.h"
#include "UI/Account/QLoginSyn.h"
#include "UI/Account/RegionList.h"
#include "UI/Account/RememberedAccount.h"
#include "ui_LoginWid.h"

#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/FontHelper.h"
#include "Controls/HXPanelTip.h"
#include "Controls/IconPixmap.h"
#include "Controls/HXTipTitleConteWidget.h"
#include "Controls/HXTipWidget.h"
#include "Controls/StyleSheetFiles.h"
#include "Controls/hxLineEditVerification.h"
#include "Controls/loadingCtrlTips.h"
#include "Startup/HelmixConnect.h"
#include "Common/HttpsAddress.h"

#include <QDebug>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <optional>
#include <utility>
#include <vector>

namespace {

// One link of the agreement text; an address that is not https gives the plain link text.
QString AgreementLink(const QString& text, const QString& address)
{
    if (!HttpsAddress::IsHttps(address))
        return text.toHtmlEscaped();
    // The two-argument arg() fills both markers in one pass. With two chained calls, an address
    // containing "%2F" would have its "%2" replaced by the link text as well. Both parts are
    // escaped because they end up inside HTML.
    return QStringLiteral("<a style=\"text-decoration:none;color:#128fff;\" href=\"%1\">%2</a>")
        .arg(address.toHtmlEscaped(), text.toHtmlEscaped());
}

} // namespace

namespace {

const char* const kBackgroundPicture = ":/icon/logBg@3x.png";

// Names the process-wide dialog only: Announce sets it and the destructor clears it. Dialogs made
// through the public constructor leave it alone.
hxLogin* g_instance = nullptr;

// A callback queued by WhenMade. The QPointer turns null when the context object is destroyed,
// which is how Announce knows to drop the entry.
struct WaitingForDialog {
    QPointer<QObject> context;
    std::function<void(hxLogin*)> made;
};

std::vector<WaitingForDialog>& Waiting()
{
    static std::vector<WaitingForDialog> waiting;
    return waiting;
}

// The account field's start as read when the program started, if it was read then.
struct HeldAccount {
    // Kept apart from the optional so that "read, but no account found" differs from "not read
    // yet"; the first must not cause a second reading.
    bool held = false;
    std::optional<QString> account;
};

HeldAccount& Held()
{
    static HeldAccount held;
    return held;
}

// Publishes the finished dialog and runs the queued callbacks in the order they were registered.
// They run while GetInstance's static is still being initialised, so a callback must use the
// pointer it is given: calling GetInstance from it would re-enter that initialisation, which is
// undefined behaviour.
hxLogin* Announce(hxLogin* made)
{
    // Set before the callbacks run, so that a WhenMade call made inside one of them runs at once
    // instead of joining a queue that is no longer read.
    g_instance = made;
    // The window retranslated the dialog before it was made: made now, it takes the texts (the
    // region's among them) as that retranslation gave them.
    if (Held().held)
        g_instance->RetranslateUi();
    std::vector<WaitingForDialog> waiting;
    // The shared queue is emptied first; the loop then walks a local vector that no callback can
    // change.
    waiting.swap(Waiting());
    for (WaitingForDialog& entry : waiting) {
        if (entry.context)
            entry.made(g_instance);
    }
    return g_instance;
}

} // namespace

hxLogin* hxLogin::GetInstance()
{
    // The static's initialiser runs on the first call only, so construction and the queued
    // callbacks happen once. The dialog has no parent, hence no parent widget deletes it.
    static hxLogin* const instance = Announce(new hxLogin(nullptr, true));
    return instance;
}

hxLogin* hxLogin::ExistingInstance()
{
    return g_instance;
}

// A null context counts as gone for a queued callback, which is then dropped. When the dialog
// already exists the context is not looked at and the callback runs before this returns.
void hxLogin::WhenMade(QObject* context, std::function<void(hxLogin*)> made)
{
    if (g_instance) {
        made(g_instance);
        return;
    }
    Waiting().push_back({context, std::move(made)});
}

void hxLogin::RetranslateWithoutDialog()
{
    if (g_instance)
        return;
    // The first reading is kept however often the language changes before the dialog is made.
    // Setting the flag also makes Announce retranslate the new dialog.
    if (!Held().held) {
        Held().held = true;
        Held().account = RememberedAccount::AccountAtConstruction();
    }
    RegionList::settleWithoutDialog();
}

// Passes false for processWide, so such a dialog reads the remembered account itself and ignores a
// held reading.
hxLogin::hxLogin(QWidget* parent) : hxLogin(parent, false) {}

hxLogin::hxLogin(QWidget* parent, bool processWide)
    : framelessWid(parent), m_ui(std::make_unique<Ui::LoginWid>()), m_processWide(processWide)
{
    m_loading = new loadingCtrlTips(this);
    m_cover = new QLabel(this);
    m_background = new QLabel(this);
    m_backgroundPicture = new QLabel(this);
    // Before the form's widgets exist: a sheet replaced later does not reach the grandchildren
    // that were polished under the earlier one.
    setStyleSheet(ReadStyleSheet(QStringLiteral(":/QSS/QSS/Account/hxLogin.css")));
    m_ui->setupUi(this);

    // The stack's signal is connected only later, in wire(), so onPageChanged does not run for
    // this first page; that is why the back button is hidden by hand on the next line.
    switchPage(0);
    m_ui->btnBack->hide();
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // A QLabel has no clicked signal; eventFilter turns the mouse events of these two labels into
    // hover colours and page changes.
    m_ui->lSign->installEventFilter(this);
    m_ui->lForgetpass->installEventFilter(this);

    setUpLayers();
    setUpInitialState();
    initRegionList();
    // Made after the form, the texts and the region list, and before wire(), which calls into it.
    m_flows = std::make_unique<LoginFlows>(*this);
    wire();

    m_loginType = 0;
    setTabOrder(m_ui->EditEmail, passwordField());
    setTabOrder(m_ui->EditEmailSign, signUpCodeField());
    setTabOrder(signUpCodeField(), m_ui->EditPasswordConfirmSign);
    setTabOrder(m_ui->EditPhonelForget, resetCodeField());
    setTabOrder(resetCodeField(), m_ui->EditPhonePasswordForget);
    // Fixed as rich text rather than left to Qt's detection: updateAgreementText escapes its
    // parts, and without any link tag the text could be taken as plain and show the escapes
    // literally.
    m_ui->label_term_and_privacy->setTextFormat(Qt::RichText);
    m_ui->label_term_and_privacy->setOpenExternalLinks(true);
}

// m_flows and m_region are declared after m_ui in the class, so they are destroyed before the form
// object they can reach through form().
hxLogin::~hxLogin()
{
    if (g_instance == this)
        g_instance = nullptr;
    // Given the dialog as parent once it was first shown; then the dialog frees it.
    if (m_titleTip && !m_titleTip->parent())
        delete m_titleTip;
}

void hxLogin::setUpLayers()
{
    m_cover->setStyleSheet("background: transparent");
    // Starts 50 pixels down, so whatever lies in the strip above stays clickable during a request.
    // In a 744 pixel high dialog it runs from 50 to 794, and the part below the edge is clipped.
    m_cover->setGeometry(0, 50, width(), height());
    m_cover->raise();
    m_cover->hide();

    m_background->setStyleSheet("background: #222222");
    m_background->setGeometry(0, 0, width(), height());

    // Its size from the header now; the picture itself is decoded when the dialog first shows.
    const QSize picture = QImageReader(QString::fromLatin1(kBackgroundPicture)).size();
    // Shown at a third of its pixel size: 900 x 600 pixels would give a 300 x 200 label. If the
    // header cannot be read, QImageReader reports -1 x -1 and the integer division gives 0 x 0.
    m_backgroundPicture->setFixedSize(picture.width() / 3, picture.height() / 3);
    SetFixedSizePictureOnFirstShow(m_backgroundPicture, QString::fromLatin1(kBackgroundPicture));
    m_backgroundPicture->setAlignment(Qt::AlignCenter);
    m_backgroundPicture->move(10, 240);
    // Under the pages: the picture above the plain background.
    m_backgroundPicture->lower();
    // lower() puts a widget at the very bottom, so the one lowered last ends up lowest. With the
    // two calls swapped, the plain background would hide the picture.
    m_background->lower();
}

void hxLogin::setUpInitialState()
{
    // Must come first, since it fills m_messages, which is read further down. The region list does
    // not exist yet at this point, and retranslateRegion allows for that.
    RetranslateUi(); // hides the error rows too

    m_toast = new HXPanelTip(this);
    AccountWidgets::ShowPlainText(m_toast); // notices may carry the service's own texts
    m_tipA = new HXTipWidget(this);
    m_tipB = new HXTipWidget(this);
    m_tipRegion = new HXTipWidget(this);
    m_logoutToast = new HXPanelTip(this);
    // Made without a parent, so the destructor has to free it as long as it has not been given
    // one.
    m_titleTip = new HXTipTitleConteWidget();

    m_ui->btn_switchLoginType->setText(m_messages.viaCode + ">");
    // A held reading without an account leaves the field as the form made it; the remembered
    // account is not read again in that case.
    if (m_processWide && Held().held) {
        if (Held().account)
            m_ui->EditEmail->setText(*Held().account);
    } else {
        RememberedAccount::RestoreAtConstruction(*m_ui->EditEmail);
    }
    setUpFields();
    m_ui->btnLogin->setFocus();
    m_ui->btnLogin->setDefault(true);
}

void hxLogin::setUpFields()
{
    passwordField()->setPasswordMode(true);
    passwordField()->setAttribute(Qt::WA_InputMethodEnabled, false);
    passwordField()->setContextMenuPolicy(Qt::NoContextMenu);
    signUpCodeField()->setPasswordMode(true);
    m_ui->EditPasswordConfirmSign->setPasswordMode(true);
    m_ui->EditPhonePasswordForget->setPasswordMode(true);

    // One validator serves three fields. Two of them also take verification codes, the sign-in
    // field in type 1 and the sign-up field in the China region, so a stricter validator must
    // still let those codes through.
    QValidator* validator = AccountWidgets::NewPasswordValidator(this);
    passwordField()->setValidator(validator);
    signUpCodeField()->setValidator(validator);
    m_ui->EditPasswordConfirmSign->setValidator(validator);

    resetCodeField()->setPasswordVisible(true);
    resetCodeField()->clear();
    m_ui->EditPhoneForgetCode->setButtonVisible(true);
    resetCodeField()->setClearButtonVisible(false);

    for (const FieldRow& entry : fieldRows())
        setErrorState(entry.field, QStringLiteral("false"));
}

void hxLogin::wire()
{
    connect(m_ui->stackedWidget, &QStackedWidget::currentChanged, this, &hxLogin::onPageChanged);
    // Only the region page returns to where it was opened. Opened from page 1, back leads to page
    // 1 again; from page 2, 3 or 5 it leads to page 0.
    connect(m_ui->btnBack, &QPushButton::clicked, this,
            [this] { switchPage(m_ui->stackedWidget->currentIndex() == 4 ? m_returnPage : 0); });
    connect(m_ui->btnRegion, &QPushButton::clicked, this, &hxLogin::openRegionPage);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
    // Flips between the two types: 1 - 0 is 1 and 1 - 1 is 0.
    connect(m_ui->btn_switchLoginType, &QPushButton::clicked, this, [this] { setLoginType(1 - m_loginType); });
    connect(m_ui->btnForgetGot, &QPushButton::clicked, this, [this] { switchPage(0); });
    connect(m_ui->btnRecommend, &QPushButton::clicked, this, &hxLogin::setRecommendRegion);
    connect(m_ui->btn_forgetByPhone, &QPushButton::clicked, this, [this] { switchPage(5); });
    connect(m_ui->btn_forgetByEmail, &QPushButton::clicked, this, [this] { switchPage(2); });
    m_flows->wire();
}

// --- texts ---

void hxLogin::RetranslateUi()
{
    QFont boxFont(FontHelper::Instance().Family());
    // The test is for "de" anywhere in the language value, which gives 13 pixels instead of 16.
    // The size depends on the language, so the font is set again on each retranslation.
    boxFont.setPixelSize(AppConfig::GetLanguage().contains(QLatin1String("de")) ? 13 : 16);
    m_ui->checkBoxTerms->setFont(boxFont);
    m_ui->checkBoxSub->setFont(boxFont);

    // Resets the widgets to the form's own texts, so everything that overrides a text has to
    // follow it. fillMessages comes next because the later steps read m_messages.
    m_ui->retranslateUi(this);
    fillMessages();
    m_ui->lineEditSearch->setPlaceholderText(tr("Search") + "...");
    clearErrors();
    retranslateRegion();
    updateAgreementText();
    m_ui->label_term_and_privacy->setFont(boxFont);
    m_ui->label_password_rule->setText(m_messages.passwordRule);
    // The form's texts are those of the other region in password type: re-apply what is shown.
    applyRegionMode();
    // applyRegionMode has just written the account label for password type, whatever type is
    // active. In the China region with type 1 this turns "Phone number/email" back into "Phone
    // number". The switch button names the type it leads to, not the current one.
    const bool code = m_loginType == 1;
    m_ui->lEmail->setText(code ? m_messages.phoneNumber
                               : (QLoginSyn::isRegionCN() ? tr("Phone number/email") : tr("Email")));
    m_ui->lPassword->setText(code ? m_messages.verificationCode : tr("Password"));
    m_ui->btn_switchLoginType->setText((code ? m_messages.passwordLogin : m_messages.viaCode) + ">");
}

// tr() translates at the moment of the call, so these copies go stale on a language change until
// RetranslateUi runs again. The literals are also the lookup keys of the translations: correcting
// the wording of one here loses its translation unless the translation files change with it.
void hxLogin::fillMessages()
{
    m_messages.passwordRule = AccountWidgets::PasswordRuleText(tr("stronger_password_rule"));
    m_messages.enterEmail = tr("Please enter your email");
    m_messages.enterPassword = tr("Please enter your password");
    m_messages.invalidEmail = tr("Invalid email format. Please enter again.");
    m_messages.inconsistentPasswords = tr("Inconsistent passwords");
    m_messages.checkAgreement = tr("Please check the service agreement");
    m_messages.activateMailbox = tr("Please check your mailbox to activate your account,and then come back to log in.");
    m_messages.signUpSuccess = tr("Sign up is successful, go ahead and log in!");
    m_messages.signUpFail = tr("Sign up is fail, please check your network!");
    m_messages.emailRegistered =
        tr("The email has been registered on another Tolvar platform. Please use it to log in directly.");
    m_messages.wrongAccount = tr("Wrong account or password, please try again");
    m_messages.mailboxNotRegistered = tr("This mailbox is not registered");
    m_messages.noNetwork = tr("No Network Detected");
    m_messages.gotIt = tr("Got It");
    m_messages.cancel = tr("Cancel");
    m_messages.logIn = tr("Log In");
    m_messages.logOutSuccess = tr("Log Out Success");
    m_messages.activateAccount = tr("Activate account");
    m_messages.emailNotVerified =
        tr("The email has not been verified. Please check the verification email in your mailbox first.");
    m_messages.locked = tr("Locked, please try again in 10 minutes");
    m_messages.notReceived = tr("if you do not receive an email: 1.Check if the email is in your Spam folder "
                                "2.Click \"More-Help\" in the upper right corner to contact customer service");
    m_messages.switchRegion = tr("Switch");
    m_messages.regionQuestion = tr("In order to protect your data and comply with local laws, please ensure you "
                                   "select the region that you currently live in.");
    m_messages.viaCode = tr("Login via verification code");
    m_messages.passwordLogin = tr("Password Login");
    m_messages.verificationCode = tr("Verification code");
    m_messages.phoneNumber = tr("Phone number");
    m_messages.requestFailed = tr("The request failed, please try again later");
}

void hxLogin::updateAgreementText()
{
    // The instance may be null here; both links are then built from an empty address. The sentence
    // parts are escaped as well, because the label shows the whole as HTML.
    HelmixConnect* documents = HelmixConnect::GetInstance();
    const QString terms = AgreementLink(tr("Terms of Use"), documents ? documents->getUserTermUrl() : QString());
    const QString privacy = AgreementLink(tr("Privacy Policy"), documents ? documents->getPrivacyUrl() : QString());
    m_ui->label_term_and_privacy->setText(tr("Before signing up,please read and agree to Helmix's").toHtmlEscaped() +
                                          " " + terms + " " + tr("and").toHtmlEscaped() + " " + privacy);
}

// --- region modes, sign-in types, pages ---

void hxLogin::applyRegionMode()
{
    // Asks for the region anew on each call and keeps no copy, so it has to run again after the
    // region changes. It also drops the error marks shown at that moment.
    clearErrors();
    const bool china = QLoginSyn::isRegionCN();
    m_ui->lEmail->setText(china ? tr("Phone number/email") : tr("Email"));
    m_ui->btn_switchLoginType->setVisible(china);
    // In the China region the first sign-up field takes the verification code and gets its button;
    // elsewhere it takes the password and is in password mode. The texts below shift accordingly:
    // the second one reads "Password" there and "Confirm password" elsewhere.
    m_ui->EditPasswordSign->setButtonVisible(china);
    signUpCodeField()->setPasswordVisible(china);
    signUpCodeField()->setPasswordMode(!china);
    m_ui->lEmailSign->setText(china ? tr("Phone number") : tr("Email"));
    m_ui->lPasswordSign->setText(china ? tr("Verification code") : tr("Password"));
    m_ui->btn_retry_new_password->setText(china ? tr("Password") : tr("Confirm password"));
    m_ui->checkBoxSub->setVisible(!china);
    m_ui->btn_forgetByPhone->setVisible(china);
}

// Switches the sign-in page between its types without checking the region; applyRegionMode shows
// the switch button in the China region only. A value other than 0 or 1 would be stored but change
// no widget besides the error marks.
void hxLogin::setLoginType(int type)
{
    clearErrors();
    m_loginType = type;
    hxLIneEdit* second = passwordField();
    if (type == 0) {
        m_ui->lEmail->setText(QLoginSyn::isRegionCN() ? tr("Phone number/email") : tr("Email"));
        m_ui->btn_switchLoginType->setText(m_messages.viaCode + ">");
        m_ui->EditPassword->setButtonVisible(false);
        second->setPasswordMode(true);
        m_ui->lPassword->setText(tr("Password"));
        m_ui->lForgetpass->show();
        second->setPasswordVisible(false);
        // One line edit serves both types, so it is emptied on each switch: a code is not carried
        // over as a password, nor a password as a code.
        second->clear();
        second->setClearButtonVisible(false);
    } else if (type == 1) {
        m_ui->lEmail->setText(m_messages.phoneNumber);
        m_ui->EditPassword->setButtonVisible(true);
        second->setPasswordMode(false);
        m_ui->btn_switchLoginType->setText(m_messages.passwordLogin + ">");
        m_ui->lPassword->setText(m_messages.verificationCode);
        m_ui->lForgetpass->hide();
        second->setPasswordVisible(true);
        second->clear();
        second->setClearButtonVisible(false);
        // This type signs in by phone only.
        if (QLoginSyn::isValidEmail(m_ui->EditEmail->text()))
            m_ui->EditEmail->clear();
    }
}

void hxLogin::switchPage(int index)
{
    // Fills the phone number only into an empty field, so a number typed earlier survives leaving
    // the page and coming back.
    if (index == 5 && m_ui->EditPhonelForget->text().isEmpty())
        RememberedAccount::PrefillPhone(*m_ui->EditPhonelForget);
    applyRegionMode();
    // The stack emits currentChanged only when the index really changes; asking for the page
    // already shown refreshes the region mode but does not run onPageChanged.
    m_ui->stackedWidget->setCurrentIndex(index);
}

// Pages 4 and 5 have no main button here, so focus and default button stay as they were when one
// of them opens.
void hxLogin::onPageChanged(int index)
{
    const bool signIn = index == 0;
    m_ui->btnBack->setVisible(!signIn);
    m_ui->btnRegion->setVisible(signIn);
    QPushButton* main = nullptr;
    switch (index) {
    case 0: main = m_ui->btnLogin; break;
    case 1: main = m_ui->btnSignUP; break;
    case 2: main = m_ui->btnForgetSend; break;
    case 3: main = m_ui->btnForgetGot; break;
    default: break;
    }
    if (main) {
        main->setFocus();
        main->setDefault(true);
    }
}

void hxLogin::onForgotPasswordClicked()
{
    // In the China region the phone page opens first, but the e-mail page is prefilled too, as
    // btn_forgetByEmail leads there. If the account field holds a phone number, the remembered
    // e-mail address is put in instead.
    switchPage(QLoginSyn::isRegionCN() ? 5 : 2);
    const QString account = m_ui->EditEmail->text();
    m_ui->EditEmailForget->setText(account);
    if (QLoginSyn::isRegionCN() && !QLoginSyn::isEmail(account))
        m_ui->EditEmailForget->setText(RememberedAccount::Email());
}

bool hxLogin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->lSign || watched == m_ui->lForgetpass) {
        auto* label = static_cast<QLabel*>(watched);
        switch (event->type()) {
        case QEvent::Enter:
            label->setStyleSheet("color: #bababa");
            break;
        case QEvent::Leave:
            label->setStyleSheet("color: #ffffff");
            break;
        case QEvent::MouseButtonRelease:
            // The hover colour is taken back before the page changes, since the label disappears
            // together with its page.
            label->setStyleSheet("color: #ffffff");
            if (watched == m_ui->lSign)
                switchPage(1);
            else
                onForgotPasswordClicked();
            break;
        default:
            break;
        }
        // The event goes on to the label as usual; this filter only watches.
        return false;
    }
    return framelessWid::eventFilter(watched, event);
}

// --- error marks ---

void hxLogin::clearErrors()
{
    const std::vector<FieldRow> rows = fieldRows();
    for (const FieldRow& entry : rows)
        entry.row->hide();
    // Skips fields already marked "false" to spare them a new polish. A property that was never
    // set reads as an empty string, so the first run does write it.
    for (const FieldRow& entry : rows) {
        if (entry.field->property("Error").toString() != QLatin1String("false"))
            setErrorState(entry.field, QStringLiteral("false"));
    }
    m_ui->btn_forgetByEmail->setText(tr("Retrieve by email") + ">");
    // The two spaces belong to the translation key; removing one here would lose the translation.
    m_ui->btn_forgetByPhone->setText(tr("Retrieve by  phone number") + ">");
}

void hxLogin::setErrorState(QWidget* widget, const QString& value)
{
    AccountWidgets::SetErrorState(widget, value);
}

// The mark and the text stay until the next clearErrors, which a page change through switchPage, a
// change of type, and showing or closing the dialog all bring about.
void hxLogin::showAccountError(const QString& text)
{
    m_ui->lErrTextEmail->setText(text);
    setErrorState(m_ui->EditEmail, QStringLiteral("true"));
    m_ui->frameErrEmailBounding->show();
}

// --- remembered sign-in ---

void hxLogin::restoreAccount()
{
    RememberedAccount::Restore(*m_ui->EditEmail);
}

// Prepares the sign-in page but does not show it; the callers do that. The phone number is used
// only if it is preferred, present and the region is China. So a user with both gets the number
// after a sign-out and the e-mail address after an expiry.
void hxLogin::reopenForUser(bool preferPhone)
{
    attachMaskToTopWindow();
    m_ui->stackedWidget->setCurrentIndex(0);
    const stUserInf user = QLoginSyn::GetInstance()->getUserInf();
    // Only the masked form of the address goes to the log; keep it that way when changing this
    // line.
    qDebug().noquote() << "__stUserInf__" << RememberedAccount::Masked(user.email);
    const bool phone = preferPhone && !user.mobile.isEmpty() && QLoginSyn::isRegionCN();
    m_ui->EditEmail->setText(phone ? user.mobile : user.email);
    passwordField()->clear();
    passwordField()->applyEchoMode();
}

void hxLogin::showLoginPageAfterLogout()
{
    reopenForUser(true);
    setLoginType(0);
    applyRegionMode();
    showCentredOverTopWindow();
    // The dialog is passed as the timer's context, so the notice is dropped if the dialog is
    // destroyed within the 50 ms.
    QTimer::singleShot(50, this, [this] {
        m_logoutToast->setContent(m_messages.logOutSuccess, AccountWidgets::kWarningIcon);
        // setParent with the parent alone would reset the window flags and turn the notice into a
        // plain child widget, so its own flags are handed over again.
        m_logoutToast->setParent(this, m_logoutToast->windowFlags());
        m_logoutToast->showTip();
    });
}

void hxLogin::showLoginPageAfterTimeout()
{
    reopenForUser(false);
    m_ui->btn_switchLoginType->setVisible(QLoginSyn::isRegionCN());
    showCentredOverTopWindow();
}

// --- showing and closing ---

void hxLogin::attachMaskToTopWindow()
{
    // The mask goes with the window it was attached to; a later window gets a new one.
    if (!m_mask)
        m_mask = new MaskWin;
    if (QWidget* top = CUtility::getTopWindow())
        m_mask->attachTo(top);
    // Qt applies a change of modality at the next show, so this must run before
    // showCentredOverTopWindow.
    setModal(true);
    setMaskEnabled(true);
}

void hxLogin::showCentredOverTopWindow()
{
    CUtility::moveToParentCenter(this, CUtility::getTopWindow());
    show();
}

void hxLogin::showLoginPage()
{
    attachMaskToTopWindow();
    m_ui->stackedWidget->setCurrentIndex(0);
    m_ui->EditPassword->setButtonVisible(false);
    // An account still in the field from the last time is kept; the remembered one fills only an
    // empty field.
    if (m_ui->EditEmail->text().isEmpty())
        restoreAccount();
    m_ui->btn_switchLoginType->setVisible(QLoginSyn::isRegionCN());
    m_ui->btn_switchLoginType->setText(m_messages.viaCode + ">");
    applyRegionMode();
    setLoginType(0);
    showCentredOverTopWindow();
}

// Runs on both show and close, so a password typed on the sign-in or sign-up page does not stay in
// the hidden dialog. The account fields are left alone.
void hxLogin::resetPasswordFields()
{
    clearErrors();
    clearSignUp();
    passwordField()->clear();
}

// Leaves the sign-up account in place; backToSignIn copies it to the sign-in page.
void hxLogin::clearSignUp()
{
    signUpCodeField()->clear();
    m_ui->EditPasswordConfirmSign->clear();
    m_ui->checkBoxTerms->setChecked(false);
    m_ui->checkBoxSub->setChecked(false);
}

void hxLogin::backToSignIn()
{
    switchPage(0);
    m_ui->EditEmail->setText(m_ui->EditEmailSign->text());
    // Has to follow switchPage, because onPageChanged gives the focus to the sign-in button.
    passwordField()->setFocus();
}

void hxLogin::showEvent(QShowEvent* event)
{
    resetPasswordFields();
    framelessWid::showEvent(event);
}

void hxLogin::closeEvent(QCloseEvent* event)
{
    resetPasswordFields();
    // Ends the busy display only; nothing here stops a request that is still running. The signal
    // goes out last, after the base class has handled the event.
    m_loading->hideTips();
    m_cover->hide();
    framelessWid::closeEvent(event);
    emit sigCloseEvent();
}

void hxLogin::keyPressEvent(QKeyEvent* event)
{
    // QDialog would take Escape as a rejection and dismiss the dialog, so the key is kept from the
    // base class.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    framelessWid::keyPressEvent(event);
}

void hxLogin::paintEvent(QPaintEvent*)
{
    // Opaque: without a compositing window manager a translucent window shows what lay below.
    QPainter painter(this);
    // The same colour as the #222222 of m_background; change both together.
    painter.fillRect(rect(), QColor(0x22, 0x22, 0x22));
}

void hxLogin::mousePressEvent(QMouseEvent* event)
{
    // Where a window may not place itself (Wayland) the window manager moves it.
    if (event->button() == Qt::LeftButton && QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
        windowHandle() && windowHandle()->startSystemMove())
        return;
    // Also reached on Wayland when there is no window handle or startSystemMove reports failure;
    // after a successful start the base class does not see the press.
    framelessWid::mousePressEvent(event);
}

// --- busy state, notices ---

void hxLogin::setBusy(bool busy)
{
    // Not counted: after two calls with true, a single false ends the busy state.
    if (busy) {
        m_loading->showTips(0, 0, 100, 100);
        // An indicator of 100 x 100 in a dialog of 625 x 744 lands at 262, 372: centred across,
        // and 50 pixels below the middle.
        m_loading->move((width() - m_loading->width()) / 2, (height() - m_loading->height()) / 2 + 50);
        m_cover->setGeometry(0, 50, width(), height());
        m_cover->raise();
        m_cover->show();
        // Raised after the cover, otherwise the cover would lie above the indicator.
        m_loading->raise();
    } else {
        m_loading->hideTips();
        m_cover->hide();
    }
}

bool hxLogin::isBusy() const
{
    // The cover counts as visible only while the dialog itself is shown, so the indicator's own
    // state is asked too.
    return m_cover->isVisible() || m_loading->isShowing();
}

void hxLogin::showNotice(const QString& text, const QString& iconPath)
{
    m_toast->setContent(text, iconPath);
    m_toast->showTip();
    CUtility::moveToScreenCenter(m_toast);
}

void hxLogin::showToastText(const QString& text)
{
    AccountWidgets::ShowToast(this, text);
}

// clearErrors and setUpFields work from this list, so a new input field must be added here, or its
// error mark and row would not be reset. The pointers belong to the form and are valid once
// setupUi has run.
std::vector<hxLogin::FieldRow> hxLogin::fieldRows() const
{
    return {
        {m_ui->EditEmail, m_ui->frameErrEmailBounding},
        {passwordField(), m_ui->frameErrBounding},
        {m_ui->EditEmailSign, m_ui->frameErrEmailSignBoud},
        {signUpCodeField(), m_ui->frameErrPassBound},
        {m_ui->EditPasswordConfirmSign, m_ui->frameErrPassConfirmBound},
        {m_ui->EditEmailForget, m_ui->frameErrEmailForPass},
        {m_ui->EditPhonelForget, m_ui->frameErrEmailForPass_2Bound},
        {resetCodeField(), m_ui->frameErrEmailForPass_3Bound},
        {m_ui->EditPhonePasswordForget, m_ui->frameErrEmailForPass_4Bound},
    };
}

hxLIneEdit* hxLogin::passwordField() const
{
    return m_ui->EditPassword->lineEdit();
}

hxLIneEdit* hxLogin::signUpCodeField() const
{
    return m_ui->EditPasswordSign->lineEdit();
}

hxLIneEdit* hxLogin::resetCodeField() const
{
    return m_ui->EditPhoneForgetCode->lineEdit();
}

// --- the region page ---

void hxLogin::initRegionList()
{
    m_region = std::make_unique<RegionList>(*this);
    m_region->init();
}

// The check is needed because RetranslateUi first runs from setUpInitialState, before
// initRegionList has made the list.
void hxLogin::retranslateRegion()
{
    if (m_region)
        m_region->retranslate();
}

void hxLogin::setFilterFixed()
{
    // This and the next three methods forward without a null check; they rely on the constructor
    // having called initRegionList.
    m_region->setFilterFixed();
}

void hxLogin::switchRegion(const QModelIndex& index)
{
    m_region->switchRegion(index);
}

void hxLogin::switchRegionFinish(const QString& name)
{
    m_region->switchRegionFinish(name);
}

void hxLogin::setRecommendRegion()
{
    m_region->setRecommendRegion();
}

void hxLogin::openRegionPage()
{
    // Read before switchPage, which changes the current index to 4.
    m_returnPage = m_ui->stackedWidget->currentIndex();
    switchPage(4);
}
