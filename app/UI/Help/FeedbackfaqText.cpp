/*
 * Shows a question with an answer that starts hidden and folds open or shut on each click. The
 * event filter on the question row turns a mouse release into on_pushButton_clicked, which reports
 * the click, flips the answer and then sets the arrow to match. Whether the answer label is hidden
 * is the only record of the fold state, so no separate flag can drift from it. setContent supplies
 * the category that later clicks report, so it should run before the row is used.
 */
#include "UI/Help/FeedbackfaqText.h"

#include "ui_FeedbackfaqText.h"

#include "WebApi/HXEventTrackManager.h"
#include "WebApi/HXEventTrackType.h"
#include "WebApi/HXEventTrack_5230.h"
#include "WebApi/IEventTrack.h"

#include <QEvent>
#include <QTransform>

namespace {
constexpr int kAnswerEventId = 56; // APP_HELP_CLICK_ANSWER
}

FeedbackfaqText::FeedbackfaqText(std::shared_ptr<IEventTrack> tracker, QString productCode, QWidget* parent)
    : QWidget(parent), m_ui(new Ui::FeedbackfaqText), m_productCode(std::move(productCode)),
      m_tracker(std::move(tracker))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FeedbackfaqText"));
    m_ui->setupUi(this);
    QFont font = this->font();
    font.setPixelSize(15);
    font.setWeight(QFont::Normal);
    m_ui->label_text->setFont(font);
    m_ui->label_content->setFont(font);
    // Texts from the service are shown as they are, never as markup.
    m_ui->label_text->setTextFormat(Qt::PlainText);
    m_ui->label_content->setTextFormat(Qt::PlainText);
    m_ui->label_content->setContentsMargins(0, 8, 0, 8);
    m_ui->label_content->hide();
    // The arrows are made once for every row (GUI thread only).
    static const QPixmap closedArrow = QPixmap(QStringLiteral(":/icon/arrorRight@3x.png"))
                                           .scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The same right-pointing picture turned 90 degrees clockwise points down, so no second image
    // is needed. Each row then holds a cheap shared copy of the pixmap.
    static const QPixmap openArrow = QPixmap(QStringLiteral(":/icon/arrorRight@3x.png"))
                                         .transformed(QTransform().rotate(90), Qt::SmoothTransformation)
                                         .scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_closedArrow = closedArrow;
    m_openArrow = openArrow;
    m_ui->label_icon->setPixmap(m_closedArrow);
    m_ui->widget_up->installEventFilter(this);
}

FeedbackfaqText::~FeedbackfaqText()
{
    delete m_ui;
}

bool FeedbackfaqText::isAnswerShown() const
{
    // isHidden() reads the label's own state. isVisible() would also be false while a parent is
    // not on screen, and an open answer would then count as folded.
    return !m_ui->label_content->isHidden();
}

void FeedbackfaqText::setContent(QString category, QString question, QString answer)
{
    m_category = std::move(category);
    // A question shows on a few lines: a long one is not laid out whole.
    constexpr int kQuestionShownChars = 1000;
    m_ui->label_text->setText(question.trimmed().left(kQuestionShownChars));
    m_ui->label_content->setText(answer.trimmed());
    // New content leaves the fold state alone, so the arrow is chosen from it again.
    const QPixmap& arrow = isAnswerShown() ? m_openArrow : m_closedArrow;
    m_ui->label_icon->setPixmap(arrow);
}

bool FeedbackfaqText::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->widget_up && event->type() == QEvent::MouseButtonRelease) {
        on_pushButton_clicked();
        // Returning false lets the release travel on to the row widget as usual.
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void FeedbackfaqText::on_pushButton_clicked()
{
    if (m_tracker) {
        // The tracker is shared, so the row's product code is set again right before each report;
        // otherwise a code set by another holder could go out with it.
        m_tracker->SetSn(m_productCode);
        m_tracker->Track(HXEventTrackType::APP_HELP_FAQ_UNFOLD_CLICK, 0, m_category);
    }
    // From here on isAnswerShown() gives the new state, which the branch below relies on.
    m_ui->label_content->setVisible(!isAnswerShown());
    if (isAnswerShown()) {
        m_ui->label_icon->setPixmap(m_openArrow);
        // The record goes out without waiting; the manager stays with the row so that its
        // post is not cut off.
        if (!m_eventTrack)
            m_eventTrack = new HXEventTrackManager(this);
        m_eventTrack->SendEvent(HXEventTrack_5230(kAnswerEventId), QString(), 1);
    } else {
        m_ui->label_icon->setPixmap(m_closedArrow);
    }
}
