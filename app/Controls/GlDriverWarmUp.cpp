/*
 * Sends one GLX query from a worker thread so that its cost is paid early; the answer itself is
 * freed unread. StartAhead makes the one shared instance and WaitAhead joins its thread, returning
 * at once if nothing was started.
 */
#include "Controls/GlDriverWarmUp.h"

#include <QGuiApplication>
#include <QString>
#include <QX11Info>

#include <GL/glx.h>
#include <X11/Xlib.h>

#include <memory>

namespace {

// The window's own question: a double-buffered RGB visual for a window.
void AskForWindowVisual(Display* display)
{
    int errorBase = 0;
    int eventBase = 0;
    if (!glXQueryExtension(display, &errorBase, &eventBase))
        return;
    const int attributes[] = {GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT,
                              GLX_RED_SIZE,      8,              GLX_GREEN_SIZE,  8,
                              GLX_BLUE_SIZE,     8,              GLX_DOUBLEBUFFER, True,
                              None};
    int count = 0;
    if (GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count))
        XFree(configs);
}

std::unique_ptr<GlDriverWarmUp>& Ahead()
{
    static std::unique_ptr<GlDriverWarmUp> ahead;
    return ahead;
}

} // namespace

bool GlDriverWarmUp::GlxInUse()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    // An unset and an empty variable both count as the default, which is GLX.
    const QString integration = qEnvironmentVariable("QT_XCB_GL_INTEGRATION");
    return integration.isEmpty() || integration == QLatin1String("xcb_glx");
}

GlDriverWarmUp::GlDriverWarmUp()
{
    if (!GlxInUse())
        return;
    // The display is fetched on the calling thread; the worker gets only the pointer.
    if (Display* display = QX11Info::display())
        m_thread = std::thread([display] { AskForWindowVisual(display); });
}

GlDriverWarmUp::~GlDriverWarmUp()
{
    // Destroying a std::thread that is still joinable would terminate the program.
    Wait();
}

void GlDriverWarmUp::Wait()
{
    // False after the first join, so repeated waits are harmless.
    if (m_thread.joinable())
        m_thread.join();
}

void GlDriverWarmUp::StartAhead()
{
    if (!Ahead())
        Ahead() = std::make_unique<GlDriverWarmUp>();
}

void GlDriverWarmUp::WaitAhead()
{
    if (Ahead())
        Ahead()->Wait();
}
