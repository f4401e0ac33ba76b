#pragma once
// The live camera picture: takes 24-bit RGB frames from the capture thread, keeps the latest in
// its own buffer and draws it as one texture stretched over the whole widget. It also gives the
// grey-level histogram of the current picture.

#include "Camera/Frame.h"

#include <QOpenGLFunctions>
#include <QOpenGLWidget>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QOpenGLShaderProgram;

class OpenGLRgbRenderWidget1 : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT
public:
    // Frames dropped after Clear, so that the last pictures of a stopped stream do not show.
    static constexpr int kFramesSkippedAfterClear = 8;
    // Consecutive failed allocations after which s_allocateMemoryError is emitted (and counting
    // starts over): 20, so the signal comes once per 21 failures.
    static constexpr int kAllocationFailuresReported = 20;

    // Decides whether an allocation of that many bytes may be tried; tests make it refuse.
    using AllocationGate = std::function<bool(qint64 sizeBytes)>;

    explicit OpenGLRgbRenderWidget1(QWidget* parent = nullptr);
    ~OpenGLRgbRenderWidget1() override;

    // The grey-level histogram of the buffer: 256 counts, sampling every second pixel in both
    // directions below a width of 1920, every fourth from 1920 up. Any thread.
    std::vector<int> GrayHistogram() const;

    int BufferWidth() const;
    int BufferHeight() const;
    qint64 BufferSizeBytes() const;

    void SetAllocationGate(AllocationGate gate);

public slots:
    // Copies the frame's RGB pixels (layout 0) into the buffer and asks for a repaint. Any thread;
    // frames handed over while the widget is being destroyed are ignored, but the caller must
    // stop calling before the widget is gone. Not virtual, so that a late call during
    // destruction reaches the closing check and not a base class's table.
    void SetFrame(std::shared_ptr<Frame> frame);
    // Black, and the next kFramesSkippedAfterClear frames dropped. Any thread.
    void Clear();

signals:
    void s_mouseIsMoving();
    void s_allocateMemoryError();

protected:
    // Makes the buffer width x height x 3 bytes, all black; the caller holds m_mutex.
    virtual void AllocateBuffer(int width, int height);

    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

private:
    void ReleaseGl();
    void RequestRepaint();
    void SetVertexArrays();

    mutable std::mutex m_mutex; // the buffer, its size and all drawing; taken before a Frame's
    std::vector<uint8_t> m_buffer;
    int m_width = 0;
    int m_height = 0;
    qint64 m_sizeBytes = 0;
    bool m_hasBuffer = false;

    std::unique_ptr<QOpenGLShaderProgram> m_program;
    int m_textureUniform = -1;
    unsigned int m_texture = 0;

    int m_framesToSkip = 0;
    int m_allocationFailures = 0;
    AllocationGate m_allocationGate;
    bool m_refusedLayoutLogged = false;

    std::atomic<bool> m_frameWaiting{false};
    std::atomic<bool> m_closing{false};
    std::atomic<bool> m_glReady{false};
};
