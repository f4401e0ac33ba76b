#pragma once
// The main window's 80 px title bar: the title with the minimise, maximise and close buttons
// above, and the row of command buttons below (device switch, messages, help, settings, sign-in,
// account, the 5236 camera's mini mode). The bar acts on nothing itself: it emits, and the main
// window carries the command out.

#include <QMetaType>
#include <QPoint>
#include <QString>
#include <QWidget>

class HXIconButton;
class HXNotifyButton;
class HXToolTip;
class QFrame;
class QLabel;
class QPushButton;
class QSpacerItem;
class QTimer;

// The command ids of the title bar's buttons.
enum btnCtrl_type : int {
    btnCtrl_deviceSwitch = 0,
    btnCtrl_help = 1,
    btnCtrl_setting = 2,
    btnCtrl_login = 3,
    btnCtrl_userInf = 4,
    btnCtrl_normal = 5, // no button: enter the camera frame of the current camera
    btnCtrl_message = 6,
    btnCtrl_miniMode = 7,
};
Q_DECLARE_METATYPE(btnCtrl_type)

class QTitleBar : public QWidget {
    Q_OBJECT
public:
    explicit QTitleBar(QWidget* parent);
    ~QTitleBar() override;

    // The command row and the system row (both drag the window).
    QWidget* controlBar() const;
    QWidget* systemBar() const;

    // Values 0 to 4, 6 and 7; others change nothing.
    void setButtonEnabled(btnCtrl_type type, bool enabled);
    // Values 0 to 4 and 7; others change nothing.
    void setButtonVisible(btnCtrl_type type, bool visible);
    // Values 1 to 4; others change nothing.
    void setButtonText(btnCtrl_type type, const QString& text);
    // The button's top-left corner on the screen; (0, 0) for values without a button.
    QPoint buttonGlobalPos(btnCtrl_type type) const;
    // The "New Device Connected" bubble under the device switch button for 3 s (nothing while
    // the bar is hidden).
    void showNewDeviceTip(const QString& deviceName);
    // The maximise button's look: "max" true shows the restore image.
    void setMaximizedState(bool maximized);
    void RetranslateUi();

    // Null until a new device was first announced.
    HXToolTip* newDeviceTip() const { return m_tip; }
    // How long the bubble stays (3000 ms).
    void setTipDurationMs(int ms) { m_tipDurationMs = ms; }

public slots:
    void showMessageRedDot();

signals:
    void s_min();
    void s_max();
    void s_close();
    void s_clicked(btnCtrl_type type);

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Form;

    void buildButtons();
    void connectButtons();
    HXIconButton* buttonOf(btnCtrl_type type) const;
    void onTipTimeout();

    Form* m_form = nullptr;
    HXIconButton* m_deviceSwitch = nullptr;
    HXIconButton* m_help = nullptr;
    HXIconButton* m_setting = nullptr;
    HXIconButton* m_login = nullptr;
    HXIconButton* m_userInf = nullptr;
    HXNotifyButton* m_message = nullptr;
    HXIconButton* m_miniMode = nullptr;
    HXToolTip* m_tip = nullptr;
    QTimer* m_tipTimer = nullptr;
    int m_tipDurationMs = 3000;
};
