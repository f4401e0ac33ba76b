#include "Controls/OpenGLRgbRenderWidget1.h"

#include "Common/HandOff.h"

#include "Controls/GlDriverWarmUp.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaObject>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <new>

namespace {

const char* const kVertexShader =
    "attribute vec4 vertexPosition;            attribute vec2 textureCoordinate;    varying vec2 "
    "texture_Out;    void main(void)    {        gl_Position = vertexPosition;        texture_Out = "
    "textureCoordinate;    }";
const char* const kFragmentShader =
    "varying vec2 texture_Out;            uniform sampler2D tex;    void main(void)    {        "
    "gl_FragColor = texture2D(tex, texture_Out);     }";

constexpr int kVertexAttribute = 0;
constexpr int kTextureAttribute = 1;
// A strip over the whole viewport; texture row 0 (the frame's first row) at the top.
const GLfloat kVertices[] = {-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f};
const GLfloat kTextureCoordinates[] = {0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f};

constexpr int kHistogramBins = 256;
constexpr int kWideFrameWidth = 1920;

// grey = 0.299 R + 0.587 G + 0.114 B in thousandths, so that equal channels give their own value
// (floating point puts some of them one bin lower).
inline size_t Grey(const uint8_t* pixel)
{
    return (299u * pixel[0] + 587u * pixel[1] + 114u * pixel[2]) / 1000u;
}

// Every step-th pixel of every step-th row; a constant step lets the compiler unroll the walk.
template <int step>
std::array<int, kHistogramBins> CountGreys(const uint8_t* pixels, int width, int height)
{
    std::array<int, kHistogramBins> counts{};
    const size_t rowBytes = size_t(width) * 3;
    const size_t samplesPerRow = size_t(width - 1) / step + 1;
    for (int y = 0; y < height; y += step) {
        const uint8_t* pixel = pixels + size_t(y) * rowBytes;
        for (size_t sample = 0; sample < samplesPerRow; ++sample, pixel += step * 3)
            ++counts[Grey(pixel)];
    }
    return counts;
}

bool AllowAllocation(qint64)
{
    return true;
}

} // namespace

OpenGLRgbRenderWidget1::OpenGLRgbRenderWidget1(QWidget* parent)
    : QOpenGLWidget(parent), m_allocationGate(AllowAllocation)
{
    // With windows raster-only, the GL driver is not loaded yet: it loads while the page is built.
    if (QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets))
        GlDriverWarmUp::StartAhead();
    setAttribute(Qt::WA_MouseTracking);
}

OpenGLRgbRenderWidget1::~OpenGLRgbRenderWidget1()
{
    m_closing = true;
    // The base class destroys the context after this part of the widget is gone.
    if (QOpenGLContext* current = context())
        disconnect(current, nullptr, this, nullptr);
    ReleaseGl();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_buffer.clear();
    m_buffer.shrink_to_fit();
    m_hasBuffer = false;
}

void OpenGLRgbRenderWidget1::SetAllocationGate(AllocationGate gate)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_allocationGate = gate ? std::move(gate) : AllocationGate(AllowAllocation);
}

int OpenGLRgbRenderWidget1::BufferWidth() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_width;
}

int OpenGLRgbRenderWidget1::BufferHeight() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_height;
}

qint64 OpenGLRgbRenderWidget1::BufferSizeBytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sizeBytes;
}

void OpenGLRgbRenderWidget1::SetFrame(std::shared_ptr<Frame> frame)
{
    if (!frame || m_closing)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    std::unique_lock<std::mutex> frameLock(frame->mutex);
    if (m_closing)
        return;
    if (frame->layout != FramePixelRGB24 || frame->width <= 0 || frame->height <= 0) {
        if (!m_refusedLayoutLogged)
            qWarning().noquote() << QString("renderer: frame refused (layout %1, %2 x %3), only RGB pictures are drawn")
                                        .arg(frame->layout)
                                        .arg(frame->width)
                                        .arg(frame->height);
        m_refusedLayoutLogged = true;
        return;
    }
    if (!m_hasBuffer || frame->width != m_width || frame->height != m_height)
        AllocateBuffer(frame->width, frame->height);
    if (m_framesToSkip > 0) {
        --m_framesToSkip;
        return;
    }
    if (!m_hasBuffer || !frame->plane[0] || frame->size[0] <= 0)
        return;
    const size_t count = std::min<size_t>(static_cast<size_t>(frame->size[0]), m_buffer.size());
    std::memcpy(m_buffer.data(), frame->plane[0], count);
    frameLock.unlock();
    // Asked while the lock is held: the destructor takes it after setting the closing flag, so
    // no request is posted once the widget has begun to go.
    RequestRepaint();
}

void OpenGLRgbRenderWidget1::Clear()
{
    if (m_closing)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closing)
        return;
    m_framesToSkip = kFramesSkippedAfterClear;
    if (m_hasBuffer)
        std::fill(m_buffer.begin(), m_buffer.end(), uint8_t(0));
    RequestRepaint();
}

void OpenGLRgbRenderWidget1::RequestRepaint()
{
    // One request is enough until the paint has taken the picture.
    if (m_frameWaiting.exchange(true))
        return;
    QMetaObject::invokeMethod(this, HandOff::Post([this] { update(); }), Qt::QueuedConnection);
}

void OpenGLRgbRenderWidget1::AllocateBuffer(int width, int height)
{
    const qint64 size = qint64(width) * qint64(height) * 3;
    qDebug() << "alloc video memory , size:" << size;
    bool allocated = false;
    if (width > 0 && height > 0 && size <= std::numeric_limits<int>::max() && m_allocationGate(size)) {
        try {
            m_buffer.assign(static_cast<size_t>(size), uint8_t(0));
            allocated = true;
        } catch (const std::bad_alloc&) {
        }
    }
    if (allocated) {
        m_allocationFailures = 0;
        qDebug() << "alloc success";
        m_width = width;
        m_height = height;
        m_sizeBytes = size;
        m_hasBuffer = true;
        return;
    }
    m_buffer.clear();
    m_buffer.shrink_to_fit();
    m_hasBuffer = false;
    m_width = 0;
    m_height = 0;
    m_sizeBytes = 0;
    qDebug() << "alloc video memory error";
    if (++m_allocationFailures > kAllocationFailuresReported) {
        m_allocationFailures = 0;
        emit s_allocateMemoryError();
    }
}

std::vector<int> OpenGLRgbRenderWidget1::GrayHistogram() const
{
    std::vector<int> bins(kHistogramBins, 0);
    if (m_closing)
        return bins;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_hasBuffer)
        return bins;
    const std::array<int, kHistogramBins> counts =
        m_width < kWideFrameWidth ? CountGreys<2>(m_buffer.data(), m_width, m_height)
                                  : CountGreys<4>(m_buffer.data(), m_width, m_height);
    std::copy(counts.begin(), counts.end(), bins.begin());
    return bins;
}

void OpenGLRgbRenderWidget1::mouseMoveEvent(QMouseEvent* event)
{
    emit s_mouseIsMoving();
    QOpenGLWidget::mouseMoveEvent(event);
}

bool OpenGLRgbRenderWidget1::event(QEvent* event)
{
    // The events on which the widget makes its context and draws: the driver's load ends first.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::Paint:
    case QEvent::WindowChangeInternal:
        GlDriverWarmUp::WaitAhead();
        break;
    default:
        break;
    }
    return QOpenGLWidget::event(event);
}

void OpenGLRgbRenderWidget1::showEvent(QShowEvent* event)
{
    // Windows made raster-only (no GL driver until GL content shows) take GL once the picture
    // shows in them: it is composed into the window with GL. The window keeps its X visual, which
    // the server offers for GL too.
    QWindow* handle = window()->windowHandle();
    if (QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets) && handle &&
        handle->surfaceType() == QSurface::RasterSurface)
        handle->setSurfaceType(QSurface::RasterGLSurface);
    QOpenGLWidget::showEvent(event);
}

void OpenGLRgbRenderWidget1::SetVertexArrays()
{
    glVertexAttribPointer(kVertexAttribute, 2, GL_FLOAT, GL_FALSE, 0, kVertices);
    glEnableVertexAttribArray(kVertexAttribute);
    glVertexAttribPointer(kTextureAttribute, 2, GL_FLOAT, GL_FALSE, 0, kTextureCoordinates);
    glEnableVertexAttribArray(kTextureAttribute);
}

// The texture and program belong to the context, which goes when the widget moves to another
// window: they are freed while it is still current, never through a context already gone.
void OpenGLRgbRenderWidget1::ReleaseGl()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_glReady.exchange(false))
        return;
    makeCurrent();
    if (m_texture != 0) {
        glDeleteTextures(1, &m_texture);
        m_texture = 0;
    }
    m_program.reset();
    doneCurrent();
}

void OpenGLRgbRenderWidget1::initializeGL()
{
    m_glReady = true;
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &OpenGLRgbRenderWidget1::ReleaseGl,
            Qt::DirectConnection);
    qDebug() << "initializeGL";
    initializeOpenGLFunctions();

    m_program = std::make_unique<QOpenGLShaderProgram>();
    qDebug() << "fragment shader:" << m_program->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
    qDebug() << "vertex shader:" << m_program->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
    m_program->bindAttributeLocation("vertexPosition", kVertexAttribute);
    m_program->bindAttributeLocation("textureCoordinate", kTextureAttribute);
    qDebug() << "m_program.link() = " << m_program->link();
    qDebug() << "m_program.bind() = " << m_program->bind();
    SetVertexArrays();

    m_textureUniform = m_program->uniformLocation("tex");
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Without this the linear filter blends the edge rows and columns with the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void OpenGLRgbRenderWidget1::resizeGL(int width, int height)
{
    glViewport(0, 0, width, height);
}

void OpenGLRgbRenderWidget1::paintGL()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closing)
        return;
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    if (m_hasBuffer && m_program) {
        // Rows of width x 3 bytes are packed, not padded to 4 bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, m_width, m_height, 0, GL_RGB, GL_UNSIGNED_BYTE, m_buffer.data());
        m_program->bind();
        m_program->setUniformValue(m_textureUniform, 0);
        SetVertexArrays();
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    m_frameWaiting = false;
}
