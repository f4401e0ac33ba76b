#pragma once
// The main window's translator: at most one installed at a time, each switch replacing it.

#include <QPointer>
#include <QString>

class QObject;
class QTranslator;

class LanguageSwitcher {
public:
    // ":/Language/Helmix_<code with '_'>.qm" for the six supported codes, the English file for
    // any other text.
    static QString TranslationFileFor(const QString& code);

    // Schedules the previous translator for deletion, loads the code's file into a new one (an
    // empty translator when it does not load) and installs it. Returns the code in the file's
    // form ("de_DE"; other codes unchanged).
    QString install(const QString& code, QObject* parent);

private:
    QPointer<QTranslator> m_translator;
};
