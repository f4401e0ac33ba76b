#pragma once
// The form the upgrade dialogs of the 5240/5238 cameras, the 5244 video bar and the
// speakerphones share (form name "FirmwareUpgrade"). Object names are the style-sheet selectors.

class QFrame;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QWidget;

class Ui_FirmwareUpgrade {
public:
    QFrame* widHead = nullptr;
    QHBoxLayout* headLayout = nullptr;
    QPushButton* closeButton = nullptr;
    QFrame* frame = nullptr;
    QWidget* widDeviceInf = nullptr;
    QLabel* lUpgradeTip = nullptr;
    QLabel* lDeviceSnN = nullptr;
    QLabel* lDeviceSn = nullptr;
    QPushButton* btn_copy = nullptr;
    QLabel* labelLatestVer = nullptr;
    QLabel* labelCurVer = nullptr;
    QLabel* labelUpdateSize = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* btnFreash = nullptr;
    QPushButton* btnUpdate = nullptr;
    QPushButton* btnUpdateDis = nullptr;
    QTextEdit* textEditContent = nullptr;
    QFrame* line = nullptr;
    QWidget* widcheck = nullptr;
    QLabel* labelCkeckGif = nullptr;
    QLabel* labelLatestDes = nullptr;
    QPushButton* btninspect = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};
