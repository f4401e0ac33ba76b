/*
 * Builds a slider with a title and, on request, a scale out of nested layouts. InitLayout places
 * the pieces in one horizontal row, and the scale builders leave room for the title's height so
 * that ticks and numbers line up with the slider. A change made on the slider reaches
 * onSliderValueChanged, which emits the signal and shows the tip; SetValue bypasses that path and
 * only renews the tip's text.
 */
#include "Controls/HXVerticalSlider.h"

#include "Controls/HXSliderNoWheelEvent.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kTitleWidthPx = 22;
constexpr int kTitleHeightPx = 17;
constexpr int kTitleGapPx = 6;

QSpacerItem* GrowingDown()
{
    return new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

} // namespace

// No scale is built here, so the side passed along has no effect.
HXVerticalSlider::HXVerticalSlider(int minimum, int maximum, QWidget* parent, int titlePosition)
    : HXVerticalSlider(minimum, maximum, titlePosition, false, kScaleLeft, parent)
{
}

HXVerticalSlider::HXVerticalSlider(int minimum, int maximum, int titlePosition, bool showScale, int scaleSide,
                                   QWidget* parent)
    : QWidget(parent)
{
    m_row = new QHBoxLayout;
    setLayout(m_row);
    m_slider = new HXSliderNoWheelEvent;
    m_title = new QLabel;
    // Needs the row, slider and title made above: it dereferences all three.
    InitLayout(minimum, maximum, titlePosition, showScale, scaleSide);
}

void HXVerticalSlider::InitLayout(int minimum, int maximum, int titlePosition, bool showScale, int scaleSide)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_StyledBackground);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);

    auto* container = new QWidget(this);
    container->setAttribute(Qt::WA_StyledBackground);
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // 22 px wide at least; a longer title ("1.5K" at 12 px) widens it rather than being cut.
    m_title->setFixedHeight(kTitleHeightPx);
    m_title->setMinimumWidth(kTitleWidthPx);
    m_title->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_title->setObjectName("verSliderTitle");
    // Set before the connect below: a range without 0 moves the slider's value, and that first
    // change is not passed on. For 1 to 10 the title starts as 1.
    m_slider->setRange(minimum, maximum);
    m_slider->setPageStep(1);
    m_title->setText(QString::number(m_slider->value()));
    connect(m_slider, &QSlider::valueChanged, this, &HXVerticalSlider::onSliderValueChanged);

    auto* column = new QVBoxLayout(container);
    column->setSpacing(m_scaleSpacing);
    column->setAlignment(Qt::AlignLeft);
    if (titlePosition == kTitleBelow) {
        column->setContentsMargins(0, kTitleGapPx, 0, 0);
        column->addWidget(m_slider);
        column->addWidget(m_title);
    } else {
        column->setContentsMargins(0, 0, 0, kTitleGapPx);
        column->addWidget(m_title);
        column->addWidget(m_slider);
    }

    if (!showScale) {
        m_row->addWidget(container);
        return;
    }
    auto* separator = new QLabel(this);
    separator->setFixedSize(m_scaleSpacing, 1);
    if (scaleSide == kScaleRight) {
        // The spring takes the spare width, keeping slider and scale together at the right.
        m_row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
        m_row->addWidget(container);
        AddScaleTicks(minimum, maximum, titlePosition);
        m_row->addWidget(separator);
        AddScaleNumbers(minimum, maximum, titlePosition);
        return;
    }
    // Any other side puts the scale on the left.
    AddScaleNumbers(minimum, maximum, titlePosition);
    m_row->addWidget(separator);
    AddScaleTicks(minimum, maximum, titlePosition);
    m_row->addWidget(container);
    m_row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

// One tick per whole value, with springs before, between and after: -6 to 6 gives 13 ticks and 14
// springs. The springs stretch alike, so the ticks stay evenly spaced.
void HXVerticalSlider::AddScaleTicks(int minimum, int maximum, int titlePosition)
{
    auto* outer = new QVBoxLayout;
    outer->setContentsMargins(0, 0, 0, 0);
    auto* ticks = new QWidget(this);
    ticks->setAttribute(Qt::WA_StyledBackground);
    auto* inner = new QVBoxLayout(ticks);
    inner->setContentsMargins(0, kTitleGapPx, 0, 0);
    for (int value = minimum; value <= maximum; ++value) {
        inner->addItem(GrowingDown());
        auto* tick = new QLabel(ticks);
        tick->setObjectName("scaleObj");
        tick->setFixedSize(4, 1);
        inner->addWidget(tick);
    }
    inner->addItem(GrowingDown());
    // Level with the slider: the title's height and gap stand beside the title.
    auto* titleSpace = new QSpacerItem(1, m_scaleSpacing + kTitleHeightPx, QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (titlePosition == kTitleBelow) {
        outer->addWidget(ticks);
        outer->addItem(titleSpace);
    } else {
        outer->addItem(titleSpace);
        outer->addWidget(ticks);
    }
    m_row->addLayout(outer);
}

void HXVerticalSlider::AddScaleNumbers(int minimum, int maximum, int titlePosition)
{
    auto* numbers = new QWidget(this);
    numbers->setAttribute(Qt::WA_StyledBackground);
    auto* inner = new QVBoxLayout(numbers);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    // Top to bottom: maximum, middle, minimum; only a positive maximum gets a plus sign. The
    // middle is an integer division that drops the fraction: -5 to 10 gives +10, 2, -5.
    const QStringList texts{maximum > 0 ? QString("+%1").arg(maximum) : QString::number(maximum),
                            QString::number((minimum + maximum) / 2), QString::number(minimum)};
    for (int i = 0; i < texts.size(); ++i) {
        if (i > 0)
            inner->addItem(GrowingDown());
        auto* number = new QLabel(texts[i], numbers);
        number->setObjectName("scaleValue");
        inner->addWidget(number);
    }
    auto* outer = new QVBoxLayout;
    // 8 + 17 - 6 = 19 px, 6 less than the 25 beside the ticks: the numbers column reaches 6 px
    // past the slider at both ends, which brings the middle of the end numbers nearer to the
    // slider's ends.
    const int titleSide = m_scaleSpacing + kTitleHeightPx - kTitleGapPx;
    if (titlePosition == kTitleBelow)
        outer->setContentsMargins(0, 0, 0, titleSide);
    else
        outer->setContentsMargins(0, titleSide, 0, 0);
    outer->addWidget(numbers);
    m_row->addLayout(outer);
}

// The title starts as the slider's value but does not follow it; a caller that wants the current
// number shown sets it here.
void HXVerticalSlider::SetTitle(const QString& text)
{
    m_title->setText(text);
}

void HXVerticalSlider::SetValueTipEnabled(bool enabled)
{
    m_slider->SetValueTipEnabled(enabled);
}

void HXVerticalSlider::RenewTip(int value)
{
    m_slider->HideValueTip();
    m_slider->SetTipText(QString::number(value));
}

void HXVerticalSlider::SetValue(int value)
{
    // With signals blocked onSliderValueChanged does not run, so the tip is renewed by hand. It
    // takes the value read back, since the slider clamps to its range: 20 on a slider of -12 to 12
    // gives 12.
    m_slider->blockSignals(true);
    m_slider->setValue(value);
    m_slider->blockSignals(false);
    RenewTip(m_slider->value());
}

int HXVerticalSlider::Value() const
{
    return m_slider->value();
}

void HXVerticalSlider::onSliderValueChanged(int value)
{
    emit valueChanged(value);
    RenewTip(value);
    // Last, because RenewTip has just hidden the tip.
    m_slider->ShowValueTip();
}
