#pragma once
// One question of the help page's FAQ: the question in a row whose answer unfolds below it on a
// click. Every click is reported with the row's product code and category.

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

class HXEventTrackManager;
class IEventTrack;

namespace Ui {
class FeedbackfaqText;
}

class FeedbackfaqText : public QWidget {
    Q_OBJECT
public:
    FeedbackfaqText(std::shared_ptr<IEventTrack> tracker, QString productCode, QWidget* parent = nullptr);
    ~FeedbackfaqText() override;

    // Question and answer shown trimmed, as plain text.
    void setContent(QString category, QString question, QString answer);
    bool isAnswerShown() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void on_pushButton_clicked();

private:
    Ui::FeedbackfaqText* m_ui;
    QPixmap m_closedArrow;
    QPixmap m_openArrow;
    QString m_productCode;
    QString m_category;
    std::shared_ptr<IEventTrack> m_tracker;
    HXEventTrackManager* m_eventTrack = nullptr;
};
