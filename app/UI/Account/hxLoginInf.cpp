/*
 * Drives the account dialog: rows on an overview page open pages for the nick name, password,
 * deletion and phone binding, and the actions become requests to the QLoginSyn worker. An action
 * handler claims the single m_pending slot, checks its input, sends and returns; the worker's
 * signal later reaches the matching result method, which frees the slot and updates the page.
 * Token and uid are read from the worker's user record for each request, not stored here. The
 * table built by marks() ties an input field to its error row and serves marking, clearing and the
 * signal connections alike.
 */
#include "UI/Account/hxLoginInf.h"

#include "ui_LoginInfWid.h"

#include "Common/CUtility.h"
#include "ConfigManager/AppConfig.h"
#include "Controls/HXPanelTip.h"
#include "Controls/HXTipWidget.h"
#include "Controls/hxLIneEdit.h"
#include "Controls/hxLineEditVerification.h"
#include "UI/Account/AccountWidgets.h"
#include "UI/Account/QLoginSyn.h"
#include "UI/Account/hxLogin.h"

#include <QKeyEvent>

namespace {

// setStyleSheet replaces a widget's whole sheet, so each state repeats the corner radius along
// with its colour.
const char* const kRowNormal = "border-radius: 8px; background-color: #333;";
const char* const kRowHover = "border-radius: 8px; background-color: #555;";
const char* const kRowPressed = "border-radius: 8px; background-color: #777;";

using AccountWidgets::kNetErrorIcon;
using AccountWidgets::kWarningIcon;

// Sent along with a code request; onCodeResult accepts only results that carry the same number.
constexpr int kCodeSource = 1;

// The overview's pages.
enum Page { PageOverview = 0, PageNickName = 1, PagePassword = 2, PageDelete = 3, PageBind = 4 };

std::string Utf8(const QString& text)
{
    // The worker's request structs take std::string, and toStdString encodes as UTF-8, so a nick
    // name in any script keeps its characters.
    return text.toStdString();
}

} // namespace

namespace {
// Stays null until the constructor has returned, so code that runs during construction cannot
// reach the dialog through it.
hxLoginInf* g_instance = nullptr;
// The region set before the dialog was made.
QString& PendingRegion()
{
    // Made on first call, so it does not depend on the order in which globals are initialised. A
    // null string means that no region was set, which the constructor tells apart from an empty
    // name.
    static QString name;
    return name;
}
} // namespace

hxLoginInf* hxLoginInf::GetInstance()
{
    // The static is initialised once, and g_instance is assigned in the same step, so
    // ExistingInstance and SetRegionShown find the dialog from then on without creating it.
    static hxLoginInf* const instance = g_instance = new hxLoginInf();
    return instance;
}

hxLoginInf* hxLoginInf::ExistingInstance()
{
    return g_instance;
}

hxLoginInf::hxLoginInf(QWidget* parent) : framelessWid(parent), ui(std::make_unique<Ui_LoginInfWid>())
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentIndex(PageOverview);
    // The currentChanged handler that shows and hides this button is connected only later, in
    // initConnections, so its first state is set by hand.
    ui->btnBack->hide();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // eventFilter turns the mouse events of these rows into hover colours and page changes.
    for (QWidget* row : {ui->frameChgPasWd, ui->frameDelAcc, ui->frameEmail, ui->frameNickName, ui->frameRegion,
                         ui->framePhoneNum})
        row->installEventFilter(this);
    // Must run before initConnections: it creates the two confirmation boxes whose sigRight
    // signals are connected there, and until then those pointers are null.
    initForm();
    initConnections();
    setTabOrder(ui->EditPassCurrChg, ui->EditPasswordNewChg);
    setTabOrder(ui->EditPasswordNewChg, ui->EditPasswordConfirmChg);
    setTabOrder(ui->EditPhoneNum, ui->EditVericationCode->lineEdit());
    hxLIneEdit* code = ui->EditVericationCode->lineEdit();
    code->setEchoMode(QLineEdit::Normal);
    code->clear();
    ui->EditVericationCode->setButtonVisible(true);
    code->setClearButtonVisible(false);
    if (!PendingRegion().isNull())
        setRegion(PendingRegion());
}

hxLoginInf::~hxLoginInf() = default;

void hxLoginInf::initForm()
{
    for (const Mark& mark : marks())
        mark.row->hide();
    ui->btnNickSave->setEnabled(false);
    m_messageTip = new HXPanelTip(this);
    // Logout and deletion have a box each, because initConnections ties each box's sigRight
    // permanently to one request. A shared box would send both.
    m_logoutConfirm = new HXTipWidget(this);
    m_deleteConfirm = new HXTipWidget(this);
    m_deletionTip = new HXPanelTip(this);
    // Service messages reach the tips: shown as they stand, never read as markup.
    for (HXPanelTip* tip : {m_messageTip, m_deletionTip})
        AccountWidgets::ShowPlainText(tip);
    initInputFields();
    // Also fills the m_text members that the checks and tips show, so it has to run before any
    // action can be taken.
    RetranslateUi();
}

void hxLoginInf::initInputFields()
{
    // One validator serves all three fields. QLineEdit does not take ownership of a validator, so
    // it has to outlive them.
    QValidator* validator = AccountWidgets::NewPasswordValidator(this);
    for (hxLIneEdit* field : {ui->EditPassCurrChg, ui->EditPasswordNewChg, ui->EditPasswordConfirmChg}) {
        field->setPasswordMode(true);
        field->setValidator(validator);
    }
}

void hxLoginInf::initConnections()
{
    QLoginSyn* worker = QLoginSyn::GetInstance();
    // Whatever changes the page, be it a row, the back button or a result, passes through here, so
    // typed passwords do not survive the change. Setting the page that is already current emits no
    // signal and clears nothing.
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this, [this](int index) {
        ui->btnBack->setVisible(index != PageOverview);
        clearPasswordFields();
    });
    connect(ui->btnBack, &QPushButton::clicked, this, [this] { ui->stackedWidget->setCurrentIndex(PageOverview); });
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(worker, &QLoginSyn::s_Finlogout, this, &hxLoginInf::onLogoutResult);
    connect(worker, &QLoginSyn::s_FinchangeNickName, this, &hxLoginInf::onNickNameResult);
    connect(ui->btnDeleAcc, &QPushButton::clicked, this, &hxLoginInf::onDestroy);
    connect(worker, &QLoginSyn::s_Findestroy, this, &hxLoginInf::onDestroyResult);
    connect(worker, &QLoginSyn::s_Finchange, this, &hxLoginInf::onPasswordResult);
    connect(ui->btnLogout, &QPushButton::clicked, this, &hxLoginInf::onLogout);
    connect(m_logoutConfirm, &HXTipWidget::sigRight, this, [this] {
        // confirmAndSend reads this flag once Ask returns: true keeps the wait open until the
        // worker's result arrives.
        m_confirmed = true;
        const stUserInf user = QLoginSyn::GetInstance()->getUserInf();
        QLoginSyn::GetInstance()->logout(stLogout{Utf8(user.token), Utf8(user.uid)});
    });
    connect(m_deleteConfirm, &HXTipWidget::sigRight, this, [this] {
        m_confirmed = true;
        // The record is read at the moment of confirmation, so the request carries the token in
        // force then and not the one from when the question opened.
        const stUserInf user = QLoginSyn::GetInstance()->getUserInf();
        QLoginSyn::GetInstance()->destroyUser(
            stDestroy{Utf8(user.token), Utf8(user.uid), Utf8(AppConfig::GetLanguage())});
    });
    for (const Mark& mark : marks()) {
        // marks() returns a temporary vector, so the lambda captures the field pointer itself; a
        // reference to mark would dangle after the loop. From then on, editing a field removes its
        // own error mark.
        QLineEdit* field = mark.field;
        connect(field, &QLineEdit::textChanged, this, [this, field] { resetField(field); });
    }
    // A second connection on the nick name field: the one above only clears the mark, this one
    // re-evaluates whether there is a changed name to save.
    connect(ui->EditNickName, &QLineEdit::textChanged, this, [this] { updateActionButtons(); });
    connect(ui->btnNickSave, &QPushButton::clicked, this, &hxLoginInf::onNickNameSave);
    connect(ui->btnChgPassSave, &QPushButton::clicked, this, &hxLoginInf::onPasswordSave);
    connect(ui->EditVericationCode->button(), &QPushButton::clicked, this, &hxLoginInf::onCodeRequest);
    connect(worker, &QLoginSyn::s_verification, this, &hxLoginInf::onCodeResult);
    connect(worker, &QLoginSyn::s_FinBind, this, &hxLoginInf::onBindResult);
    connect(ui->btn_bind, &QPushButton::clicked, this, &hxLoginInf::onBind);
}

// --- texts ---

void hxLoginInf::RetranslateUi()
{
    // This renews only the texts of the form. The members below hold finished translations, which
    // do not follow a language change, so each is fetched again.
    ui->retranslateUi(this);
    m_textEmptyPassword = tr("Please enter your password");
    m_textEmptyNickName = tr("Nickname cannot be empty");
    m_textWrongPassword = tr("Current password is incorrect");
    m_textEmptyNewPassword = tr("Please enter your new password");
    m_textPasswordRule = AccountWidgets::PasswordRuleText(tr("stronger_password_rule"));
    m_textPasswordsDiffer = tr("Inconsistent passwords");
    m_textSamePassword = tr("Same as the original password, please re-enter");
    m_textPasswordChanged = tr("change password successfully");
    m_textOffline = tr("No Network Detected");
    m_textLogoutQuestion = tr("Are you sure you want to log out?");
    m_textCancel = tr("Cancel");
    m_textYes = tr("Yes");
    m_textDeleteQuestion = tr("Are you sure you want to delete the Account?");
    m_textDeleted = tr("Your account information has been deleted.");
    m_textGreeting = tr("Dear ");
    // An error on display would still be in the old language, so marks are removed instead of
    // being translated.
    clearErrorStates();
    ui->label_password_rule->setText(m_textPasswordRule);
    // The form's texts leave the value labels empty: the values come back in the new language.
    fillOverview();
    ui->labelRegionValue->setText(m_regionName);
    // The greeting on the deletion page is put together in openPage, so opening the page again
    // rebuilds it in the new language. The page index stays the same, so no currentChanged is
    // emitted.
    if (ui->stackedWidget->currentIndex() == PageDelete)
        openPage(PageDelete);
}

void hxLoginInf::setRegion(const QString& name)
{
    // Kept apart from the label, which loses its text in RetranslateUi and is refilled from here.
    m_regionName = name;
    ui->labelRegionValue->setText(name);
}

void hxLoginInf::SetRegionShown(const QString& name)
{
    // Setting a region must not create the dialog, so without one the name waits until the
    // constructor picks it up.
    if (g_instance)
        g_instance->setRegion(name);
    else
        PendingRegion() = name;
}

QString hxLoginInf::regionText() const
{
    return m_regionName;
}

// --- showing ---

void hxLoginInf::RefreshUserInfo()
{
    QWidget* top = CUtility::getTopWindow();
    maskWin()->attachTo(top);
    // Has to precede show(), since Qt applies a change of modality only when the window is next
    // shown. With show() the other windows are blocked without a nested event loop.
    setModal(true);
    setMaskEnabled(true);
    CUtility::moveToParentCenter(this, top);
    // The dialog may have been hidden on another page; going back also hides the back button and
    // empties the password fields through currentChanged.
    ui->stackedWidget->setCurrentIndex(PageOverview);
    fillOverview();
    // In the CN region the phone row is always there and the e-mail row only when the record has
    // an address; elsewhere it is the e-mail row alone. A CN user without an address thus sees
    // just the phone row.
    if (QLoginSyn::isRegionCN()) {
        ui->framePhoneNum->show();
        ui->frameEmail->setVisible(!QLoginSyn::GetInstance()->getUserInf().email.isEmpty());
    } else {
        ui->frameEmail->show();
        ui->framePhoneNum->hide();
    }
    raise();
    show();
}

void hxLoginInf::fillOverview()
{
    QLoginSyn* worker = QLoginSyn::GetInstance();
    // Signed out, the labels are emptied so that nothing of the previous user stays readable.
    if (!worker->isLogin()) {
        ui->labelNickName->clear();
        ui->labelEmailValue->clear();
        ui->labelPhoneNumName->clear();
        return;
    }
    const stUserInf user = worker->getUserInf();
    ui->labelNickName->setText(user.nick_name);
    ui->labelEmailValue->setText(user.email);
    ui->labelPhoneNumName->setText(user.mobile);
    // Also decides whether the phone row reacts to the mouse: eventFilter leads to the binding
    // page only while this is true.
    phoneUnbound = user.mobile.isEmpty();
    if (phoneUnbound)
        ui->labelPhoneNumName->setText(tr("Bind  phone number"));
    ui->btn_phoneNumber->setVisible(phoneUnbound);
}

// --- overview rows and pages ---

bool hxLoginInf::eventFilter(QObject* watched, QEvent* event)
{
    // The phone row is the conditional one: once a number is bound it neither changes colour nor
    // opens a page.
    if (watched == ui->frameNickName)
        handleRowEvent(ui->frameNickName, PageNickName, event);
    else if (watched == ui->frameChgPasWd)
        handleRowEvent(ui->frameChgPasWd, PagePassword, event);
    else if (watched == ui->frameDelAcc)
        handleRowEvent(ui->frameDelAcc, PageDelete, event);
    else if (watched == ui->framePhoneNum && phoneUnbound)
        handleRowEvent(ui->framePhoneNum, PageBind, event);
    // The rows' events are only observed here, not consumed; the base class decides whether they
    // go on to the row.
    return framelessWid::eventFilter(watched, event);
}

void hxLoginInf::handleRowEvent(QWidget* row, int page, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        row->setStyleSheet(kRowHover);
        break;
    case QEvent::Leave:
        row->setStyleSheet(kRowNormal);
        break;
    case QEvent::MouseButtonPress:
        row->setStyleSheet(kRowPressed);
        break;
    case QEvent::MouseButtonRelease:
        // The colour is reset before the page changes, so the row does not still look pressed when
        // the overview comes back.
        row->setStyleSheet(kRowNormal);
        openPage(page);
        break;
    default:
        break;
    }
}

void hxLoginInf::openPage(int page)
{
    const stUserInf user = QLoginSyn::GetInstance()->getUserInf();
    switch (page) {
    case PageNickName:
        ui->stackedWidget->setCurrentWidget(ui->pageNickName);
        // setText runs the textChanged handlers only if the text really changes, so the button
        // below is disabled by hand to cover the other case.
        ui->EditNickName->setText(user.nick_name);
        ui->btnNickSave->setEnabled(false);
        break;
    case PagePassword:
        ui->stackedWidget->setCurrentWidget(ui->pageChangepass);
        break;
    case PageDelete:
        // The account is named by its phone number, or by its e-mail address when the record has
        // no number.
        ui->labelUseName->setText(m_textGreeting + QLatin1Char(' ') +
                                  (user.mobile.isEmpty() ? user.email : user.mobile));
        ui->stackedWidget->setCurrentWidget(ui->pageDelete);
        break;
    case PageBind:
        ui->stackedWidget->setCurrentWidget(ui->pagBind);
        break;
    default:
        break;
    }
}

void hxLoginInf::keyPressEvent(QKeyEvent* event)
{
    // QDialog answers Escape with reject(), which would hide the dialog, so the key is kept from
    // the base class.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void hxLoginInf::closeEvent(QCloseEvent* event)
{
    // Closing also hides the dialog, so hideEvent clears once more; both steps give the same
    // outcome when repeated.
    clearPasswordFields();
    clearErrorStates();
    framelessWid::closeEvent(event);
}

// Hidden without a close (the main window on an expired sign-in): nothing typed stays behind.
void hxLoginInf::hideEvent(QHideEvent* event)
{
    clearPasswordFields();
    clearErrorStates();
    framelessWid::hideEvent(event);
}

// --- requests ---

bool hxLoginInf::beginRequest(Pending kind)
{
    if (m_pending != Pending::None)
        return false;
    // Set before the buttons are updated, because updateActionButtons derives their state from it.
    m_pending = kind;
    updateActionButtons();
    return true;
}

void hxLoginInf::endRequest()
{
    m_pending = Pending::None;
    updateActionButtons();
}

bool hxLoginInf::endRequestOf(Pending kind)
{
    // A result of another kind leaves the current wait alone: if a logout result comes in while
    // Password is pending, this returns false and Password stays pending.
    if (m_pending != kind)
        return false;
    endRequest();
    return true;
}

void hxLoginInf::updateActionButtons()
{
    const bool idle = m_pending == Pending::None;
    ui->btnLogout->setEnabled(idle);
    ui->btnDeleAcc->setEnabled(idle);
    ui->btnChgPassSave->setEnabled(idle);
    ui->btn_bind->setEnabled(idle);
    // Saving also needs a name that differs from the record, so the button can stay disabled
    // although no request is out.
    ui->btnNickSave->setEnabled(idle && nickNameDiffers());
    // The countdown keeps the send button disabled while it runs.
    if (!ui->EditVericationCode->IsCounting())
        ui->EditVericationCode->button()->setEnabled(idle);
}

bool hxLoginInf::nickNameDiffers() const
{
    // An emptied field differs from a stored name too and enables the button; onNickNameSave is
    // what turns an empty name down.
    return ui->EditNickName->text() != QLoginSyn::GetInstance()->getUserInf().nick_name;
}

bool hxLoginInf::networkOnline()
{
    if (QLoginSyn::GetInstance()->isNetWorkOnline())
        return true;
    showMessageTip(m_messageTip, m_textOffline, kNetErrorIcon);
    CUtility::moveToScreenCenter(m_messageTip);
    return false;
}

void hxLoginInf::onNickNameSave()
{
    // The slot is claimed before the network check, so a click that arrives during that check
    // finds it taken. Each early exit below must therefore call endRequest, or the action buttons
    // would stay disabled.
    if (!beginRequest(Pending::NickName))
        return;
    clearErrorStates();
    if (!networkOnline()) {
        endRequest();
        return;
    }
    if (ui->EditNickName->text().isEmpty()) {
        markField(ui->EditNickName, m_textEmptyNickName);
        endRequest();
        return;
    }
    const stUserInf user = QLoginSyn::GetInstance()->getUserInf();
    // The wait stays open on return; onNickNameResult ends it.
    QLoginSyn::GetInstance()->changeNickName(
        stUpUserInf{Utf8(user.token), Utf8(user.uid), Utf8(ui->EditNickName->text())});
}

void hxLoginInf::onNickNameResult(const stRtnMsg& msg)
{
    if (!endRequestOf(Pending::NickName))
        return;
    if (msg.res_code != 1)
        return;
    // Shows the name from the answer, not the text that was typed.
    ui->labelNickName->setText(QString::fromStdString(msg.nick_name));
    ui->stackedWidget->setCurrentIndex(PageOverview);
}

void hxLoginInf::onPasswordSave()
{
    if (!beginRequest(Pending::Password))
        return;
    clearErrorStates();
    // The order matters: without network checkPasswords does not run, so the user sees the offline
    // tip and no marked field.
    if (!networkOnline() || !checkPasswords()) {
        endRequest();
        return;
    }
    const stUserInf user = QLoginSyn::GetInstance()->getUserInf();
    // The struct is filled by position, the new password before the current one. Both are strings,
    // so the compiler would not notice if they were swapped.
    QLoginSyn::GetInstance()->change(stChange{Utf8(user.token), Utf8(AppConfig::GetLanguage()),
                                              Utf8(ui->EditPasswordNewChg->text()),
                                              Utf8(ui->EditPassCurrChg->text())});
}

bool hxLoginInf::checkPasswords()
{
    const stUserInf user = QLoginSyn::GetInstance()->getUserInf();
    const QString current = ui->EditPassCurrChg->text();
    const QString fresh = ui->EditPasswordNewChg->text();
    // The checks go from current to new to repeated password and stop at the first failure, so
    // only one field is marked at a time.
    if (current.isEmpty()) {
        markField(ui->EditPassCurrChg, m_textEmptyPassword);
        return false;
    }
    // The current password is tested with isValidPassword and the new one further down with
    // isStrongPassword, so the two need not meet the same rule.
    if (!QLoginSyn::isValidPassword(current)) {
        markField(ui->EditPassCurrChg, m_textPasswordRule);
        return false;
    }
    // After a remembered sign-in the record holds no password: the service checks it then.
    if (!user.password.isEmpty() && current != user.password) {
        markField(ui->EditPassCurrChg, m_textWrongPassword);
        return false;
    }
    if (fresh.isEmpty()) {
        markField(ui->EditPasswordNewChg, m_textEmptyNewPassword);
        return false;
    }
    if (!QLoginSyn::isStrongPassword(fresh)) {
        markField(ui->EditPasswordNewChg, m_textPasswordRule);
        return false;
    }
    if (ui->EditPasswordConfirmChg->text() != fresh) {
        markField(ui->EditPasswordConfirmChg, m_textPasswordsDiffer);
        return false;
    }
    // Tested last, so the new password is already known to equal its repetition. With current and
    // new both X and a repetition Y the user first reads that the passwords differ, and only after
    // correcting Y to X that X is the old one.
    if (fresh == current) {
        markField(ui->EditPasswordConfirmChg, m_textSamePassword);
        return false;
    }
    return true;
}

void hxLoginInf::onPasswordResult(const stRtnMsg& msg)
{
    if (!endRequestOf(Pending::Password))
        return;
    if (msg.res_code == 1) {
        // Cleared explicitly, because the clearing in the currentChanged handler runs only if the
        // page really changes.
        clearPasswordFields();
        ui->stackedWidget->setCurrentIndex(PageOverview);
        showMessageTip(m_messageTip, m_textPasswordChanged, kWarningIcon);
        return;
    }
    // The page and the typed passwords stay after a refusal, so the user can correct them and save
    // again.
    showMessageTip(m_messageTip, QString::fromStdString(msg.message), kWarningIcon);
}

bool hxLoginInf::checkPhoneField()
{
    const QString phone = ui->EditPhoneNum->text();
    if (phone.isEmpty()) {
        markField(ui->EditPhoneNum, tr("Please enter your phone number"));
        return false;
    }
    if (!QLoginSyn::isValidPhone(phone)) {
        markField(ui->EditPhoneNum, tr("Please enter the correct format of phone number"));
        return false;
    }
    return true;
}

void hxLoginInf::onCodeRequest()
{
    // The slot is only looked at here and claimed after the phone check, so a failed check needs
    // no endRequest. Nothing can claim it in between, which is why the result of beginRequest is
    // not tested. onBind works the same way.
    if (m_pending != Pending::None || !checkPhoneField())
        return;
    beginRequest(Pending::Code);
    // The countdown starts with the request, not with the answer. While it runs,
    // updateActionButtons leaves the send button alone, so the end of the request does not enable
    // it early.
    ui->EditVericationCode->startCountdown();
    const stUserInf user = QLoginSyn::GetInstance()->getUserInf();
    stLogin request = QLoginSyn::localRecord<stLogin>();
    // The numbered fields carry, in this order, the token, the phone number, the purpose of the
    // code and the uid.
    request.str1 = Utf8(user.token);
    request.str2 = Utf8(ui->EditPhoneNum->text());
    request.str3 = "binding_phone";
    request.str4 = Utf8(user.uid);
    QLoginSyn::GetInstance()->getVerificationCode(request, kCodeSource);
}

void hxLoginInf::onCodeResult(const stRtnMsg& msg, int source)
{
    // The source is compared first: a result meant for another requester must not end this
    // dialog's own wait.
    if (source != kCodeSource || !endRequestOf(Pending::Code))
        return;
    switch (msg.res_code) {
    case 1:
        AccountWidgets::ShowToast(this, tr("Verification code has been sent, please pay attention to check"));
        break;
    case 1013:
        markField(ui->EditPhoneNum, tr("Please enter the correct format of phone number"));
        break;
    default:
        // Of the refusals only 1014, a number that is already bound, also stops the countdown; the
        // others let it run on.
        showPhoneRefusal(msg);
        if (msg.res_code == 1014)
            ui->EditVericationCode->stopCountdown();
        break;
    }
}

void hxLoginInf::onBind()
{
    if (m_pending != Pending::None)
        return;
    clearErrorStates();
    if (!checkPhoneField())
        return;
    hxLIneEdit* code = ui->EditVericationCode->lineEdit();
    // Checked after the phone number, so with both fields empty only the phone field is marked.
    if (code->text().isEmpty()) {
        markField(code, tr("Please click send and enter the verification code"));
        return;
    }
    beginRequest(Pending::Bind);
    const stUserInf user = QLoginSyn::GetInstance()->getUserInf();
    stBind request = QLoginSyn::localRecord<stBind>();
    request.token = Utf8(user.token);
    request.mobile = Utf8(ui->EditPhoneNum->text());
    request.verify_code = Utf8(code->text());
    request.terminal_id = Utf8(AppConfig::GetTerminalId());
    request.uid = Utf8(user.uid);
    QLoginSyn::GetInstance()->bindMobile(request);
}

void hxLoginInf::onBindResult(const stRtnMsg& msg)
{
    if (!endRequestOf(Pending::Bind))
        return;
    if (msg.res_code != 1)
        return showPhoneRefusal(msg);
    AccountWidgets::ShowToast(this, tr("Bind successfully"));
    phoneUnbound = false;
    ui->stackedWidget->setCurrentIndex(PageOverview);
    // The number comes from the input field, as the user record is not read again here.
    ui->labelPhoneNumName->setText(ui->EditPhoneNum->text());
    ui->btn_phoneNumber->hide();
    // With phoneUnbound now false, eventFilter ignores this row, its Leave event included, so a
    // hover colour left on it would stay without this reset.
    ui->framePhoneNum->setStyleSheet(kRowNormal);
}

void hxLoginInf::showPhoneRefusal(const stRtnMsg& msg)
{
    switch (msg.res_code) {
    case 1014:
        AccountWidgets::ShowToast(this, tr("The  phone number has been bound"));
        break;
    case 1008:
        markField(ui->EditVericationCode->lineEdit(), tr("The verification code is wrong/invalid, please re-enter"));
        break;
    default:
        AccountWidgets::ShowToast(this, QString::fromStdString(msg.message));
        break;
    }
}

void hxLoginInf::confirmAndSend(Pending kind, HXTipWidget* tip, const QString& question, bool centred)
{
    if (!beginRequest(kind))
        return;
    if (!networkOnline()) {
        endRequest();
        return;
    }
    if (centred)
        tip->setTextAlignment(Qt::AlignCenter);
    // An earlier confirmation leaves the flag true. Without this reset, cancelling the next
    // question would look like a confirmation and the wait would never end.
    m_confirmed = false;
    AccountWidgets::Ask(tip, question, m_textCancel, m_textYes);
    if (!m_confirmed)
        endRequest();
}

void hxLoginInf::onLogout()
{
    confirmAndSend(Pending::Logout, m_logoutConfirm, m_textLogoutQuestion, true);
}

void hxLoginInf::onLogoutResult(const stRtnMsg& msg)
{
    if (!endRequestOf(Pending::Logout))
        return;
    // An expired sign-in is the main window's to handle. Any other answer has signed the worker
    // out as well: the dialog has no user left to show.
    if (msg.res_code == 1005 || (msg.res_code != 1 && QLoginSyn::GetInstance()->isLogin()))
        return;
    // Reached for code 1, and for other codes except 1005 when the worker no longer reports a
    // signed-in user.
    hxLogin::GetInstance()->showLoginPageAfterLogout();
    close();
}

void hxLoginInf::onDestroy()
{
    confirmAndSend(Pending::Destroy, m_deleteConfirm, m_textDeleteQuestion, false);
}

void hxLoginInf::onDestroyResult(const stRtnMsg& msg)
{
    // endRequestOf has to be the left operand: it then ends the wait for a refusal as well. With
    // the operands swapped, a refused deletion would leave the buttons disabled.
    if (!endRequestOf(Pending::Destroy) || msg.res_code != 1)
        return;
    showMessageTip(m_deletionTip, m_textDeleted, kWarningIcon);
    CUtility::moveToScreenCenter(m_deletionTip);
    close();
}

// --- marks, tips and toasts ---

void hxLoginInf::markField(QLineEdit* field, const QString& message)
{
    // A field that is missing from marks() is passed over silently, so a new input field needs an
    // entry there to show errors.
    for (const Mark& mark : marks()) {
        if (mark.field != field)
            continue;
        mark.row->show();
        mark.text->setText(message);
        AccountWidgets::SetErrorState(field, QStringLiteral("true"));
        return;
    }
}

void hxLoginInf::resetField(QLineEdit* field)
{
    for (const Mark& mark : marks()) {
        if (mark.field == field)
            mark.row->hide();
    }
    AccountWidgets::SetErrorState(field, QStringLiteral("false"));
}

void hxLoginInf::clearErrorStates()
{
    // This row belongs to no entry of marks(), so the loops below would miss it.
    ui->frameErrEmailChgConfirm_2->hide();
    const std::vector<Mark> all = marks();
    for (const Mark& mark : all)
        mark.row->hide();
    for (const Mark& mark : all)
        AccountWidgets::SetErrorState(mark.field, QStringLiteral("false"));
}

std::vector<hxLoginInf::Mark> hxLoginInf::marks() const
{
    // Entries are positional: field, error row, text label. The pointers come from the form, so
    // this may be called only after setupUi.
    return {
        {ui->EditNickName, ui->frameErrNickSave, ui->lErrTextNickSave},
        {ui->EditPassCurrChg, ui->frameErrEmailChgCurrBound, ui->lErrTextEmailChgCurr},
        {ui->EditPasswordNewChg, ui->frameErrEmailChgNewBound, ui->lErrTextEmailChgNew},
        {ui->EditPasswordConfirmChg, ui->frameErrEmailChgConfirmBound, ui->lErrTextEmailChgConfirm},
        {ui->EditPhoneNum, ui->frameErrEmailChgCurr_2Bound, ui->lErrTextEmailChgCurr_2},
        {ui->EditVericationCode->lineEdit(), ui->frameErrEmailChgNew_2Bound, ui->lErrTextEmailChgNew_2},
    };
}

void hxLoginInf::clearPasswordFields()
{
    for (hxLIneEdit* field : {ui->EditPassCurrChg, ui->EditPasswordNewChg, ui->EditPasswordConfirmChg}) {
        field->clear();
        // An eye left open would show the next password in plain text as it is typed.
        if (field->isEyeOpen())
            field->setPasswordVisible(false);
    }
}

void hxLoginInf::showMessageTip(HXPanelTip* tip, const QString& text, const QString& icon)
{
    // The content is set before the tip is shown, because one tip serves several messages and
    // would otherwise appear with the previous text.
    tip->setContent(text, icon);
    tip->showTip();
}
