// The package check on its own: packages signed by openssl as the release tooling signs them,
// read back in blocks, against the right key, another key and the program's own key.

#include "TestPki.h"

#include <HXAppUpdate/PackageVerifier.h>

#include "hxtest/QtTestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using AppUpdate::PackageVerifier;
using Result = AppUpdate::PackageVerifier::Result;
// Needed so that Result can be a QTest data column and be fetched back with QFETCH.
Q_DECLARE_METATYPE(AppUpdate::PackageVerifier::Result)

class PackageVerifierTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this once before the other tests, and a failure here stops them. The data
    // functions below already read keys from m_pki, so the keys have to exist by then.
    void initTestCase()
    {
        QVERIFY2(m_pki.Make(), qPrintable(m_pki.Error()));
        QVERIFY(m_folder.isValid());
    }

    void programKeyIsADsaPublicKey()
    {
        // The ":/" path reads the key from the Qt resources linked into this test program.
        QFile resource(":/pem/dsa_pub.pem");
        QVERIFY(resource.open(QIODevice::ReadOnly));
        const QByteArray pem = resource.readAll();
        QVERIFY(pem.startsWith("-----BEGIN PUBLIC KEY-----"));
        QVERIFY(!pem.contains("PRIVATE"));
        QVERIFY(PackageVerifier(pem).HasKey());
    }

    void keysThatAreNotDsaPublicKeysAreRefused_data()
    {
        QTest::addColumn<QByteArray>("pem");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("EC public key") << m_pki.OtherPublicPem();
        // 200 characters keep the BEGIN line but hold far less than a 2048-bit DSA key needs.
        QTest::newRow("cut short") << m_pki.SigningPublicPem().left(200);
        QTest::newRow("not PEM") << QByteArray("ssh-dss AAAAB3NzaC1kc3MAAACBAP");
    }

    void keysThatAreNotDsaPublicKeysAreRefused()
    {
        QFETCH(QByteArray, pem);
        const PackageVerifier verifier(pem);
        QVERIFY(!verifier.HasKey());
        const QString path = Write("any.bin", "data");
        // The signature really belongs to these bytes, so the unusable key is the one reason left
        // for a refusal, and it has to be reported as NoKey.
        QCOMPARE(verifier.Verify(path, m_pki.Sign("data")), Result::NoKey);
    }

    // Sizes around the read block: the last partial block must count.
    void verify_data()
    {
        QTest::addColumn<int>("sizeBytes");
        QTest::addColumn<QString>("change");
        QTest::addColumn<Result>("expected");
        const int block = static_cast<int>(PackageVerifier::kBlockBytes);
        QTest::newRow("valid, empty") << 0 << "" << Result::Valid;
        QTest::newRow("valid, small") << 1000 << "" << Result::Valid;
        QTest::newRow("valid, one block") << block << "" << Result::Valid;
        QTest::newRow("valid, blocks and a part") << 3 * block + 17 << "" << Result::Valid;
        QTest::newRow("last byte changed") << 3 * block + 17 << "lastByte" << Result::BadSignature;
        QTest::newRow("first byte changed") << 1000 << "firstByte" << Result::BadSignature;
        // Signed at two blocks and one byte, then cut to exactly two blocks: the lost byte was the
        // whole of the last partial block.
        QTest::newRow("one byte missing at the end") << 2 * block + 1 << "truncate" << Result::BadSignature;
        QTest::newRow("another key") << 1000 << "otherKey" << Result::BadSignature;
        QTest::newRow("length not announced one") << 1000 << "length" << Result::WrongLength;
        QTest::newRow("no signature") << 1000 << "noSignature" << Result::NoSignature;
        QTest::newRow("signature not base64") << 1000 << "notBase64" << Result::MalformedSignature;
        QTest::newRow("signature with line breaks") << 1000 << "wrapped" << Result::Valid;
        QTest::newRow("no such file") << 1000 << "missing" << Result::ReadError;
        QTest::newRow("cancelled") << 1000 << "cancel" << Result::Cancelled;
    }

    void verify()
    {
        QFETCH(int, sizeBytes);
        QFETCH(QString, change);
        QFETCH(Result, expected);
        // The package is filled and signed first and damaged afterwards. A changed row therefore
        // pairs a genuine signature with bytes, a length or a path that no longer fit it.
        QByteArray package(sizeBytes, Qt::Uninitialized);
        // i * 31 alone would repeat every 256 bytes. The shift adds one for each further 512
        // bytes, so byte 0 is 0 and byte 512 is 1.
        for (int i = 0; i < sizeBytes; ++i)
            package[i] = static_cast<char>(i * 31 + (i >> 9));
        // Pair 1 signs for "otherKey" while the verifier below holds the public key of pair 0, so
        // the signature is well formed but does not match.
        QByteArray signature = m_pki.Sign(package, change == "otherKey" ? 1 : 0);
        QVERIFY(!signature.isEmpty());
        // Taken before the changes. Flipping a bit keeps the size, so those rows pass the length
        // check and fail on the signature.
        qint64 length = package.size();
        if (change == "lastByte")
            package[sizeBytes - 1] = static_cast<char>(package[sizeBytes - 1] ^ 0x80);
        if (change == "firstByte")
            package[0] = static_cast<char>(package[0] ^ 0x01);
        if (change == "truncate") {
            package.chop(1);
            // The old length would no longer match the shortened file, and this row expects
            // BadSignature, not WrongLength.
            length = -1;
        }
        if (change == "length")
            length += 1;
        if (change == "noSignature")
            signature.clear();
        // An asterisk is outside the base64 alphabet, so decoding has to fail before there is a
        // signature to check.
        if (change == "notBase64")
            signature.insert(10, "*");
        // A line break and a space after 20 characters, and a newline at the end, must be skipped
        // as white space and leave the signature valid.
        if (change == "wrapped")
            signature = signature.left(20) + "\r\n " + signature.mid(20) + "\n";
        // The row's name becomes the file name, so rows do not share a file. The suffix for
        // "missing" is added after writing and so names a file that was never made.
        QString path = Write(QTest::currentDataTag(), package);
        if (change == "missing")
            path += ".gone";
        // The flag is set before Verify starts, so the cancelled row does not depend on timing.
        std::atomic_bool cancel(change == "cancel");
        const PackageVerifier verifier(m_pki.SigningPublicPem(0));
        QVERIFY(verifier.HasKey());
        QCOMPARE(verifier.Verify(path, signature, length, &cancel), expected);
    }

private:
    QString Write(const QString& name, const QByteArray& data)
    {
        // Spaces and commas become underscores: "valid, empty" is stored as "valid__empty".
        const QString path = m_folder.filePath(QString(name).replace(' ', '_').replace(',', '_'));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            qWarning("cannot write %s", qPrintable(path));
        return path;
    }

    hxtest::TestPki m_pki;
    QTemporaryDir m_folder;
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included here, after the
// class.
HX_QTEST_MAIN(PackageVerifierTest)
#include "PackageVerifierTest.moc"
