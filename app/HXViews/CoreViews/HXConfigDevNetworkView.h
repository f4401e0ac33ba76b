#pragma once
// The device network-configuration page (the main window's global page 7). This form carries
// the way back to the page it was opened from; the configuration itself comes with the network
// configuration pages.

#include <QWidget>

class QPushButton;

class HXConfigDevNetworkView : public QWidget {
    Q_OBJECT
public:
    explicit HXConfigDevNetworkView(QWidget* parent = nullptr);

    // The global page its back button returns to.
    void SetBackPageIndex(int index);
    int backPageIndex() const { return m_backPageIndex; }
    QPushButton* backButton() const { return m_back; }

signals:
    void backPage(int index);

private:
    QPushButton* m_back = nullptr;
    int m_backPageIndex = 0;
};
