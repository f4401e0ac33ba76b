/*
 * Holds one raw pointer per widget of the dialog, each null until it is assigned, so none may be
 * used before the form is set up. The class has no destructor, and deleting an instance deletes no
 * widget. The dialog itself is only a parameter of the two methods; no member keeps it.
 */
#pragma once
// The form of the webcams' upgrade dialog (form name "FirmwareUpgrade"). Object names are the
// style-sheet selectors.

class QDialog;
// Forward declarations are enough for pointers, so code that calls into a widget must include that
// widget's Qt header itself.
class QFrame;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QWidget;

class Ui_FirmwareUpgradeWebcam {
public:
    QWidget* topWid = nullptr;
    QPushButton* closeButton = nullptr;
    QWidget* bodyWid = nullptr;
    QWidget* midWid = nullptr;
    QLabel* label = nullptr;
    QWidget* infWid = nullptr;
    QWidget* widgetBg = nullptr;
    QLabel* label_9 = nullptr;
    QWidget* upWid = nullptr;
    QWidget* widDe = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* label_7 = nullptr;
    QPushButton* pushButton_copy = nullptr;
    QWidget* widCur = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QFrame* widPro = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* label_5 = nullptr;
    QWidget* widSize = nullptr;
    QLabel* labelSize = nullptr;
    QLabel* labelSizeSum = nullptr;
    QLabel* labelUpdateTitle = nullptr;
    QWidget* widCheck = nullptr;
    QLabel* labelCkeckGif = nullptr;
    QLabel* labelLatestDes = nullptr;
    QTextEdit* textEditContent = nullptr;
    QProgressBar* progressBar = nullptr;
    QLabel* otaTipsLabel = nullptr;
    QWidget* widDownInstall = nullptr;
    QPushButton* downloadButton = nullptr;
    QPushButton* installButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
