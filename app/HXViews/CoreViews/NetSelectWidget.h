#pragma once
// The first step of the network setup: how the device-management platform is deployed, public
// (the maker's platform) or private (a server of the user's own). Public is chosen at first.

#include "Controls/HXWidgetBase.h"

class FlatRadioButton;
class QLabel;

class NetSelectWidget : public HXWidgetBase {
    Q_OBJECT
public:
    explicit NetSelectWidget(QWidget* parent = nullptr);

    // True when "Public" is not checked.
    bool IsPrivateSelected() const;
    FlatRadioButton* PublicButton() const { return m_public; }
    FlatRadioButton* PrivateButton() const { return m_private; }

private:
    QLabel* m_titleLabel = nullptr;
    FlatRadioButton* m_public = nullptr;
    FlatRadioButton* m_private = nullptr;
};
