/*
 * Makes one instance, never deleted; a reset only advances an atomic counter.
 */
#include "UI/QNetWorkOpSyn.h"

QNetWorkOpSyn* QNetWorkOpSyn::GetInstance()
{
    static QNetWorkOpSyn* const instance = new QNetWorkOpSyn();
    return instance;
}

void QNetWorkOpSyn::resetFaq()
{
    ++m_resets;
}
