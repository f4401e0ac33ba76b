/*
 * Builds the brightening row and turns its switch into one signal. A click and a call of
 * setBrighteningMode() both end in brighteningModeChanged, carrying the state read back from the
 * switch, so no second copy of the state is kept here. The help button hands the picture tip to
 * the main window's mask, and the tip's close signal takes it off again. The main window is
 * fetched from CoreLinks at each use and may be null, in which case the mask step is skipped.
 */
#include "UI/CameraHome/BrighteningMode.h"

#include "Common/CoreLinks.h"
#include "Controls/FontHelper.h"
#include "Controls/HXTipPictureWidget.h"
#include "Controls/ImageSwitch.h"
#include "UI/MainWindowServices/IMainWindowServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace {

const char* const kHelpButtonStyle = "QPushButton{background-color: transparent;image: url(\":/icon/helpNormal@3x.png\");}"
                                     "QPushButton::hover{image: url(\":/icon/helpHover@3x.png\");}"
                                     "QPushButton::pressed{image: url(\":/icon/helpPress@3x.png\");}";

} // namespace

BrighteningMode::BrighteningMode(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName("BrighteningMode");
    resize(400, 60);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName("horizontalLayout");
    layout->setSpacing(4);
    layout->setContentsMargins(23, 0, 19, 0);
    m_title = new QLabel(this);
    m_title->setObjectName("title");
    m_title->setMinimumHeight(21);
    auto* help = new QPushButton(this);
    help->setObjectName("helpBtn");
    help->setMinimumSize(21, 20);
    help->setMaximumSize(21, 21);
    help->setFocusPolicy(Qt::NoFocus);
    help->setCursor(Qt::PointingHandCursor);
    help->setStyleSheet(kHelpButtonStyle);
    // The holder reserves the switch's place in the layout. The switch itself is placed in it by
    // fixed geometry, 37 px wide inside 41.
    auto* holder = new QWidget(this);
    holder->setObjectName("switchBtn");
    holder->setMinimumSize(41, 21);
    holder->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(m_title);
    layout->addItem(new QSpacerItem(4, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    layout->addWidget(help);
    // Takes all the spare width, which keeps title and help button at the left and the switch at
    // the right edge.
    layout->addItem(new QSpacerItem(161, 15, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(holder);

    m_helpTip = new HXTipPictureWidget(this);
    m_helpTip->setObjectName("BrighteningHelpTip");
    // A child that was not hidden explicitly would appear together with the row.
    m_helpTip->hide();
    m_helpTip->setIndexCount(1);
    connect(m_helpTip, &HXTipPictureWidget::closeBtnClicked, this, [this] {
        if (IMainWindowServices* window = CoreLinks::MainWindow())
            window->hidMask(m_helpTip);
        // Hidden outside the check, so the tip closes even when there is no main window.
        m_helpTip->hide();
    });
    m_modeSwitch = new ImageSwitch(":/image/icSwitchOn_3x.png", ":/image/icSwitchOff_3x.png", holder);
    m_modeSwitch->setObjectName("brighteningSwitch");
    m_modeSwitch->setGeometry(0, 0, 37, 21);
    connect(m_modeSwitch, &ImageSwitch::clicked, this, &BrighteningMode::onSwitchBtnClicked);
    QFont font;
    font.setFamily(FontHelper::Instance().Family());
    font.setPixelSize(15);
    font.setBold(true);
    m_title->setFont(font);
    m_title->setStyleSheet("color: #FFFFFF;");
    connect(help, &QPushButton::clicked, this, &BrighteningMode::onHelpBtnClicked);
    // Comes last because it writes into the title and the tip, which must exist by then.
    retranslate();
}

BrighteningMode::~BrighteningMode() = default;

bool BrighteningMode::isOn() const
{
    return m_modeSwitch->IsChecked();
}

void BrighteningMode::onSwitchBtnClicked()
{
    emit brighteningModeChanged(m_modeSwitch->IsChecked());
}

void BrighteningMode::onHelpBtnClicked()
{
    if (IMainWindowServices* window = CoreLinks::MainWindow())
        window->showMask(m_helpTip, true);
}

void BrighteningMode::setBrighteningMode(bool on)
{
    // This asks for the row's own hidden state, not whether it is on screen: a row inside a panel
    // that is not shown yet still takes the value. While the row is hidden the call is dropped,
    // not postponed, so the caller has to repeat it after showing the row.
    if (isHidden())
        return;
    m_modeSwitch->SetChecked(on);
    emit brighteningModeChanged(m_modeSwitch->IsChecked());
}

// tr() looks its texts up at the call, so this has to run again after a language change.
void BrighteningMode::retranslate()
{
    setWindowTitle(tr("Form"));
    m_title->setText(tr("Brightening Mode"));
    m_helpTip->setIndexCountext(0, tr("Brightening Mode"), QStringLiteral(":/icon3/imgBrightening.png"),
                                tr("After closing, you can reduce the brightness of the entire screen to optimize "
                                   "the overexposure caused by high ambient brightness."),
                                3);
}
