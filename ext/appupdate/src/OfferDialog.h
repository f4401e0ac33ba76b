#pragma once
// Offers one newer version: what is new, and Install, Skip this version, Remind me later.
// Closing the window counts as later. Each answer is emitted once.

#include <QDialog>
#include <QUrl>

class QTextBrowser;

namespace AppUpdate {

class OfferDialog : public QDialog {
    Q_OBJECT
public:
    struct Offer {
        QString appName;
        QString currentVersion;
        QString newVersion;
        QString notesHtml;
        QUrl notesUrl; // shown as a link when there are no notes in the feed
    };

    explicit OfferDialog(const Offer& offer, QWidget* parent = nullptr);

signals:
    void installRequested();
    void skipRequested();
    void laterRequested();
    void notesLinkActivated(const QUrl& url);

public slots:
    void reject() override;

private:
    void Answer(void (OfferDialog::*signal)());
    QWidget* MakeNotes(const Offer& offer);

    bool m_answered = false;
};

} // namespace AppUpdate
