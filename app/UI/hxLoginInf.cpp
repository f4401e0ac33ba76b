/*
 * Builds the account dialog and keeps its two labels current. The nick name is read from QLoginSyn
 * whenever RefreshUserInfo runs, while the region is pushed in through setRegion and stays until
 * the next call.
 */
#include "UI/hxLoginInf.h"

#include "UI/QLoginSyn.h"

#include <QLabel>
#include <QVBoxLayout>

hxLoginInf* hxLoginInf::GetInstance()
{
    static hxLoginInf* instance = nullptr;
    if (!instance)
        instance = new hxLoginInf();
    return instance;
}

hxLoginInf::hxLoginInf(QWidget* parent) : framelessWid(parent)
{
    setObjectName("hxLoginInf");
    m_regionValue = new QLabel(this);
    m_regionValue->setObjectName("labelRegionValue");
    // Plain text keeps QLabel from detecting markup: a name such as "<b>Al</b>" appears exactly as
    // typed.
    m_regionValue->setTextFormat(Qt::PlainText);
    m_nickName = new QLabel(this);
    m_nickName->setObjectName("labelNickName");
    m_nickName->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_nickName);
    layout->addWidget(m_regionValue);
    RetranslateUi();
}

void hxLoginInf::RefreshUserInfo()
{
    m_nickName->setText(QLoginSyn::GetInstance()->getUserInf().nick_name);
    show();
    // show() alone does not bring forward a dialog that is already open behind other windows.
    raise();
    activateWindow();
}

void hxLoginInf::RetranslateUi()
{
    // Only the title is translated here; after a language change the region's name has to be set
    // again through setRegion.
    setWindowTitle(tr("Account"));
}

void hxLoginInf::setRegion(const QString& name)
{
    m_regionValue->setText(name);
}

QString hxLoginInf::regionText() const
{
    return m_regionValue->text();
}
