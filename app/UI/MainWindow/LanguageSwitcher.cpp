/*
 * Turns a language code into a translation resource path and swaps the application's translator
 * for one loaded from it.
 */
#include "UI/MainWindow/LanguageSwitcher.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

namespace {

const QStringList& Supported()
{
    static const QStringList codes{"en-US", "de-DE", "ja-JP", "ko-KR", "zh-CN", "zh-TW"};
    return codes;
}

} // namespace

QString LanguageSwitcher::TranslationFileFor(const QString& code)
{
    if (!Supported().contains(code))
        return ":/Language/Helmix_en_US.qm";
    // Replacing edits a copy, so the caller's code stays intact: "de-DE" gives
    // ":/Language/Helmix_de_DE.qm".
    return QString(":/Language/Helmix_%1.qm").arg(QString(code).replace('-', '_'));
}

QString LanguageSwitcher::install(const QString& code, QObject* parent)
{
    // The QPointer is null on first use and after the parent has deleted the translator.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        m_translator->deleteLater();
    }
    m_translator = new QTranslator(parent);
    {
        const QSignalBlocker blocker(m_translator.data());
        m_translator->load(TranslationFileFor(code), QString(), QString(), QString());
    }
    QCoreApplication::installTranslator(m_translator);
    return Supported().contains(code) ? QString(code).replace('-', '_') : code;
}
