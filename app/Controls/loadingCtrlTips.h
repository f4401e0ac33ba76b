#pragma once
// A grey rounded frame with a turning loading picture that an owner lays over a rectangle of
// its window while a request runs. Whether it is showing can be read from any thread.

#include <QFrame>

#include <atomic>

class QLabel;
class QMovie;

class loadingCtrlTips : public QFrame {
    Q_OBJECT
public:
    explicit loadingCtrlTips(QWidget* parent = nullptr);

    // Covers that rectangle of the parent (its coordinates) with the picture in the middle.
    void showTips(int x, int y, int width, int height);
    void hideTips();
    // Any thread. False once hideTips ran or the application is about to quit.
    bool isShowing() const;

private:
    void CentrePicture(int width, int height);

    QMovie* m_movie = nullptr;
    QLabel* m_picture = nullptr;
    std::atomic<bool> m_showing{false};
    int m_movieWidth = 60;
    int m_movieHeight = 60;
};
