#include "GlDriverWarmUp.h"

#include <QGuiApplication>
#include <QString>

#include <GL/glx.h>
#include <X11/Xlib.h>

#include <chrono>

namespace {

// Past this the display is closed even if no window came: the driver is then loaded again by
// the first window, as without the warm-up.
constexpr auto kHoldLimit = std::chrono::seconds(30);

bool GlxInUse()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    const QString integration = qEnvironmentVariable("QT_XCB_GL_INTEGRATION");
    return integration.isEmpty() || integration == QLatin1String("xcb_glx");
}

} // namespace

GlDriverWarmUp::GlDriverWarmUp()
{
    if (GlxInUse())
        m_thread = std::thread([this] { Run(); });
}

GlDriverWarmUp::~GlDriverWarmUp()
{
    Release();
    if (m_thread.joinable())
        m_thread.join();
}

void GlDriverWarmUp::Release()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_release = true;
    }
    m_released.notify_all();
}

void GlDriverWarmUp::Run()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    int errorBase = 0;
    int eventBase = 0;
    if (glXQueryExtension(display, &errorBase, &eventBase)) {
        // The window's own question: a double-buffered RGB visual for a window.
        const int attributes[] = {GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT,
                                  GLX_RED_SIZE,      8,              GLX_GREEN_SIZE,  8,
                                  GLX_BLUE_SIZE,     8,              GLX_DOUBLEBUFFER, True,
                                  None};
        int count = 0;
        if (GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count))
            XFree(configs);
    }
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_released.wait_for(lock, kHoldLimit, [this] { return m_release; });
    }
    XCloseDisplay(display);
}
