#pragma once
// Registers the two fonts of the resources once and hands out the family to use for fonts made
// in code.

#include <QString>

class FontHelper {
public:
    // The process-wide helper; the first call registers ":/font/Roboto-Medium.ttf" and
    // ":/font/Roboto-Regular.ttf".
    static FontHelper& Instance();

    // The family of the application's current default font.
    QString Family() const;
    // The first family each resource font yields; empty when it yields none.
    QString MediumFamily() const { return m_medium; }
    QString RegularFamily() const { return m_regular; }
    // How often the fonts were registered (once).
    static int RegistrationCount();

private:
    FontHelper();

    QString m_medium;
    QString m_regular;
};
