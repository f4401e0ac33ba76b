// The model code of a device name: the table's order decides between names that contain
// each other, and only the exact spelling matches.
#include "WebApi/Models/AsrModels.h"

#include "hxtest/QtTestMain.h"

#include <QtTest>

class ProductCodeFromNameTest : public QObject {
    Q_OBJECT
private slots:
    void codeOfName_data();
    void codeOfName();
};

void ProductCodeFromNameTest::codeOfName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::newRow("E22") << "Helmix Parleo E22" << "A6152";
    QTest::newRow("E55") << "Parleo E55 Headset" << "A6152";
    QTest::newRow("E33") << "Parleo E33" << "A6150";
    QTest::newRow("E77") << "Parleo E77" << "A6150";
    QTest::newRow("V31") << "Helmix Parleo V31" << "A5230";
    QTest::newRow("V33") << "Helmix Parleo V33" << "A5232";
    QTest::newRow("R14") << "Parleo R14" << "A5110";
    QTest::newRow("L70 video bar") << "Helmix L70 Video Bar" << "A5244";
    QTest::newRow("R16") << "Parleo R16" << "A5114";
    QTest::newRow("R12") << "Parleo R12" << "A5116";
    QTest::newRow("V21") << "Parleo V21" << "A5240";
    QTest::newRow("R10 before the family name") << "Tolvar Parleo R10 Speaker" << "A5104";
    QTest::newRow("L40") << "Parleo L40" << "A5244";
    QTest::newRow("family name alone") << "Tolvar Parleo" << "A5102";
    QTest::newRow("V35") << "Helmix V35" << "A5236";
    // The first name of the table that occurs wins, wherever it stands in the device name.
    QTest::newRow("two names: the earlier row") << "Parleo V21 / Parleo E22" << "A6152";
    QTest::newRow("L70 without Video Bar") << "Helmix L70" << "XXXXX";
    QTest::newRow("lower case") << "parleo e22" << "XXXXX";
    QTest::newRow("no space") << "ParleoE22" << "XXXXX";
    QTest::newRow("empty") << "" << "XXXXX";
}

void ProductCodeFromNameTest::codeOfName()
{
    QFETCH(QString, name);
    QTEST(ProductCodeFromName(name), "code");
}

HX_QTEST_MAIN(ProductCodeFromNameTest)
#include "ProductCodeFromNameTest.moc"
