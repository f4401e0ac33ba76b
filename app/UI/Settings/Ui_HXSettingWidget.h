/*
 * Declares the settings page's widget pointers and the methods that fill them. setupUi and
 * retranslateUi are the public entry points and take the page; the row builders behind them are
 * private. Those builders take the pointers by reference, so a widget they make can be stored
 * straight in its member. Each member is null until then, so setupUi has to come before any use of
 * a widget.
 */
#pragma once
// The settings page's form, built in code: the close bar, the title and the nine rows (each a
// button over its text and arrow).

class QHBoxLayout;
// Forward declarations are enough because the struct holds only pointers; a source file that calls
// into a widget must include its Qt header.
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

struct Ui_HXSettingWidget {
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* widget = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QPushButton* pushButton_Close = nullptr;
    QWidget* widget_3 = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QWidget* widget_center = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QLabel* label_title = nullptr;

    QWidget* networkConfig = nullptr;
    QPushButton* pushButton_networkConfig = nullptr;
    QLabel* label_networkConfig = nullptr;
    QLabel* label_networkConfig_icon = nullptr;
    QWidget* language = nullptr;
    QPushButton* pushButton_language = nullptr;
    QLabel* label_language = nullptr;
    QLabel* label_language_icon = nullptr;
    QWidget* resotore = nullptr;
    QPushButton* pushButton_restore = nullptr;
    QLabel* label_restore = nullptr;
    // The numbers of these icon labels do not follow the order of the rows: _2 is declared with
    // the restore row, _4 with the terms, _3 with privacy, _6 with the privacy choices and _5 with
    // the version.
    QLabel* label_language_icon_2 = nullptr;
    QWidget* userTerms = nullptr;
    QPushButton* pushButton_terms = nullptr;
    QLabel* label_terms = nullptr;
    QLabel* label_language_icon_4 = nullptr;
    QWidget* privacy = nullptr;
    QPushButton* pushButton_privacy = nullptr;
    QLabel* label_privacy = nullptr;
    QLabel* label_language_icon_3 = nullptr;
    QWidget* yourPrivacyChoices = nullptr;
    QPushButton* pushButton_YourPrivacyChoices = nullptr;
    QLabel* label_YourPrivacyChoices = nullptr;
    QLabel* label_language_icon_6 = nullptr;
    QWidget* softwareVer = nullptr;
    QPushButton* pushButton_version = nullptr;
    QLabel* label_version = nullptr;
    QLabel* label_version_val = nullptr;
    QLabel* label_language_icon_5 = nullptr;
    QWidget* mediaLocation = nullptr;
    QPushButton* pushButton_StorageAddress = nullptr;
    QWidget* horizontalLayoutWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label_StorageAddress = nullptr;
    QLabel* label_Path = nullptr;
    QLabel* label_3 = nullptr;
    QWidget* copyright = nullptr;
    QPushButton* pushButton_Copyright = nullptr;
    QWidget* horizontalLayoutWidget_2 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* label_Copyright = nullptr;
    QLabel* label_4 = nullptr;

    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);

private:
    void setupRows();
    QWidget* row(const char* name, QPushButton*& button, const char* buttonName);
    // Names are passed apart from the pointers, so a name need not match its member's spelling.
    // There is no parameter for label_version_val, which has to be set outside this call.
    void simpleRow(const char* name, QWidget*& container, QPushButton*& button, const char* buttonName,
                   QLabel*& text, const char* textName, QLabel*& arrow, const char* arrowName);
    // Differs from simpleRow in also filling a holder widget and its horizontal layout. label_Path
    // has no parameter of its own here.
    void layoutRow(const char* name, QWidget*& container, QPushButton*& button, const char* buttonName,
                   QWidget*& holder, const char* holderName, QHBoxLayout*& layout, const char* layoutName,
                   QLabel*& text, const char* textName, QLabel*& arrow, const char* arrowName, bool media);
};
