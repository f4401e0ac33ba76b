#pragma once
// The first-run window that asks the user to accept the terms of use and the privacy policy,
// and the policy check behind it: the policy service's current document versions and addresses
// are remembered in "user.ini" ("privacyVer", "privacyURL", "userTermVer", "userTermURL"), and
// "needShowPrivacy" tells the next start whether the window must be shown.
//
// Only https addresses are kept, shown or opened, whether they come from the service or from
// "user.ini"; any other is logged and ignored. The addresses are read and written under a lock:
// the background check writes them on a pool thread while the GUI thread reads them.

#include "WebApi/HttpClient.h"

#include <QFuture>
#include <QMutex>
#include <QString>
#include <QWidget>

#include <atomic>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

class HelmixConnect : public QWidget {
    Q_OBJECT
public:
    // The process-wide window, made on first use (on the GUI thread) and deleted when the
    // application object goes away; null from then on.
    static HelmixConnect* GetInstance();

    // Windows of their own for tests; the program uses GetInstance.
    explicit HelmixConnect(QWidget* parent = nullptr);
    // Ends a running background check (its request is aborted) before the window goes.
    ~HelmixConnect() override;

    // timeoutMs > 0: asks the service on the calling thread and returns when the answer was
    // evaluated or the time ran out. 0: asks on a thread of the global pool, bounded by the web
    // client's request time-out, and returns at once.
    void requestPolicy(int timeoutMs);
    // Waits for a background check started by requestPolicy(0).
    void waitForPolicy();

    QString getPrivacyUrl() const;
    QString getUserTermUrl() const;
    // Open the current address in the desktop's browser; false when it is not https or nothing
    // opened it.
    bool openPrivacyUrl() const;
    bool openUserTermUrl() const;

    // The accepted flag (set by Accept).
    bool isAccepted() const { return m_accepted.load(); }

    static void setNeedShowPrivacy(bool show);
    // True when the two versions, read as yyyyMMdd dates, differ; a text that is no valid date
    // reads as no date, and two such texts are equal.
    static bool checkPrivacyVersion(const QString& version, const QString& other);
    static bool checkPrivacyLink(const QString& url, const QString& other);

signals:
    void sigOK();

public:
    // One policy request and its evaluation, bounded by timeoutMs.
    void updateExec(int timeoutMs);
    // Evaluates one reply: true when "user.ini" was rewritten. A failed transfer, a body that is
    // no JSON object or a res_code other than 1 change nothing.
    bool parseReply(const HttpResult& result);

public slots:
    // Connected by name: the terms of use, the privacy policy, Accept, Decline.
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButtonAcc_clicked();
    void on_pushButtonDec_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Document { Privacy, UserTerm };

    void setupUi();
    void retranslateUi();
    // The middle row in the order of the current language.
    void arrangeMiddleRow();
    QString documentUrl(Document document) const;
    void setDocumentUrl(Document document, const QString& url);
    bool openDocument(Document document) const;
    // Applies one policy entry; true when it differs from what "user.ini" held.
    bool applyPolicyEntry(Document document, const QString& version, const QString& url);
    // Runs the sign-in dialog's agreement refresh on the GUI thread.
    void refreshAgreementText();

    // The form.
    QVBoxLayout* m_verticalLayout = nullptr;
    QLabel* m_label = nullptr;
    QWidget* m_midWidget = nullptr;
    QHBoxLayout* m_horizontalLayout = nullptr;
    QSpacerItem* m_leftSpacer = nullptr;
    QSpacerItem* m_rightSpacer = nullptr;
    QLabel* m_label2 = nullptr;
    QPushButton* m_pushButton = nullptr;
    QLabel* m_label3 = nullptr;
    QPushButton* m_pushButton2 = nullptr;
    QWidget* m_widget2 = nullptr;
    QGridLayout* m_gridLayout = nullptr;
    QPushButton* m_pushButtonAcc = nullptr;
    QPushButton* m_pushButtonDec = nullptr;

    std::atomic<bool> m_accepted{false};
    mutable QMutex m_addressLock;
    QString m_privacyUrl;
    QString m_userTermUrl;
    std::atomic<bool> m_changed{false};
    HttpClient m_client;
    QFuture<void> m_backgroundCheck;
};
