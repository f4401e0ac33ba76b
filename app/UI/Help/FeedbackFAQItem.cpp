/*
 * Shows one category as an icon above a shortened name, keeps the full name and the key, and sends
 * both out by signal when the tile's button is clicked.
 */
#include "UI/Help/FeedbackFAQItem.h"

#include "ui_FeedbackFAQItem.h"

#include "Controls/FontHelper.h"

FeedbackFAQItem::FeedbackFAQItem(QWidget* parent) : QWidget(parent), m_ui(new Ui::FeedbackFAQItem)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FeedbackFAQItem"));
    m_ui->setupUi(this);
    QFont font(FontHelper::Instance().Family());
    font.setPixelSize(15);
    font.setWeight(QFont::Normal);
    m_ui->label_text->setFont(font);
    m_ui->label_text->setWordWrap(true);
}

FeedbackFAQItem::~FeedbackFAQItem()
{
    delete m_ui;
}

void FeedbackFAQItem::setData(QString text, QPixmap icon, QString key)
{
    m_text = std::move(text);
    m_key = std::move(key);
    // The tile shows two or three lines: a long name is not laid out whole.
    constexpr int kShownChars = 200;
    m_ui->label_text->setText(m_text.left(kShownChars));
    setIcon(std::move(icon));
}

void FeedbackFAQItem::setIcon(QPixmap icon)
{
    // A null pixmap is set as it is and leaves the icon empty, since there is nothing to scale.
    m_ui->label_icon->setPixmap(
        icon.isNull() ? icon : icon.scaled(m_ui->label_icon->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void FeedbackFAQItem::on_pushButton_clicked()
{
    // The whole name goes out, not the 200 characters shown, so the receiver can look the category
    // up by it.
    emit sigClicked(m_key, m_text);
}
